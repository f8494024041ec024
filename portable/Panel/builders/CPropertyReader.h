#pragma once

#include "portable/Panel/builders/CFileObject.h"

#include <string>

// Reads the properties of one block of a layout description: made on the line
// of the block's start marker, with its own copy of the text. Lives only while
// one block is read.
class CPropertyReader
{
public:
    CPropertyReader(CFileObject const& file, int startLine) : fFile(file), fStartLine(startLine) {}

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
    CFileObject fFile;
    int fStartLine;
};
