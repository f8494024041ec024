// The open dialog, answered by scripted clicks and keys: what it lists, how
// the user moves through folders, what it hands out.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <unistd.h>

namespace NSFileDialogsTest
{
namespace
{

using Names = std::vector<std::string>;

// Runs the open dialog in the test's folder with two kinds and keeps what it hands out in fKind
// and fFile. A test first registers its script with WhenShown and then calls Open, which returns
// only when the dialog is finished. Whatever a test wants to know about the dialog's contents
// therefore has to be copied out by the script.
class OpenDialogTest : public FileDialogsFixture
{
protected:
    void SetUp() override
    {
        FileDialogsFixture::SetUp();
        fKinds.AddFileType(&kPatchKind);
        fKinds.AddFileType(&kUnregisteredKind);
    }

    bool Open()
    {
        const std::unique_ptr<CDirSpec> start = Folder();
        return COpenFileDialog::DoOpenDialogSomeFileTypes(fApp.get(), "Open a patch", fKinds,
                                                          &fKind, &fFile, start.get(), nullptr);
    }

    // Gives an empty string when there is no file, so a comparison with an expected path fails
    // instead of dereferencing null.
    std::string ChosenPath() const { return fFile ? fFile->GetSpec().Path() : std::string(); }

    CUserFileTypeList fKinds;
    std::unique_ptr<CFileType> fKind;
    std::unique_ptr<CFileSpec> fFile;
};

TEST_F(OpenDialogTest, ListsFoldersThenFilesOfTheKindsByNameWithoutHiddenOnes)
{
    for (const char* name : {"b.vxp", "A.vxp", "notes.txt", ".hidden.vxp", "c.NTS", "song.VXP"})
        MakeFile(name);
    for (const char* name : {"zeta", "Alpha", ".git"})
        MakeFolder(name);
    Names listed;
    std::string prompt;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            listed = RowNames(dialog);
            EXPECT_EQ(dialog.GetFolderPath(), fFolder);
            EXPECT_FALSE(dialog.GetConfirmButton()->GetOwnEnabledFlag());
            EXPECT_TRUE(dialog.GetCustomRect().IsEmpty());
            Key(kEscapeUsage);
        });

    EXPECT_FALSE(Open());

    EXPECT_EQ(listed, (Names{"Alpha", "zeta", "A.vxp", "b.vxp", "c.NTS", "song.VXP"}));
    EXPECT_EQ(fFile, nullptr);
    EXPECT_EQ(fKind, nullptr);
}

TEST_F(OpenDialogTest, ADoubleClickedFileComesBackWithItsKind)
{
    MakeFile("a.vxp");
    MakeFile("b.vxp");
    // Rows count from 0, so row 1 is b.vxp; the last argument is the number of clicks.
    WhenShown([&](CFileDialogWindow& dialog) { ClickRow(dialog, 1, 2); });

    EXPECT_TRUE(Open());

    EXPECT_EQ(ChosenPath(), Path("b.vxp"));
    ASSERT_NE(fKind, nullptr);
    EXPECT_TRUE(fKind->IsEqual(&kPatchKind));
    EXPECT_EQ(fDialogsShown.size(), 1u);
}

TEST_F(OpenDialogTest, AFileListedByItsExtensionAloneComesBackWithoutKind)
{
    // ".nts" is a listed kind's extension, but no file reports its code.
    MakeFile("todo.nts");
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            ClickRow(dialog, 0);
            // The click is still waiting to be played while the script is being set up, so the
            // check is queued with At to fall between it and Return.
            At([&] { EXPECT_TRUE(dialog.GetConfirmButton()->GetOwnEnabledFlag()); });
            Key(kReturnUsage);
        });

    EXPECT_TRUE(Open());

    EXPECT_EQ(ChosenPath(), Path("todo.nts"));
    EXPECT_EQ(fKind, nullptr);
}

TEST_F(OpenDialogTest, FoldersOpenByDoubleClickAndUpGoesBack)
{
    MakeFolder("Sub");
    MakeFolder("Sub/Deeper");
    MakeFile("Sub/inner.vxp");
    MakeFile("top.vxp");
    Names inSub, backUp;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            ClickRow(dialog, 0, 2);
            At(
                [&]
                {
                    inSub = RowNames(dialog);
                    EXPECT_EQ(dialog.GetFolderPath(), Path("Sub"));
                });
            ClickView(dialog, dialog.GetUpButton());
            At([&] { backUp = RowNames(dialog); });
            // Return on a selected folder opens it; Return on a file chooses it.
            // The arrows start from the first row.
            ClickRow(dialog, 0);
            Key(kReturnUsage);
            // Sub lists Deeper and inner.vxp. Two Downs end on the second row, so the last Return
            // falls on a file and closes the dialog.
            Key(kDownUsage);
            Key(kDownUsage);
            Key(kReturnUsage);
        });

    EXPECT_TRUE(Open());

    EXPECT_EQ(inSub, (Names{"Deeper", "inner.vxp"}));
    EXPECT_EQ(backUp, (Names{"Sub", "top.vxp"}));
    EXPECT_EQ(ChosenPath(), Path("Sub/inner.vxp"));
}

TEST_F(OpenDialogTest, CancelLeavesNothingWhateverWasSelected)
{
    MakeFile("a.vxp");
    const struct
    {
        const char* name;
        bool byButton;
    } cases[] = {{"Escape", false}, {"the Cancel button", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stands for a kind left from an earlier run: a cancelled dialog must clear it, not just
        // leave it alone. It is set anew for each case because the first cancel empties it.
        fKind = std::make_unique<CFileType>(kPatchKind);
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                ClickRow(dialog, 0);
                if (c.byButton)
                    ClickView(dialog, dialog.GetCancelButton());
                else
                    Key(kEscapeUsage);
            });
        EXPECT_FALSE(Open());
        EXPECT_EQ(fFile, nullptr);
        EXPECT_EQ(fKind, nullptr);
    }
}

TEST_F(OpenDialogTest, OneKindHandsOutOnlyTheFile)
{
    MakeFile("x.vxf");
    MakeFile("y.vxp");
    Names listed;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            listed = RowNames(dialog);
            ClickRow(dialog, 0, 2);
        });
    const std::unique_ptr<CDirSpec> start = Folder();

    // With one kind there is nothing to tell apart, so this call takes no place for the kind and
    // fills only fFile.
    EXPECT_TRUE(COpenFileDialog::DoOpenDialogOneFilterType(fApp.get(), "Open", kPerformanceKind,
                                                           &fFile, start.get(), nullptr));

    EXPECT_EQ(listed, (Names{"x.vxf"}));
    EXPECT_EQ(ChosenPath(), Path("x.vxf"));
}

TEST_F(OpenDialogTest, AFolderThatCannotBeReadKeepsTheDialogWhereItWas)
{
    MakeFolder("Gone");
    MakeFolder("Locked");
    MakeFile("keep.vxp");
    // Permission bits do not stop root from reading a folder, so under root the Locked step is
    // left out and one snapshot is expected instead of two.
    const bool permissionsBite = ::geteuid() != 0;
    if (permissionsBite)
        std::filesystem::permissions(Path("Locked"), std::filesystem::perms::none);
    struct SSeen
    {
        std::string message;
        std::string folder;
        Names rows;
    };
    std::vector<SSeen> seen;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            // Copies message, folder and rows as they are at that moment, because later clicks can
            // change them.
            auto look = [&] {
                seen.push_back({dialog.GetMessageText(), dialog.GetFolderPath(), RowNames(dialog)});
            };
            // The folder goes after the list was made.
            At([&] { std::filesystem::remove(Path("Gone")); });
            ClickRow(dialog, 0, 2);
            At(look);
            if (permissionsBite)
            {
                ClickRow(dialog, 1, 2);
                At(look);
            }
            // The dialog still works: the file is chosen.
            ClickRow(dialog, 2, 2);
        });

    EXPECT_TRUE(Open());

    // A failed move does not reread the list: Gone stays in row 0 although it is no longer on
    // disk. That keeps Locked in row 1 and keep.vxp in row 2, where the script clicks.
    const Names rows{"Gone", "Locked", "keep.vxp"};
    ASSERT_EQ(seen.size(), permissionsBite ? 2u : 1u);
    EXPECT_EQ(seen[0].message, "The folder \"Gone\" cannot be read.");
    EXPECT_EQ(seen[0].folder, fFolder);
    EXPECT_EQ(seen[0].rows, rows);
    if (permissionsBite)
    {
        EXPECT_EQ(seen[1].message, "The folder \"Locked\" cannot be read.");
        EXPECT_EQ(seen[1].folder, fFolder);
        EXPECT_EQ(seen[1].rows, rows);
    }
    EXPECT_EQ(ChosenPath(), Path("keep.vxp"));
}

TEST_F(OpenDialogTest, AStartFolderThatCannotBeReadShowsWhyAndUpStillWorks)
{
    MakeFile("here.vxp");
    // The missing folder is named as a child of the test's folder, so Up leads to one that exists
    // and holds here.vxp.
    const NSPlatform::SFileSpec missing{fFolder, "missing"};
    const CDirSpec start(&missing);
    std::string message;
    Names empty, parent;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            // Read directly, not through At: the start folder is tried before the script runs, so
            // the message is already there.
            message = dialog.GetMessageText();
            empty = RowNames(dialog);
            ClickView(dialog, dialog.GetUpButton());
            At([&] { parent = RowNames(dialog); });
            Key(kEscapeUsage);
        });

    EXPECT_FALSE(COpenFileDialog::DoOpenDialogSomeFileTypes(fApp.get(), "", fKinds, &fKind, &fFile,
                                                            &start, nullptr));

    EXPECT_EQ(message, "The folder \"missing\" cannot be read.");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(parent, (Names{"here.vxp"}));
}

TEST_F(OpenDialogTest, NamesWithOddCharactersAreListedAndChosenByteForByte)
{
    // Characters beyond Mac Roman, brackets, quotes and a byte that is not
    // UTF-8 at all.
    const std::string names[] = {"\xC3\x9Cn\xC3\xAF \xE2\x98\x83 [x] 'q'.vxp", "\xFF\xFE.vxp",
                                 "a\"b\\c.vxp"};
    for (const std::string& name : names)
        MakeFile(name);
    // The order of the three names is left open. Each round picks one row, notes the names shown
    // and expects exactly the clicked one back, so three rounds cover the three files.
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        Names listed;
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                listed = RowNames(dialog);
                ClickRow(dialog, row, 2);
            });
        // ASSERT rather than EXPECT, because the lines after it index listed and use fFile.
        ASSERT_TRUE(Open());
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(ChosenPath(), Path(listed[static_cast<std::size_t>(row)]));
        // Finding the file on disk shows that no byte was replaced on the way, not even the 0xFF
        // that UTF-8 does not allow.
        EXPECT_TRUE(fFile->DoesFileExist());
        ASSERT_NE(fKind, nullptr);
    }
}

TEST_F(OpenDialogTest, WithoutApplicationTheDialogCannotRun)
{
    // The windows go before the application. Open then passes a null application, which must be
    // reported as an exception and leave fFile empty.
    CABCWindow::CloseAll();
    fApp.reset();
    EXPECT_THROW(Open(), XBase);
    EXPECT_EQ(fFile, nullptr);
}

} // namespace
} // namespace NSFileDialogsTest
