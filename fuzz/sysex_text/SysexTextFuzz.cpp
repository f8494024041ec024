// The readers of the older generation's system-exclusive dumps and texts. The
// first input byte chooses one, the rest is its input:
//  0  a .syx dump: always refused, "File corrupt." (kind 2) when shorter than
//     its head, else "File format is not supported!" (kind 1); an empty or
//     too large file as any such document (kind 1); the head's fields where
//     they stand;
//  1  a MIDI file: an empty version-11 patch whatever the bytes;
//  2  the 7-to-8-bit packing into an output of exactly the capacity the
//     next two bytes give: the bits of the 7-bit bytes in order, as many
//     bytes as fit;
//  3  the dump header: built from a name and three bytes, read back;
//  4  the text stream: the bytes as a text file, then value operations
//     chosen by a script (the first byte its length) over the rest;
//  5  the ini-format parser: its sections against a plain model of the
//     documented line and entry rules.

#include "fuzz/FuzzSupport.h"
#include "portable/File/CFileReader_MID.h"
#include "portable/File/CFileReader_Syx.h"
#include "portable/File/CFileStream.h"
#include "portable/File/CParserIniFormat.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/SysexRoutines.h"
#include "portable/File/XFileBase.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using TSpan = std::span<const unsigned char>;

void ExpectRefusal(const TSpan bytes, XFileBase::EFileExeption kind)
{
    try
    {
        CFileReader_Syx::CreateDataFromBytes(bytes);
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != kind)
            NSFuzz::Fail("a dump was refused with another kind");
        return;
    }
    NSFuzz::Fail("a dump was read as a document");
}

void CheckSyx(const TSpan bytes)
{
    if (bytes.empty() || bytes.size() > 65535)
    {
        ExpectRefusal(bytes, XFileBase::kCannotUse);
        return;
    }
    const unsigned char selector = bytes.size() > 4 ? bytes[4] : 0;
    const std::size_t variants = selector == 0x20 || selector == 0x21 ? 2 : 0;
    const std::size_t nameAt = 6 + variants;
    const std::size_t headSize = nameAt + CHeaderSyxFile_0::kNameLength + 16 + 1;
    if (bytes.size() < headSize)
    {
        ExpectRefusal(bytes, XFileBase::kCorrupt);
        return;
    }
    const CHeaderSyxFile_0 head = CFileReader_Syx::ReadHead(bytes);
    const auto nameBegin = bytes.begin() + static_cast<std::ptrdiff_t>(nameAt);
    const auto nameEnd = std::find(nameBegin, nameBegin + CHeaderSyxFile_0::kNameLength, 0);
    if (!std::equal(head.fKept.begin(), head.fKept.end(), bytes.begin() + 2) ||
        head.fVariant1 != (variants != 0 ? bytes[6] : 0) ||
        head.fVariant2 != (selector == 0x21 ? bytes[7] : 0) ||
        head.fName != std::string(nameBegin, nameEnd) || head.fClosing != bytes[headSize - 1])
        NSFuzz::Fail("a dump's head was read from other places");
    ExpectRefusal(bytes, XFileBase::kCannotUse);
}

void CheckMid(const TSpan bytes)
{
    const std::unique_ptr<CFileData> patch = CFileReader_MID::CreateDataFromBytes(bytes);
    if (dynamic_cast<const CPatchFile_11*>(patch.get()) == nullptr ||
        patch->GetVersion() != CFileData::kVersion11)
        NSFuzz::Fail("a MIDI file did not give an empty version-11 patch");
}

// Bit i of the 7-bit bytes in order, most significant bit first; 0 past them.
bool SevenBit(const std::vector<unsigned char>& bytes, std::size_t i)
{
    const std::size_t byte = i / 7;
    return byte < bytes.size() && (bytes[byte] >> (6 - i % 7) & 1) != 0;
}

void CheckPacking(const TSpan bytes)
{
    if (bytes.size() < 2)
        return;
    const std::size_t capacity = static_cast<std::size_t>(bytes[0] << 8 | bytes[1]) % 4096;
    std::vector<unsigned char> input(bytes.begin() + 2, bytes.end());
    for (unsigned char& b : input)
        b &= 0x7F;
    const auto count = static_cast<unsigned short>(input.size());
    const std::size_t full = count / 8 * 7 + count % 8;
    const std::size_t written = std::min(full, capacity);

    const NSFuzz::CExactBytes in(input.data(), input.size());
    const auto output = std::make_unique<unsigned char[]>(capacity);
    const unsigned short result = Convert7To8(in.Data(), count, output.get(), capacity);
    if (result != (written == 0 ? 0 : written - 1))
        NSFuzz::Fail("the packing counted other bytes than it wrote");
    for (std::size_t k = 0; k < written; ++k)
    {
        unsigned char expected = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            expected = static_cast<unsigned char>(expected << 1 | SevenBit(input, k * 8 + bit));
        if (output[k] != expected)
            NSFuzz::Fail("the packing gave other bits");
    }

    // Bytes with the top bit set are no 7-bit data: they may pack to
    // anything, but only within the output.
    const NSFuzz::CExactBytes raw(bytes.data() + 2, bytes.size() - 2);
    Convert7To8(raw.Data(), count, output.get(), capacity);
}

void CheckDumpHeader(const TSpan bytes)
{
    if (bytes.size() < 3)
        return;
    const std::string name(bytes.begin() + 3, bytes.end());
    TPatchDumpHeader header;
    header.fill(0xEE);
    if (BuildPatchDumpHeader(header, name, bytes[0], bytes[1], bytes[2]) != kPatchDumpHeaderSize)
        NSFuzz::Fail("the header builder gave another size");
    if (header[35] !=
        static_cast<unsigned char>(std::accumulate(header.begin(), header.begin() + 35, 0u)))
        NSFuzz::Fail("the header's sum is not the sum of its bytes");
    std::string expectedName;
    for (std::size_t i = 0; i < name.size() && i < 16; ++i)
        if (name[i] != 0)
            expectedName.push_back(name[i]);
    std::string readName = "x";
    unsigned char first = 0;
    unsigned char third = 0;
    if (ReadPatchDumpHeader(header, readName, first, third) != kPatchDumpHeaderSize ||
        readName != expectedName || first != bytes[0] || third != bytes[2])
        NSFuzz::Fail("a built header reads back otherwise");
}

bool IsWhite(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

void CheckTextStream(const TSpan bytes)
{
    const std::size_t scriptLength =
        bytes.empty() ? 0 : std::min<std::size_t>(bytes[0], bytes.size() - 1);
    const TSpan script = bytes.subspan(bytes.empty() ? 0 : 1, scriptLength);
    const TSpan file = bytes.subspan(bytes.empty() ? 0 : 1 + scriptLength);
    const NSFuzz::CExactBytes text(file.data(), file.size());
    CFileStream stream;
    try
    {
        stream.ReadFromBytes(TSpan(text.Data(), text.Size()));
    }
    catch (const XFileBase& error)
    {
        if (error.fKind != XFileBase::kCannotUse || (!file.empty() && file.size() <= 20000))
            NSFuzz::Fail("a text file was refused against its rules");
        return;
    }
    const std::string& held = stream.GetText();
    if (held != std::string(file.begin(), std::find(file.begin(), file.end(), 0)))
        NSFuzz::Fail("the text is not the file up to its first zero byte");
    std::string value;
    for (std::size_t i = 0; i < script.size(); ++i)
    {
        const std::uint32_t before = stream.GetPos();
        // A searched text: the value at a position the script gives.
        const std::size_t at = held.empty() ? 0 : script[i] % held.size();
        std::string sought =
            held.substr(at, std::min<std::size_t>(script[i] % 5 + 1, held.size() - at));
        switch (script[i] % 9)
        {
        case 0:
            stream.GetValue(value);
            if (value != held.substr(before, value.size()) ||
                std::any_of(value.begin(), value.end(), IsWhite) ||
                (before < held.size() && !IsWhite(held[before]) && value.empty()))
                NSFuzz::Fail("a value is not the text at the position");
            break;
        case 1:
            stream.GetToEndOfLine(value);
            if (value != held.substr(before, value.size()) || value.find('\r') != std::string::npos)
                NSFuzz::Fail("a line is not the text at the position");
            break;
        case 2:
            stream.CompareValue(sought);
            break;
        case 3:
            stream.SkipValue();
            break;
        case 4:
            stream.SkipLine();
            break;
        case 5:
            stream.SkipBackLine();
            break;
        case 6:
            if (stream.FindValueAndMove(sought) != (held.find(sought, before) != std::string::npos))
                NSFuzz::Fail("a search missed the text or found what is not there");
            break;
        case 7:
            stream.RestorePos();
            break;
        case 8:
            stream.GetFileVersionStr();
            break;
        }
        if (stream.GetPos() > held.size())
            NSFuzz::Fail("the position left the text");
        const std::uint32_t after = stream.GetPos();
        const bool backwards = script[i] % 9 == 5 || script[i] % 9 == 7 || script[i] % 9 == 8;
        if ((!backwards && after < before) || (script[i] % 9 == 2 && after != before))
            NSFuzz::Fail("an operation moved the wrong way");
    }
}

// The documented rules, written plainly: lines end at CR or LF, a second,
// other or same, line-end character after one belongs to it; a line stops
// at 256 characters; the text's last line counts without a line end.
std::vector<std::string> ModelLines(const TSpan bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (line.size() == CParserIniFormat::kMaxLineLength)
        {
            lines.push_back(std::move(line));
            line.clear();
        }
        const char c = static_cast<char>(bytes[i]);
        if (c == '\r' || c == '\n')
        {
            if (i + 1 < bytes.size() && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n'))
                ++i;
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line.push_back(c);
    }
    lines.push_back(std::move(line));
    return lines;
}

void CheckIniParser(const TSpan bytes)
{
    CParserIniFormat::TSections expected;
    std::string name = "[Junk]";
    CParserIniFormat::TEntries entries;
    for (const std::string& line : ModelLines(bytes))
    {
        if (!line.empty() && line.front() == '[' && line.back() == ']')
        {
            expected[name] = std::move(entries);
            entries.clear();
            const std::size_t open = line.find('[');
            const std::size_t close = line.rfind(']');
            name = close > open ? line.substr(open + 1, close - open - 1) : std::string();
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != 0 && equals != std::string::npos && equals + 1 < line.size())
            entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    expected[name] = std::move(entries);

    std::stringstream text(std::string(bytes.begin(), bytes.end()));
    const CParserIniFormat parser(text);
    if (parser.GetSections() != expected)
        NSFuzz::Fail("the parser's sections differ from the documented rules");
    for (CParserIniFormat::CSectionIterator section(parser); !section.IsAtEnd(); ++section)
    {
        if (section.GetSectionValue() < 0)
            NSFuzz::Fail("a section number is negative");
        for (CParserIniFormat::CKeyIterator key(section); !key.IsAtEnd(); ++key)
            if (key.GetKeyNumber() < 0 || key.GetValue() < 0 ||
                key.HasKeyNumber() != (key.GetStrippedKeyName() != key.GetKeyName()))
                NSFuzz::Fail("an entry's numbers break their rule");
    }
    // A CR ends every line, so no section has it in its name.
    const CParserIniFormat::CKeyIterator none(parser, "no\rsection");
    if (!none.IsAtEnd() || !none.GetText().empty() || none.GetValue() != 0)
        NSFuzz::Fail("a missing section is not empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TSpan rest(data + 1, size - 1);
    switch (data[0] % 6)
    {
    case 0:
    {
        const NSFuzz::CExactBytes dump(rest.data(), rest.size());
        CheckSyx(TSpan(dump.Data(), dump.Size()));
        break;
    }
    case 1:
        CheckMid(rest);
        break;
    case 2:
        CheckPacking(rest);
        break;
    case 3:
        CheckDumpHeader(rest);
        break;
    case 4:
        CheckTextStream(rest);
        break;
    case 5:
        CheckIniParser(rest);
        break;
    }
    return 0;
}
