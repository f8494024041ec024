#include "Vostrane/Core/services/CMacHelp.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CSpecialFolders.h"
#include "platform/process/CDesktopOpener.h"
#include "platform/process/XProcessError.h"

namespace NSVostrane
{

namespace
{

constexpr const char* kHelpBookSuffix = ".help";

std::string& BookFolder()
{
    static std::string folder;
    return folder;
}

bool IsFolder(const std::string& path)
{
    NSPlatform::SFileStat info;
    return NSPlatform::CFileSystem::Stat(path, info) == NSPlatform::EFileResult::kOk &&
           info.fIsFolder;
}

bool IsFile(const std::string& path)
{
    NSPlatform::SFileStat info;
    return NSPlatform::CFileSystem::Stat(path, info) == NSPlatform::EFileResult::kOk &&
           info.fIsFile;
}

// XBadFormat unless every '/'-separated part of the relative path is a
// plain name.
void CheckPagePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        throw XBadFormat();
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..")
            throw XBadFormat();
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

} // namespace

bool CMacHelp::RegisterHelpBook()
{
    std::string program;
    if (NSPlatform::CSpecialFolders::ExecutablePath(program) != NSPlatform::EFileResult::kOk)
        return false;
    return RegisterHelpBookFolder(program + kHelpBookSuffix);
}

bool CMacHelp::RegisterHelpBookFolder(const std::string& folder)
{
    BookFolder().clear();
    if (folder.empty() || folder.front() != '/' || !IsFolder(folder))
        return false;
    BookFolder() = folder;
    return true;
}

const std::string& CMacHelp::GetHelpBookFolder()
{
    return BookFolder();
}

void CMacHelp::OpenPage(const char* path)
{
    if (BookFolder().empty())
        throw XFileNotFound();
    const std::string page = path != nullptr ? std::string(path) : std::string();
    CheckPagePath(page);
    const std::string full = BookFolder() + "/" + page;
    if (!IsFile(full))
        throw XFileNotFound();
    try
    {
        NSPlatform::CDesktopOpener::OpenFile(full);
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
}

} // namespace NSVostrane
