/*
 * Moves a whole document between a file and the fixed buffer under the bit stream. A load checks
 * the size, reads the bytes in one call and then sets the stream's end to that size; a save
 * creates the new version, writes the used bytes and closes it to commit. The checksum methods
 * share one mark, set by StartChecksumCalculation and used up by the next GetChecksum or GetCRC.
 * Framework failures leave here as XFileBase with text for the user.
 */
#include "portable/File/CFileByteStream.h"

#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "messages/stream/CRC.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>

namespace
{
const char kCorruptLine[] = "File Corrupt or not a Velorix Q5 File!";
const char kNotAVelorixFile[] = "File format or Alias is not a Velorix file!";
constexpr unsigned char kCR = 13;
constexpr unsigned char kLF = 10;

// The user's words for a file that could not be written, by the cause the
// framework's failure names. Each fits the save alert's line.
XFileBase WriteFailure()
{
    try
    {
        // Rethrows the exception being handled to sort it by type, so this may run only inside a
        // catch block; with no active exception a bare throw ends the program. Handlers are tried
        // in order, so XBase has to stay last or it would hide the more exact causes.
        throw;
    }
    catch (const NSVostrane::XFolderNotFound&)
    {
        return XFileBase(XFileBase::kCannotUse,
                         "Can't save the file: its folder no longer exists (moved, renamed or "
                         "deleted).");
    }
    catch (const NSVostrane::XFileLocked&)
    {
        return XFileBase(XFileBase::kCannotUse,
                         "Can't save the file: no permission to write it or in its folder.");
    }
    catch (const NSVostrane::XDiskFull&)
    {
        return XFileBase(XFileBase::kCannotUse, "Can't save the file: the disk is full.");
    }
    catch (const NSVostrane::XFileTooLarge&)
    {
        return XFileBase(XFileBase::kCannotUse,
                         "Can't save the file: it would be larger than the system allows.");
    }
    catch (const NSVostrane::XBadFileName&)
    {
        return XFileBase(XFileBase::kCannotUse,
                         "Can't save the file: its name is not allowed there (too long).");
    }
    catch (const NSVostrane::XBase&)
    {
        return XFileBase(XFileBase::kCannotUse,
                         "Can't save the file: the system refused to write it.");
    }
}

} // namespace

CFileByteStream::CFileByteStream() : CBitStream(kMaxFileSize, fBytes.data()) {}

CFileByteStream::~CFileByteStream()
{
    Dispose();
}

void CFileByteStream::Dispose()
{
    fOpenFile.reset();
}

void CFileByteStream::StartChecksumCalculation()
{
    fChecksumMark = static_cast<std::uint32_t>(GetPos() / 8);
}

std::pair<const unsigned char*, std::uint32_t> CFileByteStream::TakeChecksumRange()
{
    const std::uint32_t mark = fChecksumMark;
    // A byte only begun at the end is left out: with mark 10 and the position at bit 404, end is
    // 50 and the range is the 40 bytes 10 to 49.
    const auto end = static_cast<std::uint32_t>(GetPos() / 8);
    // Cleared before the checks, so a refused range is ended as well and needs a new start.
    fChecksumMark = kNoMark;
    // A mark equal to end passes as an empty range. A mark beyond end means the position went back
    // since the start, and end - mark would wrap around.
    if (mark == kNoMark || mark > end)
    {
        throw XFileBase();
    }
    // A position moved past the end without reading holds no bytes to sum.
    if (end > GetSize())
    {
        throw XMStreamOverflow();
    }
    return {fBytes.data() + mark, end - mark};
}

std::uint16_t CFileByteStream::GetChecksum()
{
    const auto [bytes, count] = TakeChecksumRange();
    return ChkSum_Get16(bytes, count, 0);
}

std::uint16_t CFileByteStream::GetCRC()
{
    const auto [bytes, count] = TakeChecksumRange();
    return CRC_Get16(bytes, static_cast<int>(count), 0);
}

bool CFileByteStream::IsAtEnd() const
{
    return GetPos() / 8 >= GetSize();
}

void CFileByteStream::PutLine(const std::string& text)
{
    // A CR inside the text would end the line early for GetLine, and more than 1,001 characters
    // could not be read back.
    for (const char c : text)
    {
        PutUByte(static_cast<unsigned char>(c));
    }
    PutUByte(kCR);
    PutUByte(kLF);
}

void CFileByteStream::GetLine(std::string* text)
{
    // The count includes the CR but not the LF, so a line holds at most 1,001 characters. They are
    // appended as they arrive, so a refused line leaves its beginning in the text.
    for (int i = 0; i < kMaxLineBytes; ++i)
    {
        const unsigned char c = GetUByte();
        if (c != kCR)
        {
            text->push_back(static_cast<char>(c));
            continue;
        }
        if (GetUByte() != kLF)
        {
            throw XFileBase(XFileBase::kCannotUse, kCorruptLine);
        }
        return;
    }
    throw XFileBase(XFileBase::kCannotUse, kCorruptLine);
}

void CFileByteStream::Open(const NSVostrane::CFileSpec& file)
{
    try
    {
        // The new object is made before the assignment, so a failed open leaves a file attached
        // earlier in place.
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file);
    }
    catch (const NSVostrane::XBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, "Can't Open file");
    }
}

void CFileByteStream::Create(const NSVostrane::CFileSpec& file, const NSVostrane::CFileType& type)
{
    try
    {
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file, &kMacCreator, &type);
    }
    catch (const NSVostrane::XBase&)
    {
        throw WriteFailure();
    }
}

void CFileByteStream::Close()
{
    if (fOpenFile != nullptr)
    {
        fOpenFile->Close();
        fOpenFile.reset();
    }
}

void CFileByteStream::ReadFromFile(const NSVostrane::CFileSpec& file)
{
    Open(file);
    NSVostrane::TMediaPos size = 0;
    try
    {
        size = fOpenFile->GetSize();
    }
    catch (const NSVostrane::XBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, "Can't Read file");
    }
    // Checked before reading, since Read fills a buffer of fixed size; 65,535 bytes pass and
    // 65,536 are refused.
    if (size <= 0 || size > NSVostrane::TMediaPos(kMaxFileSize))
    {
        throw XFileBase(XFileBase::kCannotUse, kNotAVelorixFile);
    }
    try
    {
        fOpenFile->Read(size, fBytes.data());
        SetDataSize(static_cast<std::uint32_t>(size));
        Close();
    }
    catch (const NSVostrane::XBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, "Can't Read file");
    }
}

void CFileByteStream::ReadFromBytes(std::span<const unsigned char> bytes)
{
    if (bytes.empty() || bytes.size() > kMaxFileSize)
    {
        throw XFileBase(XFileBase::kCannotUse, kNotAVelorixFile);
    }
    std::copy(bytes.begin(), bytes.end(), fBytes.begin());
    // Bytes of earlier content may remain in the buffer after the copied ones; the new size puts
    // them behind the stream's end.
    SetDataSize(static_cast<std::uint32_t>(bytes.size()));
}

std::span<const unsigned char> CFileByteStream::GetUsedData() const
{
    return {fBytes.data(), GetUsedBytes()};
}

void CFileByteStream::SetDataSize(std::uint32_t size)
{
    // A fresh bit stream over the same buffer, ending at the size; the
    // position stays where it was.
    const std::uint64_t pos = GetPos();
    // Assigns the base part alone, so the attached file and the checksum mark are kept.
    static_cast<CBitStream&>(*this) = CBitStream(size, fBytes.data());
    SetPos(pos);
}

void CFileByteStream::WriteToFile(const NSVostrane::CFileSpec& file,
                                  const NSVostrane::CFileType& type)
{
    Create(file, type);
    try
    {
        fOpenFile->Write(static_cast<NSVostrane::TMediaPos>(GetUsedBytes()), fBytes.data());
        // Only this explicit close puts the new version in place.
        Close();
    }
    catch (const NSVostrane::XBase&)
    {
        throw WriteFailure();
    }
}
