#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system's temporary folder, removed with its
// contents (made writable first, the folder and everything in it, for tests
// that take permissions away) when the object goes.
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "q5test-XXXXXX").string();
        fPath = ::mkdtemp(pattern.data());
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        const auto writable = [&ignored](const std::filesystem::path& path)
        {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        };
        writable(fPath);
        for (const auto& item : std::filesystem::recursive_directory_iterator(fPath, ignored))
            writable(item.path());
        std::filesystem::remove_all(fPath, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& Path() const { return fPath; }
    std::string File(const std::string& name) const { return fPath + "/" + name; }

    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Write and Read of the file of that name in this folder.
    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        Write(File(name), bytes);
    }
    std::string ReadFile(const std::string& name) const { return Read(File(name)); }
    // The entries directly in the folder.
    std::size_t CountEntries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(fPath),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::string fPath;
};
