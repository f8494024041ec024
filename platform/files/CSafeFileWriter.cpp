/*
 * Replaces a file by way of a temporary one, so that the target keeps its old content until the
 * new one is complete. Begin finds the real target behind any links and creates the temporary
 * beside it; Commit flushes it, restores the old permissions, closes it and renames it over the
 * target. Discard removes the temporary and serves as the clean-up for a failed Commit, a new
 * Begin and the destructor. A non-empty fTemporary means there is a file to remove.
 */
#include "platform/files/CSafeFileWriter.h"

#include "platform/files/CFileSystem.h"
#include "platform/files/SFileSpec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

namespace NSPlatform
{

namespace
{

// Bounds the walk, since links that lead back to each other would never end; reaching the bound
// gives kOther.
constexpr int kMaxLinkDepth = 40;
constexpr int kMaxNameTries = 100;

// Follows symbolic links from the path to the file that would be written,
// also when the last link dangles (its target is then created).
EFileResult ResolveTarget(const std::string& path, std::string& out)
{
    std::string current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth)
    {
        SFileStat info;
        const EFileResult result = CFileSystem::LinkStat(current, info);
        if (result == EFileResult::kNotFound || (result == EFileResult::kOk && !info.fIsSymlink))
        {
            out = current;
            return EFileResult::kOk;
        }
        if (result != EFileResult::kOk)
            return result;
        std::vector<char> buffer(4096);
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return FileResultFromErrno(errno);
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it and is refused.
        if (static_cast<std::size_t>(length) >= buffer.size())
            return EFileResult::kBadName;
        std::string link(buffer.data(), static_cast<std::size_t>(length));
        if (link.empty())
            return EFileResult::kBadName;
        // A relative target counts from the folder that holds the link: /a/b/link pointing to ../c
        // becomes /a/b/../c.
        if (link.front() != '/')
            link = FileSpecFromPath(current).fFolder + "/" + link;
        current = link;
    }
    return EFileResult::kOther;
}

} // namespace

CSafeFileWriter::~CSafeFileWriter()
{
    Discard();
}

EFileResult CSafeFileWriter::Begin(const std::string& targetPath)
{
    Discard();
    fFailed = false;
    fKeepMode = false;
    std::string target;
    EFileResult result = ResolveTarget(targetPath, target);
    if (result != EFileResult::kOk)
        return result;
    SFileSpec spec = FileSpecFromPath(target);
    if (spec.fName.empty())
        return EFileResult::kIsFolder;
    SFileStat info;
    result = CFileSystem::Stat(spec.Path(), info);
    if (result == EFileResult::kOk)
    {
        if (info.fIsFolder)
            return EFileResult::kIsFolder;
        // The rename needs write permission only on the folder and would replace a read-only file,
        // so the file's own permission is asked for here.
        if (!CFileSystem::IsWritable(spec.Path()))
            return EFileResult::kLocked;
        fKeepMode = true;
        fMode = info.fMode;
    }
    else if (result != EFileResult::kNotFound)
        return result;

    std::random_device seed;
    std::mt19937_64 random(seed());
    // For report.txt the name is ".report.txt.save-" and a random number below 1000000000. It lies
    // in the target's folder because rename cannot cross file systems. O_EXCL makes open fail on a
    // name already taken, which leads to another try; any other error ends the search.
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt)
    {
        const std::string temporary =
            SFileSpec{spec.fFolder,
                      "." + spec.fName + ".save-" + std::to_string(random() % 1000000000u)}
                .Path();
        // The kernel applies the umask to the mode of a new file.
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
        {
            fFile.Adopt(descriptor);
            fTarget = spec.Path();
            fTemporary = temporary;
            return EFileResult::kOk;
        }
        if (errno != EEXIST)
            return FileResultFromErrno(errno);
    }
    return EFileResult::kOther;
}

EFileResult CSafeFileWriter::Commit()
{
    if (!IsActive())
        return EFileResult::kOther;
    if (fFailed)
    {
        Discard();
        return EFileResult::kOther;
    }
    // The order matters. The data is flushed before the rename, so that a crash does not leave the
    // target's name on unfinished content; fchmod needs the descriptor still open; and an error
    // from Close still prevents the rename. A new file keeps the mode it was created with.
    EFileResult result = fFile.Sync();
    if (result == EFileResult::kOk && fKeepMode && ::fchmod(fFile.Descriptor(), fMode) != 0)
        result = FileResultFromErrno(errno);
    if (result == EFileResult::kOk)
        result = fFile.Close();
    if (result == EFileResult::kOk && ::rename(fTemporary.c_str(), fTarget.c_str()) != 0)
        result = FileResultFromErrno(errno);
    if (result != EFileResult::kOk)
    {
        Discard();
        return result;
    }
    // The temporary name no longer exists after the rename; clearing it keeps a later Discard from
    // trying to unlink it.
    fTemporary.clear();
    fTarget.clear();
    return EFileResult::kOk;
}

void CSafeFileWriter::Discard()
{
    fFile.Close();
    if (!fTemporary.empty())
        ::unlink(fTemporary.c_str());
    fTemporary.clear();
    fTarget.clear();
}

} // namespace NSPlatform
