#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "fuzz/FuzzSupport.h"
#include "platform/files/SFileSpec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace NSFuzz
{

// A scratch folder of the fuzzing process, removed with the object: the
// targets whose parsers read and write files keep them here. Make one per
// process (a function's static), not one per input.
class CScratchFolder
{
public:
    CScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "q5fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            Fail("cannot make a scratch folder");
        fPath = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& Path() const { return fPath; }
    std::string File(const std::string& name) const { return fPath + "/" + name; }
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(File(name));
        return NSVostrane::CFileSpec(&spec);
    }

    // Replaces the file's content by the bytes.
    static void Write(const std::string& path, const std::uint8_t* data, std::size_t size)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            Fail("cannot write a scratch file");
    }
    // The file's bytes; none when it is missing.
    static std::vector<std::uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    }

private:
    std::string fPath;
};

} // namespace NSFuzz
