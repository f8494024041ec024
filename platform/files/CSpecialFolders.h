#pragma once

#include "platform/files/EFileResult.h"

#include <string>
#include <vector>

// The folders a program finds by role rather than by path. Each returns the
// folder's absolute path; none throws.
namespace NSPlatform
{

class CSpecialFolders
{
public:
    // The running program's own file (from /proc/self/exe).
    static EFileResult ExecutablePath(std::string& out);
    // $XDG_CONFIG_HOME/<program>, or ~/.config/<program> when the variable
    // is unset, empty or relative; made (with the folders above) when missing.
    // The program name is the executable's file name.
    static EFileResult PreferencesFolder(std::string& out);
    // $TMPDIR when it is an absolute path to a folder, else /tmp.
    static EFileResult TemporaryFolder(std::string& out);
    // ~/Desktop; not made when missing (kNotFound).
    static EFileResult DesktopFolder(std::string& out);
    static EFileResult HomeFolder(std::string& out);
    static EFileResult CurrentFolder(std::string& out);

    // The folders in which the desktop mounts the user's removable volumes,
    // <root>/media/<user> and <root>/run/media/<user>, those of them that
    // exist, in that order (none is an empty list and kOk). The user is the
    // account of the real user id; kNotFound when it has no name.
    static EFileResult UserMediaFolders(std::vector<std::string>& out);
    // The root under which UserMediaFolders looks: "/", or a test's own
    // folder standing in for it. An empty path restores "/". Main thread only.
    static void SetMediaRoot(const std::string& root);
};

} // namespace NSPlatform
