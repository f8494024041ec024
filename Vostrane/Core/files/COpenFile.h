#pragma once

#include "Vostrane/Core/files/CMedia.h"
#include "platform/files/CPosixFile.h"
#include "platform/files/CSafeFileWriter.h"

#include <memory>

// An open file: read-only from Open, or write-only from Create. A created
// file is written to a temporary file in the same folder; only Close after
// every write succeeded puts it in place of the old file (which keeps its
// permissions; a symbolic link is written through). The destructor,
// Dispose, or a Close after a failed write or positioning discard it and
// leave the old file as it was. Main thread only.
namespace NSVostrane
{

class CFileCreator;
class CFileSpec;
class CFileType;
class CMemoryMedia;

class COpenFile : public CMedia
{
public:
    explicit COpenFile(const CFileSpec* file);
    COpenFile(const CFileSpec* file, const CFileCreator* creator, const CFileType* type);
    ~COpenFile() override;

    // Read-only, a regular file only. XFileNotFound when missing, XNotAFile
    // for a folder, pipe, device or socket (refused at once), else
    // XOpenFailed.
    void Open(const CFileSpec* file);
    // Starts a new version of the file (type and creator follow from the
    // name on this system). XFileLocked when the folder or the existing file
    // refuses writing, XFolderNotFound when the folder is gone, XBadFileName,
    // XDiskFull or XFileTooLarge by their cause, else XCreateFailed.
    void Create(const CFileSpec* file, const CFileCreator* creator, const CFileType* type);
    // Closes; a created file is put in place now. XDiskFull, XFileTooLarge,
    // XFileLocked, XFolderNotFound (the folder went meanwhile) or XWrite when
    // that fails (the old file then stays).
    void Close();
    // Closes without putting a created file in place.
    void Dispose();
    void CloseAndDelete(const CFileSpec* file);

    // XRead for an error or a short read (end of file included).
    void Read(TMediaPos count, void* buffer) override;
    // XDiskFull for a full disk, XFileTooLarge past the size allowed,
    // XFileLocked when writing is refused, else XWrite.
    void Write(TMediaPos count, const void* buffer) override;
    TMediaPos GetPos() const override;
    void SetPos(TMediaPos position) override;
    TMediaPos GetSize() const override;

    static TMediaPos GetFileSize(const CFileSpec* file);
    // Creates, writes and closes; on failure the old file stays.
    static void SaveFile(const CFileSpec* file, const CFileCreator* creator, const CFileType* type,
                         const u8* bytes, TMediaPos count);
    // Reads exactly count bytes.
    static void LoadFile(const CFileSpec* file, u8* buffer, TMediaPos count);
    // The whole file in a new stream (the caller owns it).
    static std::unique_ptr<CMemoryMedia> LoadFile(const CFileSpec* file);

private:
    NSPlatform::CPosixFile& Descriptor();
    const NSPlatform::CPosixFile& Descriptor() const;

    NSPlatform::CPosixFile fReadFile;
    std::unique_ptr<NSPlatform::CSafeFileWriter> fWriter;
};

} // namespace NSVostrane
