#include "messages/flash/CMFlashDumpRawData.h"

#include "messages/flash/FlashFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/File/CFileByteStream.h"
#include "portable/Port/CSynth.h"

#include <memory>

namespace
{
// The data versions that CFileData names; any other byte is unknown data.
CFileData::EVersion VersionFromByte(unsigned char byte)
{
    if (byte <= CFileData::kVersion7 ||
        (byte >= CFileData::kVersion11 && byte <= CFileData::kVersion23))
    {
        return static_cast<CFileData::EVersion>(byte);
    }
    return CFileData::kVersionUnknown;
}
} // namespace

CMFlashDumpRawData::CMFlashDumpRawData(const CFileData& file, EFlashFileType type,
                                       const CFlashEntry& entry, const std::string& name)
    : fVersion(file.GetVersion()), fName(name), fFileType(type), fEntry(entry)
{
    // The stream is large (64 KB): it lives on the heap for the copy only.
    auto stream = std::make_unique<CFileByteStream>();
    file.Write(*stream);
    const std::uint32_t size = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    fData.resize(size);
    for (unsigned char& byte : fData)
        byte = stream->GetUByte();
}

void CMFlashDumpRawData::Dispose()
{
    fData.clear();
    fData.shrink_to_fit();
}

void CMFlashDumpRawData::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, kOrdinary, kMSBUsed);
    FlashFields::PutFileType(stream, fFileType);
    FlashFields::PutEntry(stream, fEntry);
    stream.PutString(fName, kMaxNameLength);
    stream.PutUWord(GetDataSize());
    stream.PutUByte(static_cast<unsigned char>(fVersion));
    for (const unsigned char byte : fData)
        stream.PutUByte(byte);
}

void CMFlashDumpRawData::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fFileType = FlashFields::GetFileType(stream);
    fEntry = FlashFields::GetEntry(stream);
    fName = stream.GetString(kMaxNameLength);
    const std::uint16_t size = stream.GetUWord();
    fVersion = VersionFromByte(stream.GetUByte());
    Dispose();
    if (size == kRefusedSize)
        return;
    std::vector<unsigned char> data(size);
    for (unsigned char& byte : data)
        byte = stream.GetUByte();
    fData = std::move(data);
}

void CMFlashDumpRawData::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashRawDataDump(*this);
}
