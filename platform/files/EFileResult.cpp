/*
 * Folds the many errno values into the few kinds of EFileResult, so that callers branch on the
 * kind of failure and not on the system's code.
 */
#include "platform/files/EFileResult.h"

#include <cerrno>

namespace NSPlatform
{

EFileResult FileResultFromErrno(int error)
{
    switch (error)
    {
    case 0:
        return EFileResult::kOk;
    case ENOENT:
        return EFileResult::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
        return EFileResult::kLocked;
    case ENOSPC:
    case EDQUOT:
        return EFileResult::kDiskFull;
    case EEXIST:
    case ENOTEMPTY:
        return EFileResult::kExists;
    case ENOTDIR:
        return EFileResult::kNotFolder;
    case EISDIR:
        return EFileResult::kIsFolder;
    case ENAMETOOLONG:
        return EFileResult::kBadName;
    case EFBIG:
        return EFileResult::kTooLarge;
    // kNotAFile and kShortIO have no errno here; EIO, for one, ends up as kOther.
    default:
        return EFileResult::kOther;
    }
}

} // namespace NSPlatform
