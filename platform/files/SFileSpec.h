#pragma once

#include <string>

// A file-system item named by its folder and its leaf name. The item need not
// exist. fFolder is an absolute path without a trailing '/' (the root is "/");
// fName is one leaf name, empty only where a caller names the folder itself.
namespace NSPlatform
{

struct SFileSpec
{
    std::string fFolder;
    std::string fName;

    // The full path: folder, '/', name (just the folder for an empty name).
    std::string Path() const;

    bool operator==(const SFileSpec&) const = default;
};

// True when the name can only name an item inside its folder: not empty, not
// "." or "..", and free of '/' and NUL.
bool IsValidLeafName(const std::string& name);

// Splits an absolute or relative path into an SFileSpec (a relative path is
// taken from the current folder). "/" gives folder "/" and an empty name.
SFileSpec FileSpecFromPath(const std::string& path);

// The item a path from outside the program (a command-line argument) names:
// the path made absolute (a relative path is taken from the current folder)
// and normalised, "." and ".." resolved as the file system resolves them
// (through the symbolic links before them, and the item's own link), so that
// the leaf name is never "." or "..". The part of the path that does not
// exist is normalised by its text.
SFileSpec FileSpecFromOutsidePath(const std::string& path);

} // namespace NSPlatform
