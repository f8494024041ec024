/*
 * Turns a stored document into a data object and back. The text lines at the front select the
 * class; the object then reads or writes the remainder through the same byte stream, so the lines
 * have to be taken or put first. Writing gathers the whole document in memory before the file is
 * touched. The type query is a separate, lighter path that looks at two text lines and builds no
 * data object.
 */
#include "portable/File/CFileReader_Q5_1.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "platform/draw/CMacRoman.h"
#include "portable/File/BuildNumber.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileManager2.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <cstdlib>
#include <string>

namespace
{
const char kFormatLine[] = "Version=Zarn Velorix Q5 File Format 1";

// The kind a type line names: "Type=Patch" anywhere wins over
// "Type=Performance".
CFileData::EFileType GetFileType(const std::string& line)
{
    if (line.find("Type=Patch") != std::string::npos)
    {
        return CFileData::kFileTypePatch;
    }
    if (line.find("Type=Performance") != std::string::npos)
    {
        return CFileData::kFileTypePerformance;
    }
    return CFileData::kFileTypeNone;
}

// The decimal number after the line's first "=" (blanks skipped, optional
// sign, digits up to the first other character); 0 when there is none.
long VersionOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
    {
        return 0;
    }
    // Parsing stops at the first character that is no digit: "Version=12b" gives 12, and
    // "Version=" gives 0, which MakeData refuses like any unlisted number.
    return std::strtol(line.c_str() + equals + 1, nullptr, 10);
}

// Every kind other than a patch yields the performance class, so kFileTypeNone has to be sorted
// out before the call, as MakeData does.
template <class TPatch, class TPerformance>
std::unique_ptr<CFileData> Make(CFileData::EFileType kind)
{
    if (kind == CFileData::kFileTypePatch)
    {
        return std::make_unique<TPatch>();
    }
    return std::make_unique<TPerformance>();
}

// Null stands for both an unknown kind and an unlisted version; CreateDataFile turns either into
// the same "Unsupported file version". A further version needs its own case here, with its patch
// and its performance class.
std::unique_ptr<CFileData> MakeData(CFileData::EFileType kind, long version)
{
    if (kind == CFileData::kFileTypeNone)
    {
        return nullptr;
    }
    switch (version)
    {
    case 11:
        return Make<CPatchFile_11, CPerformanceFile_11>(kind);
    case 12:
        return Make<CPatchFile_12, CPerformanceFile_12>(kind);
    case 13:
        return Make<CPatchFile_13, CPerformanceFile_13>(kind);
    case 14:
        return Make<CPatchFile_14, CPerformanceFile_14>(kind);
    case 15:
        return Make<CPatchFile_15, CPerformanceFile_15>(kind);
    case 16:
        return Make<CPatchFile_16, CPerformanceFile_16>(kind);
    case 17:
        return Make<CPatchFile_17, CPerformanceFile_17>(kind);
    case 18:
        return Make<CPatchFile_18, CPerformanceFile_18>(kind);
    case 19:
        return Make<CPatchFile_19, CPerformanceFile_19>(kind);
    case 20:
        return Make<CPatchFile_20, CPerformanceFile_20>(kind);
    case 21:
        return Make<CPatchFile_21, CPerformanceFile_21>(kind);
    case 22:
        return Make<CPatchFile_22, CPerformanceFile_22>(kind);
    case 23:
        return Make<CPatchFile_23, CPerformanceFile_23>(kind);
    default:
        return nullptr;
    }
}
} // namespace

void CFileReader_Q5_1::WriteDataFile(const NSVostrane::CFileSpec& file, const CFileData& data)
{
    try
    {
        auto stream = std::make_unique<CFileByteStream>();
        const bool performance = data.GetFileType() == CFileData::kFileTypePerformance;
        // The order is fixed: CreateDataFile takes the type from the second line and the version
        // from the third, by position and not by name.
        stream->PutLine(kFormatLine);
        stream->PutLine(performance ? "Type=Performance" : "Type=Patch");
        stream->PutLine("Version=" + std::to_string(data.GetVersion()));
        stream->PutLine("Info=BUILD " + std::to_string(kBuildNumber));
        data.Write(*stream);
        // Reached only once the whole document has fitted into the stream, so an overflow in the
        // lines above leaves the file on disk untouched.
        stream->WriteToFile(file, performance ? kPerformanceFileTypeQ5 : kPatchFileTypeQ5);
    }
    catch (const XMStreamOverflow&)
    {
        throw XFileBase(XFileBase::kCannotUse, "File Too Large.");
    }
    // A failure of the file (XFileBase) passes on as it is: its text names
    // the cause (folder gone, no permission, disk full, too large, name).
}

// Judges by the format and type lines alone. The version is not looked at, so a kind given here
// does not promise that CreateDataFile accepts the document.
CFileData::EFileType CFileReader_Q5_1::GetFileType(const NSVostrane::CFileSpec& file)
{
    CFileManager2 text;
    text.Open(file);
    text.Read();
    text.Close();
    std::string line;
    // A search, not an equality test: extra characters around the format text do not matter.
    if (!text.GetLine(line) || line.find(kFormatLine) == std::string::npos)
    {
        return CFileData::kFileTypeNone;
    }
    if (!text.GetLine(line))
    {
        return CFileData::kFileTypeNone;
    }
    // The "::" is needed: inside the class the plain name finds the member, which takes a file and
    // not a string.
    return ::GetFileType(line);
}

std::unique_ptr<CFileData> CFileReader_Q5_1::CreateDataFile(const NSVostrane::CFileSpec& file)
{
    auto stream = std::make_unique<CFileByteStream>();
    // Stands outside the try block, so errors of reading the file reach the caller as they are.
    stream->ReadFromFile(file);
    try
    {
        std::string lines[4];
        // All four lines are consumed although only the second and third are used, because this
        // leaves the stream at the first byte of the binary part. "Type=Performance" with
        // "Version=12" gives a CPerformanceFile_12, which then reads on from there.
        for (std::string& line : lines)
        {
            stream->GetLine(&line);
        }
        std::unique_ptr<CFileData> data = MakeData(::GetFileType(lines[1]), VersionOf(lines[2]));
        if (data == nullptr)
        {
            throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
        }
        data->Read(*stream);
        return data;
    }
    catch (const XMStreamOverflow&)
    {
        // The user is told in the alert's words for a damaged document; the
        // log names the document.
        const std::string report =
            NSPlatform::CMacRoman::FromUtf8(file.GetSpec().Path()) + ": the document is cut short";
        NSVostrane::LogError(report.c_str());
        throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
    }
}
