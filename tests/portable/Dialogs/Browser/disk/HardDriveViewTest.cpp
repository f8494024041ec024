/*
 * Builds real folders and files in a temporary tree, opens the disk page on them, and compares the
 * rows, icons, selection, stored folder and deferred alerts with what is expected. The tree has to
 * exist before the page is made, since the list reads the folder then; a change made later shows
 * only after a rescan or another new listing. Long folders are listed in steps, so a test that
 * needs all rows of one must run the idle passes or finish the scan. The folder shown goes back to
 * the preferences when the page is destroyed, so the storage tests read them only after that.
 */
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "tests/portable/Dialogs/Browser/disk/DiskPageFixture.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/StdStringHelpers.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace NSDiskTest
{
namespace
{

using EKind = CABCIcon::EKind;
// The alert expected when a double-clicked folder can no longer be entered; a rescan of a lost
// folder reports CHardDriveView::kBrowserFolderAlertID instead.
constexpr s32 kGeneralError = 500128006;

class HardDriveViewTest : public DiskPageFixture
{
protected:
    // Folders and files of mixed case, hidden ones and an other file.
    void MakeMixedTree()
    {
        for (const char* folder : {"beta", "Alpha", "gamma", ".git"})
            MakeFolder(fTree, folder);
        // The names tell the two orders apart: bytewise, C.VXP would come before b.vxp, while
        // without case the order is A, b, C.
        for (const char* file : {"b.vxp", "A.vxf", "C.VXP", "notes.txt", ".hidden.vxp"})
            Touch(fTree, file);
    }
};

TEST_F(HardDriveViewTest, FoldersComeFirstThenDocumentsEachInNameOrderWithoutCase)
{
    MakeMixedTree();
    MakePage(fTree.Path());
    EXPECT_EQ(Folder(), fTree.Path());
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Alpha", "beta", "gamma", "A.vxf", "b.vxp", "C.VXP"}));
    EXPECT_EQ(Icons(), (std::vector<EKind>{EKind::kFolder, EKind::kFolder, EKind::kFolder,
                                           EKind::kPerformanceDocument, EKind::kPatchDocument,
                                           EKind::kPatchDocument}));
    // A finished listing selects its first row, here a folder because folders come before
    // documents.
    EXPECT_EQ(Selection(), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
}

TEST_F(HardDriveViewTest, ShowAllFilesListsEveryFileButTheHiddenOnesAndTurnsOffAgain)
{
    MakeMixedTree();
    MakePage(fTree.Path());
    const std::vector<std::string> documents{"Alpha", "beta", "gamma", "A.vxf", "b.vxp", "C.VXP"};
    // Only notes.txt is added, at its place among the files; .git and .hidden.vxp stay out even
    // when all files are shown.
    const std::vector<std::string> all{"Alpha", "beta",  "gamma",    "A.vxf",
                                       "b.vxp", "C.VXP", "notes.txt"};

    List().ShowAll(true);
    EXPECT_EQ(Captions(), all);
    EXPECT_EQ(Icons().back(), EKind::kOtherFile);
    EXPECT_EQ(Selection(), std::vector<std::string>{"Alpha"});
    List().ShowAll(false);
    EXPECT_EQ(Captions(), documents);

    // The footer's check box reaches the list at the next setup pass.
    fPage->GetFooter().GetCheckBox().RequestChange();
    fApp->ForceSetup();
    fApp->ForceSetup();
    EXPECT_TRUE(List().IsShowingAll());
    EXPECT_TRUE(fPage->GetFooter().GetCheckBox().IsChecked());
    EXPECT_EQ(Captions(), all);
}

TEST_F(HardDriveViewTest, DocumentsAreKnownByTypeCodeOrByExtensionForTextFilesOnly)
{
    MakePage(fTree.Path());
    const CRegisteredFileTypes& types = List().GetDocumentTypes();
    // Each code packs four characters, the first in the highest byte: 0x54, 0x45, 0x58, 0x54 spell
    // TEXT.
    constexpr u32 kVXP5 = 0x56585035, kVXF5 = 0x56584635, kTEXT = 0x54455854, kOther = 0x41424344;
    struct SCase
    {
        const char* fWhat;
        u32 fType;
        const char* fName;
        bool fRegistered;
    };
    // A registered type code decides alone, whatever the name. The extension counts only under
    // TEXT, is taken from the last dot and must match in case: Bass.vxp.bak ends in .bak and
    // fails, and so does Bass.VXP.
    const SCase cases[] = {
        {"a patch type, any name", kVXP5, "Bass", true},
        {"a performance type, another extension", kVXF5, "Live.txt", true},
        {"TEXT with the patch extension", kTEXT, "Bass.vxp", true},
        {"TEXT with the performance extension", kTEXT, "Live.vxf", true},
        {"TEXT with the extension in upper case", kTEXT, "Bass.VXP", false},
        {"TEXT without a dot", kTEXT, "vxp", false},
        {"TEXT whose last dot starts another extension", kTEXT, "Bass.vxp.bak", false},
        {"another type with the extension", kOther, "Bass.vxp", false},
        {"no type with the extension", 0, "Bass.vxp", false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(types.IsRegistered(CPortFileType(c.fType), c.fName), c.fRegistered) << c.fWhat;

    // Where the extension table calls ".vxp" text, only the exact extension
    // counts.
    NSPlatform::CFileTypeTable::Clear();
    NSPlatform::CFileTypeTable::Register(".vxp", kTEXT, 0);
    Touch(fTree, "Bass.vxp");
    Touch(fTree, "Loud.VXP");
    // The page listed the folder while it was still empty, so the two new files need a rescan to
    // be seen.
    fPage->Rescan();
    EXPECT_EQ(Captions(), std::vector<std::string>{"Bass.vxp"});
    // Being listed and having a document icon are separate matters: under the TEXT type the file
    // counts as a document by its extension, yet its icon is that of any other file.
    EXPECT_EQ(Icons(), std::vector<EKind>{EKind::kOtherFile});
}

TEST_F(HardDriveViewTest, UpClimbsToTheVolumesAndDoesNothingThere)
{
    fEnvironment.AddVolume("STICK");
    const std::string inner = MakeFolder(fTree, "inner");
    MakePage(inner);
    fPage->GoUp();
    EXPECT_EQ(Folder(), fTree.Path());
    EXPECT_EQ(Captions(), std::vector<std::string>{"inner"});
    EXPECT_EQ(Selection(), std::vector<std::string>{"inner"});
    // The depth of the temporary folder varies between machines, so the climb runs until the
    // volume level. The limit of 64 turns a climb that never arrives into a failure at the
    // assertion below instead of an endless loop.
    for (int i = 0; i < 64 && !List().GetNavigator().IsAtDektopLevel(); ++i)
        fPage->GoUp();
    ASSERT_TRUE(List().GetNavigator().IsAtDektopLevel());
    const std::vector<std::string> volumes{"/", "STICK"};
    EXPECT_EQ(Captions(), volumes);
    EXPECT_EQ(Icons(), (std::vector<EKind>{EKind::kVolume, EKind::kVolume}));
    // With nothing above the volumes, going up must leave both the rows and the selection as they
    // are.
    fPage->GoUp();
    EXPECT_EQ(Captions(), volumes);
    EXPECT_EQ(Selection(), std::vector<std::string>{"/"});
}

TEST_F(HardDriveViewTest, ADoubleClickedFolderIsEntered)
{
    MakeFolder(fTree, "inner/deeper");
    MakePage(fTree.Path());
    ASSERT_EQ(Captions(), std::vector<std::string>{"inner"});
    DoubleClickRow(0);
    EXPECT_EQ(Folder(), fTree.File("inner"));
    EXPECT_EQ(Captions(), std::vector<std::string>{"deeper"});
}

TEST_F(HardDriveViewTest, AFolderGoneSinceItWasListedIsNotEnteredAndSaysSo)
{
    MakeFolder(fTree, "gone");
    Touch(fTree, "kept.vxp");
    MakePage(fTree.Path());
    ASSERT_EQ(Captions(), (std::vector<std::string>{"gone", "kept.vxp"}));
    // Removed behind the page's back, so that row 0 still names a folder that no longer exists.
    std::filesystem::remove(fTree.File("gone"));
    DoubleClickRow(0);
    EXPECT_EQ(Folder(), fTree.Path());
    // A failed entry does not read the folder again: the stale row stays until a rescan, and only
    // the alert tells of the failure.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"gone", "kept.vxp"}));
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), kGeneralError);
}

TEST_F(HardDriveViewTest, TheStartFolderIsTheStoredOneWhenItExistsElseHome)
{
    // This file also serves as the case below where the stored path exists but is no folder.
    Touch(fHome, "home.vxp");
    struct SCase
    {
        const char* fWhat;
        std::string fStored;
        std::string fShown;
    };
    // Only an absolute path to an existing folder is accepted; each of the other texts falls back
    // to the home folder without failing.
    const SCase cases[] = {
        {"an existing folder", fTree.Path(), fTree.Path()},
        {"a missing folder", fTree.File("missing"), fHome.Path()},
        {"a file", fHome.File("home.vxp"), fHome.Path()},
        {"a relative path", "tmp", fHome.Path()},
        {"the empty text", "", fHome.Path()},
    };
    for (const SCase& c : cases)
    {
        MakePage(c.fStored);
        EXPECT_EQ(Folder(), c.fShown) << c.fWhat;
        // The start folder is taken when a page is made, so each case needs a page of its own.
        DestroyPage();
    }
}

TEST_F(HardDriveViewTest, TheFolderShownIsStoredAtDestructionAndTheVolumeLevelAsEmpty)
{
    MakePage(fTree.Path());
    DestroyPage();
    EXPECT_EQ(fPrefs->fData.fBrowserFolder, fTree.Path());

    MakePage("/");
    // One step up from the root reaches the volume level, which has no path and is therefore
    // stored as the empty text; the next page would then start at home.
    fPage->GoUp();
    ASSERT_TRUE(List().GetNavigator().IsAtDektopLevel());
    DestroyPage();
    EXPECT_EQ(fPrefs->fData.fBrowserFolder, "");

    // A path longer than the preferences keep is stored as the empty text.
    std::string relative;
    // The path grows by folders of 60 characters because a file system limits the length of a
    // single name. The loop ends once tree and relative path together exceed the limit, and the
    // separator between them only adds to that.
    while (fTree.Path().size() + relative.size() <= CHardDriveView::kMaxStoredPath)
        relative += std::string(relative.empty() ? "" : "/") + std::string(60, 'x');
    const std::string deep = MakeFolder(fTree, relative);
    MakePage(deep);
    // Shows that the page really opened the long path, so the empty text below comes from its
    // length and not from a fallback to another folder.
    ASSERT_EQ(Folder(), deep);
    DestroyPage();
    EXPECT_EQ(fPrefs->fData.fBrowserFolder, "");
}

// Rescan of a folder that went meanwhile (deleted, or a folder above it
// deleted or renamed away) says the folder is gone and lists the nearest
// folder above it that exists; the arrow is back.
TEST_F(HardDriveViewTest, ARescanOfAFolderThatIsGoneSaysSoAndGoesToTheNearestFolderThatExists)
{
    struct SCase
    {
        const char* fName;
        const char* fTop;     // below the tree: holds outer/gone, listed
        const char* fRemoved; // below fTop
        bool fRenamed;
        const char* fNearest; // below fTop
    };
    // In the second case two/outer/gone is listed and two/outer is removed, so the climb passes
    // the missing outer and stops at two; an empty fNearest stands for that top folder itself.
    const SCase cases[] = {
        {"the folder deleted", "one", "outer/gone", false, "outer"},
        {"a folder above it deleted", "two", "outer", false, ""},
        {"a folder above it renamed away", "three", "outer", true, ""},
    };
    // Each case works below its own top folder, so what one removes or renames cannot change the
    // nearest folder of another.
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        const std::string top = std::string(c.fTop);
        const std::string listed = MakeFolder(fTree, top + "/outer/gone");
        Touch(fTree, top + "/outer/gone/a.vxp");
        MakePage(listed);
        ASSERT_EQ(Folder(), listed);
        const std::string removed = fTree.File(top + "/" + c.fRemoved);
        if (c.fRenamed)
            std::filesystem::rename(removed, removed + "-renamed");
        else
            std::filesystem::remove_all(removed);
        // Clears any alert still pending from making the page, so that the one read below can only
        // come from the rescan.
        NSVostrane::gDeferredAlertID = 0;

        fPage->Rescan();

        const std::string nearest =
            *c.fNearest != 0 ? fTree.File(top + "/" + c.fNearest) : fTree.File(top);
        EXPECT_EQ(Folder(), nearest);
        EXPECT_EQ(NSVostrane::TakeDeferredAlert(), CHardDriveView::kBrowserFolderAlertID);
        // The text must name both folders, the lost one and the one now shown, each in quotes.
        EXPECT_NE(NSVostrane::gDeferredAlertText.find("\"" + listed + "\" no longer exists"),
                  std::string::npos)
            << NSVostrane::gDeferredAlertText;
        EXPECT_NE(NSVostrane::gDeferredAlertText.find("shows \"" + nearest + "\""),
                  std::string::npos)
            << NSVostrane::gDeferredAlertText;
        EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
        DestroyPage();
    }
}

// Links that lead nowhere, into the temporary folder or into the process's
// own descriptor folder, cost only their rows: the documents list, and no
// alert.
TEST_F(HardDriveViewTest, DanglingLinksAmongDocumentsAreNoRowsAndNoAlert)
{
    for (const char* file : {"a.vxp", "M.vxf", "z.vxp", "sub/inner.vxp"})
        Touch(fTree, file);
    std::filesystem::create_symlink(fTree.File("missing.vxp"), fTree.File("b.vxp"));
    std::filesystem::create_directory_symlink(fTree.File("missing"), fTree.File("c"));
    // No descriptor has a negative number, so this target can never exist, whatever the process
    // has open.
    std::filesystem::create_symlink("/proc/self/fd/-1", fTree.File("d.vxp"));
    MakePage(fTree.Path());
    const std::vector<std::string> documents{"sub", "a.vxp", "M.vxf", "z.vxp"};
    EXPECT_EQ(Captions(), documents);
    // Showing all files lifts only the filter on document types; a link without a target stays out
    // in either mode.
    List().ShowAll(true);
    EXPECT_EQ(Captions(), documents);
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), 0);
}

// The listing of the process's own descriptor folder holds, by construction,
// an entry gone before it is examined: the descriptor of that listing,
// closed once the folder is read. It costs its row alone: the entries after
// it (descriptors the test holds on documents, numbered to sort after it)
// list, and no alert comes.
TEST_F(HardDriveViewTest, AnEntryGoneBeforeItIsExaminedCostsItsRowAloneAndNoAlert)
{
    Touch(fTree, "held.vxp");
    // Held open for the whole test, so that the descriptor folder has an entry leading to an
    // existing document.
    const int opened = ::open(fTree.File("held.vxp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    // The assertions below leave the function at once when they fail, so closing is tied to the
    // scope rather than to the last line.
    const NSVostrane::CScopeExit closeOpened([opened] { ::close(opened); });
    std::filesystem::create_directory_symlink("/proc/self/fd", fTree.File("descriptors"));

    // The number a listing's descriptor takes: the lowest free one. The
    // descriptors held sort after it: its digits, then one more.
    const int listing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(listing, 0);
    ::close(listing);
    // Asks for the lowest free number from ten times the listing's upwards. If the listing takes
    // 7, this gives 70 or a little more, and "70" sorts after "7" but before "8".
    const int after = ::fcntl(opened, F_DUPFD_CLOEXEC, listing * 10);
    ASSERT_GE(after, listing * 10);
    const NSVostrane::CScopeExit closeAfter([after] { ::close(after); });
    // Past that range the number would no longer begin with the listing's digits: for 7, the
    // numbers 70 to 79 qualify and 80 does not.
    ASSERT_LT(after, listing * 10 + 10) << "no free number sorts right after the listing's";

    MakePage(fTree.File("descriptors"));
    // The start folder is taken with its links resolved.
    ASSERT_EQ(Folder(), std::filesystem::canonical(fTree.File("descriptors")).string());
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), 0) << "the first scan";

    // What the folder holds now that this listing's own descriptor is closed
    // again, folders first as the list orders them; digits only, so the
    // order without case is the bytewise one.
    std::vector<NSPlatform::SFolderEntry> listed;
    ASSERT_EQ(NSPlatform::CFileSystem::ListFolder("/proc/self/fd", listed),
              NSPlatform::EFileResult::kOk);
    std::vector<std::string> expected;
    std::vector<std::string> files;
    for (const NSPlatform::SFolderEntry& entry : listed)
    {
        NSPlatform::SFileStat stat;
        // This listing contained its own descriptor too, closed by now, so the entry fails here
        // and drops out just as it should in the list under test.
        if (NSPlatform::CFileSystem::Stat("/proc/self/fd/" + entry.fName, stat) ==
            NSPlatform::EFileResult::kOk)
            (stat.fIsFolder ? expected : files).push_back(entry.fName);
    }
    expected.insert(expected.end(), files.begin(), files.end());
    // These two checks make sure the situation is the intended one: the listing's number is gone
    // again, while the held descriptor that sorts after it is still there.
    ASSERT_EQ(std::count(expected.begin(), expected.end(), std::to_string(listing)), 0);
    ASSERT_EQ(std::count(expected.begin(), expected.end(), std::to_string(after)), 1);

    // Names made of digits have no document extension, so the descriptors on files become rows
    // only when all files are shown.
    List().ShowAll(true);
    // The process may hold more descriptors than the first page has rows, so the scan is completed
    // before the rows are compared.
    List().FinishScan();
    EXPECT_EQ(Captions(), expected);
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), 0) << "the second scan";
}

TEST_F(HardDriveViewTest, RescanReadsTheFolderAgainAndSelectsTheFirstRow)
{
    Touch(fTree, "m.vxp");
    MakePage(fTree.Path());
    Touch(fTree, "a.vxp");
    MakeFolder(fTree, "z");
    fPage->Rescan();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"z", "a.vxp", "m.vxp"}));
    // The selection does not stay with m.vxp, the only row before: z is a folder, so it comes
    // first and is selected.
    EXPECT_EQ(Selection(), std::vector<std::string>{"z"});
}

TEST_F(HardDriveViewTest, ABigFolderShowsItsFirstRowsAtOnceAndTheRestInIdlePasses)
{
    // With the one folder there are 21 rows more than the first page and one step hold, so the
    // second idle pass has to finish the list.
    constexpr std::size_t kDocuments =
        CHardDriveView::kFirstPageRows + CHardDriveView::kRowsPerStep + 20;
    std::vector<std::string> expected{"folder"};
    MakeFolder(fTree, "folder");
    for (std::size_t i = 0; i < kDocuments; ++i)
    {
        // Bytewise order differs from the list's: upper case every third.
        std::string name = std::to_string(1000 + i).substr(1) + (i % 3 ? "a" : "B") + ".vxp";
        // For i = 0 the name is 000B.vxp, for i = 1 it is 001a.vxp.
        Touch(fTree, name);
        expected.push_back(name);
    }
    // The sort starts after the first element, because the folder stays ahead of the documents
    // whatever its name.
    std::stable_sort(expected.begin() + 1, expected.end(),
                     [](const std::string& a, const std::string& b)
                     { return NSVostrane::StringCompareIgnoreCase(a, b) < 0; });
    // The start folder must be in the preferences before the page is made. Nothing finishes the
    // scan here, so the state after the first page can be checked.
    fPrefs->fData.fBrowserFolder = fTree.Path();
    fPage = std::make_unique<CScrollHardDriveView>(fBackdrop.get());
    const CLocalRect r(0, 0, kWidth, kHeight);
    fPage->Position(&r);

    CHardDriveView& list = List();
    EXPECT_EQ(list.GetNumberOfItems(), CHardDriveView::kFirstPageRows);
    EXPECT_TRUE(list.IsScanning());
    EXPECT_EQ(Selection(), std::vector<std::string>{"folder"});
    list.Idle();
    EXPECT_EQ(list.GetNumberOfItems(),
              CHardDriveView::kFirstPageRows + CHardDriveView::kRowsPerStep);
    // The height counts only the rows listed so far and so grows with each step.
    EXPECT_EQ(list.GetListHeight(),
              static_cast<s32>(list.GetNumberOfItems()) * CListView::kRowHeight);
    list.Idle();
    EXPECT_FALSE(list.IsScanning());
    EXPECT_EQ(Captions(), expected);
    // Each row lies in its place.
    const CLocalRect first = list.GetItem(0)->GetView()->GetRect();
    const CLocalRect last = list.GetItem(expected.size() - 1)->GetView()->GetRect();
    // With n rows the last one lies n - 1 row heights below the first, also across the borders
    // between steps.
    EXPECT_EQ(last.fTop - first.fTop,
              static_cast<int>(expected.size() - 1) * CListView::kRowHeight);

    // A rescan in the middle starts over.
    fPage->Rescan();
    EXPECT_EQ(list.GetNumberOfItems(), CHardDriveView::kFirstPageRows);
    // Runs the remaining steps at once, with the same result as the idle passes above.
    list.FinishScan();
    EXPECT_EQ(Captions(), expected);
}

} // namespace
} // namespace NSDiskTest
