#pragma once

#include "tests/support/CTempFolder.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace NSTestSupport
{

// A resource file a fixture derives always the same way (the editor's with
// some resources replaced), written once to a temporary folder of its own
// and removed with the object. Each test opens it by path, as a file of its
// own that reads only what the test uses, instead of holding a copy of a
// large file in memory. Nothing writes the file after it is made, so tests
// may share it: a fixture keeps one in a function-local static.
class CSavedResourceFile
{
public:
    explicit CSavedResourceFile(std::span<const std::uint8_t> bytes)
        : fPath(fFolder.File("saved.rsrc"))
    {
        std::ofstream out(fPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        fWritten = static_cast<bool>(out.flush());
    }
    CSavedResourceFile(const CSavedResourceFile&) = delete;
    CSavedResourceFile& operator=(const CSavedResourceFile&) = delete;

    const std::string& Path() const { return fPath; }
    // False when the file could not be written whole.
    bool Written() const { return fWritten; }

private:
    CTempFolder fFolder;
    std::string fPath;
    bool fWritten = false;
};

} // namespace NSTestSupport
