/*
 * Gets each folder from the environment, the user database or the kernel, then has ExistingFolder
 * confirm it before handing it out; the executable's path skips that check. PreferencesFolder
 * joins two other lookups, the last part of the executable's path and, as a fallback, the home
 * folder. The media root is the only state kept between calls.
 */
#include "platform/files/CSpecialFolders.h"

#include "platform/files/CFileSystem.h"
#include "platform/files/SFileSpec.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace NSPlatform
{

namespace
{

bool IsAbsolute(const char* value)
{
    return value != nullptr && value[0] == '/';
}

// `out` is written only after the checks pass, so a failure leaves it alone. Rejoining the split
// path tidies it: "/home/ann/" comes out as "/home/ann".
EFileResult ExistingFolder(const std::string& path, std::string& out)
{
    SFileStat info;
    const EFileResult result = CFileSystem::Stat(path, info);
    if (result != EFileResult::kOk)
        return result;
    if (!info.fIsFolder)
        return EFileResult::kNotFolder;
    out = FileSpecFromPath(path).Path();
    return EFileResult::kOk;
}

std::string& MediaRoot()
{
    static std::string root = "/";
    return root;
}

} // namespace

EFileResult CSpecialFolders::ExecutablePath(std::string& out)
{
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0)
        return FileResultFromErrno(errno);
    // readlink cuts a long path without an error and adds no NUL, so a full buffer may hold a
    // partial path. The longest accepted is 4095 bytes.
    if (static_cast<std::size_t>(length) >= buffer.size())
        return EFileResult::kBadName;
    out.assign(buffer.data(), static_cast<std::size_t>(length));
    return EFileResult::kOk;
}

EFileResult CSpecialFolders::HomeFolder(std::string& out)
{
    const char* home = std::getenv("HOME");
    // An absolute HOME decides the result, even a failing one; the password entry serves only when
    // HOME is unset or relative.
    if (IsAbsolute(home))
        return ExistingFolder(home, out);
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && IsAbsolute(entry->pw_dir))
        return ExistingFolder(entry->pw_dir, out);
    return EFileResult::kNotFound;
}

EFileResult CSpecialFolders::PreferencesFolder(std::string& out)
{
    std::string executable;
    EFileResult result = ExecutablePath(executable);
    if (result != EFileResult::kOk)
        return result;
    const std::string program = FileSpecFromPath(executable).fName;
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(config))
        base = config;
    else
    {
        std::string home;
        result = HomeFolder(home);
        if (result != EFileResult::kOk)
            return result;
        base = home + "/.config";
    }
    // Base "/home/ann/.config" and executable "/opt/bin/edit" give "/home/ann/.config/edit".
    const std::string folder = FileSpecFromPath(base + "/" + program).Path();
    result = CFileSystem::MakeFolders(folder);
    if (result != EFileResult::kOk)
        return result;
    return ExistingFolder(folder, out);
}

EFileResult CSpecialFolders::TemporaryFolder(std::string& out)
{
    const char* tmp = std::getenv("TMPDIR");
    // Unlike HOME, a TMPDIR that fails the check falls through to the default.
    if (IsAbsolute(tmp) && ExistingFolder(tmp, out) == EFileResult::kOk)
        return EFileResult::kOk;
    return ExistingFolder("/tmp", out);
}

EFileResult CSpecialFolders::DesktopFolder(std::string& out)
{
    std::string home;
    const EFileResult result = HomeFolder(home);
    if (result != EFileResult::kOk)
        return result;
    return ExistingFolder(home + "/Desktop", out);
}

EFileResult CSpecialFolders::CurrentFolder(std::string& out)
{
    // "." becomes "<current>/.", so the folder half of the split is the current folder.
    return ExistingFolder(FileSpecFromPath(".").fFolder, out);
}

EFileResult CSpecialFolders::UserMediaFolders(std::vector<std::string>& out)
{
    out.clear();
    const passwd* entry = ::getpwuid(::getuid());
    // The name becomes one path component, so a '/' or ".." in it would lead to another folder.
    if (entry == nullptr || entry->pw_name == nullptr || !IsValidLeafName(entry->pw_name))
        return EFileResult::kNotFound;
    const std::string user = entry->pw_name;
    const std::string& root = MediaRoot();
    // Emptied for "/" because both `under` strings bring their own leading slash.
    const std::string base = root == "/" ? "" : root;
    for (const char* under : {"/media/", "/run/media/"})
    {
        std::string folder;
        if (ExistingFolder(base + under + user, folder) == EFileResult::kOk)
            out.push_back(folder);
    }
    return EFileResult::kOk;
}

void CSpecialFolders::SetMediaRoot(const std::string& root)
{
    // Made absolute now, so a later change of current folder does not move the root.
    MediaRoot() = root.empty() ? "/" : FileSpecFromPath(root).Path();
}

} // namespace NSPlatform
