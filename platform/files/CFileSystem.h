#pragma once

#include "platform/files/EFileResult.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Stateless POSIX file-system queries and changes. Paths are UTF-8 bytes as
// the kernel takes them. Every call reports its outcome; none throws.
namespace NSPlatform
{

struct SFileStat
{
    bool fIsFolder = false;
    bool fIsFile = false;    // a regular file: neither folder nor device, pipe or socket
    bool fIsSymlink = false; // only from LinkStat
    std::uint64_t fSize = 0;
    std::time_t fCreated = 0; // birth time where the file system keeps one, else mtime
    std::time_t fModified = 0;
    std::uint64_t fDevice = 0;
    std::uint64_t fInode = 0;
    unsigned fMode = 0; // permission bits
};

// One name of a folder listing and what the listing itself tells of it.
struct SFolderEntry
{
    enum class EKind
    {
        kFolder,
        kFile,    // a regular file
        kLink,    // a symbolic link, not followed
        kOther,   // a device, pipe or socket
        kUnknown, // the file system does not say: Stat tells
    };

    std::string fName;
    EKind fKind = EKind::kUnknown;

    bool operator==(const SFolderEntry&) const = default;
};

class CFileSystem
{
public:
    // Follows symbolic links.
    static EFileResult Stat(const std::string& path, SFileStat& out);
    // Describes a symbolic link itself.
    static EFileResult LinkStat(const std::string& path, SFileStat& out);
    static bool Exists(const std::string& path);
    // The names in a folder, "." and ".." left out, sorted bytewise so that
    // walks are repeatable.
    static EFileResult ListFolder(const std::string& path, std::vector<std::string>& names);
    // The same, each name with the kind the folder's listing gives it, so
    // that a walk need not examine every item.
    static EFileResult ListFolder(const std::string& path, std::vector<SFolderEntry>& entries);
    static EFileResult MakeFolder(const std::string& path);
    // Makes the folder and any missing folders above it.
    static EFileResult MakeFolders(const std::string& path);
    static EFileResult DeleteFile(const std::string& path);
    // The canonical path with every symbolic link resolved; the item must exist.
    static EFileResult RealPath(const std::string& path, std::string& out);
    static EFileResult SetModificationTime(const std::string& path, std::time_t when);
    // True when the caller may write the existing item.
    static bool IsWritable(const std::string& path);
};

} // namespace NSPlatform
