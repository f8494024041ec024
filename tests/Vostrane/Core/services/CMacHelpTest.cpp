/*
 * Exercises opening help pages, either by a path relative to the book or by an anchor searched for
 * in its pages. One temporary folder is registered as the book; a second one becomes the whole
 * PATH and holds a script that stands in for the desktop's opener. The script writes its argument
 * to a file, so a test can read what was opened, or see from the file's absence that nothing was
 * started.
 */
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
    // The registered folder is static state that would outlive the test, and an empty path clears
    // it.
    void TearDown() override { CMacHelp::RegisterHelpBookFolder(""); }

    // An `xdg-open` that records its argument and ends with the status.
    void InstallOpener(int status)
    {
        const std::string script = fBin.File("xdg-open");
        // The shell is named by its full path and printf is normally built into it, so the script
        // runs although PATH holds nothing else. The %s format adds no newline to the recorded
        // argument.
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
    // No opener has been installed yet, so PATH leads to an empty folder. The next one does start
    // but ends with status 3, which must count as a failure too.
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XBase);
    InstallOpener(3);
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XBase);
}

TEST_F(CMacHelpTest, PagesOutsideTheBookOrMissingAreRefused)
{
    CPathScope path(fBin.Path());
    InstallOpener(0);
    // The form of the path is judged first: these fail with XBadFormat whether or not a file is
    // there, while a well-formed path without a page gives XFileNotFound.
    for (const char* bad : {"../etc/passwd", "/etc/passwd", "", "modules/../../x", "a//b", "./x"})
        EXPECT_THROW(CMacHelp::OpenPage(bad), XBadFormat) << bad;
    EXPECT_THROW(CMacHelp::OpenPage(nullptr), XBadFormat);
    EXPECT_THROW(CMacHelp::OpenPage("error.htm"), XFileNotFound);
    // This exists in the book, but a folder is not a page.
    EXPECT_THROW(CMacHelp::OpenPage("modules"), XFileNotFound);
    EXPECT_FALSE(std::filesystem::exists(fBin.File("args")));
}

TEST_F(CMacHelpTest, WithoutABookEveryPageFails)
{
    // A failed registration also drops the book that SetUp() registered, so even its existing page
    // no longer opens.
    EXPECT_FALSE(CMacHelp::RegisterHelpBookFolder(fBook.File("nothing")));
    EXPECT_EQ(CMacHelp::GetHelpBookFolder(), "");
    EXPECT_THROW(CMacHelp::OpenPage("zvq5_ref_-_keyboard_shortcuts.htm"), XFileNotFound);
    // The test program has no book beside it.
    EXPECT_FALSE(CMacHelp::RegisterHelpBook());
}

TEST_F(CMacHelpTest, AnAnchorOpensTheFirstPageThatHoldsIt)
{
    // The anchor "both" is repeated in modules/osc.htm, and this page has to win. "mentioned"
    // occurs as text and in data-id, and neither makes it an anchor.
    CTempFolder::Write(fBook.File("index.htm"), "<h1 id=\"both\">Contents</h1>\n"
                                                "<p class=x data-id=\"mentioned\">mentioned</p>");
    // A tab may stand before the attribute, and the whole value must match: "prefix" does not find
    // "prefix-long".
    CTempFolder::Write(fBook.File("zvq5_ref_-_keyboard_shortcuts.htm"),
                       "<h2\tid=\"shortcuts\">Keys</h2><p id=\"prefix-long\"></p>");
    CTempFolder::Write(fBook.File("modules/osc.htm"), "<a name='osc-sync'></a><b id='both'></b>");
    // The id is a proper one, but it is not in a .htm page and so is not found.
    CTempFolder::Write(fBook.File("notes.txt"), "<a id=\"notes\"></a>");
    CPathScope path(fBin.Path());
    InstallOpener(0);
    struct SCase
    {
        const char* anchor;
        const char* page;
    };
    const SCase found[] = {
        {"shortcuts", "zvq5_ref_-_keyboard_shortcuts.htm"},
        {"osc-sync", "modules/osc.htm"},
        {"both", "index.htm"},
    };
    for (const SCase& c : found)
    {
        CMacHelp::OpenAnchor(c.anchor);
        EXPECT_EQ(CTempFolder::Read(fBin.File("args")),
                  "file://" + fBook.File(c.page) + "#" + c.anchor);
    }
    // Clears the record of the last good opening, so that the later check speaks for the refused
    // anchors alone.
    std::filesystem::remove(fBin.File("args"));
    for (const char* missing : {"mentioned", "prefix", "notes", "nowhere"})
        EXPECT_THROW(CMacHelp::OpenAnchor(missing), XFileNotFound) << missing;
    for (const char* bad : {"", "a b", "../x", "x\"", "#x", "osc-sync;rm"})
        EXPECT_THROW(CMacHelp::OpenAnchor(bad), XBadFormat) << bad;
    EXPECT_THROW(CMacHelp::OpenAnchor(nullptr), XBadFormat);
    EXPECT_FALSE(std::filesystem::exists(fBin.File("args")));

    InstallOpener(3);
    EXPECT_THROW(CMacHelp::OpenAnchor("shortcuts"), XBase);
    CMacHelp::RegisterHelpBookFolder("");
    EXPECT_THROW(CMacHelp::OpenAnchor("shortcuts"), XFileNotFound);
}

} // namespace
