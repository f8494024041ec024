/*
 * Wraps POSIX calls on paths and hands the errno of a failed one to FileResultFromErrno. Stat and
 * LinkStat share one statx helper and differ in whether a final link is followed; Exists and
 * MakeFolders build on Stat. The ListFolder that gives names only runs the one that also gives
 * kinds and keeps its order. No state is held between calls, so an answer may be out of date by
 * the time the caller acts on it.
 */
#include "platform/files/CFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace NSPlatform
{

namespace
{

// Writes to out only after statx succeeds, so on failure the caller's struct keeps what it held.
EFileResult StatWith(const std::string& path, SFileStat& out, int flags)
{
    struct statx sx
    {
    };
    if (::statx(AT_FDCWD, path.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return FileResultFromErrno(errno);
    out.fIsFolder = S_ISDIR(sx.stx_mode);
    out.fIsFile = S_ISREG(sx.stx_mode);
    out.fIsSymlink = S_ISLNK(sx.stx_mode);
    out.fSize = sx.stx_size;
    out.fModified = static_cast<std::time_t>(sx.stx_mtime.tv_sec);
    // stx_mask tells whether the file system supplied a birth time; without the test a missing one
    // would be taken from a field that was not filled.
    out.fCreated =
        (sx.stx_mask & STATX_BTIME) ? static_cast<std::time_t>(sx.stx_btime.tv_sec) : out.fModified;
    // The major number takes the upper 32 bits and the minor the lower, so device 8:1 becomes
    // 0x800000001.
    out.fDevice = (static_cast<std::uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    out.fInode = sx.stx_ino;
    // Drops the file type bits but keeps set-user-ID, set-group-ID and sticky: 0100644 becomes
    // 0644.
    out.fMode = sx.stx_mode & 07777;
    return EFileResult::kOk;
}

SFolderEntry::EKind KindOf(unsigned char type)
{
    switch (type)
    {
    case DT_DIR:
        return SFolderEntry::EKind::kFolder;
    case DT_REG:
        return SFolderEntry::EKind::kFile;
    case DT_LNK:
        return SFolderEntry::EKind::kLink;
    case DT_BLK:
    case DT_CHR:
    case DT_FIFO:
    case DT_SOCK:
        return SFolderEntry::EKind::kOther;
    default:
        return SFolderEntry::EKind::kUnknown;
    }
}

} // namespace

EFileResult CFileSystem::Stat(const std::string& path, SFileStat& out)
{
    return StatWith(path, out, 0);
}

EFileResult CFileSystem::LinkStat(const std::string& path, SFileStat& out)
{
    return StatWith(path, out, AT_SYMLINK_NOFOLLOW);
}

bool CFileSystem::Exists(const std::string& path)
{
    SFileStat info;
    return Stat(path, info) == EFileResult::kOk;
}

EFileResult CFileSystem::ListFolder(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    std::vector<SFolderEntry> entries;
    const EFileResult result = ListFolder(path, entries);
    if (result != EFileResult::kOk)
        return result;
    names.reserve(entries.size());
    for (SFolderEntry& entry : entries)
        names.push_back(std::move(entry.fName));
    return EFileResult::kOk;
}

EFileResult CFileSystem::ListFolder(const std::string& path, std::vector<SFolderEntry>& entries)
{
    entries.clear();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), &::closedir);
    if (!dir)
        return FileResultFromErrno(errno);
    // readdir answers null both at the end and on an error. Only errno tells them apart, so it is
    // zeroed before each call, here and at the end of the loop body.
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get()))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back(SFolderEntry{std::move(name), KindOf(entry->d_type)});
        errno = 0;
    }
    if (errno != 0)
    {
        // Taken before the clear, so that nothing run in between can change errno. A listing that
        // broke off is emptied, not returned in part.
        const EFileResult result = FileResultFromErrno(errno);
        entries.clear();
        return result;
    }
    std::sort(entries.begin(), entries.end(),
              [](const SFolderEntry& a, const SFolderEntry& b) { return a.fName < b.fName; });
    return EFileResult::kOk;
}

EFileResult CFileSystem::MakeFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) != 0)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

// Recurses upwards until a path exists, then creates on the way back. With only /a present, /a/b/c
// first makes /a/b and then /a/b/c.
EFileResult CFileSystem::MakeFolders(const std::string& path)
{
    SFileStat info;
    if (Stat(path, info) == EFileResult::kOk)
        return info.fIsFolder ? EFileResult::kOk : EFileResult::kNotFolder;
    const auto slash = path.rfind('/');
    // A slash at position 0 has the root as its parent, which needs no making; cutting there would
    // leave an empty path.
    if (slash != std::string::npos && slash > 0)
    {
        const EFileResult parent = MakeFolders(path.substr(0, slash));
        if (parent != EFileResult::kOk)
            return parent;
    }
    const EFileResult made = MakeFolder(path);
    // The folder may have appeared since the Stat above. A trailing slash also ends here: "a/b/"
    // recurses to "a/b", makes it, and its own mkdir then finds it present.
    return made == EFileResult::kExists ? EFileResult::kOk : made;
}

EFileResult CFileSystem::DeleteFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

EFileResult CFileSystem::RealPath(const std::string& path, std::string& out)
{
    // Given a null buffer, realpath allocates the result with malloc, so it must be released with
    // free.
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        return FileResultFromErrno(errno);
    out = resolved.get();
    return EFileResult::kOk;
}

EFileResult CFileSystem::SetModificationTime(const std::string& path, std::time_t when)
{
    timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time alone; the seconds beside it are ignored.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = when;
    times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

bool CFileSystem::IsWritable(const std::string& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace NSPlatform
