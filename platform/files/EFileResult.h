#pragma once

// Outcome of a file-system call of the platform layer. The framework maps each
// kind onto its own failure classes; the platform itself throws nothing.
namespace NSPlatform
{

enum class EFileResult
{
    kOk,
    kNotFound,  // the item or a folder on its path does not exist
    kLocked,    // refused: permissions, read-only file system, busy
    kDiskFull,  // no space or quota left
    kExists,    // an item of that name is already there
    kNotFolder, // a folder was expected
    kIsFolder,  // a file was expected
    kNotAFile,  // a regular file was expected: a pipe, a device or a socket
    kBadName,   // the name cannot name an item of its folder
    kShortIO,   // fewer bytes moved than asked
    kTooLarge,  // the file would pass the largest size allowed to it
    kOther
};

// The result for an errno value (0 gives kOk).
EFileResult FileResultFromErrno(int error);

} // namespace NSPlatform
