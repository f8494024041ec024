/*
 * Serialises a document into the bytes of a raw dump, checks the version byte of a received one
 * and hands the dump to the synth.
 */
#include "messages/flash/CMFlashDumpRawData.h"

#include "portable/File/CFileByteStream.h"
#include "portable/Port/CSynth.h"

#include <memory>

CFileData::EVersion CMFlashDumpRawData::VersionFromByte(unsigned char byte)
{
    // The versions form two ranges; a byte between or above them becomes kVersionUnknown before
    // any cast.
    if (byte <= CFileData::kVersion7 ||
        (byte >= CFileData::kVersion11 && byte <= CFileData::kVersion23))
    {
        return static_cast<CFileData::EVersion>(byte);
    }
    return CFileData::kVersionUnknown;
}

CMFlashDumpRawData::CMFlashDumpRawData(const CFileData& file, EFlashFileType type,
                                       const CFlashEntry& entry, const std::string& name)
    : fVersion(file.GetVersion()), fName(name), fFileType(type), fEntry(entry)
{
    // The stream is large (64 KB): it lives on the heap for the copy only.
    auto stream = std::make_unique<CFileByteStream>();
    file.Write(*stream);
    const std::uint32_t size = stream->GetUsedBytes();
    // The end of the written data is fixed before the index goes back to the start for the copy.
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    fData.resize(size);
    for (unsigned char& byte : fData)
        byte = stream->GetUByte();
}

void CMFlashDumpRawData::Dispose()
{
    fData.clear();
    // Clearing alone keeps the vector's capacity; this asks for the memory back.
    fData.shrink_to_fit();
}

void CMFlashDumpRawData::UseOnSynth(CSynth& synth) const
{
    synth.HandleFlashRawDataDump(*this);
}
