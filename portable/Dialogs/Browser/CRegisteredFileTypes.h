#pragma once

#include "portable/Dialogs/Browser/CPortFileType.h"

#include <string>
#include <vector>

// The kinds of file the disk list shows as documents: registered type
// codes, and registered extensions that count for files of type "TEXT"
// only. Main thread only.
class CRegisteredFileTypes
{
public:
    // The four characters of the type text become a type code, the first
    // one the most significant byte; a text of another length is refused
    // with XBadFormat. The extension keeps its dot.
    void RegisterType(const std::string& type, const std::string& extension);
    // True when the file's type code is a registered one; otherwise, for a
    // file of type "TEXT" only, when its extension (the name from its last
    // "."; "." for a name without one) equals a registered extension
    // exactly, case included.
    bool IsRegistered(const CPortFileType& type, const std::string& name) const;

private:
    std::vector<CPortFileType> fTypes;
    std::vector<CPortFileType> fExtensions;
};
