/*
 * Gives document tests a directory of their own and a way to make writes fail. Each type ties
 * outside state to a C++ scope, the directory in one case, the file size limit and signal handler
 * of the process in the other, so leaving the scope undoes it even after an early return.
 */
#pragma once

#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/SFileSpec.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh temporary folder, removed with its contents afterwards.
class CDocumentFolder
{
public:
    CDocumentFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "q5doc-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
        fPath = ::mkdtemp(pattern.data());
    }
    ~CDocumentFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    std::string File(const std::string& name) const { return fPath + "/" + name; }
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(File(name));
        return NSVostrane::CFileSpec(&spec);
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t CountEntries() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fPath))
        {
            ++count;
        }
        return count;
    }

private:
    std::string fPath;
};

// Limits the size of files this process writes while it lives, so that a
// write fails part way.
class CWriteLimit
{
public:
    explicit CWriteLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which kills the process by default; once ignored,
        // the write returns an error instead.
        fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &fOld);
        rlimit limited = fOld;
        // The hard limit stays, so the destructor may raise the soft one again.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~CWriteLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &fOld);
        std::signal(SIGXFSZ, fOldHandler);
    }
    CWriteLimit(const CWriteLimit&) = delete;
    CWriteLimit& operator=(const CWriteLimit&) = delete;

private:
    rlimit fOld{};
    void (*fOldHandler)(int) = nullptr;
};
