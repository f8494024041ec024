#pragma once

#include "platform/files/CPosixFile.h"
#include "platform/files/EFileResult.h"

#include <string>

// Writes a new version of a file without ever exposing a half-written one:
// Begin opens a temporary file in the target's folder, writes go there, and
// only Commit after every write succeeded renames it over the target. A
// symbolic link is written through: the file it points to is replaced and the
// link stays. A replaced file keeps its permission bits. Discard, a commit
// after a failure, or the destructor removes the temporary file and leaves the
// target as it was. One thread at a time.
namespace NSPlatform
{

class CSafeFileWriter
{
public:
    CSafeFileWriter() = default;
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // kLocked when the folder refuses writing or the existing target is
    // read-only; kNotFound when the folder is missing; kIsFolder when the
    // target is a folder.
    EFileResult Begin(const std::string& targetPath);
    bool IsActive() const { return fFile.IsOpen(); }
    // The temporary file, for writes and positioning. A failed operation on
    // it must be reported with MarkFailed.
    CPosixFile& File() { return fFile; }
    void MarkFailed() { fFailed = true; }
    bool HasFailed() const { return fFailed; }
    // Replaces the target. After a failure (marked or met here) the temporary
    // file is removed and the result is not kOk.
    EFileResult Commit();
    void Discard();

private:
    CPosixFile fFile;
    std::string fTarget;
    std::string fTemporary;
    bool fFailed = false;
    bool fKeepMode = false;
    unsigned fMode = 0;
};

} // namespace NSPlatform
