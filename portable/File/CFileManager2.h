#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <string>

namespace NSVostrane
{
class CFileCreator;
class CFileSpec;
class CFileType;
class COpenFile;
} // namespace NSVostrane

// A small text file held whole in memory and read or written in one piece:
// lines ended by CR LF, values separated by blanks, and sections between a
// marker line "[name]" and an end marker line "[/name]". Writing goes
// through the framework's safe save: Create starts a new version beside the
// old file, and only a Close after a complete Write puts it in place; a
// failed Write, Dispose or the destructor leave the old file as it was.
// Failures are XFileBase kind 1. Main thread only.
class CFileManager2
{
public:
    // The longest file read.
    static constexpr std::int32_t kMaxFileSize = 65535;
    // The longest line GetLine keeps, CR not counted.
    static constexpr std::size_t kMaxLineLength = 499;

    CFileManager2();
    CFileManager2(const CFileManager2&) = delete;
    CFileManager2& operator=(const CFileManager2&) = delete;
    ~CFileManager2();

    // A new empty text.
    void Init();
    void Open(const NSVostrane::CFileSpec& file);
    void Create(const NSVostrane::CFileSpec& file, const NSVostrane::CFileCreator& creator,
                const NSVostrane::CFileType& type);
    // The whole file opened by Open (1..65,535 bytes) into the text at the
    // put position.
    void Read();
    // The bytes of a whole file held in memory into the text, by the rules
    // of Read.
    void ReadFromBytes(std::span<const unsigned char> bytes);
    // The whole text to the file made by Create, in one write.
    void Write();
    // Closes the open file; a created file now replaces the old one
    // ("Can't Write file" when that fails; the old file then stays).
    void Close();
    // Drops the text and the open file (a created file is not put in place).
    void Dispose();
    void Reset();

    // Numbers in decimal followed by one blank.
    void Put(unsigned long value);
    void Put(long value);
    void Put(short value);
    void Put(unsigned short value);
    void Put(unsigned char value);
    void Put(char value);
    void Put(bool value);
    // Text unchanged, nothing after it.
    void Put(const std::string& text);
    void Put(const char* text);
    void PutLine(const std::string& text);
    void PutNewLine();
    void PutMarker(const std::string& name);
    void PutEndMarker(const std::string& name);

    // Numbers skip white space before them. A number that cannot be read
    // leaves the text failed and yields 0; every later read fails too.
    std::int32_t GetLong();
    std::uint32_t GetULong();
    bool GetBool();
    unsigned char GetUByte();
    unsigned char GetNumAsUByte();
    char GetUChar();
    void GetStr(std::string& word);
    // The next line without its CR (and LF); one leading blank is dropped.
    // False at the end, in a failed state, or for a line longer than 499
    // characters (which leaves the text failed).
    bool GetLine(std::string& line) const;
    bool IsEOF() const;
    // True once a read has failed (a number that could not be read, a line
    // too long); a read that only reached the end has not failed.
    bool IsFailed() const;
    bool IsAnyMarker();
    bool IsEndMarker(const std::string& name);
    // Searches forward for the line "[name]"; after a miss the get position
    // is where the search began.
    bool FindMarker(const std::string& name);
    bool FindMarkerFromStart(const std::string& name);
    bool GetNextMarker(std::string& line);
    void GetKey(std::string& key);
    void GetValue(std::string& value);

private:
    void SkipLineSpace() const;

    std::unique_ptr<NSVostrane::COpenFile> fOpenFile;
    std::unique_ptr<std::stringstream> fText;
};
