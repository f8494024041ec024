#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace NSVostrane
{
class CFileCreator;
class CFileSpec;
class CFileType;
class COpenFile;
} // namespace NSVostrane

// A whole text file of at most 20,000 bytes held as one string with a read
// position, read value by value. White space is CR, LF, blank and tab; a
// value is a run of other characters. A value operation at the end of the
// text gives an empty value (CompareValue false) and does not move.
// Failures are XFileBase kind 1. Main thread only.
class CFileStream
{
public:
    static constexpr std::size_t kMaxFileSize = 20000;

    CFileStream();
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;
    // Drops the open file: a created file not closed is not put in place.
    ~CFileStream();

    // "Can't Open file".
    void Open(const NSVostrane::CFileSpec& file);
    // Starts a new version of the file, written by Write and put in place by
    // Close. "Can't Create file".
    void Create(const NSVostrane::CFileSpec& file, const NSVostrane::CFileCreator* creator,
                const NSVostrane::CFileType* type);
    // Closes the open file, if any; a created file now replaces the old one
    // ("Can't Write file" when that fails; the old file then stays).
    void Close();
    // The open file's bytes become the text (see ReadFromBytes). "Can't Read
    // file" when there is no open file or asking for its size or reading
    // fails.
    void Read();
    // The bytes of a whole file: those before the first zero byte (all when
    // there is none) become the text; then the position moves past white
    // space. An empty file or one above 20,000 bytes is refused with "File
    // format or Alias is not a Velorix file!".
    void ReadFromBytes(std::span<const unsigned char> bytes);
    // The whole text in one write to the created file. "Can't Write file".
    void Write();

    // Empty text, position 0.
    void Reset();
    void PutValue(const char* text);

    // The value at the position; the position moves past it and the white
    // space after it.
    void GetValue(std::string& value);
    // The text from the position up to the next CR (the rest of the text
    // when there is none); the position moves past it and the white space
    // after it.
    void GetToEndOfLine(std::string& value);
    // The next value (kept as the scratch value) equals the text; does not
    // move.
    bool CompareValue(const std::string& text);
    void SkipValue();
    // To the next CR (the end when there is none) and past the white space
    // there.
    void SkipLine();
    // To the start of the line before the current one: back to the CR
    // before the position, then to the CR before that, and past the white
    // space after it. A CR not found counts as the start of the text.
    void SkipBackLine();
    // Searches from the position; when found, the saved position becomes
    // where it starts and the position moves past it and the white space
    // after it. False (nothing moves) when not found.
    bool FindValueAndMove(const std::string& text);
    void RestorePos() { fPos = fSavedPos; }
    // The line from "Version" up to the next CR or LF, found behind the
    // marker "[Header]"; the position moves past the CRs and LFs after it.
    // "Not Valid" (no move) when either is missing.
    std::string GetFileVersionStr();

    std::uint32_t GetPos() const { return fPos; }
    const std::string& GetText() const { return fText; }

private:
    void SkipWhite();
    std::size_t ValueEnd() const;

    std::string fText;
    std::string fScratchValue;
    std::uint32_t fPos = 0;
    std::unique_ptr<NSVostrane::COpenFile> fOpenFile;
    std::uint32_t fSavedPos = 0;
};
