#include "portable/File/CPatchFilePort.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CFileType.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileManager2.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CFileUnknown.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/SFileLoadInfo.h"
#include "portable/File/XFileBase.h"

#include <array>
#include <string>

namespace
{
// The format a tag line names: the older generation's formats are known but
// never read, only the current one is.
enum class EDetectedFormat
{
    kOlderIni,
    kOlderFormat30,
    kOlderFormat31Patch,
    kOlderFormat31Performance,
    kCurrent
};

struct STag
{
    char const* fText;
    EDetectedFormat fFormat;
};

// In the order in which a line is tested: within one line the first tag of
// the list wins.
constexpr std::array<STag, 5> kTags{{
    {"Info=Drovak Zarn Velorix patch file", EDetectedFormat::kOlderIni},
    {"Version=Zarn Velorix patch 3.0", EDetectedFormat::kOlderFormat30},
    {"Format=Zarn Velorix patch 3.1", EDetectedFormat::kOlderFormat31Patch},
    {"Format=Zarn Velorix Performance 1.0", EDetectedFormat::kOlderFormat31Performance},
    {"Version=Zarn Velorix Q5 File Format 1", EDetectedFormat::kCurrent},
}};

[[noreturn]] void RefuseFormat()
{
    throw XFileBase(XFileBase::kCannotUse, "File format is not supported!");
}

bool IsMidiFile(NSVostrane::CFileSpec const& file)
{
    // A missing file is left to the read below, which reports it as a file
    // error.
    return file.DoesFileExist() && NSVostrane::CFileType::kMIDIType.IsEqual(&file);
}
} // namespace

std::unique_ptr<CFileReader> CPatchFilePort::CreateFileReader(NSVostrane::CFileSpec const& file)
{
    if (IsMidiFile(file))
        RefuseFormat();

    CFileManager2 text;
    text.Open(file);
    text.Read();
    text.Close();

    // GetLine stops at the end and at a line too long to be a tag line (the
    // binary part of a document may hold one), so the search ends there.
    std::string line;
    while (text.GetLine(line))
    {
        for (STag const& tag : kTags)
        {
            if (line.find(tag.fText) == std::string::npos)
                continue;
            switch (tag.fFormat)
            {
            case EDetectedFormat::kOlderIni:
            case EDetectedFormat::kOlderFormat30:
            case EDetectedFormat::kOlderFormat31Patch:
            case EDetectedFormat::kOlderFormat31Performance:
                RefuseFormat();
            case EDetectedFormat::kCurrent:
                return std::make_unique<CFileReader_Q5_1>();
            }
        }
    }
    RefuseFormat();
}

CFileData::EFileType CPatchFilePort::GetFileType(NSVostrane::CFileSpec const& file)
{
    return CreateFileReader(file)->GetFileType(file);
}

std::unique_ptr<CFileData> CPatchFilePort::LoadFile(NSVostrane::CFileSpec const& file,
                                                    CFileData::EVersion target, SFileLoadInfo* info)
{
    std::unique_ptr<CFileReader> reader = CreateFileReader(file);
    std::unique_ptr<CFileData> data = reader->CreateDataFile(file);
    CFileConverter converter(data, target);
    if (info != nullptr)
    {
        info->fConverted = converter.IsConverted();
        info->fVersionOnDisk = converter.GetOriginalVersion();
    }
    if (target >= 1 && target <= 254 && converter.GetDataVersion() < target)
        throw XFileBase(XFileBase::kCannotUse, "Failed to convert file!");
    return converter.GetConvertedFile();
}

std::unique_ptr<CFileData> CPatchFilePort::Load(NSVostrane::CFileSpec const& file,
                                                SFileLoadInfo* info)
{
    return LoadFile(file, kLoadVersion, info);
}

std::unique_ptr<CFileData> CPatchFilePort::LoadRaw(NSVostrane::CFileSpec const& file,
                                                   SFileLoadInfo* info)
{
    return LoadFile(file, kRawVersion, info);
}

void CPatchFilePort::SaveFromEditor(NSVostrane::CFileSpec const& file,
                                    CPatchFileCurrent const& patch)
{
    CFileReader_Q5_1::WriteDataFile(file, patch);
}

void CPatchFilePort::SaveFromEditor(NSVostrane::CFileSpec const& file,
                                    CPerformanceFileCurrent const& performance)
{
    CFileReader_Q5_1::WriteDataFile(file, performance);
}

void CPatchFilePort::SaveFromDump(NSVostrane::CFileSpec const& file, CFileUnknown const& entry)
{
    CFileReader_Q5_1::WriteDataFile(file, entry);
}
