/*
 * Checks the folders CSpecialFolders reports against temporary folders that stand in for the
 * user's own. The environment variables and the media root are state of the whole process, so a
 * test sets them before it asks and puts them back afterwards.
 */
#include "platform/files/CSpecialFolders.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

using namespace NSPlatform;

namespace
{

// Sets a variable for the length of a scope. Objects in one scope are undone in reverse order, so
// a variable is restored before the temporary folder declared ahead of it goes.
class CEnvironment
{
public:
    CEnvironment(const char* name, const char* value) : fName(name)
    {
        // The old value is copied, since setenv may invalidate what getenv returned. A variable
        // that was set but empty gives a non-null pointer and so is restored as empty, not
        // removed.
        if (const char* old = std::getenv(name))
            fOld = old, fHadOld = true;
        ::setenv(name, value, 1);
    }
    ~CEnvironment()
    {
        if (fHadOld)
            ::setenv(fName.c_str(), fOld.c_str(), 1);
        else
            ::unsetenv(fName.c_str());
    }

private:
    std::string fName, fOld;
    bool fHadOld = false;
};

// The preferences folder is named after the running executable, so the expected name is worked out
// and survives a renamed test program.
std::string ProgramName()
{
    std::string executable;
    CSpecialFolders::ExecutablePath(executable);
    return std::filesystem::path(executable).filename().string();
}

} // namespace

TEST(CSpecialFolders, PreferencesFolderFollowsXdgConfigHomeAndIsMade)
{
    CTempFolder config;
    CEnvironment xdg("XDG_CONFIG_HOME", config.File("cfg").c_str());
    std::string folder;
    ASSERT_EQ(CSpecialFolders::PreferencesFolder(folder), EFileResult::kOk);
    EXPECT_EQ(folder, config.File("cfg") + "/" + ProgramName());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(CSpecialFolders, ARelativeXdgConfigHomeIsIgnored)
{
    CTempFolder home;
    CEnvironment homeVariable("HOME", home.Path().c_str());
    // HOME is redirected as well, because the fallback creates its folder under it.
    CEnvironment xdg("XDG_CONFIG_HOME", "relative/config");
    std::string folder;
    ASSERT_EQ(CSpecialFolders::PreferencesFolder(folder), EFileResult::kOk);
    EXPECT_EQ(folder, home.Path() + "/.config/" + ProgramName());
}

TEST(CSpecialFolders, UserMediaFoldersAreTheExistingOnesUnderTheMediaRoot)
{
    const std::string user = ::getpwuid(::getuid())->pw_name;
    CTempFolder root;
    CSpecialFolders::SetMediaRoot(root.Path());
    // The stale entry shows that the call replaces the list instead of adding to it.
    std::vector<std::string> folders{"stale"};

    ASSERT_EQ(CSpecialFolders::UserMediaFolders(folders), EFileResult::kOk);
    EXPECT_TRUE(folders.empty());

    std::filesystem::create_directories(root.File("run/media/" + user));
    ASSERT_EQ(CSpecialFolders::UserMediaFolders(folders), EFileResult::kOk);
    EXPECT_EQ(folders, std::vector<std::string>{root.File("run/media/" + user)});

    std::filesystem::create_directories(root.File("media/" + user));
    std::filesystem::create_directories(root.File("media/someone-else"));
    ASSERT_EQ(CSpecialFolders::UserMediaFolders(folders), EFileResult::kOk);
    // The media folder comes first although run/media was made earlier, so the order is fixed and
    // not that of creation. The other user's folder is left out.
    EXPECT_EQ(folders, (std::vector<std::string>{root.File("media/" + user),
                                                 root.File("run/media/" + user)}));

    CSpecialFolders::SetMediaRoot("");
    ASSERT_EQ(CSpecialFolders::UserMediaFolders(folders), EFileResult::kOk);
    // Which of the two folders exists depends on the machine; an empty list passes too.
    for (const std::string& folder : folders)
        EXPECT_TRUE(folder == "/media/" + user || folder == "/run/media/" + user) << folder;
}
