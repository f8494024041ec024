/*
 * Makes, opens and removes named shared memory and maps it for reading and writing. Create and
 * Open take the same path: check the name, get a descriptor, settle the size, map, then hand
 * address and size to a new object whose destructor unmaps them. The descriptor closes as either
 * function returns, because a mapping lives on without it. A taken or absent name is an ordinary
 * answer, null; other failures go through Fail, which throws with the system's reason.
 */
#include "platform/process/CSharedMemorySegment.h"

#include "platform/process/XProcessError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NSPlatform
{

namespace
{

constexpr std::size_t kMaxNameLength = 251;

// The limit counts the leading slash, so "/" alone is too short. A zero byte inside is refused
// because c_str() would end the name there and reach another object.
void CheckName(const std::string& name)
{
    if (name.size() < 2 || name.size() > kMaxNameLength || name[0] != '/' ||
        name.find('/', 1) != std::string::npos || name.find('\0') != std::string::npos)
        throw XProcessError("\"" + name + "\" cannot name shared memory.");
}

[[noreturn]] void Fail(const std::string& name, const char* what, int error)
{
    throw XProcessError("Shared memory \"" + name + "\": " + what + " (" + std::strerror(error) +
                        ").");
}

// The descriptor, closed on every path.
class CDescriptor
{
public:
    explicit CDescriptor(int fd) : fFd(fd) {}
    ~CDescriptor()
    {
        if (fFd >= 0)
            ::close(fFd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int Get() const { return fFd; }

private:
    int fFd;
};

} // namespace

std::unique_ptr<CSharedMemorySegment> CSharedMemorySegment::Create(const std::string& name,
                                                                   std::size_t size)
{
    CheckName(name);
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<off_t>::max()))
        throw XProcessError("Shared memory \"" + name + "\": a size that cannot be made.");
    // O_EXCL makes test and creation one step: of two processes racing for a name, one gets the
    // object and the other EEXIST.
    const CDescriptor fd(::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.Get() < 0)
    {
        if (errno == EEXIST)
            return nullptr;
        Fail(name, "cannot be made", errno);
    }
    // The mode must not depend on the umask.
    if (::fchmod(fd.Get(), 0600) != 0 || ::ftruncate(fd.Get(), static_cast<off_t>(size)) != 0)
    {
        // Kept before shm_unlink, which may overwrite errno. The name is removed so that a later
        // Create does not find it taken by a half-made object.
        const int error = errno;
        ::shm_unlink(name.c_str());
        Fail(name, "cannot be made", error);
    }
    void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd.Get(), 0);
    if (address == MAP_FAILED)
    {
        const int error = errno;
        ::shm_unlink(name.c_str());
        Fail(name, "cannot be mapped", error);
    }
    return std::unique_ptr<CSharedMemorySegment>(new CSharedMemorySegment(address, size));
}

std::unique_ptr<CSharedMemorySegment> CSharedMemorySegment::Open(const std::string& name)
{
    CheckName(name);
    const CDescriptor fd(::shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0));
    if (fd.Get() < 0)
    {
        if (errno == ENOENT)
            return nullptr;
        Fail(name, "cannot be opened", errno);
    }
    struct stat info = {};
    if (::fstat(fd.Get(), &info) != 0)
        Fail(name, "cannot be examined", errno);
    // A new object has no bytes until its creator sizes it, and mmap refuses a length of zero. The
    // caller then gets a null address and size 0, so it must look at Size before using the memory.
    if (info.st_size <= 0)
        return std::unique_ptr<CSharedMemorySegment>(new CSharedMemorySegment(nullptr, 0));
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    void* address = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd.Get(), 0);
    if (address == MAP_FAILED)
        Fail(name, "cannot be mapped", errno);
    return std::unique_ptr<CSharedMemorySegment>(new CSharedMemorySegment(address, size));
}

void CSharedMemorySegment::Unlink(const std::string& name)
{
    CheckName(name);
    ::shm_unlink(name.c_str());
}

CSharedMemorySegment::~CSharedMemorySegment()
{
    if (fAddress != nullptr)
        ::munmap(fAddress, fSize);
}

} // namespace NSPlatform
