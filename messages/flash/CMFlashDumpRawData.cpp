#include "messages/flash/CMFlashDumpRawData.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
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

template <class TSelf, class TVisitor>
void CMFlashDumpRawData::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, kOrdinary, kMSBUsed);
    fields.FileType(self.fFileType);
    fields.Entry(self.fEntry);
    fields.String(self.fName, kMaxNameLength);
    std::uint16_t size = self.GetDataSize();
    fields.Word(size);
    fields.Byte(self.fVersion, VersionFromByte);
    if (fields.kReading && size == kRefusedSize)
        fields.Absent(self.fData);
    else
        fields.Bytes(self.fData, size);
}

void CMFlashDumpRawData::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMFlashDumpRawData::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMFlashDumpRawData::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashRawDataDump(*this);
}
