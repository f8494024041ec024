#include "portable/File/CPatchFile.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/XFileBase.h"

namespace
{
const char kFileCorrupt[] = "File corrupt.";

void StartBinaryPart(CFileByteStream& stream, const CFileHeader_11& header)
{
    stream.StartChecksumCalculation();
    header.WriteStream(stream);
}

void EndBinaryPart(CFileByteStream& stream)
{
    stream.PutUWord(stream.GetCRC());
}

// Reads the header and refuses a type other than patch.
void ReadPatchHeader(CFileByteStream& stream, CFileHeader_11& header)
{
    stream.StartChecksumCalculation();
    header.ReadStream(stream);
    if (header.fFileType != CFileData::kFileTypePatch)
    {
        throw XFileBase(XFileBase::kCorrupt, kFileCorrupt);
    }
}

void CheckCRC(CFileByteStream& stream)
{
    const std::uint16_t computed = stream.GetCRC();
    if (stream.GetUWord() != computed)
    {
        throw XFileBase(XFileBase::kChecksum, "Checksum error. Could not load file.");
    }
}

void ReadCheckedCustomData(CFileByteStream& stream, NSFile_V11::CModuleCustomData_11& record,
                           NSFile_V7::EContext expected)
{
    record.ReadStream(stream);
    if (record.GetContext() != expected)
    {
        throw XFileBase(XFileBase::kCorrupt, kFileCorrupt);
    }
}
} // namespace

CPatchFile_11::CPatchFile_11(EVersion version)
    : CFileData(version, kFileTypePatch), fFileHeader(kFileTypePatch, version)
{
}

std::unique_ptr<CFileData> CPatchFile_11::Convert(const CFileConverter&) const
{
    throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
}

void CPatchFile_11::Write(CFileByteStream& stream) const
{
    StartBinaryPart(stream, fFileHeader);
    WriteMolecules(stream);
    EndBinaryPart(stream);
}

void CPatchFile_11::Read(CFileByteStream& stream)
{
    ReadPatchHeader(stream, fFileHeader);
    ReadMolecules(stream);
    CheckCRC(stream);
}

void CPatchFile_11::WriteMolecules(CFileByteStream& stream) const
{
    fPatchHeaderData.WriteStream(stream);
    fModuleData[0].WriteStream(stream);
    fModuleData[1].WriteStream(stream);
    fCurrentVoiceData.WriteStream(stream);
    fCableData[0].WriteStream(stream);
    fCableData[1].WriteStream(stream);
    fModuleParamData[0].WriteStream(stream);
    fModuleParamData[1].WriteStream(stream);
    fModuleParamData[2].WriteStream(stream);
    fMorphMapData.WriteStream(stream);
    fKnobMapData.WriteStream(stream);
    fCtrlMapData.WriteStream(stream);
    fModuleCustomData[0].WriteStream(stream);
    fModuleCustomData[1].WriteStream(stream);
    fModuleNameData[0].WriteStream(stream);
    fModuleNameData[1].WriteStream(stream);
    fTextpadData.WriteStream(stream);
}

void CPatchFile_11::ReadMolecules(CFileByteStream& stream)
{
    fPatchHeaderData.ReadStream(stream);
    fModuleData[0].ReadStream(stream);
    fModuleData[1].ReadStream(stream);
    fCurrentVoiceData.ReadStream(stream);
    fCableData[0].ReadStream(stream);
    fCableData[1].ReadStream(stream);
    fModuleParamData[0].ReadStream(stream);
    fModuleParamData[1].ReadStream(stream);
    fModuleParamData[2].ReadStream(stream);
    fMorphMapData.ReadStream(stream);
    fKnobMapData.ReadStream(stream);
    fCtrlMapData.ReadStream(stream);
    fModuleCustomData[0].ReadStream(stream);
    fModuleCustomData[1].ReadStream(stream);
    fModuleNameData[0].ReadStream(stream);
    fModuleNameData[1].ReadStream(stream);
    fTextpadData.ReadStream(stream);
}

std::unique_ptr<CFileData> CPatchFile_12::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

CPatchFile_13::CPatchFile_13(EVersion version)
    : CFileData(version, kFileTypePatch), fFileHeader(kFileTypePatch, version)
{
}

void CPatchFile_13::Write(CFileByteStream& stream) const
{
    StartBinaryPart(stream, fFileHeader);
    WriteMolecules(stream);
    EndBinaryPart(stream);
}

void CPatchFile_13::Read(CFileByteStream& stream)
{
    ReadPatchHeader(stream, fFileHeader);
    ReadMolecules(stream);
    CheckCRC(stream);
}

void CPatchFile_13::WriteMolecules(CFileByteStream& stream) const
{
    fPatchHeaderData.WriteStream(stream);
    fModuleData[0].WriteStream(stream);
    fModuleData[1].WriteStream(stream);
    fCurrentVoiceData.WriteStream(stream);
    fCableData[0].WriteStream(stream);
    fCableData[1].WriteStream(stream);
    fModuleParamData[0].WriteStream(stream);
    fModuleParamData[1].WriteStream(stream);
    fModuleParamData[2].WriteStream(stream);
    fMorphMapData.WriteStream(stream);
    fKnobMapData.WriteStream(stream);
    fCtrlMapData.WriteStream(stream);
    fModuleCustomData[0].WriteStream(stream);
    fModuleCustomData[1].WriteStream(stream);
    fModuleCustomData[2].WriteStream(stream);
    fModuleNameData[0].WriteStream(stream);
    fModuleNameData[1].WriteStream(stream);
    fTextpadData.WriteStream(stream);
}

void CPatchFile_13::ReadMolecules(CFileByteStream& stream)
{
    fPatchHeaderData.ReadStream(stream);
    fModuleData[0].ReadStream(stream);
    fModuleData[1].ReadStream(stream);
    fCurrentVoiceData.ReadStream(stream);
    fCableData[0].ReadStream(stream);
    fCableData[1].ReadStream(stream);
    fModuleParamData[0].ReadStream(stream);
    fModuleParamData[1].ReadStream(stream);
    fModuleParamData[2].ReadStream(stream);
    fMorphMapData.ReadStream(stream);
    fKnobMapData.ReadStream(stream);
    fCtrlMapData.ReadStream(stream);
    ReadCheckedCustomData(stream, fModuleCustomData[0], NSFile_V7::kPatchSettings);
    ReadCheckedCustomData(stream, fModuleCustomData[1], NSFile_V7::kVoiceArea);
    ReadCheckedCustomData(stream, fModuleCustomData[2], NSFile_V7::kFXArea);
    fModuleNameData[0].ReadStream(stream);
    fModuleNameData[1].ReadStream(stream);
    fTextpadData.ReadStream(stream);
}

std::unique_ptr<CFileData> CPatchFile_13::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_14::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_15::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_16::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_17::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_18::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_19::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_20::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_21::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_22::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_23::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFileCurrent::Convert(const CFileConverter&) const
{
    return nullptr;
}
