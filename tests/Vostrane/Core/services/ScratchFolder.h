/*
 * Scope guards for changes that reach outside a test: a folder on disk and the PATH of the
 * process. Each makes its change in the constructor and undoes it in the destructor. Copying is
 * deleted, as a second owner would undo the same change again.
 */
#pragma once

// A fresh temporary folder, removed with its contents afterwards; and a
// PATH made of it alone, so that a test chooses which desktop programs exist.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CScratchFolder
{
public:
    CScratchFolder()
    {
        // mkdtemp() writes the chosen name over the six X characters, so it needs a string it may
        // modify.
        std::string pattern = (std::filesystem::temp_directory_path() / "q5svc-XXXXXX").string();
        fPath = ::mkdtemp(pattern.data());
    }
    ~CScratchFolder()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& Path() const { return fPath; }
    std::string File(const std::string& name) const { return fPath + "/" + name; }
    static void Write(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream closes at the end of the statement, so the bytes can be read back at
        // once.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string fPath;
};

class CPathScope
{
public:
    explicit CPathScope(const std::string& path)
    {
        const char* old = std::getenv("PATH");
        // The value is copied because setenv() may invalidate the pointer from getenv().
        fOld = old != nullptr ? old : "";
        ::setenv("PATH", path.c_str(), 1);
    }
    ~CPathScope() { ::setenv("PATH", fOld.c_str(), 1); }
    CPathScope(const CPathScope&) = delete;
    CPathScope& operator=(const CPathScope&) = delete;

private:
    std::string fOld;
};
