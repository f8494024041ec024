/*
 * Reads the head of a dump through a byte stream and then refuses the dump. Both create calls take
 * the same two steps, so the error tells whether the head was complete.
 */
#include "portable/File/CFileReader_Syx.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace
{
CHeaderSyxFile_0 ReadHeadFrom(CFileByteStream& stream)
{
    CHeaderSyxFile_0 head;
    try
    {
        head.Read(stream);
    }
    catch (const XMStreamOverflow&)
    {
        throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
    }
    return head;
}

// Because it is marked noreturn, the create functions can end with this call and need no return
// value.
[[noreturn]] void ThrowNotSupported()
{
    throw XFileBase(XFileBase::kCannotUse, "File format is not supported!");
}
} // namespace

CFileData::EFileType CFileReader_Syx::GetFileType(const NSVostrane::CFileSpec&)
{
    return CFileData::kFileTypePatch;
}

CHeaderSyxFile_0 CFileReader_Syx::ReadHead(std::span<const unsigned char> bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(bytes);
    return ReadHeadFrom(*stream);
}

std::unique_ptr<CFileData> CFileReader_Syx::CreateDataFile(const NSVostrane::CFileSpec& file)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromFile(file);
    // The head itself is dropped; reading it first lets a dump that is cut short fail as corrupt,
    // not as unsupported.
    ReadHeadFrom(*stream);
    ThrowNotSupported();
}

std::unique_ptr<CFileData>
CFileReader_Syx::CreateDataFromBytes(std::span<const unsigned char> bytes)
{
    ReadHead(bytes);
    ThrowNotSupported();
}
