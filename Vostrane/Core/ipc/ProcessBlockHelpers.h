#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace NSPlatform
{
class CSharedMemorySegment;
}

// Shared memory blocks that a process holds for the user's other processes
// while it lives. A block begins with a header (a marker, the holder's
// process id, the marker again) and is live while the marker is intact and
// the holder's process is alive (kill(pid, 0)); its caller's bytes follow the
// header. Each kind of block has its own marker and its own word in the
// POSIX name, so kinds never mistake each other's blocks.
namespace NSVostrane
{

// Bytes of the header before the caller's bytes.
std::size_t ProcessBlockHeaderSize();

// "/q5.<user id>.<kind>.<selector in hex>": the selector packs the first four
// characters of `name`.
std::string ProcessBlockSystemName(const char* kind, const char* name);

// Whether `block` holds an intact header with `marker` whose process lives.
bool IsLiveProcessBlock(const NSPlatform::CSharedMemorySegment& block, u32 marker);

// Whether a live block of `marker` stands at `systemName`. A stale one is
// removed and answers false; a block that cannot be opened answers false.
bool ProcessBlockExists(const std::string& systemName, u32 marker);

// Removes a stale block at `systemName`, then creates one with `payloadSize`
// zeroed bytes after a header naming this process. XBase when a live block
// holds the name or the block cannot be made.
std::unique_ptr<NSPlatform::CSharedMemorySegment>
CreateProcessBlock(const std::string& systemName, u32 marker, std::size_t payloadSize);

// The caller's bytes of a block made or checked by the functions above.
u8* ProcessBlockPayload(const NSPlatform::CSharedMemorySegment& block);

} // namespace NSVostrane
