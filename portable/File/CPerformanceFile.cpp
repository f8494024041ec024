#include "portable/File/CPerformanceFile.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/XFileBase.h"

namespace
{
// The members of every performance class are alike apart from the slot
// patch class; these do the work for each of them.
template <class TPerformance>
void WriteBody(const TPerformance& performance, CFileByteStream& stream)
{
    performance.fPerformanceHeader.WriteStream(stream);
    for (const auto& slot : performance.fPatch)
    {
        slot.WriteMolecules(stream);
    }
    performance.fGlobalKnobMapData.WriteStream(stream);
}

template <class TPerformance> void ReadBody(TPerformance& performance, CFileByteStream& stream)
{
    performance.fPerformanceHeader.ReadStream(stream);
    for (auto& slot : performance.fPatch)
    {
        slot.ReadMolecules(stream);
    }
    performance.fGlobalKnobMapData.ReadStream(stream);
}

template <class TPerformance>
void WriteBinaryPart(const TPerformance& performance, CFileByteStream& stream)
{
    stream.StartChecksumCalculation();
    performance.fFileHeader.WriteStream(stream);
    performance.WriteMolecules(stream);
    stream.PutUWord(stream.GetCRC());
}

template <class TPerformance>
void ReadBinaryPart(TPerformance& performance, CFileByteStream& stream)
{
    stream.StartChecksumCalculation();
    performance.fFileHeader.ReadStream(stream);
    if (performance.fFileHeader.fFileType != CFileData::kFileTypePerformance)
    {
        throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
    }
    performance.ReadMolecules(stream);
    const std::uint16_t computed = stream.GetCRC();
    if (stream.GetUWord() != computed)
    {
        throw XFileBase(XFileBase::kChecksum, "Checksum error. Could not load file.");
    }
}
} // namespace

CPerformanceFile_11::CPerformanceFile_11(EVersion version)
    : CFileData(version, kFileTypePerformance), fFileHeader(kFileTypePerformance, version)
{
}

std::unique_ptr<CFileData> CPerformanceFileCurrent::Convert(const CFileConverter&) const
{
    return nullptr;
}

CPerformanceFile_11::CPerformanceFile_11() : CPerformanceFile_11(kVersion11) {}

std::unique_ptr<CFileData> CPerformanceFile_11::Convert(const CFileConverter&) const
{
    throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
}

void CPerformanceFile_11::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_11::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_11::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_11::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_12::CPerformanceFile_12()
    : CFileData(kVersion12, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion12)
{
}

std::unique_ptr<CFileData> CPerformanceFile_12::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_12::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_12::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_12::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_12::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_13::CPerformanceFile_13()
    : CFileData(kVersion13, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion13)
{
}

std::unique_ptr<CFileData> CPerformanceFile_13::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_13::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_13::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_13::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_13::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_14::CPerformanceFile_14()
    : CFileData(kVersion14, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion14)
{
}

std::unique_ptr<CFileData> CPerformanceFile_14::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_14::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_14::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_14::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_14::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_15::CPerformanceFile_15()
    : CFileData(kVersion15, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion15)
{
}

std::unique_ptr<CFileData> CPerformanceFile_15::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_15::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_15::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_15::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_15::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_16::CPerformanceFile_16()
    : CFileData(kVersion16, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion16)
{
}

std::unique_ptr<CFileData> CPerformanceFile_16::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_16::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_16::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_16::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_16::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_17::CPerformanceFile_17()
    : CFileData(kVersion17, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion17)
{
}

std::unique_ptr<CFileData> CPerformanceFile_17::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_17::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_17::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_17::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_17::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_18::CPerformanceFile_18()
    : CFileData(kVersion18, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion18)
{
}

std::unique_ptr<CFileData> CPerformanceFile_18::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_18::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_18::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_18::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_18::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_19::CPerformanceFile_19()
    : CFileData(kVersion19, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion19)
{
}

std::unique_ptr<CFileData> CPerformanceFile_19::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_19::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_19::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_19::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_19::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_20::CPerformanceFile_20()
    : CFileData(kVersion20, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion20)
{
}

std::unique_ptr<CFileData> CPerformanceFile_20::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_20::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_20::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_20::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_20::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_21::CPerformanceFile_21()
    : CFileData(kVersion21, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion21)
{
}

std::unique_ptr<CFileData> CPerformanceFile_21::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_21::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_21::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_21::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_21::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_22::CPerformanceFile_22()
    : CFileData(kVersion22, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion22)
{
}

std::unique_ptr<CFileData> CPerformanceFile_22::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_22::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_22::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_22::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_22::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}

CPerformanceFile_23::CPerformanceFile_23()
    : CFileData(kVersion23, kFileTypePerformance), fFileHeader(kFileTypePerformance, kVersion23)
{
}

std::unique_ptr<CFileData> CPerformanceFile_23::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPerformanceFile_23::Read(CFileByteStream& stream)
{
    ReadBinaryPart(*this, stream);
}

void CPerformanceFile_23::Write(CFileByteStream& stream) const
{
    WriteBinaryPart(*this, stream);
}

void CPerformanceFile_23::ReadMolecules(CFileByteStream& stream)
{
    ReadBody(*this, stream);
}

void CPerformanceFile_23::WriteMolecules(CFileByteStream& stream) const
{
    WriteBody(*this, stream);
}
