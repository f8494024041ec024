#include "platform/process/CRunningInstance.h"

#include "platform/files/CSpecialFolders.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <thread>
#include <utility>

namespace NSPlatform
{

namespace
{

// The request's leading bytes and the sender's confirmation.
constexpr std::uint8_t kMagic[4] = {'Q', '5', 'R', '1'};
constexpr std::uint8_t kTakenByte = 'T';
// How long a sender waits for the confirmation.
constexpr auto kSenderWait = std::chrono::seconds(4);
// How long the running instance reads one request before it gives up on
// the sender.
constexpr int kReadMilliseconds = 2000;
// Tries at reaching a running instance that refuses nothing yet answers
// nothing (it is ending), before the start runs on its own.
constexpr int kTries = 3;

// A file descriptor closed when it goes.
class CFd
{
public:
    explicit CFd(int fd = -1) : fFd(fd) {}
    ~CFd()
    {
        if (fFd >= 0)
            ::close(fFd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return fFd; }
    int Release() { return std::exchange(fFd, -1); }

private:
    int fFd;
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Reads big-endian fields from a buffer, checking the length left before
// each read.
class CReader
{
public:
    explicit CReader(const std::vector<std::uint8_t>& bytes) : fBytes(bytes) {}
    bool U32(std::uint32_t& v)
    {
        if (fBytes.size() - fAt < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | fBytes[fAt++];
        return true;
    }
    bool U8(std::uint8_t& v)
    {
        if (fBytes.size() - fAt < 1)
            return false;
        v = fBytes[fAt++];
        return true;
    }
    bool Bytes(std::size_t n, std::vector<std::uint8_t>& out)
    {
        if (fBytes.size() - fAt < n)
            return false;
        out.assign(fBytes.begin() + static_cast<std::ptrdiff_t>(fAt),
                   fBytes.begin() + static_cast<std::ptrdiff_t>(fAt + n));
        fAt += n;
        return true;
    }
    bool AtEnd() const { return fAt == fBytes.size(); }

private:
    const std::vector<std::uint8_t>& fBytes;
    std::size_t fAt = 0;
};

// 64-bit FNV-1a: names the key's hand-over point in a file name of fixed
// length, whatever the key's length.
std::string HashOf(const std::string& key)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : key)
    {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Whether `path` is a folder of this user's that no one else may enter.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// Whether the peer of a connected socket runs as this user.
bool IsSameUser(int fd)
{
    struct ucred cred
    {
    };
    socklen_t length = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 &&
           length == sizeof cred && cred.uid == ::geteuid();
}

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads exactly `size` bytes, waiting at most until `deadline`.
bool ReadAll(int fd, std::uint8_t* data, std::size_t size,
             std::chrono::steady_clock::time_point deadline)
{
    while (size > 0)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

enum class ESend
{
    kTaken,   // the running instance took it
    kNoOne,   // no process listens there (none, or a stale socket)
    kNoAnswer // one listens but did not take it
};

ESend SendTo(const std::string& path, const std::vector<std::uint8_t>& message)
{
    sockaddr_un address;
    if (!FillAddress(path, address))
        return ESend::kNoOne;
    CFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0)
        return ESend::kNoAnswer;
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return errno == ECONNREFUSED || errno == ENOENT ? ESend::kNoOne : ESend::kNoAnswer;
    if (!IsSameUser(fd.Get()))
        return ESend::kNoAnswer;
    if (!WriteAll(fd.Get(), message.data(), message.size()))
        return ESend::kNoAnswer;
    std::uint8_t answer = 0;
    if (!ReadAll(fd.Get(), &answer, 1, std::chrono::steady_clock::now() + kSenderWait) ||
        answer != kTakenByte)
        return ESend::kNoAnswer;
    return ESend::kTaken;
}

// Holds the lock file of a hand-over point while it lives.
class CPointLock
{
public:
    explicit CPointLock(const std::string& path)
        : fFd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (fFd.Get() >= 0)
            while (::flock(fFd.Get(), LOCK_EX) != 0 && errno == EINTR)
            {
            }
    }
    bool IsHeld() const { return fFd.Get() >= 0; }

private:
    // Closing the file lets the lock go.
    CFd fFd;
};

} // namespace

std::string CRunningInstance::Folder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    std::string temporary;
    if (CSpecialFolders::TemporaryFolder(temporary) != EFileResult::kOk)
        return {};
    const std::string own = temporary + "/q5-runtime-" + std::to_string(::geteuid());
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    // Another user may have made it first, or made it a link: then no
    // hand-over point at all.
    return IsPrivateFolder(own) ? own : std::string();
}

std::vector<std::uint8_t> CRunningInstance::Encode(const SAppleEvent& request)
{
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    std::vector<std::uint8_t> body;
    PutU32(body, request.fClass);
    PutU32(body, request.fID);
    body.push_back(request.fHasDirectObject ? 1 : 0);
    PutU32(body, static_cast<std::uint32_t>(request.fDirectObject.size()));
    for (const SAEDesc& item : request.fDirectObject)
    {
        PutU32(body, item.fType);
        PutU32(body, static_cast<std::uint32_t>(item.fData.size()));
        body.insert(body.end(), item.fData.begin(), item.fData.end());
    }
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::optional<SAppleEvent> CRunningInstance::Decode(const std::vector<std::uint8_t>& bytes)
{
    CReader in(bytes);
    std::vector<std::uint8_t> magic;
    std::uint32_t length = 0;
    if (bytes.size() > kMaxRequestBytes || !in.Bytes(sizeof kMagic, magic) ||
        std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0 || !in.U32(length) ||
        length != bytes.size() - sizeof kMagic - 4)
        return std::nullopt;
    SAppleEvent request;
    std::uint8_t hasDirect = 0;
    std::uint32_t count = 0;
    if (!in.U32(request.fClass) || !in.U32(request.fID) || !in.U8(hasDirect) || hasDirect > 1 ||
        !in.U32(count) || count > kMaxItems)
        return std::nullopt;
    request.fHasDirectObject = hasDirect == 1;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        SAEDesc item;
        std::uint32_t length = 0;
        if (!in.U32(item.fType) || !in.U32(length) || !in.Bytes(length, item.fData))
            return std::nullopt;
        request.fDirectObject.push_back(std::move(item));
    }
    if (!in.AtEnd())
        return std::nullopt;
    return request;
}

CRunningInstance::EClaim CRunningInstance::Claim(const std::string& program, const std::string& key,
                                                 const SAppleEvent& request,
                                                 std::unique_ptr<CRunningInstance>& instance)
{
    instance.reset();
    const std::string folder = Folder();
    if (folder.empty())
        return EClaim::kAlone;
    const std::string base = folder + "/" + program + "-" + HashOf(key);
    const std::string path = base + ".socket";
    sockaddr_un address;
    if (!FillAddress(path, address))
        return EClaim::kAlone;
    const std::vector<std::uint8_t> message = Encode(request);
    for (int attempt = 0; attempt < kTries; ++attempt)
    {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const CPointLock lock(base + ".lock");
        if (!lock.IsHeld())
            return EClaim::kAlone;
        switch (SendTo(path, message))
        {
        case ESend::kTaken:
            return EClaim::kHandedOver;
        case ESend::kNoAnswer:
            continue;
        case ESend::kNoOne:
            break;
        }
        // No process listens: what stands there was left by one that ended
        // without removing it. This start takes its place.
        ::unlink(path.c_str());
        CFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (listener.Get() < 0 ||
            ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                0 ||
            ::listen(listener.Get(), 8) != 0)
            return EClaim::kAlone;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0)
            return EClaim::kAlone;
        instance.reset(new CRunningInstance(listener.Release(), path, st.st_ino, base + ".lock"));
        if (::pipe2(instance->fStopPipe, O_CLOEXEC) != 0)
        {
            instance.reset();
            return EClaim::kAlone;
        }
        instance->fThread = std::thread([raw = instance.get()] { raw->Serve(); });
        return EClaim::kRunning;
    }
    return EClaim::kAlone;
}

CRunningInstance::CRunningInstance(int listener, std::string path, ino_t inode,
                                   std::string lockPath)
    : fListener(listener), fPath(std::move(path)), fInode(inode), fLockPath(std::move(lockPath))
{
}

CRunningInstance::~CRunningInstance()
{
    if (fThread.joinable())
    {
        const std::uint8_t stop = 1;
        while (::write(fStopPipe[1], &stop, 1) < 0 && errno == EINTR)
        {
        }
        fThread.join();
    }
    // Closed first: a start that comes now is refused and takes the place.
    ::close(fListener);
    {
        // The socket file goes only while it is still this instance's: a
        // start may have replaced it already.
        const CPointLock lock(fLockPath);
        struct stat st
        {
        };
        if (::lstat(fPath.c_str(), &st) == 0 && st.st_ino == fInode)
            ::unlink(fPath.c_str());
    }
    for (const int fd : fStopPipe)
        if (fd >= 0)
            ::close(fd);
}

std::vector<SAppleEvent> CRunningInstance::TakeRequests()
{
    const std::lock_guard<std::mutex> guard(fMutex);
    std::vector<SAppleEvent> out(std::make_move_iterator(fWaiting.begin()),
                                 std::make_move_iterator(fWaiting.end()));
    fWaiting.clear();
    return out;
}

void CRunningInstance::Serve()
{
    // Nothing leaves the thread: a failure ends the serving, said on
    // standard error; later starts then find no answer and run on their own.
    try
    {
        for (;;)
        {
            pollfd p[2] = {{fListener, POLLIN, 0}, {fStopPipe[0], POLLIN, 0}};
            const int ready = ::poll(p, 2, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0 || (p[1].revents & POLLIN) != 0)
                return;
            if ((p[0].revents & POLLIN) == 0)
                continue;
            const CFd connection(::accept4(fListener, nullptr, nullptr, SOCK_CLOEXEC));
            if (connection.Get() >= 0)
                Answer(connection.Get());
        }
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "The hand-over point stopped: %s\n", e.what());
    }
}

void CRunningInstance::Answer(int connection)
{
    if (!IsSameUser(connection))
        return;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadMilliseconds);
    std::uint8_t head[8];
    if (!ReadAll(connection, head, sizeof head, deadline) ||
        std::memcmp(head, kMagic, sizeof kMagic) != 0)
        return;
    const std::uint32_t length = (std::uint32_t{head[4]} << 24) | (std::uint32_t{head[5]} << 16) |
                                 (std::uint32_t{head[6]} << 8) | std::uint32_t{head[7]};
    if (length > kMaxRequestBytes - sizeof head)
        return;
    std::vector<std::uint8_t> message(std::begin(head), std::end(head));
    message.resize(sizeof head + length);
    if (!ReadAll(connection, message.data() + sizeof head, length, deadline))
        return;
    std::optional<SAppleEvent> request = Decode(message);
    if (!request)
        return;
    {
        const std::lock_guard<std::mutex> guard(fMutex);
        fWaiting.push_back(std::move(*request));
    }
    WriteAll(connection, &kTakenByte, 1);
}

} // namespace NSPlatform
