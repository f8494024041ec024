/*
 * Converts between path text and a folder and leaf pair. FileSpecFromPath works on the text alone,
 * apart from asking for the current folder. FileSpecFromOutsidePath first has the file system
 * resolve links and dots, then uses FileSpecFromPath for the split.
 */
#include "platform/files/SFileSpec.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace NSPlatform
{

std::string SFileSpec::Path() const
{
    if (fName.empty())
        return fFolder;
    if (fFolder == "/")
        return "/" + fName;
    return fFolder + "/" + fName;
}

bool IsValidLeafName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

namespace
{

std::string CurrentFolderPath()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr)
    {
        // Any getcwd failure grows the buffer, even one that size cannot cure, such as a removed
        // folder. The try at 2 MiB is the last.
        if (buffer.size() > (1u << 20))
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

} // namespace

SFileSpec FileSpecFromPath(const std::string& path)
{
    std::string full = path;
    if (full.empty() || full.front() != '/')
        full = CurrentFolderPath() + "/" + full;
    // Collapse repeated separators and drop trailing ones; "." and ".." stay
    // as the file system resolves them.
    std::string clean;
    for (char c : full)
    {
        if (c == '/' && !clean.empty() && clean.back() == '/')
            continue;
        clean.push_back(c);
    }
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    if (clean == "/")
        return SFileSpec{"/", ""};
    const auto slash = clean.rfind('/');
    SFileSpec spec;
    // "/a//b/" was cleaned to "/a/b" and gives "/a" and "b"; for "/a" the slash is at 0 and the
    // folder would otherwise be empty.
    spec.fFolder = slash == 0 ? "/" : clean.substr(0, slash);
    spec.fName = clean.substr(slash + 1);
    return spec;
}

SFileSpec FileSpecFromOutsidePath(const std::string& path)
{
    const std::filesystem::path absolute = std::filesystem::path(
        path.empty() || path.front() != '/' ? CurrentFolderPath() + "/" + path : path);
    std::error_code error;
    std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, error);
    // By text alone, ".." removes the name before it even if that name is a link.
    if (error)
        normal = absolute.lexically_normal();
    return FileSpecFromPath(normal.string());
}

} // namespace NSPlatform
