/*
 * Keeps a text file whole in memory and walks through it with one position, fPos. Open or Create
 * must come before Read or Write, which move the complete text between file and memory. The calls
 * that take or skip a value or a line finish with SkipWhite, so the next one starts on a visible
 * character or at the end of the text. Line breaks count as white, so empty lines vanish. Errors
 * of the file library are turned into XFileBase.
 */
#include "portable/File/CFileStream.h"

#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "portable/File/XFileBase.h"

#include <algorithm>
#include <vector>

namespace
{
const char kCannotRead[] = "Can't Read file";
const char kCannotWrite[] = "Can't Write file";
const char kWhite[] = "\r\n \t";
const char kNotAVelorixFile[] = "File format or Alias is not a Velorix file!";

[[noreturn]] void Fail(const char* text)
{
    throw XFileBase(XFileBase::kCannotUse, text);
}
} // namespace

CFileStream::CFileStream() = default;

CFileStream::~CFileStream() = default;

void CFileStream::Open(const NSVostrane::CFileSpec& file)
{
    try
    {
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file);
    }
    catch (const NSVostrane::XBase&)
    {
        Fail("Can't Open file");
    }
}

void CFileStream::Create(const NSVostrane::CFileSpec& file, const NSVostrane::CFileCreator* creator,
                         const NSVostrane::CFileType* type)
{
    try
    {
        fOpenFile = std::make_unique<NSVostrane::COpenFile>(&file, creator, type);
    }
    catch (const NSVostrane::XBase&)
    {
        Fail("Can't Create file");
    }
}

void CFileStream::Close()
{
    if (fOpenFile == nullptr)
    {
        return;
    }
    // Moved into a local first, so the stream counts as closed even when closing fails, and a
    // second Close does nothing.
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

void CFileStream::Read()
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
    // Tested before the buffer is made, so its length is always between 1 and kMaxFileSize.
    if (size <= 0 || static_cast<std::size_t>(size) > kMaxFileSize)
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

void CFileStream::ReadFromBytes(std::span<const unsigned char> bytes)
{
    if (bytes.empty() || bytes.size() > kMaxFileSize)
    {
        Fail(kNotAVelorixFile);
    }
    // The text ends before the first zero byte; whatever follows it is dropped. If the very first
    // byte is zero, the text is empty and no error is raised.
    const auto zero = std::find(bytes.begin(), bytes.end(), 0);
    fText.assign(bytes.begin(), zero);
    // The position is kept from before, not set to 0: with fPos at 50, a new text of 30 characters
    // puts it at 30. Call Reset first to start at the beginning.
    fPos = std::min(fPos, static_cast<std::uint32_t>(fText.size()));
    SkipWhite();
}

void CFileStream::Write()
{
    if (fOpenFile == nullptr)
    {
        Fail(kCannotWrite);
    }
    try
    {
        fOpenFile->Write(static_cast<NSVostrane::TMediaPos>(fText.size()), fText.data());
    }
    catch (const NSVostrane::XBase&)
    {
        Fail(kCannotWrite);
    }
}

// The open file stays held; only the text and the position go.
void CFileStream::Reset()
{
    fText.clear();
    fPos = 0;
}

// Appends at the end wherever fPos stands, and adds no separator; the caller has to put blanks and
// line breaks.
void CFileStream::PutValue(const char* text)
{
    fText += text;
}

void CFileStream::SkipWhite()
{
    const std::size_t next = fText.find_first_not_of(kWhite, fPos);
    fPos = static_cast<std::uint32_t>(next == std::string::npos ? fText.size() : next);
}

std::size_t CFileStream::ValueEnd() const
{
    const std::size_t end = fText.find_first_of(kWhite, fPos);
    return end == std::string::npos ? fText.size() : end;
}

// At the end of the text the value comes back empty, with no error. fPos must never pass the
// text's size, or substr would throw.
void CFileStream::GetValue(std::string& value)
{
    const std::size_t end = ValueEnd();
    value = fText.substr(fPos, end - fPos);
    fPos = static_cast<std::uint32_t>(end);
    SkipWhite();
}

void CFileStream::GetToEndOfLine(std::string& value)
{
    // Only a CR ends the line, and blanks inside it are kept. From the start of "Name=A
    // B\r\nCol=1" the value is "Name=A B", and the position moves on to the "C".
    std::size_t end = fText.find('\r', fPos);
    if (end == std::string::npos)
    {
        end = fText.size();
    }
    value = fText.substr(fPos, end - fPos);
    fPos = static_cast<std::uint32_t>(end);
    SkipWhite();
}

// Compares the whole value, so "Col" does not match "Col1". The position stays, and the value
// looked at is left in fScratchValue.
bool CFileStream::CompareValue(const std::string& text)
{
    if (fPos >= fText.size())
    {
        fScratchValue.clear();
        return false;
    }
    fScratchValue = fText.substr(fPos, ValueEnd() - fPos);
    return fScratchValue == text;
}

void CFileStream::SkipValue()
{
    fPos = static_cast<std::uint32_t>(ValueEnd());
    SkipWhite();
}

void CFileStream::SkipLine()
{
    const std::size_t end = fText.find('\r', fPos);
    fPos = static_cast<std::uint32_t>(end == std::string::npos ? fText.size() : end);
    SkipWhite();
}

// Looks for the second CR before the position and skips white from there. In "A\r\nB\r\nC" with
// fPos at 6, the CRs found are at 4 and 1, and the position ends at 3, on the "B". With fewer than
// two CRs it goes to the start of the text.
void CFileStream::SkipBackLine()
{
    std::size_t start = 0;
    if (fPos > 0)
    {
        const std::size_t first = fText.rfind('\r', fPos - 1);
        if (first != std::string::npos && first > 0)
        {
            const std::size_t second = fText.rfind('\r', first - 1);
            start = second == std::string::npos ? 0 : second;
        }
    }
    fPos = static_cast<std::uint32_t>(start);
    SkipWhite();
}

bool CFileStream::FindValueAndMove(const std::string& text)
{
    // Matches inside a longer word too. Without a match the position is unchanged; with one,
    // fSavedPos keeps where the match began.
    const std::size_t found = fText.find(text, fPos);
    if (found == std::string::npos)
    {
        return false;
    }
    fSavedPos = static_cast<std::uint32_t>(found);
    fPos = static_cast<std::uint32_t>(found + text.size());
    SkipWhite();
    return true;
}

std::string CFileStream::GetFileVersionStr()
{
    // Searches from the start of the text, wherever fPos stands. For
    // "[Header]\r\nVersion=2\r\nCol=1" the result is "Version=2" and fPos moves to the "C"; when
    // nothing is found, fPos stays.
    const std::size_t header = fText.find("[Header]");
    const std::size_t version =
        header == std::string::npos ? std::string::npos : fText.find("Version", header);
    if (version == std::string::npos)
    {
        return "Not Valid";
    }
    std::size_t end = fText.find_first_of("\r\n", version);
    if (end == std::string::npos)
    {
        end = fText.size();
    }
    const std::size_t next = fText.find_first_not_of("\r\n", end);
    fPos = static_cast<std::uint32_t>(next == std::string::npos ? fText.size() : next);
    return fText.substr(version, end - version);
}
