#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// What makes a file a document of a kind: its four-character type code, or
// the extension of its name ("." and up to 255 characters). A record holds
// one or the other; a type code of 0 means none. A value type.
class CPortFileType
{
public:
    explicit CPortFileType(NSVostrane::u32 type) : fType(type) {}
    explicit CPortFileType(std::string extension) : fExtension(std::move(extension)) {}

    NSVostrane::u32 GetType() const { return fType; }
    const std::string& GetExtension() const { return fExtension; }

private:
    NSVostrane::u32 fType = 0;
    std::string fExtension;
};
