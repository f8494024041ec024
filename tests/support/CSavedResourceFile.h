#pragma once

#include "tests/support/CTempFolder.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace NSTestSupport
{

// A resource file a fixture derives always the same way (the editor's with
// some resources replaced), written once to a temporary folder of its own
// and removed with the object. Each test opens it by path, as a file of its
// own that reads only what the test uses, instead of holding a copy of a
// large file in memory. Nothing writes the file after it is made, so tests
// may share it: a fixture keeps one in a function-local static. A file that
// cannot be written whole throws, so the test that made it fails naming it.
class CSavedResourceFile
{
public:
    explicit CSavedResourceFile(std::span<const std::uint8_t> bytes)
        : fPath(fFolder.File("saved.rsrc"))
    {
        std::ofstream out(fPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write the resource file " + fPath);
    }
    CSavedResourceFile(const CSavedResourceFile&) = delete;
    CSavedResourceFile& operator=(const CSavedResourceFile&) = delete;

    const std::string& Path() const { return fPath; }

private:
    CTempFolder fFolder;
    std::string fPath;
};

} // namespace NSTestSupport
