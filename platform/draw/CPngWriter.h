#pragma once

#include "platform/draw/CSurface.h"

#include <string>

namespace NSPlatform
{

// Writes a surface of any depth as an 8-bit RGB PNG file, for looking at
// pictures made by tests and tools. Throws XDrawError when the file cannot be
// written; a partly written file is removed.
class CPngWriter
{
public:
    static void Write(const CSurface& surface, const std::string& path);
};

} // namespace NSPlatform
