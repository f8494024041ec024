/*
 * Creates, finds and checks named shared blocks that count only while their maker is alive. Each
 * block starts with a header that names its process between two copies of a marker. Looking a
 * block up also cleans up: one that fails the check loses its name, and creation relies on this to
 * clear the way.
 */
#include "Vostrane/Core/ipc/ProcessBlockHelpers.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/PascalStringHelpers.h"
#include "platform/process/CProcessInfo.h"
#include "platform/process/CSharedMemorySegment.h"
#include "platform/process/XProcessError.h"

#include <cstdio>
#include <cstring>

namespace NSVostrane
{

namespace
{

// The start of every block; the caller's bytes follow it.
struct SProcessBlockHeader
{
    // Processes read this layout from each other's blocks, so all of them must be built with the
    // same one.
    u32 fMarker;
    s64 fProcess;
    u32 fMarkerAgain;
};

} // namespace

std::size_t ProcessBlockHeaderSize()
{
    return sizeof(SProcessBlockHeader);
}

std::string ProcessBlockSystemName(const char* kind, const char* name)
{
    char text[64];
    // User 501 and kind "shm" give "/q5.501.shm." and eight hex digits. A long kind would be cut
    // off at 63 characters, losing the selector.
    std::snprintf(text, sizeof text, "/q5.%u.%s.%08X", NSPlatform::CProcessInfo::UserID(), kind,
                  PackStringToLong(name));
    return text;
}

bool IsLiveProcessBlock(const NSPlatform::CSharedMemorySegment& block, u32 marker)
{
    if (block.Address() == nullptr || block.Size() < sizeof(SProcessBlockHeader))
        return false;
    SProcessBlockHeader header;
    // Copied out so that the checks below work on one snapshot of memory that another process may
    // change.
    std::memcpy(&header, block.Address(), sizeof header);
    return header.fMarker == marker && header.fMarkerAgain == marker &&
           NSPlatform::CProcessInfo::IsAlive(header.fProcess);
}

bool ProcessBlockExists(const std::string& systemName, u32 marker)
{
    try
    {
        const std::unique_ptr<NSPlatform::CSharedMemorySegment> block =
            NSPlatform::CSharedMemorySegment::Open(systemName);
        if (!block)
            return false;
        if (IsLiveProcessBlock(*block, marker))
            return true;
        // Reached for a dead holder, but also for a block that is too small or has another marker.
        NSPlatform::CSharedMemorySegment::Unlink(systemName);
        return false;
    }
    catch (const NSPlatform::XProcessError&)
    {
        return false;
    }
}

std::unique_ptr<NSPlatform::CSharedMemorySegment>
CreateProcessBlock(const std::string& systemName, u32 marker, std::size_t payloadSize)
{
    // Called for its cleaning up, not its answer: a stale block would otherwise still occupy the
    // name.
    ProcessBlockExists(systemName, marker);
    std::unique_ptr<NSPlatform::CSharedMemorySegment> block;
    try
    {
        block = NSPlatform::CSharedMemorySegment::Create(systemName,
                                                         sizeof(SProcessBlockHeader) + payloadSize);
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
    if (!block)
        throw XBase();
    const SProcessBlockHeader header{marker, NSPlatform::CProcessInfo::CurrentID(), marker};
    std::memcpy(block->Address(), &header, sizeof header);
    return block;
}

u8* ProcessBlockPayload(const NSPlatform::CSharedMemorySegment& block)
{
    return static_cast<u8*>(block.Address()) + sizeof(SProcessBlockHeader);
}

} // namespace NSVostrane
