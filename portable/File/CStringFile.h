#pragma once

#include "Vostrane/Core/support/CLinkedListTemplate.h"

#include <string>

namespace NSVostrane
{
class CFileCreator;
class CFileSpec;
class CFileType;
class CMedia;
class COpenFile;
} // namespace NSVostrane

// A list of text lines, written to a file with CR LF line ends and read back
// from one line by line. The framework's file errors pass unchanged. Main
// thread only.
class CStringFile
{
public:
    CStringFile() = default;
    CStringFile(const CStringFile&) = delete;
    CStringFile& operator=(const CStringFile&) = delete;

    void Append(const std::string& line) { fLines.TailInsert(line); }
    unsigned long GetCountItems() const { return fLines.CountItems(); }
    // The line at the index (0 the first); NSVostrane::XBase beyond the last.
    const std::string& GetIndent(unsigned long index) const;
    void DeleteAll();

    // Appends the stream's bytes up to its end or the next CR (not
    // consumed) to the line, then consumes every CR and LF that follow.
    // False, with nothing read, at the end of the stream.
    static bool ReadLine(NSVostrane::CMedia& stream, std::string& line);
    // The line's bytes, then CR LF.
    static void WriteLine(NSVostrane::CMedia& stream, const std::string& line);
    // Every line followed by CR LF, in list order, in one write.
    void WriteFile(NSVostrane::COpenFile& file) const;
    // Creates the file (replacing one of that name), writes the lines as
    // WriteFile does and closes it; on failure the old file stays.
    void CreateFile(const NSVostrane::CFileSpec& file, const NSVostrane::CFileCreator* creator,
                    const NSVostrane::CFileType* type) const;
    // DeleteAll, then AppendFile: reads back what CreateFile wrote.
    void ReadFile(const NSVostrane::CFileSpec& file);
    // Appends the file's lines, split by ReadLine's rules.
    void AppendFile(const NSVostrane::CFileSpec& file);

private:
    NSVostrane::CLinkedListTemplate<std::string> fLines;
};
