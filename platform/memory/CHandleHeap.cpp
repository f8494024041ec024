#include "platform/memory/CHandleHeap.h"

#include <sys/sysinfo.h>

#include <cstring>
#include <memory>
#include <new>

namespace NSPlatform
{

namespace
{

// The data pointer comes first, so a handle (its address) and the block's
// address are the same: the block is recovered from the handle.
struct SBlock
{
    char* fData = nullptr;
    std::size_t fSize = 0;
    bool fLocked = false;
    std::unique_ptr<char[]> fStorage;
};

SBlock* BlockOf(THandle handle)
{
    return reinterpret_cast<SBlock*>(handle);
}

} // namespace

THandle CHandleHeap::New(std::size_t size)
{
    auto block = std::unique_ptr<SBlock>(new (std::nothrow) SBlock);
    if (!block)
        return nullptr;
    // One byte at least, so that even an empty block has a data address.
    block->fStorage.reset(new (std::nothrow) char[size == 0 ? 1 : size]());
    if (!block->fStorage)
        return nullptr;
    block->fData = block->fStorage.get();
    block->fSize = size;
    return &block.release()->fData;
}

THandle CHandleHeap::NewCopy(const void* bytes, std::size_t size)
{
    THandle handle = New(size);
    if (handle != nullptr && size > 0)
        std::memcpy(*handle, bytes, size);
    return handle;
}

void CHandleHeap::Dispose(THandle handle)
{
    if (handle != nullptr)
        std::unique_ptr<SBlock> owned(BlockOf(handle));
}

std::size_t CHandleHeap::Size(THandle handle)
{
    return handle == nullptr ? 0 : BlockOf(handle)->fSize;
}

void CHandleHeap::Lock(THandle handle)
{
    if (handle != nullptr)
        BlockOf(handle)->fLocked = true;
}

void CHandleHeap::Unlock(THandle handle)
{
    if (handle != nullptr)
        BlockOf(handle)->fLocked = false;
}

bool CHandleHeap::IsLocked(THandle handle)
{
    return handle != nullptr && BlockOf(handle)->fLocked;
}

std::size_t CHandleHeap::LargestFreeBlock()
{
    struct sysinfo info
    {
    };
    if (::sysinfo(&info) != 0)
        return 0;
    return (static_cast<std::size_t>(info.freeram) + info.bufferram) * info.mem_unit;
}

} // namespace NSPlatform
