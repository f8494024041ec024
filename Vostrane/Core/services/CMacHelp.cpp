/*
 * Keeps the folder of one registered help book and opens its pages with the desktop's opener. A
 * book must be registered before a page or anchor can be opened. Pages named by path go through
 * OpenBookPage, whose outcome OpenPage turns into exceptions and OpenPageOrAlert into an alert.
 * OpenAnchor instead searches the book's pages for the anchor and opens the first page that holds
 * it.
 */
#include "Vostrane/Core/services/CMacHelp.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/services/DesktopOpenCause.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CPosixFile.h"
#include "platform/files/CSpecialFolders.h"
#include "platform/process/CDesktopOpener.h"
#include "platform/process/XDesktopOpenFailure.h"
#include "platform/process/XProcessError.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace NSVostrane
{

namespace
{

constexpr const char* kHelpBookSuffix = ".help";

// The one shared state of this code: an empty string means that no book is registered. It is
// returned by reference so that registration can change it.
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
        // Without a further slash, substr takes the rest of the path. So a/b.htm passes as a and
        // b.htm, while a//b.htm and a/ each yield an empty part and are refused.
        const std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        // Refusing dot-dot parts keeps the joined path from climbing out of the book folder.
        if (part.empty() || part == "." || part == "..")
            throw XBadFormat();
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

// A page larger than this is no help page and is not searched.
constexpr std::uint64_t kMaxPageBytes = 1024 * 1024;
// Folders below the book that are searched for pages.
constexpr int kMaxPageDepth = 8;

bool IsPageName(const std::string& name)
{
    const auto endsWith = [&name](const std::string& suffix)
    {
        // The name must be longer than the suffix, so a file called just .html is no page. The
        // comparison is case-sensitive.
        return name.size() > suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".htm") || endsWith(".html");
}

bool ReadPage(const std::string& path, std::string& out)
{
    NSPlatform::CPosixFile file;
    std::uint64_t size = 0;
    // The size is tested before the buffer is allocated, so an oversized file costs no memory. A
    // page that cannot be opened, measured or read counts as not holding the anchor, and the
    // search goes on.
    if (file.Open(path, NSPlatform::CPosixFile::EMode::kRead) != NSPlatform::EFileResult::kOk ||
        file.Size(size) != NSPlatform::EFileResult::kOk || size > kMaxPageBytes)
        return false;
    out.assign(static_cast<std::size_t>(size), '\0');
    return file.Read(out.data(), out.size()) == NSPlatform::EFileResult::kOk;
}

// True when an attribute id or name of the page has the anchor for its
// whole value, in double or single quotes.
bool HoldsAnchor(const std::string& page, const std::string& anchor)
{
    for (const char* attribute : {"id=", "name="})
    {
        for (const char quote : {'"', '\''})
        {
            // For the anchor intro the first text searched for is id="intro". The closing quote is
            // part of it, so id="introduction" does not match.
            const std::string wanted = attribute + std::string(1, quote) + anchor + quote;
            for (std::size_t at = page.find(wanted); at != std::string::npos;
                 at = page.find(wanted, at + 1))
            {
                // The white space required in front keeps the end of a longer attribute name from
                // matching, as in data-id="intro". After such a hit the search resumes one
                // character further on, since a real one may follow.
                if (at > 0 && std::isspace(static_cast<unsigned char>(page[at - 1])))
                    return true;
            }
        }
    }
    return false;
}

// The first page below the folder that holds the anchor, or empty. Links are
// not followed, so that the walk stays inside the book.
std::string FindAnchorPage(const std::string& folder, const std::string& anchor, int depth)
{
    std::vector<std::string> names;
    // A folder that cannot be listed gives the same answer as one without the anchor, so the
    // caller continues with the next name.
    if (NSPlatform::CFileSystem::ListFolder(folder, names) != NSPlatform::EFileResult::kOk)
        return {};
    for (const std::string& name : names)
    {
        const std::string path = folder + "/" + name;
        NSPlatform::SFileStat info;
        if (NSPlatform::CFileSystem::LinkStat(path, info) != NSPlatform::EFileResult::kOk)
            continue;
        std::string page;
        if (info.fIsFile && IsPageName(name) && ReadPage(path, page) && HoldsAnchor(page, anchor))
            return path;
        // The book folder has depth 0, so pages are read down to folders at depth 8. The walk is
        // depth first: a subfolder is searched completely before the names listed after it.
        if (info.fIsFolder && depth < kMaxPageDepth)
        {
            std::string found = FindAnchorPage(path, anchor, depth + 1);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

// These outcomes let both callers share the steps of OpenBookPage and still report in their own
// way, by exception or by alert.
enum class EPageOutcome
{
    kOpened,
    kNoBook,
    kBadPath,
    kNoPage,
    kOpenerFailed
};

constexpr const char* kMissingPage = "The page is missing from the help book.";

// Opens the page of the registered book; what came of it. The opener's
// failure is kept in `failure`.
EPageOutcome OpenBookPage(const char* path, NSPlatform::XDesktopOpenFailure::ECause& failure)
{
    if (BookFolder().empty())
        return EPageOutcome::kNoBook;
    // A null path becomes an empty one, which CheckPagePath refuses, so it ends as kBadPath.
    const std::string page = path != nullptr ? std::string(path) : std::string();
    try
    {
        CheckPagePath(page);
    }
    catch (const XBadFormat&)
    {
        return EPageOutcome::kBadPath;
    }
    const std::string full = BookFolder() + "/" + page;
    // The path was checked before it was joined to the folder, so the file system is asked only
    // about plain names below the book.
    if (!IsFile(full))
        return EPageOutcome::kNoPage;
    try
    {
        NSPlatform::CDesktopOpener::OpenFile(full);
    }
    catch (const NSPlatform::XDesktopOpenFailure& error)
    {
        failure = error.Cause();
        return EPageOutcome::kOpenerFailed;
    }
    catch (const NSPlatform::XProcessError&)
    {
        // The caught error's own details are not used here; the general cause is reported, so that
        // failure has a value whenever kOpenerFailed is returned.
        failure = NSPlatform::XDesktopOpenFailure::ECause::kOpenerFailed;
        return EPageOutcome::kOpenerFailed;
    }
    return EPageOutcome::kOpened;
}

} // namespace

bool CMacHelp::RegisterHelpBook()
{
    std::string program;
    if (NSPlatform::CSpecialFolders::ExecutablePath(program) != NSPlatform::EFileResult::kOk)
        return false;
    // A program at /opt/tools/edit has its book at /opt/tools/edit.help. If the program's path is
    // not known, the function has returned already and an earlier registration stays in force.
    return RegisterHelpBookFolder(program + kHelpBookSuffix);
}

bool CMacHelp::RegisterHelpBookFolder(const std::string& folder)
{
    // The old book is forgotten before the new folder is checked, so a refused folder leaves no
    // book registered. Only an absolute path to an existing folder is accepted.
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
    // Only a kOpenerFailed outcome sets this, so it is read in that case alone.
    NSPlatform::XDesktopOpenFailure::ECause failure{};
    switch (OpenBookPage(path, failure))
    {
    case EPageOutcome::kOpened:
        return;
    case EPageOutcome::kNoBook:
    case EPageOutcome::kNoPage:
        throw XFileNotFound();
    case EPageOutcome::kBadPath:
        throw XBadFormat();
    case EPageOutcome::kOpenerFailed:
        // An opener that reports no target is treated like a missing page; its other causes become
        // XBase.
        if (failure == NSPlatform::XDesktopOpenFailure::ECause::kNoTarget)
            throw XFileNotFound();
        throw XBase();
    }
}

bool CMacHelp::OpenPageOrAlert(const char* path, long alertID)
{
    const char* cause = nullptr;
    NSPlatform::XDesktopOpenFailure::ECause failure{};
    // Outcomes of OpenBookPage are shown to the user rather than thrown. Each failing case sets a
    // cause for the alert, and a malformed path gets the same text as a missing page.
    switch (OpenBookPage(path, failure))
    {
    case EPageOutcome::kOpened:
        return true;
    case EPageOutcome::kNoBook:
        cause = "The help book is not installed beside the program.";
        break;
    case EPageOutcome::kNoPage:
    case EPageOutcome::kBadPath:
        cause = kMissingPage;
        break;
    case EPageOutcome::kOpenerFailed:
        cause = DesktopOpenCause(failure, kMissingPage);
        break;
    }
    CAlertBox::DoDefaultAlert(alertID, cause);
    return false;
}

void CMacHelp::OpenAnchor(const char* anchor)
{
    // The missing book is reported before the anchor is looked at, so without a book even a
    // malformed anchor gives XFileNotFound.
    if (BookFolder().empty())
        throw XFileNotFound();
    const std::string name = anchor != nullptr ? std::string(anchor) : std::string();
    // Checked before the search, since the name is put unchanged into the text looked for in the
    // pages. A null anchor is checked as an empty name.
    if (!NSPlatform::CDesktopOpener::IsValidAnchor(name))
        throw XBadFormat();
    const std::string page = FindAnchorPage(BookFolder(), name, 0);
    if (page.empty())
        throw XFileNotFound();
    try
    {
        NSPlatform::CDesktopOpener::OpenFileAnchor(page, name);
    }
    catch (const NSPlatform::XProcessError&)
    {
        // Unlike OpenPage, this does not distinguish causes: a process error from the opener
        // becomes XBase.
        throw XBase();
    }
}

} // namespace NSVostrane
