/*
 * Moves a small text file between disk and one in-memory stream, and puts together or takes apart
 * its numbers, lines and markers. Loading runs Open, Read and Close before the text is parsed;
 * saving needs Create and the Put methods before Write, then Close. The failed state of the stream
 * is shared by the reading methods, so one bad number ends further reading. After Dispose there is
 * no stream, and Init has to run before the text is used again.
 */
#include "portable/File/CFileManager2.h"

#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/File/XFileBase.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace
{
const char kCannotRead[] = "Can't Read file";
const char kCannotWrite[] = "Can't Write file";
const char kNotAVelorixFile[] = "File format or Alias is not a Velorix file!";
const char kNotARegularFile[] =
    "It is not a file but a folder, a pipe, a device or a socket: only a file can be opened.";

[[noreturn]] void Fail(const char* text)
{
    throw XFileBase(XFileBase::kCannotUse, text);
}

std::unique_ptr<std::stringstream> NewText()
{
    return std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
}

bool IsLineSpace(int c)
{
    return c == '\n' || c == ' ' || c == '\t' || c == '\r';
}
} // namespace

CFileManager2::CFileManager2() : fText(NewText()) {}

CFileManager2::~CFileManager2()
{
    Dispose();
}

void CFileManager2::Init()
{
    try
    {
        fText = NewText();
    }
    catch (const std::bad_alloc&)
    {
        // Once the allocation has failed both members are dropped, so the object holds neither old
        // text nor an open file when the error leaves.
        Dispose();
        Fail("Failed to Initialize File Stream!");
    }
}

void CFileManager2::Open(const NSVostrane::CFileSpec& file)
{
    try
    {
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file);
    }
    catch (const NSVostrane::XNotAFile&)
    {
        Fail(kNotARegularFile);
    }
    catch (const NSVostrane::XBase&)
    {
        Fail("Can't Open file");
    }
}

void CFileManager2::Create(const NSVostrane::CFileSpec& file,
                           const NSVostrane::CFileCreator& creator,
                           const NSVostrane::CFileType& type)
{
    try
    {
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file, &creator, &type);
    }
    catch (const NSVostrane::XBase&)
    {
        Fail("Can't Create file");
    }
}

void CFileManager2::Read()
{
    if (fOpenFile == nullptr)
    {
        Fail(kCannotRead);
    }
    NSVostrane::TMediaPos size = 0;
    try
    {
        size = fOpenFile->GetSize();
    }
    catch (const NSVostrane::XBase&)
    {
        Fail(kCannotRead);
    }
    // The size is tested before it is cast and allocated: an empty file is refused, 65,535 bytes
    // pass and 65,536 do not.
    if (size <= 0 || size > kMaxFileSize)
    {
        Fail(kNotAVelorixFile);
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    try
    {
        fOpenFile->Read(size, bytes.data());
    }
    catch (const NSVostrane::XBase&)
    {
        Fail(kCannotRead);
    }
    ReadFromBytes(bytes);
}

void CFileManager2::ReadFromBytes(std::span<const unsigned char> bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(kMaxFileSize))
    {
        Fail(kNotAVelorixFile);
    }
    // Writing moves the put position alone, so a fresh text is then read from its first byte, and
    // a second call appends to the first.
    fText->write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
}

void CFileManager2::Write()
{
    if (fOpenFile == nullptr)
    {
        Fail(kCannotWrite);
    }
    const std::string text = fText->str();
    try
    {
        fOpenFile->Write(static_cast<NSVostrane::TMediaPos>(text.size()), text.data());
    }
    catch (const NSVostrane::XBase&)
    {
        Fail(kCannotWrite);
    }
}

void CFileManager2::Close()
{
    if (fOpenFile == nullptr)
    {
        return;
    }
    // The file moves to a local first, so fOpenFile is null and the object destroyed even when
    // Close throws; a further Close then returns at once.
    const std::unique_ptr<NSVostrane::COpenFile> file = std::move(fOpenFile);
    try
    {
        file->Close();
    }
    catch (const NSVostrane::XBase&)
    {
        Fail(kCannotWrite);
    }
}

void CFileManager2::Dispose()
{
    fText.reset();
    fOpenFile.reset();
}

void CFileManager2::Reset() {}

void CFileManager2::Put(unsigned long value)
{
    *fText << value << ' ';
}

void CFileManager2::Put(long value)
{
    *fText << value << ' ';
}

void CFileManager2::Put(short value)
{
    *fText << value << ' ';
}

void CFileManager2::Put(unsigned short value)
{
    *fText << value << ' ';
}

// Without the cast the stream would write a character: 65 has to come out as "65 ", not as "A ".
void CFileManager2::Put(unsigned char value)
{
    *fText << static_cast<unsigned>(value) << ' ';
}

void CFileManager2::Put(char value)
{
    *fText << static_cast<int>(static_cast<signed char>(value)) << ' ';
}

void CFileManager2::Put(bool value)
{
    *fText << (value ? "1 " : "0 ");
}

void CFileManager2::Put(const std::string& text)
{
    *fText << text;
}

// Without this overload a string literal would choose Put(bool), since a pointer converts to bool
// ahead of std::string.
void CFileManager2::Put(const char* text)
{
    *fText << text;
}

void CFileManager2::PutLine(const std::string& text)
{
    *fText << text << "\r\n";
}

void CFileManager2::PutNewLine()
{
    *fText << "\r\n";
}

void CFileManager2::PutMarker(const std::string& name)
{
    *fText << '[' << name << "]\r\n";
}

void CFileManager2::PutEndMarker(const std::string& name)
{
    *fText << "[/" << name << "]\r\n";
}

std::int32_t CFileManager2::GetLong()
{
    long value = 0;
    *fText >> value;
    // Reaching the end right after the digits does not count as failed, so a last number without a
    // blank is still returned.
    if (!*fText)
        return 0;
    // A number beyond 32 bits is held at the nearest end rather than cut to
    // its low bits, so that no range check downstream takes it for a small one.
    return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

std::uint32_t CFileManager2::GetULong()
{
    unsigned long value = 0;
    *fText >> value;
    if (!*fText)
        return 0;
    return static_cast<std::uint32_t>(std::min<unsigned long>(value, UINT32_MAX));
}

// The stream takes just 0 and 1 here; a 2 fails the text and yields false.
bool CFileManager2::GetBool()
{
    bool value = false;
    *fText >> std::noboolalpha >> value;
    return *fText ? value : false;
}

unsigned char CFileManager2::GetUByte()
{
    unsigned short value = 0;
    *fText >> value;
    return *fText ? static_cast<unsigned char>(value) : 0;
}

// Wider than GetUByte: 70000 yields its low byte 112 here, while GetUByte fails the text on it
// because it does not fit an unsigned short.
unsigned char CFileManager2::GetNumAsUByte()
{
    long value = 0;
    *fText >> value;
    return *fText ? static_cast<unsigned char>(value) : 0;
}

char CFileManager2::GetUChar()
{
    char value = 0;
    *fText >> value;
    return *fText ? value : 0;
}

void CFileManager2::GetStr(std::string& word)
{
    std::string read;
    if (*fText >> read)
    {
        word = read;
    }
}

bool CFileManager2::GetLine(std::string& line) const
{
    if (!*fText || fText->peek() == std::char_traits<char>::eof())
    {
        return false;
    }
    std::string read;
    for (;;)
    {
        // Just CR or the end closes a line; an LF without a CR before it stays in the text of the
        // line.
        const int c = fText->get();
        if (c == std::char_traits<char>::eof() || c == '\r')
        {
            break;
        }
        // CR is tested first, so 499 characters followed by CR pass and a 500th character fails
        // the text.
        if (read.size() == kMaxLineLength)
        {
            fText->setstate(std::ios::failbit);
            return false;
        }
        read.push_back(static_cast<char>(c));
    }
    if (*fText && fText->peek() == '\n')
    {
        fText->get();
    }
    if (!read.empty() && read.front() == ' ')
    {
        read.erase(0, 1);
    }
    line = read;
    return true;
}

bool CFileManager2::IsEOF() const
{
    // peek sees the end before a read has run into it, where eof() alone would still be false. A
    // failed text counts as ended, so reading loops stop.
    return !*fText || fText->peek() == std::char_traits<char>::eof();
}

bool CFileManager2::IsFailed() const
{
    return fText->fail();
}

void CFileManager2::SkipLineSpace() const
{
    while (*fText && IsLineSpace(fText->peek()))
    {
        fText->get();
    }
}

bool CFileManager2::IsAnyMarker()
{
    SkipLineSpace();
    return *fText && fText->peek() == '[';
}

// The test moves the get position: blanks and line ends are skipped, and a line that starts with
// "[" is consumed even when it is another marker.
bool CFileManager2::IsEndMarker(const std::string& name)
{
    std::string line;
    return IsAnyMarker() && GetLine(line) && line == "[/" + name + "]";
}

bool CFileManager2::FindMarker(const std::string& name)
{
    if (IsEOF())
    {
        return false;
    }
    const std::string marker = "[" + name + "]";
    const std::streampos start = fText->tellg();
    std::string line;
    while (GetLine(line))
    {
        if (line == marker)
        {
            return true;
        }
    }
    // The end state must be cleared first because seekg does nothing on a failed stream. A line
    // over the limit fails without the end state, so the text then stays failed.
    if (fText->eof())
    {
        fText->clear();
        fText->seekg(start);
    }
    return false;
}

bool CFileManager2::FindMarkerFromStart(const std::string& name)
{
    if (fText->fail())
    {
        return false;
    }
    // tellg would fail with the end state set, so it is cleared; a real failure was turned away
    // above.
    fText->clear();
    const std::streampos here = fText->tellg();
    fText->seekg(0);
    if (FindMarker(name))
    {
        return true;
    }
    if (!fText->fail())
    {
        fText->seekg(here);
    }
    return false;
}

bool CFileManager2::GetNextMarker(std::string& line)
{
    line.clear();
    while (!IsAnyMarker() && !IsEOF())
    {
        GetLine(line);
    }
    if (line.empty())
    {
        GetLine(line);
    }
    return !IsEOF();
}

// What stands before the last word, earlier lines included, is dropped: "Bend Range=2" gives
// "Range" and leaves the 2 next to read.
void CFileManager2::GetKey(std::string& key)
{
    std::string collected;
    for (int c = fText->get(); c != std::char_traits<char>::eof() && c != '='; c = fText->get())
    {
        collected.push_back(static_cast<char>(c));
    }
    std::istringstream words(collected);
    std::string word;
    std::string last;
    while (words >> word)
    {
        last = word;
    }
    key = last;
}

void CFileManager2::GetValue(std::string& value)
{
    value.clear();
    while (*fText && fText->peek() != '\r' && fText->peek() != '\n' &&
           fText->peek() != std::char_traits<char>::eof())
    {
        value.push_back(static_cast<char>(fText->get()));
    }
}
