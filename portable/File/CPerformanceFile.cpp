/*
 * Reads and writes performance documents as a file header, a body and a closing CRC word, and
 * starts their conversion. Read and Write start the checksum before the header, so it covers
 * header and body. ReadMolecules and WriteMolecules handle the body in between and pass each
 * slot's part to its patch object.
 */
#include "portable/File/CPerformanceFile.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/XFileBase.h"

template <CFileData::EVersion kVersion, class TPatch>
CPerformanceFile<kVersion, TPatch>::CPerformanceFile()
    : CFileData(kVersion, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion)
{
}

template <CFileData::EVersion kVersion, class TPatch>
std::unique_ptr<CFileData>
CPerformanceFile<kVersion, TPatch>::Convert(const CFileConverter& converter) const
{
    // A compile-time choice: for version 11 the other branch is not instantiated, so the converter
    // needs no step for that class.
    if constexpr (kVersion == kVersion11)
    {
        throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
    else
    {
        return converter(*this);
    }
}

template <CFileData::EVersion kVersion, class TPatch>
void CPerformanceFile<kVersion, TPatch>::Read(CFileByteStream& stream)
{
    stream.StartChecksumCalculation();
    fFileHeader.ReadStream(stream);
    // Checked before the body, so that the records of another kind of document are not parsed as a
    // performance.
    if (fFileHeader.fFileType != kFileTypePerformance)
    {
        throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
    }
    ReadMolecules(stream);
    // Taken before the stored word is read, so that this word cannot enter the sum it is compared
    // with.
    const std::uint16_t computed = stream.GetCRC();
    // The members are already filled at this point; after the exception the object holds the
    // refused content.
    if (stream.GetUWord() != computed)
    {
        throw XFileBase(XFileBase::kChecksum, "Checksum error. Could not load file.");
    }
}

template <CFileData::EVersion kVersion, class TPatch>
void CPerformanceFile<kVersion, TPatch>::Write(CFileByteStream& stream) const
{
    stream.StartChecksumCalculation();
    fFileHeader.WriteStream(stream);
    WriteMolecules(stream);
    // The argument is evaluated before the call, so the sum does not include the word being
    // written.
    stream.PutUWord(stream.GetCRC());
}

// The order here and in WriteMolecules must stay the same: header, slots from first to last, knob
// map.
template <CFileData::EVersion kVersion, class TPatch>
void CPerformanceFile<kVersion, TPatch>::ReadMolecules(CFileByteStream& stream)
{
    fPerformanceHeader.ReadStream(stream);
    for (auto& slot : fPatch)
    {
        slot.ReadMolecules(stream);
    }
    fGlobalKnobMapData.ReadStream(stream);
}

template <CFileData::EVersion kVersion, class TPatch>
void CPerformanceFile<kVersion, TPatch>::WriteMolecules(CFileByteStream& stream) const
{
    fPerformanceHeader.WriteStream(stream);
    for (const auto& slot : fPatch)
    {
        slot.WriteMolecules(stream);
    }
    fGlobalKnobMapData.WriteStream(stream);
}

// Replaces the inherited step, which would hand the object to the converter as a version 23
// performance.
std::unique_ptr<CFileData> CPerformanceFileCurrent::Convert(const CFileConverter&) const
{
    return nullptr;
}

// The member definitions are visible in this source only, so a new version needs a line here as
// well as its alias in the header.
template class CPerformanceFile<CFileData::kVersion11, CPatchFile_11>;
template class CPerformanceFile<CFileData::kVersion12, CPatchFile_12>;
template class CPerformanceFile<CFileData::kVersion13, CPatchFile_13>;
template class CPerformanceFile<CFileData::kVersion14, CPatchFile_14>;
template class CPerformanceFile<CFileData::kVersion15, CPatchFile_15>;
template class CPerformanceFile<CFileData::kVersion16, CPatchFile_16>;
template class CPerformanceFile<CFileData::kVersion17, CPatchFile_17>;
template class CPerformanceFile<CFileData::kVersion18, CPatchFile_18>;
template class CPerformanceFile<CFileData::kVersion19, CPatchFile_19>;
template class CPerformanceFile<CFileData::kVersion20, CPatchFile_20>;
template class CPerformanceFile<CFileData::kVersion21, CPatchFile_21>;
template class CPerformanceFile<CFileData::kVersion22, CPatchFile_22>;
template class CPerformanceFile<CFileData::kVersion23, CPatchFile_23>;
