// The names of a bank transfer: the bank dump list file, read and written,
// and the documents of a folder.
#include "portable/Port/CFlashDumper.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/files/CDirScanner.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/File/CFileManager2.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/XFileBase.h"
#include "portable/Port/EFlashFileType.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <exception>

namespace
{
constexpr char kCannotReadList[] = "Can't read dump file";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Digits the prefix of a list line counts for a number: 1 below 10, 2 below
// 100, otherwise 3.
std::size_t CountedDigits(int number)
{
    return number < 10 ? 1 : number < 100 ? 2 : 3;
}

// Reads a decimal number as the C library's "%d" does (blanks before it, a
// sign), from pos on; false when there is none or it does not fit an int.
bool ReadNumber(const std::string& line, std::size_t& pos, int& number)
{
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over
    // before it runs; a minus sign it reads itself.
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])) != 0)
        ++pos;
    if (pos < line.size() && line[pos] == '+')
        ++pos;
    const char* begin = line.data() + pos;
    const auto [end, error] = std::from_chars(begin, line.data() + line.size(), number);
    if (error != std::errc())
        return false;
    pos += static_cast<std::size_t>(end - begin);
    return true;
}

// The bank and location of a list line "<bank>:<location>: <name>"; false
// when the two numbers are not both there.
bool ReadLineNumbers(const std::string& line, int& bank, int& location)
{
    std::size_t pos = 0;
    if (!ReadNumber(line, pos, bank) || pos >= line.size() || line[pos] != ':')
        return false;
    ++pos;
    return ReadNumber(line, pos, location);
}

// Orders names as strcmp orders them with the case of letters ignored.
bool IsBeforeIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y)
                                        {
                                            // The cast is needed because std::tolower is undefined
                                            // for negative values other than EOF, and bytes above
                                            // 127 are negative where char is signed.
                                            return std::tolower(static_cast<unsigned char>(x)) <
                                                   std::tolower(static_cast<unsigned char>(y));
                                        });
}
} // namespace

// Judges the whole list by the name at its first location and sets *type only when it returns
// true. A list that names no location 1 throws instead of returning false, while one that
// ReadDumpList rejects gives false.
bool CFlashDumper::QueryFileFormat(const NSVostrane::CFileSpec& listFile, EFlashFileType* type)
{
    // Read aside: a running transfer keeps its names.
    std::vector<std::string> names;
    if (!ReadDumpList(listFile, names))
        return false;
    const std::string& first = names.front();
    if (first.empty())
        throw XFileBase(XFileBase::kCannotUse, kCannotReadList);
    if (EndsWith(first, kPatchFileExtentionQ5))
    {
        *type = EFlashFileType::kPatch;
        return true;
    }
    if (EndsWith(first, kPerformanceFileExtentionQ5))
    {
        *type = EFlashFileType::kPerformance;
        return true;
    }
    return false;
}

bool CFlashDumper::ReadDumpList(const NSVostrane::CFileSpec& listFile,
                                std::vector<std::string>& names)
{
    names.clear();
    CFileManager2 text;
    try
    {
        text.Open(listFile);
        text.Read();
        text.Close();
    }
    catch (const XFileBase&)
    {
        AddToLog(kCannotReadList);
        return false;
    }

    std::string line;
    if (!text.GetLine(line) || line != kListFileHeader)
    {
        AddToLog("Invalid file header");
        return false;
    }
    // The lowest location the next line may name. Locations must rise strictly: gaps are allowed,
    // but a repeated or earlier location makes the whole list fail.
    int expected = 1;
    while (expected <= static_cast<int>(kLocations) && text.GetLine(line))
    {
        // Comment lines, very short lines and lines without a patch or performance extension are
        // passed over, whereas a line that has the extension but bad numbers ends the reading with
        // false and leaves names partly filled.
        if ((!line.empty() && line.front() == '#') || line.size() <= 5 ||
            (!EndsWith(line, kPatchFileExtentionQ5) &&
             !EndsWith(line, kPerformanceFileExtentionQ5)))
            continue;
        int bank = 0;
        int location = 0;
        if (!ReadLineNumbers(line, bank, location) || bank < 1 || location < expected ||
            location > static_cast<int>(kLocations))
            return false;
        // Gives skipped locations empty names, so that index location - 1 holds the name. After
        // location 2, a line for location 5 grows names from 2 to 4 entries and the name is pushed
        // at index 4. Nothing is cut off, since location is at least expected.
        names.resize(static_cast<std::size_t>(location - 1));
        // The 3 covers the two colons and the blank. For "2:15: Name" the prefix is 1 + 2 + 3 = 6
        // characters, so the name starts at index 6.
        const std::size_t prefix = CountedDigits(bank) + CountedDigits(location) + 3;
        names.push_back(prefix < line.size() ? line.substr(prefix) : std::string());
        expected = location + 1;
    }
    // A line too long to be read ends the reading: the lines behind it
    // would be lost, and their locations deleted.
    if (text.IsFailed())
    {
        AddToLog(kCannotReadList);
        return false;
    }
    // Pads the locations after the last listed one. QueryFileFormat relies on this to find a first
    // entry even when the list holds no names.
    names.resize(kLocations);
    return true;
}

bool CFlashDumper::WriteDumpList()
{
    // With nothing uploaded no list file is created, and the call still counts as a success; the
    // log alone tells the difference.
    if (fUploadedCount == 0)
    {
        AddToLog(fFileType == EFlashFileType::kPerformance ? "No performances to upload."
                                                           : "No patches to upload.");
        return true;
    }
    try
    {
        CFileManager2 text;
        text.Create(*fListFile, kMacCreator, kPatchListFileType);
        text.PutLine(kListFileHeader);
        for (std::size_t i = 0; i < fNames.size(); ++i)
        {
            if (fNames[i].empty())
                continue;
            char prefix[32] = {};
            // Bank and index count from 0 in memory and from 1 in the file, the form ReadDumpList
            // takes back: bank value 0 and index 4 give "1:5: ".
            std::snprintf(prefix, sizeof prefix, "%d:%zu: ", fCurrentLocation.fBank.fValue + 1,
                          i + 1);
            text.PutLine(prefix + fNames[i]);
        }
        text.Write();
        text.Close();
        return true;
    }
    catch (const XFileBase&)
    {
    }
    catch (const std::exception&)
    {
    }
    AddToLog("Could not write list file");
    return false;
}

bool CFlashDumper::ReadFilesInDir()
{
    fNames.clear();
    const bool performances = fFileType == EFlashFileType::kPerformance;
    NSVostrane::CMouse::SetBusyShape();
    // Declared before the try block so that the arrow comes back on each way out, the early return
    // and the handler included.
    const NSVostrane::CScopeExit arrow([] { NSVostrane::CMouse::SetArrowShape(); });
    try
    {
        const NSVostrane::CFileType& wanted =
            performances ? kPerformanceFileTypeQ5 : kPatchFileTypeQ5;
        NSVostrane::CDirScanner scanner(fFolder.get());
        while (const std::unique_ptr<NSVostrane::CFileInfo> info =
                   scanner.CreateFileInfoAndStepToNext())
        {
            if (info->fIsDirectoryFlag)
                continue;
            char code[NSVostrane::CUnknownFileType::kMaxLength + 1] = {};
            info->fFileType.Get(code);
            if (wanted.IsEqual(info->fFileNameWithExtension, code))
                fNames.emplace_back(info->fFileNameWithExtension);
        }
        if (fNames.empty())
        {
            AddToLog(performances ? "Can't find any performance files in the folder."
                                  : "Can't find any patch files in the folder.");
            return false;
        }
        // Sorting comes before the cut below: it gives each file its location by name, and when
        // there are too many files the last names in this order are the ones dropped.
        std::sort(fNames.begin(), fNames.end(), IsBeforeIgnoringCase);
        if (fNames.size() > kLocations)
        {
            AddToLog(performances ? "Too many performance files in the folder."
                                  : "Too many patch files in the folder.");
        }
        // Cuts a surplus or pads with empty names, so fNames ends with kLocations entries; too
        // many files are logged but still return true.
        fNames.resize(kLocations);
        return true;
    }
    catch (const std::exception&)
    {
        AddToLog("Out of memory");
        return false;
    }
}
