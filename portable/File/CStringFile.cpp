/*
 * Converts between a list of text lines and the bytes of a file. Writing joins the whole list in
 * memory before the file is touched by a single write. Reading loads the whole file first, then
 * ReadLine cuts one line after another from that buffer into the list, so a failed load adds no
 * line.
 */
#include "portable/File/CStringFile.h"

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/files/COpenFile.h"

#include <memory>

namespace
{
constexpr unsigned char kCR = 13;
constexpr unsigned char kLF = 10;
} // namespace

const std::string& CStringFile::GetIndent(unsigned long index) const
{
    return fLines.GetAtIndex(static_cast<NSVostrane::u32>(index));
}

void CStringFile::DeleteAll()
{
    while (!fLines.IsEmpty())
    {
        fLines.HeadRemove();
    }
}

bool CStringFile::ReadLine(NSVostrane::CMedia& stream, std::string& line)
{
    const NSVostrane::TMediaPos size = stream.GetSize();
    if (stream.GetPos() >= size)
    {
        return false;
    }
    // Only CR ends a line here; an LF before the next CR stays part of the text.
    while (stream.GetPos() < size && stream.PeekByte() != kCR)
    {
        line.push_back(static_cast<char>(stream.ReadByte()));
    }
    // The whole run of line ends goes at once, so blank lines between others are lost: "a", CR LF,
    // CR LF, "b" gives just a and b.
    while (stream.GetPos() < size && (stream.PeekByte() == kCR || stream.PeekByte() == kLF))
    {
        stream.ReadByte();
    }
    return true;
}

void CStringFile::WriteLine(NSVostrane::CMedia& stream, const std::string& line)
{
    std::string bytes = line;
    bytes += "\r\n";
    stream.Write(static_cast<NSVostrane::TMediaPos>(bytes.size()), bytes.data());
}

void CStringFile::WriteFile(NSVostrane::COpenFile& file) const
{
    std::string bytes;
    for (NSVostrane::CLinkedListTemplate<std::string>::Iterator it(fLines); !it.IsAtEnd();
         it.Next())
    {
        bytes += fLines.GetAt(it);
        bytes += "\r\n";
    }
    file.Write(static_cast<NSVostrane::TMediaPos>(bytes.size()), bytes.data());
}

void CStringFile::CreateFile(const NSVostrane::CFileSpec& file,
                             const NSVostrane::CFileCreator* creator,
                             const NSVostrane::CFileType* type) const
{
    NSVostrane::COpenFile created(&file, creator, type);
    WriteFile(created);
    created.Close();
}

void CStringFile::ReadFile(const NSVostrane::CFileSpec& file)
{
    // Emptied before loading, so a load that fails leaves an empty list.
    DeleteAll();
    AppendFile(file);
}

void CStringFile::AppendFile(const NSVostrane::CFileSpec& file)
{
    const std::unique_ptr<NSVostrane::CMemoryMedia> bytes = NSVostrane::COpenFile::LoadFile(&file);
    std::string line;
    while (ReadLine(*bytes, line))
    {
        Append(line);
        // ReadLine appends to what the string holds, so without this each line would begin with
        // all the earlier ones.
        line.clear();
    }
}
