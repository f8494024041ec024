/*
 * Holds one descriptor, with -1 meaning closed. Open and Adopt first close what was held, and the
 * transfer and position calls answer kOther while nothing is open. Read and Write repeat the
 * system call until the full count is moved, so kOk means that all bytes were transferred. Close
 * may be repeated, and the destructor relies on that.
 */
#include "platform/files/CPosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace NSPlatform
{

// A failure to close is lost here; a caller that needs to know of it must call Close itself.
CPosixFile::~CPosixFile()
{
    Close();
}

EFileResult CPosixFile::Open(const std::string& path, EMode mode)
{
    Close();
    // Non-blocking, so that a pipe without a writer or a device does not
    // hold the open; no terminal becomes the program's.
    const int flags =
        (mode == EMode::kRead ? O_RDONLY : O_WRONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    const int descriptor = ::open(path.c_str(), flags);
    // A non-blocking open for writing fails with ENXIO on a pipe that has no reader, and so does
    // opening a socket; both are reported as not being a file.
    if (descriptor < 0)
        return errno == ENXIO ? EFileResult::kNotAFile : FileResultFromErrno(errno);
    struct stat info
    {
    };
    // The checks share one verdict, so that a refused descriptor is closed in a single place
    // below.
    EFileResult refused = EFileResult::kOk;
    if (::fstat(descriptor, &info) != 0)
        refused = FileResultFromErrno(errno);
    else if (S_ISDIR(info.st_mode))
        refused = EFileResult::kIsFolder;
    else if (!S_ISREG(info.st_mode))
        refused = EFileResult::kNotAFile;
    // A regular file reads and writes alike either way; the flag goes so
    // that the descriptor behaves as an ordinary one.
    else if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        refused = FileResultFromErrno(errno);
    if (refused != EFileResult::kOk)
    {
        ::close(descriptor);
        return refused;
    }
    // Stored only after every check has passed. As Close ran first, a failed Open leaves the
    // object closed, not holding its earlier file.
    fDescriptor = descriptor;
    return EFileResult::kOk;
}

void CPosixFile::Adopt(int descriptor)
{
    Close();
    fDescriptor = descriptor;
}

// If 10 bytes are asked for and 6 arrive, the next call asks for 4 at bytes + 6. If the file ends
// there the answer is kShortIO, with the 6 bytes in the buffer and the position moved past them.
EFileResult CPosixFile::Read(void* buffer, std::size_t count)
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count)
    {
        const ssize_t got = ::read(fDescriptor, bytes + done, count - done);
        if (got < 0)
        {
            // A signal came before anything was transferred, so the same request is simply
            // repeated.
            if (errno == EINTR)
                continue;
            return FileResultFromErrno(errno);
        }
        if (got == 0)
            return EFileResult::kShortIO;
        done += static_cast<std::size_t>(got);
    }
    return EFileResult::kOk;
}

EFileResult CPosixFile::Write(const void* buffer, std::size_t count)
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    const auto* bytes = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count)
    {
        const ssize_t put = ::write(fDescriptor, bytes + done, count - done);
        if (put < 0)
        {
            if (errno == EINTR)
                continue;
            return FileResultFromErrno(errno);
        }
        // Without this exit a write that makes no progress would loop forever.
        if (put == 0)
            return EFileResult::kShortIO;
        done += static_cast<std::size_t>(put);
    }
    return EFileResult::kOk;
}

EFileResult CPosixFile::Seek(std::uint64_t position)
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    // A position past the end is accepted: a later Read there answers kShortIO, and a later Write
    // extends the file.
    if (::lseek(fDescriptor, static_cast<off_t>(position), SEEK_SET) < 0)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

EFileResult CPosixFile::Tell(std::uint64_t& position) const
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    const off_t at = ::lseek(fDescriptor, 0, SEEK_CUR);
    if (at < 0)
        return FileResultFromErrno(errno);
    position = static_cast<std::uint64_t>(at);
    return EFileResult::kOk;
}

EFileResult CPosixFile::Size(std::uint64_t& size) const
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    struct stat info
    {
    };
    if (::fstat(fDescriptor, &info) != 0)
        return FileResultFromErrno(errno);
    size = static_cast<std::uint64_t>(info.st_size);
    return EFileResult::kOk;
}

EFileResult CPosixFile::Sync()
{
    if (fDescriptor < 0)
        return EFileResult::kOther;
    if (::fsync(fDescriptor) != 0)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

EFileResult CPosixFile::Close()
{
    if (fDescriptor < 0)
        return EFileResult::kOk;
    const int result = ::close(fDescriptor);
    // Forgotten before the result is examined, because Linux releases the descriptor even when
    // close reports an error. A second close could hit a number already given to another file.
    // EINTR counts as closed for the same reason.
    fDescriptor = -1;
    if (result != 0 && errno != EINTR)
        return FileResultFromErrno(errno);
    return EFileResult::kOk;
}

} // namespace NSPlatform
