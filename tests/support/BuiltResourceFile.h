#pragma once

// The editor's resource file as the build made it (Q5Edit.rsrc): its path,
// its bytes, or its parsed image. The file holds every panel's background
// picture and is large, and a buffer that size costs a page fault per page
// each time it is made: its image is parsed once per process, from the one
// buffer it keeps, and every test of the process reads it, never changing
// it. A test that runs the editor on it opens it by path, as the program
// opens its own, and so reads only what it uses.

#include "platform/resources/CResourceFileImage.h"
#include "tests/support/BuildPaths.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NSTestSupport
{

// Where the build put Q5Edit.rsrc.
inline std::string BuiltResourceFilePath()
{
    return std::string(NSTestSupport::BinaryDir()) + "/Q5Edit.rsrc";
}

// The bytes of Q5Edit.rsrc, for a caller that hands them on to be owned;
// empty when the file cannot be read.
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

// Q5Edit.rsrc parsed from its bytes, once per process; null when it cannot
// be read or parsed, with the reason in *error when given.
inline NSPlatform::CResourceFileImage const* BuiltResourceImage(std::string* error = nullptr)
{
    struct SParsed
    {
        std::unique_ptr<const NSPlatform::CResourceFileImage> fImage;
        std::string fError;
    };
    static const SParsed parsed = []
    {
        SParsed result;
        std::vector<std::uint8_t> bytes = ReadBuiltResourceFile();
        if (bytes.empty())
            result.fError = "Q5Edit.rsrc cannot be read";
        else
            result.fImage = NSPlatform::CResourceFileImage::Parse(std::move(bytes), result.fError);
        return result;
    }();
    if (error != nullptr)
        *error = parsed.fError;
    return parsed.fImage.get();
}

} // namespace NSTestSupport
