#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace NSPlatform
{

// A named block of memory that processes of this user share (POSIX shared
// memory, mapped). The creator's object is made with mode 0600 and zero
// bytes; a name is "/" followed by up to 250 characters without '/'.
// The mapping lasts as long as the object; the name lasts until Unlink.
class CSharedMemorySegment
{
public:
    // A new object of `size` bytes (at least 1). Null when the name is taken;
    // XProcessError when it cannot be made or mapped.
    static std::unique_ptr<CSharedMemorySegment> Create(const std::string& name, std::size_t size);
    // The existing object of the name, mapped whole. Null when there is none;
    // XProcessError when it cannot be opened or mapped.
    static std::unique_ptr<CSharedMemorySegment> Open(const std::string& name);
    // Removes the name (mappings stay valid); nothing when there is none.
    static void Unlink(const std::string& name);

    ~CSharedMemorySegment();
    CSharedMemorySegment(const CSharedMemorySegment&) = delete;
    CSharedMemorySegment& operator=(const CSharedMemorySegment&) = delete;

    void* Address() const { return fAddress; }
    std::size_t Size() const { return fSize; }

private:
    CSharedMemorySegment(void* address, std::size_t size) : fAddress(address), fSize(size) {}

    void* fAddress;
    std::size_t fSize;
};

} // namespace NSPlatform
