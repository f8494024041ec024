#pragma once

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/EFileResult.h"

// The framework's exceptions for the results of platform file calls.
namespace NSVostrane
{

// Nothing for kOk; XSpecific for the one result the caller reports apart;
// XOther for every other failure.
template <class XSpecific, class XOther>
void ThrowForFileFailure(NSPlatform::EFileResult result, NSPlatform::EFileResult specific)
{
    if (result == NSPlatform::EFileResult::kOk)
        return;
    if (result == specific)
        throw XSpecific();
    throw XOther();
}

// The failure of starting or putting in place a new version of a file, by
// its cause: XFolderNotFound (a folder on the path is gone), XBadFileName,
// XFileLocked (writing refused), XDiskFull, XFileTooLarge; XCreateFailed for
// any other. Nothing for kOk.
inline void ThrowForCreateFailure(NSPlatform::EFileResult result)
{
    switch (result)
    {
    case NSPlatform::EFileResult::kOk:
        return;
    case NSPlatform::EFileResult::kNotFound:
    case NSPlatform::EFileResult::kNotFolder:
        throw XFolderNotFound();
    case NSPlatform::EFileResult::kBadName:
        throw XBadFileName();
    case NSPlatform::EFileResult::kLocked:
        throw XFileLocked();
    case NSPlatform::EFileResult::kDiskFull:
        throw XDiskFull();
    case NSPlatform::EFileResult::kTooLarge:
        throw XFileTooLarge();
    case NSPlatform::EFileResult::kExists:
    case NSPlatform::EFileResult::kIsFolder:
    case NSPlatform::EFileResult::kNotAFile:
    case NSPlatform::EFileResult::kShortIO:
    case NSPlatform::EFileResult::kOther:
        throw XCreateFailed();
    }
    throw XCreateFailed();
}

// The failure of writing a new version of a file, by its cause: XDiskFull,
// XFileTooLarge, XFileLocked; XWrite for any other. Nothing for kOk.
inline void ThrowForWriteFailure(NSPlatform::EFileResult result)
{
    switch (result)
    {
    case NSPlatform::EFileResult::kOk:
        return;
    case NSPlatform::EFileResult::kDiskFull:
        throw XDiskFull();
    case NSPlatform::EFileResult::kTooLarge:
        throw XFileTooLarge();
    case NSPlatform::EFileResult::kLocked:
        throw XFileLocked();
    case NSPlatform::EFileResult::kNotFound:
    case NSPlatform::EFileResult::kExists:
    case NSPlatform::EFileResult::kNotFolder:
    case NSPlatform::EFileResult::kIsFolder:
    case NSPlatform::EFileResult::kNotAFile:
    case NSPlatform::EFileResult::kBadName:
    case NSPlatform::EFileResult::kShortIO:
    case NSPlatform::EFileResult::kOther:
        throw XWrite();
    }
    throw XWrite();
}

} // namespace NSVostrane
