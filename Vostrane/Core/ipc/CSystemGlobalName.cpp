/*
 * Claims a name for as long as the object lives by creating a process block under it. Only the
 * name's selector decides a clash, so "Editor1" and "Editor2" exclude each other.
 */
#include "Vostrane/Core/ipc/CSystemGlobalName.h"

#include "Vostrane/Core/ipc/ProcessBlockHelpers.h"
#include "platform/process/CSharedMemorySegment.h"

#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr u32 kGlobalNameMarker = 0x5135474E; // 'Q5GN'

} // namespace

std::string CSystemGlobalName::GetSystemName(const char* name)
{
    return ProcessBlockSystemName("name", name);
}

bool CSystemGlobalName::IsRegistered(const char* name)
{
    return ProcessBlockExists(GetSystemName(name), kGlobalNameMarker);
}

CSystemGlobalName::CSystemGlobalName(const char* name) : fName(name)
{
    // The registration holds the whole name after its header.
    fRegistration = CreateProcessBlock(GetSystemName(name), kGlobalNameMarker, fName.size() + 1);
    std::memcpy(ProcessBlockPayload(*fRegistration), fName.c_str(), fName.size() + 1);
}

CSystemGlobalName::~CSystemGlobalName()
{
    // Runs only for an object whose constructor succeeded, so a failed claim does not remove the
    // holder's registration.
    NSPlatform::CSharedMemorySegment::Unlink(GetSystemName(fName.c_str()));
}

} // namespace NSVostrane
