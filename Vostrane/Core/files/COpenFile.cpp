/*
 * Gives a file the stream interface through one of two handles: fReadFile for reading, or fWriter,
 * which holds a new version until Close commits it. Open and Create first drop whatever was held,
 * and Descriptor picks the handle for positions and sizes. A failed write or seek marks the
 * writer, and Close then discards it. A created file is kept only if Close is called, since the
 * destructor discards.
 */
#include "Vostrane/Core/files/COpenFile.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/FileResultHelpers.h"
#include "Vostrane/Core/support/Exceptions.h"

namespace NSVostrane
{

using NSPlatform::EFileResult;

COpenFile::COpenFile(const CFileSpec* file)
{
    Open(file);
}

COpenFile::COpenFile(const CFileSpec* file, const CFileCreator* creator, const CFileType* type)
{
    Create(file, creator, type);
}

COpenFile::~COpenFile()
{
    Dispose();
}

void COpenFile::Open(const CFileSpec* file)
{
    Dispose();
    const EFileResult opened =
        fReadFile.Open(file->GetSpec().Path(), NSPlatform::CPosixFile::EMode::kRead);
    // These two results get their own exception here, before the general mapping that tells only a
    // missing file from other failures.
    if (opened == EFileResult::kIsFolder || opened == EFileResult::kNotAFile)
        throw XNotAFile();
    ThrowForFileFailure<XFileNotFound, XOpenFailed>(opened, EFileResult::kNotFound);
}

void COpenFile::Create(const CFileSpec* file, const CFileCreator*, const CFileType*)
{
    Dispose();
    auto writer = std::make_unique<NSPlatform::CSafeFileWriter>();
    ThrowForCreateFailure(writer->Begin(file->GetSpec().Path()));
    // Stored only once Begin has succeeded, so a failed Create leaves no writer behind.
    fWriter = std::move(writer);
}

void COpenFile::Close()
{
    fReadFile.Close();
    if (!fWriter)
        return;
    // The writer moves to a local, so fWriter is empty however Close ends, by exception too. A
    // second Close or the destructor then finds nothing to commit.
    std::unique_ptr<NSPlatform::CSafeFileWriter> writer = std::move(fWriter);
    // No exception here: Write and SetPos already threw for the failures they marked.
    if (writer->HasFailed())
    {
        writer->Discard();
        return;
    }
    const EFileResult result = writer->Commit();
    // The rename that puts the file in place finds its folder gone.
    if (result == EFileResult::kNotFound || result == EFileResult::kNotFolder)
        throw XFolderNotFound();
    ThrowForWriteFailure(result);
}

void COpenFile::Dispose()
{
    fReadFile.Close();
    if (fWriter)
        fWriter->Discard();
    fWriter.reset();
}

void COpenFile::CloseAndDelete(const CFileSpec* file)
{
    // A created file is put in place before it is deleted; if Close throws, nothing is deleted.
    Close();
    file->DeletePhysicalFile();
}

NSPlatform::CPosixFile& COpenFile::Descriptor()
{
    // The writer comes first when there is one; Open and Create release the other handle, so the
    // two are not in use together.
    return fWriter ? fWriter->File() : fReadFile;
}

const NSPlatform::CPosixFile& COpenFile::Descriptor() const
{
    return fWriter ? fWriter->File() : fReadFile;
}

void COpenFile::Read(TMediaPos count, void* buffer)
{
    if (count < 0 || fWriter || !fReadFile.IsOpen())
        throw XRead();
    if (fReadFile.Read(buffer, static_cast<std::size_t>(count)) != EFileResult::kOk)
        throw XRead();
}

void COpenFile::Write(TMediaPos count, const void* buffer)
{
    if (count < 0 || !fWriter)
        throw XWrite();
    const EFileResult result = fWriter->File().Write(buffer, static_cast<std::size_t>(count));
    if (result == EFileResult::kOk)
        return;
    // Marked before the throw, so a caller that catches the exception and still calls Close cannot
    // commit a partial file.
    fWriter->MarkFailed();
    ThrowForWriteFailure(result);
}

TMediaPos COpenFile::GetPos() const
{
    std::uint64_t position = 0;
    // A position above 2147483647 does not fit TMediaPos and is refused instead of wrapping to a
    // negative number.
    if (Descriptor().Tell(position) != EFileResult::kOk || position > INT32_MAX)
        throw XPosition();
    return static_cast<TMediaPos>(position);
}

void COpenFile::SetPos(TMediaPos position)
{
    if (position < 0 || Descriptor().Seek(static_cast<std::uint64_t>(position)) != EFileResult::kOk)
    {
        // Bytes written after a failed seek would land in the wrong place, so the new version may
        // no longer be committed.
        if (fWriter)
            fWriter->MarkFailed();
        throw XPosition();
    }
}

TMediaPos COpenFile::GetSize() const
{
    std::uint64_t size = 0;
    if (Descriptor().Size(size) != EFileResult::kOk || size > INT32_MAX)
        throw XFile();
    return static_cast<TMediaPos>(size);
}

TMediaPos COpenFile::GetFileSize(const CFileSpec* file)
{
    COpenFile open(file);
    return open.GetSize();
}

void COpenFile::SaveFile(const CFileSpec* file, const CFileCreator* creator, const CFileType* type,
                         const u8* bytes, TMediaPos count)
{
    COpenFile open(file, creator, type);
    open.Write(count, bytes);
    open.Close();
}

void COpenFile::LoadFile(const CFileSpec* file, u8* buffer, TMediaPos count)
{
    COpenFile open(file);
    open.Read(count, buffer);
}

std::unique_ptr<CMemoryMedia> COpenFile::LoadFile(const CFileSpec* file)
{
    COpenFile open(file);
    auto media = std::make_unique<CMemoryMedia>(open.GetSize());
    // The bytes go straight into the block, not through the new stream's Write, so its position is
    // still 0 for the caller.
    open.Read(media->GetSize(), media->GetBufferPtr());
    return media;
}

} // namespace NSVostrane
