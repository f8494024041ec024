// The folder chooser, answered by scripted clicks and keys.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/filedialogs/CDirSelectDialog.h"
#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/FolderChooserDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"

namespace NSFileDialogsTest
{
namespace
{

using Names = std::vector<std::string>;

// Runs the choosers without a start folder, so each test first makes the scratch folder the last
// one shown.
class FolderChooserTest : public FileDialogsFixture
{
protected:
    // The chooser starts where the dialogs were last: a first dialog shows
    // the scratch folder.
    void StartInScratchFolder()
    {
        // Cancelling is enough: the folder shown is remembered even though no file was chosen.
        WhenShown([&](CFileDialogWindow&) { Key(kEscapeUsage); });
        const std::unique_ptr<CDirSpec> start = Folder();
        std::unique_ptr<CFileSpec> file;
        std::unique_ptr<CFileType> kind;
        CUserFileTypeList kinds;
        kinds.AddFileType(&kPatchKind);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_FALSE(COpenFileDialog::DoOpenDialogSomeFileTypes(fApp.get(), "", kinds, &kind, &file,
                                                                start.get(), nullptr));
    }

    std::unique_ptr<CDirSpec> fChosen;
};

TEST_F(FolderChooserTest, ChoosesTheSelectedFolderOrElseTheOneShown)
{
    MakeFolder("Banks");
    MakeFolder("Other");
    MakeFile("file.vxp");
    // Folders are listed before files, which makes Banks row 0, Other row 1 and the file row 2.
    const struct
    {
        const char* name;
        int row; // -1: none selected
        std::string expected;
    } cases[] = {
        {"the selected folder", 1, Path("Other")},
        {"none selected", -1, fFolder},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Done anew for each case, so that no case depends on where the chooser before it ended.
        StartInScratchFolder();
        Names listed;
        // Starts as true, so that only a script that ran and looked at the entry can make it
        // false.
        bool fileSelectable = true;
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                listed = RowNames(dialog);
                // The last entry is the file, as the folders come before it.
                fileSelectable = dialog.GetListView()->GetEntries().back().fSelectable;
                // A click on the file selects nothing.
                ClickRow(dialog, 2);
                // With row -1 the click on the file is the only one, so confirming must yield the
                // folder shown and not the file.
                if (c.row >= 0)
                    ClickRow(dialog, c.row);
                ClickView(dialog, dialog.GetConfirmButton());
            });
        // The null start makes the chooser open at the remembered scratch folder.
        ASSERT_TRUE(DoFolderChooserDialog(fApp.get(), "Choose a folder", &fChosen, nullptr));
        ASSERT_NE(fChosen, nullptr);
        EXPECT_EQ(fChosen->GetPath(), c.expected);
        // Files are shown, grey, and cannot be chosen.
        EXPECT_EQ(listed, (Names{"Banks", "Other", "file.vxp"}));
        EXPECT_FALSE(fileSelectable);
    }
}

TEST_F(FolderChooserTest, ADoubleClickOpensAFolderAndCancelLeavesNothing)
{
    MakeFolder("Banks");
    MakeFolder("Banks/Old");
    StartInScratchFolder();
    Names inside;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            // A double-click on row 0 goes into Banks and does not choose it, so the dialog stays
            // open for the check and the Escape.
            ClickRow(dialog, 0, 2);
            At([&] { inside = RowNames(dialog); });
            Key(kEscapeUsage);
        });
    // Filled beforehand to show that a cancelled chooser resets the result, rather than leaving an
    // old folder in place.
    fChosen = std::make_unique<CDirSpec>(*Folder());

    EXPECT_FALSE(CDirSelectDialog::DoOpen(fApp.get(), "Choose", &fChosen, nullptr));

    EXPECT_EQ(fChosen, nullptr);
    // Only the content of Banks is listed, which proves that the double-click changed the folder
    // shown.
    EXPECT_EQ(inside, (Names{"Old"}));
}

TEST_F(FolderChooserTest, DirSelectDialogChoosesLikeTheFolderChooser)
{
    MakeFolder("Banks");
    StartInScratchFolder();
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            ClickRow(dialog, 0);
            // Return confirms the selected folder itself; unlike the double-click above, it does
            // not open it.
            Key(kReturnUsage);
        });

    // A bare null would not say which kind of owner is meant; the cast picks the overload that
    // takes a window.
    ASSERT_TRUE(
        CDirSelectDialog::DoOpen(static_cast<CABCWindow*>(nullptr), "Choose", &fChosen, nullptr));

    ASSERT_NE(fChosen, nullptr);
    EXPECT_EQ(fChosen->GetPath(), Path("Banks"));
}

} // namespace
} // namespace NSFileDialogsTest
