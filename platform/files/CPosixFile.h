#pragma once

#include "platform/files/EFileResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One open file descriptor, closed by the destructor. Reads and writes loop
// over partial transfers and report a short transfer as kShortIO. Not
// copyable; one thread at a time.
namespace NSPlatform
{

class CPosixFile
{
public:
    enum class EMode
    {
        kRead,
        kWrite
    };

    CPosixFile() = default;
    ~CPosixFile();
    CPosixFile(const CPosixFile&) = delete;
    CPosixFile& operator=(const CPosixFile&) = delete;

    // Opens an existing regular file, following links. A folder is refused
    // with kIsFolder, and a pipe, a device or a socket with kNotAFile, at
    // once: the open never waits (for a pipe's other end, a device), and
    // what it opened is checked before it is kept, so an item replaced
    // between a look and the open is refused alike.
    EFileResult Open(const std::string& path, EMode mode);
    // Takes ownership of an open descriptor.
    void Adopt(int descriptor);
    bool IsOpen() const { return fDescriptor >= 0; }
    int Descriptor() const { return fDescriptor; }

    EFileResult Read(void* buffer, std::size_t count);
    EFileResult Write(const void* buffer, std::size_t count);
    EFileResult Seek(std::uint64_t position);
    EFileResult Tell(std::uint64_t& position) const;
    EFileResult Size(std::uint64_t& size) const;
    EFileResult Sync();
    // Closes the descriptor; a failure of close itself is reported.
    EFileResult Close();

private:
    int fDescriptor = -1;
};

} // namespace NSPlatform
