#include "CPathScope.h"
#include "tests/support/CTempFolder.h"

#include "Vostrane/Core/services/CMacHelp.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

namespace
{

using namespace NSVostrane;

class CMacHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(fBook.Path() + "/modules");
        CTempFolder::Write(fBook.File("zvq5_ref_-_keyboard_shortcuts.htm"), "<html/>");
        CTempFolder::Write(fBook.File("modules/osc.htm"), "<html/>");
        ASSERT_TRUE(CMacHelp::RegisterHelpBookFolder(fBook.Path()));
    }
    void TearDown() override { CMacHelp::RegisterHelpBookFolder(""); }

    // An `xdg-open` that records its argument and ends with the status.
    void InstallOpener(int status)
    {
        const std::string script = fBin.File("xdg-open");
        CTempFolder::Write(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + fBin.File("args") +
                                       "'\nexit " + std::to_string(status) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    CTempFolder fBook;
    CTempFolder fBin;
};

TEST_F(CMacHelpTest, APageOfTheBookOpensInTheDesktopsViewer)
{
    CPathScope path(fBin.Path());
    InstallOpener(0);
    CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm");
    EXPECT_EQ(CTempFolder::Read(fBin.File("args")),
              fBook.File("zvq5_ref_-_keyboard_shortcuts.htm"));
    CMacHelp::OpenPage("modules/osc.htm");
    EXPECT_EQ(CTempFolder::Read(fBin.File("args")), fBook.File("modules/osc.htm"));
}

TEST_F(CMacHelpTest, AMissingOpenerOrItsFailureThrows)
{
    CPathScope path(fBin.Path());
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XBase);
    InstallOpener(3);
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XBase);
}

TEST_F(CMacHelpTest, PagesOutsideTheBookOrMissingAreRefused)
{
    CPathScope path(fBin.Path());
    InstallOpener(0);
    for (const char* bad : {"../etc/passwd", "/etc/passwd", "", "modules/../../x", "a//b", "./x"})
        EXPECT_THROW(CMacHelp::OpenPage(bad), XBadFormat) << bad;
    EXPECT_THROW(CMacHelp::OpenPage(nullptr), XBadFormat);
    EXPECT_THROW(CMacHelp::OpenPage("error.htm"), XFileNotFound);
    EXPECT_THROW(CMacHelp::OpenPage("modules"), XFileNotFound);
    EXPECT_FALSE(std::filesystem::exists(fBin.File("args")));
}

TEST_F(CMacHelpTest, WithoutABookEveryPageFails)
{
    EXPECT_FALSE(CMacHelp::RegisterHelpBookFolder(fBook.File("nothing")));
    EXPECT_EQ(CMacHelp::GetHelpBookFolder(), "");
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XFileNotFound);
    // The test program has no book beside it.
    EXPECT_FALSE(CMacHelp::RegisterHelpBook());
}

} // namespace
