/*
 * Loads and saves documents framed by three text lines in front and a byte sum behind. Both Create
 * functions fill a byte stream and share Read, which starts the sum, takes the lines, picks the
 * data class from the version and format line, lets that object read its body and then checks the
 * sum. WriteDataFile builds the same frame, so line order, body calls and the extent of the sum
 * have to stay matched on the two sides.
 */
#include "portable/File/CFileReader_31.h"

#include "portable/File/BuildNumber.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace
{
const char kPatchLine[] = "Format=Zarn Velorix patch 3.1";
const char kPerformanceLine[] = "Format=Zarn Velorix Performance 1.0";
const char kUnsupportedVersion[] = "Unsupported file version";

[[noreturn]] void ThrowUnsupported()
{
    throw XFileBase(XFileBase::kUnsupportedVersion, kUnsupportedVersion);
}

// The decimal number after the line's first "=": white space skipped, an
// optional sign, digits up to the first other character; 0 without "=" or
// digits. None when it does not fit 32 bits.
std::optional<std::int32_t> VersionOf(const std::string& line)
{
    std::size_t i = line.find('=');
    if (i == std::string::npos)
    {
        return 0;
    }
    ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
    {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
    {
        negative = line[i] == '-';
        ++i;
    }
    // 64 bits leave room for one more digit on top of the largest 32-bit number before the test
    // below stops the loop.
    std::int64_t number = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
    {
        number = number * 10 + (line[i] - '0');
        if (number > std::numeric_limits<std::int32_t>::max())
        {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -number : number);
}

std::unique_ptr<CFileData> MakeOlderPatch(std::int32_t version)
{
    switch (version)
    {
    case 1:
        return std::make_unique<CPatchFile_1>();
    case 2:
        return std::make_unique<CPatchFile_2>();
    case 3:
        return std::make_unique<CPatchFile_3>();
    case 4:
        return std::make_unique<CPatchFile_4>();
    case 5:
        return std::make_unique<CPatchFile_5>();
    case 6:
        return std::make_unique<CPatchFile_6>();
    case 7:
        return std::make_unique<CPatchFile_7>();
    // A version line without a number arrives here as 0 and is refused, as are 8 to 10.
    default:
        ThrowUnsupported();
    }
}

// Compares the byte sum of the lines and the body with the word behind them.
void VerifyChecksum(CFileByteStream& stream, const char* failure)
{
    // Taken before the stored word is read, so that the word's own two bytes do not enter the sum.
    const std::uint16_t sum = stream.GetChecksum();
    if (sum != stream.GetUWord())
    {
        throw XFileBase(XFileBase::kChecksum, failure);
    }
}
} // namespace

CFileData::EFileType CFileReader_31::GetFileType(const NSVostrane::CFileSpec&)
{
    return CFileData::kFileTypePatch;
}

std::unique_ptr<CFileData> CFileReader_31::CreateDataFile(const NSVostrane::CFileSpec& file)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromFile(file);
    return Read(*stream);
}

std::unique_ptr<CFileData> CFileReader_31::CreateDataFromBytes(std::span<const unsigned char> bytes)
{
    auto stream = std::make_unique<CFileByteStream>();
    stream->ReadFromBytes(bytes);
    return Read(*stream);
}

std::unique_ptr<CFileData> CFileReader_31::Read(CFileByteStream& stream)
{
    stream.StartChecksumCalculation();
    std::string format;
    std::string versionLine;
    std::string info;
    stream.GetLine(&format);
    stream.GetLine(&versionLine);
    // The info line is not used, but it has to be read for the body to start at the right byte.
    stream.GetLine(&info);
    const std::optional<std::int32_t> version = VersionOf(versionLine);
    if (!version.has_value())
    {
        ThrowUnsupported();
    }
    if (*version == CFileData::kVersion11)
    {
        auto patch = std::make_unique<CPatchFile_11>();
        patch->ReadMolecules(stream);
        VerifyChecksum(stream, "Checksum error. Could not load patch.");
        return patch;
    }
    // The patch format line is not looked for: without the performance line the version alone
    // chooses the class.
    if (format.find(kPerformanceLine) != std::string::npos)
    {
        auto performance = std::make_unique<CPerformanceFile_11>();
        performance->ReadMolecules(stream);
        VerifyChecksum(stream, "Checksum error. Could not load performance.");
        return performance;
    }
    std::unique_ptr<CFileData> patch = MakeOlderPatch(*version);
    // The body is read before its sum is compared, so a record error comes out ahead of a checksum
    // error; either one frees the patch.
    patch->Read(stream);
    VerifyChecksum(stream, "Checksum error. Could not load file.");
    return patch;
}

void CFileReader_31::WriteDataFile(const NSVostrane::CFileSpec& file, const CFileData& data)
{
    const CPatchFile_11* current = dynamic_cast<const CPatchFile_11*>(&data);
    const bool older = data.GetVersion() >= CFileData::kVersion1 &&
                       data.GetVersion() <= CFileData::kVersion7 &&
                       data.GetFileType() == CFileData::kFileTypePatch;
    // The pointer is needed as well as the number, because WriteMolecules is called on
    // CPatchFile_11 itself. Version 8, for one, meets neither test and is refused before a stream
    // is built.
    const bool version11 = current != nullptr && data.GetVersion() == CFileData::kVersion11;
    if (!older && !version11)
    {
        ThrowUnsupported();
    }
    auto stream = std::make_unique<CFileByteStream>();
    stream->StartChecksumCalculation();
    stream->PutLine(kPatchLine);
    stream->PutLine("Version=" + std::to_string(data.GetVersion()));
    stream->PutLine("Info=BUILD " + std::to_string(kBuildNumber));
    if (version11)
    {
        current->WriteMolecules(*stream);
    }
    else
    {
        data.Write(*stream);
    }
    // The argument is worked out before the call, so the sum covers the lines and the body but not
    // itself.
    stream->PutUWord(stream->GetChecksum());
    try
    {
        // Just the file write is inside the try, so errors raised while the body is put together
        // keep their own text.
        stream->WriteToFile(file, kPatchFileTypeQ5);
    }
    catch (const XFileBase&)
    {
        throw XFileBase(XFileBase::kCannotUse, "Can't save file");
    }
}
