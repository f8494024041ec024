#pragma once

#include <cstddef>

// Relocatable memory blocks as the framework's callers know them: a handle is
// a pointer to the block's data pointer, so *handle is the data. Blocks never
// move here; the lock flag is kept because callers test and restore it. Each
// handle belongs to whoever made it and is freed once with Dispose.
namespace NSPlatform
{

using THandle = char**;

class CHandleHeap
{
public:
    // A block of the size, zero-filled; null when the memory cannot be had.
    static THandle New(std::size_t size);
    // A block holding a copy of the bytes; null when the memory cannot be had.
    static THandle NewCopy(const void* bytes, std::size_t size);
    // Frees the block; a null handle is ignored.
    static void Dispose(THandle handle);
    static std::size_t Size(THandle handle);
    static void Lock(THandle handle);
    static void Unlock(THandle handle);
    static bool IsLocked(THandle handle);
    // The memory a caller could still have at once, in bytes, as the system
    // reports it (free and reclaimable memory).
    static std::size_t LargestFreeBlock();
};

} // namespace NSPlatform
