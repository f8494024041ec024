/*
 * Registers a name for one user by creating a small shared memory segment, which is unlinked when
 * this object goes. The segment holds a marked header with the owner's process id, followed by the
 * name itself. IsRegistered looks the segment up by its derived name and accepts it only while
 * that process is alive, unlinking it otherwise. The constructor runs this check first to clear a
 * leftover.
 */
#include "Vostrane/Core/CSystemGlobalName.h"

#include "Vostrane/Core/Exceptions.h"
#include "Vostrane/Core/PascalStringHelpers.h"
#include "platform/process/CProcessInfo.h"
#include "platform/process/CSharedMemorySegment.h"
#include "platform/process/XProcessError.h"

#include <cstdio>
#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr u32 kGlobalNameMarker = 0x5135474E; // 'Q5GN'

struct SGestaltData
{
    u32 fMarker;
    s64 fProcess;
    u32 fMarkerAgain;
};

// A block too small for the header is refused unread, and both markers must match before the
// process id is used.
bool IsValid(const NSPlatform::CSharedMemorySegment& block)
{
    if (block.Address() == nullptr || block.Size() < sizeof(SGestaltData))
        return false;
    SGestaltData header;
    std::memcpy(&header, block.Address(), sizeof header);
    return header.fMarker == kGlobalNameMarker && header.fMarkerAgain == kGlobalNameMarker &&
           NSPlatform::CProcessInfo::IsAlive(header.fProcess);
}

} // namespace

std::string CSystemGlobalName::GetSystemName(const char* name)
{
    char text[64];
    // The .name. part keeps these segments apart from the .shm. ones of CSharedMemory, even for
    // equal names.
    std::snprintf(text, sizeof text, "/q5.%u.name.%08X", NSPlatform::CProcessInfo::UserID(),
                  PackStringToLong(name));
    return text;
}

bool CSystemGlobalName::IsRegistered(const char* name)
{
    const std::string system = GetSystemName(name);
    try
    {
        const std::unique_ptr<NSPlatform::CSharedMemorySegment> block =
            NSPlatform::CSharedMemorySegment::Open(system);
        if (!block)
            return false;
        if (IsValid(*block))
            return true;
        NSPlatform::CSharedMemorySegment::Unlink(system);
        return false;
    }
    catch (const NSPlatform::XProcessError&)
    {
        return false;
    }
}

CSystemGlobalName::CSystemGlobalName(const char* name) : fName(name)
{
    IsRegistered(name);
    try
    {
        // The extra byte is for the terminating zero, which is copied along with the name below.
        fRegistration = NSPlatform::CSharedMemorySegment::Create(
            GetSystemName(name), sizeof(SGestaltData) + fName.size() + 1);
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
    if (!fRegistration)
        throw XBase();
    const SGestaltData header{kGlobalNameMarker, NSPlatform::CProcessInfo::CurrentID(),
                              kGlobalNameMarker};
    u8* block = static_cast<u8*>(fRegistration->Address());
    std::memcpy(block, &header, sizeof header);
    std::memcpy(block + sizeof header, fName.c_str(), fName.size() + 1);
}

CSystemGlobalName::~CSystemGlobalName()
{
    NSPlatform::CSharedMemorySegment::Unlink(GetSystemName(fName.c_str()));
}

} // namespace NSVostrane
