#pragma once

#include "portable/Panel/builders/CFileObject.h"

#include <string>

// Reads the properties of one block of a layout description: made on the line
// of the block's start marker. Lives only while one block is read, and reads
// the text it is made on, which outlives it: a reader is made for every block
// of every layout the catalogue reads, and a copy of the whole text each time
// would cost more than the reading.
class CPropertyReader
{
public:
    CPropertyReader(CFileObject const& file, int startLine) : fFile(file), fStartLine(startLine) {}
    CPropertyReader(CFileObject&&, int) = delete;

    std::string GetProperty(std::string const& key, std::string const& defaultValue) const
    {
        return fFile.GetStrProperty(key, defaultValue, fStartLine);
    }
    std::string GetProperty(std::string const& key, char const* defaultValue) const
    {
        return GetProperty(key, std::string(defaultValue));
    }
    int GetProperty(std::string const& key, int defaultValue) const
    {
        return fFile.GetIntProperty(key, defaultValue, fStartLine);
    }
    char GetProperty(std::string const& key, char defaultValue) const
    {
        return fFile.GetCharProperty(key, defaultValue, fStartLine);
    }
    // A value written in double quotes: the text without its first and last
    // characters, whatever they are (empty for a value of one or two
    // characters); the default when the key is missing or its value empty.
    std::string GetQuotedProperty(std::string const& key, std::string const& defaultValue) const;

    int GetStartLine() const { return fStartLine; }

private:
    CFileObject const& fFile;
    int fStartLine;
};
