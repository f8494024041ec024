#pragma once

// The editor's resource file as the build made it (Q5Edit.rsrc): its path, or
// its bytes read in one block (the file holds every panel's background
// picture and is large; opening it by path reads only what is used).

#include "tests/support/BuildPaths.h"
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace NSTestSupport
{

// Where the build put Q5Edit.rsrc.
inline std::string BuiltResourceFilePath()
{
    return std::string(NSTestSupport::BinaryDir()) + "/Q5Edit.rsrc";
}

// The bytes of Q5Edit.rsrc; empty when the file cannot be read.
inline std::vector<std::uint8_t> ReadBuiltResourceFile()
{
    std::ifstream in(BuiltResourceFilePath(), std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return {};
    return bytes;
}

} // namespace NSTestSupport
