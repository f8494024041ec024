#pragma once

// The editor's resource file as the build made it (Q5Edit.rsrc): its path,
// its bytes, or its parsed image. The file holds every panel's background
// picture and is large, and a buffer that size costs a page fault per page
// each time it is made: its bytes are read, and its image parsed, once per
// process, and every test of the process reads them, never changing them. A
// test that runs the editor on it opens it by path, as the program opens its
// own, and so reads only what it uses.

#include "platform/resources/CResourceFileImage.h"
#include "tests/support/BuildPaths.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace NSTestSupport
{

// Where the build put Q5Edit.rsrc.
inline std::string BuiltResourceFilePath()
{
    return std::string(NSTestSupport::BinaryDir()) + "/Q5Edit.rsrc";
}

// The bytes of Q5Edit.rsrc, read once per process; empty when the file
// cannot be read.
inline std::span<const std::uint8_t> BuiltResourceFileBytes()
{
    static const std::vector<std::uint8_t> bytes = []
    {
        std::ifstream in(BuiltResourceFilePath(), std::ios::binary | std::ios::ate);
        if (!in)
            return std::vector<std::uint8_t>();
        std::vector<std::uint8_t> read(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
        return in ? read : std::vector<std::uint8_t>();
    }();
    return bytes;
}

// A copy of the bytes of Q5Edit.rsrc, for a caller that hands them on to be
// owned; empty when the file cannot be read.
inline std::vector<std::uint8_t> ReadBuiltResourceFile()
{
    const std::span<const std::uint8_t> bytes = BuiltResourceFileBytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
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
        if (BuiltResourceFileBytes().empty())
            result.fError = "Q5Edit.rsrc cannot be read";
        else
            result.fImage =
                NSPlatform::CResourceFileImage::Parse(ReadBuiltResourceFile(), result.fError);
        return result;
    }();
    if (error != nullptr)
        *error = parsed.fError;
    return parsed.fImage.get();
}

} // namespace NSTestSupport
