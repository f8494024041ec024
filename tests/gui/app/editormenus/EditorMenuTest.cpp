// The application's menus: which items the preparation enables and checks,
// the recent files it lists, and what the document commands do, through
// scripted file dialogs, with their failures told as the design says.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "gui/app/CEditorApp.h"
#include "gui/app/EditorMenuCommands.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CFileSizeLimit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace NSEditorMenuTest
{
namespace
{


// Drives the editor's menus through the fixture: a test puts patches, performances or documents in
// place, prepares the menus or runs a command by its number, and then reads back the items, the
// recent names, the files on disk and the alerts. Enabled states and check marks are worked out
// during preparation, so a test prepares again after changing something and before it looks at an
// item. The patch manager, the preferences, the window list and the deferred alert number are
// process-wide, which is why several loops clear them between rounds.
class EditorMenuTest : public EditorMenuFixture
{
protected:
    // Reads the names by index, so the result keeps the order of the preferences, with the newest
    // at 0. The two null arguments are outputs the tests have no use for.
    static std::vector<std::string> RecentFiles()
    {
        std::vector<std::string> names;
        for (NSVostrane::u16 i = 0; i < CPrefManager::gPrefManager->GetNumberOfRecentFiles(); ++i)
            names.push_back(CPrefManager::gPrefManager->GetRecentFileName(i, nullptr, nullptr));
        return names;
    }
    static CPatchManager& Patches() { return *CPatchManager::gManager; }
    // A patch with its window open, as the patch model opens it once the
    // patch window is part of the program: the top patch then.
    static CPatch* InFront(CPatch* patch)
    {
        patch->OpenPatchView(nullptr);
        return patch;
    }
    // Opens the windows of slots 0 to 3 in that order, so slot 3 is opened last. The performance
    // must already hold a patch in each of the four slots, as the pointers are used unchecked.
    static CPerformance* InFront(CPerformance* performance)
    {
        for (unsigned char slot = 0; slot < 4; ++slot)
            InFront(performance->GetPatch(CPatch::TSlot(slot)));
        return performance;
    }
};

struct SItemCase
{
    TMenuCommandID fCommand;
    bool fEnabled;
};

// The state is read through a function because Enabled belongs to the fixture and this helper
// stands outside it. A mismatch does not stop the loop: one run reports every wrong item of the
// table by its command number.
void ExpectItems(std::function<bool(TMenuCommandID)> const& enabled,
                 std::vector<SItemCase> const& cases)
{
    for (SItemCase const& c : cases)
        EXPECT_EQ(enabled(c.fCommand), c.fEnabled) << "item " << c.fCommand;
}

// The table fixes both sides, what is on and what is off with no patch at all, so an item that
// changes sides by accident shows up here.
TEST_F(EditorMenuTest, WithoutInstrumentOrWindowOnlyLocalDocumentsAndTheProgramsOwnItemsAreOn)
{
    Prepare();

    std::vector<SItemCase> cases = {{100, true},
                                    {112, true},
                                    {101, true},
                                    {115, true},
                                    {500, true},
                                    {910, true},
                                    {904, true},
                                    {906, true},
                                    {1000, true},
                                    {1001, true},
                                    {1002, true},
                                    {1003, true},
                                    {1004, true},
                                    {1005, true},
                                    {1006, true},
                                    {1090, true},
                                    {1091, true},
                                    // Slots, documents, recent files, performance and synth items.
                                    {110, false},
                                    {107, false},
                                    {113, false},
                                    {105, false},
                                    {103, false},
                                    {104, false},
                                    {106, false},
                                    {108, false},
                                    {109, false},
                                    {111, false},
                                    {350, false},
                                    {360, false},
                                    {400, false},
                                    {402, false},
                                    {403, false},
                                    {406, false},
                                    {407, false}};
    // Twelve slot commands in three groups of four: 121 to 124, 125 to 128 and 129 to 132. Without
    // a performance none of them has a slot to act on.
    for (TMenuCommandID slot = 121; slot <= 132; ++slot)
        cases.push_back({slot, false});
    ExpectItems([this](TMenuCommandID c) { return Enabled(c); }, cases);
    EXPECT_TRUE(Checked(1004));
    // Without a preferences file only the virtual keyboard opens at start.
    EXPECT_TRUE(Checked(1001));
    // These items are enabled in the table above, yet carry no check mark: being available and
    // being open are separate states.
    for (TMenuCommandID floater : {1000, 1002, 1003, 1005, 1006, 1090, 1091})
        EXPECT_FALSE(Checked(floater)) << floater;
}

TEST_F(EditorMenuTest, APerformancePatchInFrontEnablesTheSlotMenusAPlainPatchDoesNot)
{
    struct SCase
    {
        const char* fName;
        std::function<void()> fMake;
        bool fSlotItems;
    };
    // Each case holds a function rather than a ready document, so the document is made in its own
    // round, after the previous round's patches and performances have been deleted.
    const SCase cases[] = {
        {"a local patch", [] { InFront(CPatchManager::gManager->CreateEmptyLocalPatch()); }, false},
        {"a local performance", [] { InFront(CPerformanceManager::CreateLocalPerformance()); },
         true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        c.fMake();
        // The expectations below describe a patch in front. Without one they would fail for a
        // reason that has nothing to do with the menus, so the round stops here.
        ASSERT_NE(Patches().GetTopPatch(), nullptr);

        Prepare();

        // From each group of four slot commands only the first and last are tried, such as 125 and
        // 128, which is enough to catch a range that is off by one at either end.
        for (TMenuCommandID command : {110, 107, 113, 121, 124, 125, 128, 129, 132})
            EXPECT_EQ(Enabled(command), c.fSlotItems) << command;
        EXPECT_EQ(Enabled(350), c.fSlotItems);
        // Connecting needs a focused instrument slot.
        EXPECT_FALSE(Enabled(360));
        for (TMenuCommandID command : {105, 103, 104, 106, 108, 109})
            EXPECT_TRUE(Enabled(command)) << command;
        // Prepared through the patch window in front, as the menu bar does,
        // the menus let it be closed.
        EXPECT_FALSE(Enabled(102));
        // Clears what the first preparation left behind, so that 102 can only be enabled by the
        // window's own SetupMenus call that follows.
        Bar().ResetAllMenuItems();
        NSVostrane::CABCWindow::GetNonFloatingSelected()->SetupMenus(&Bar());
        EXPECT_TRUE(Enabled(102));

        // The next round must not find this round's window or patch in front, or it would be
        // testing the wrong document.
        NSVostrane::CABCWindow::CloseAll();
        Patches().DeleteAll();
        CPerformanceManager::DeleteAll();
    }
}

// One document more than the menu keeps is loaded, so the test shows both the order and the
// dropping of the oldest.
TEST_F(EditorMenuTest, SixDocumentsOpenedLeaveTheFiveNewestFirstInTheRecentMenu)
{
    std::vector<std::string> paths;
    for (int n = 1; n <= 6; ++n)
        paths.push_back(WriteDocument("Song " + std::to_string(n) + ".vxp"));
    for (std::string const& path : paths)
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
        CPatchFilePort().LoadComplete(NSVostrane::CFileSpec(&spec));
    }

    Prepare();

    EXPECT_TRUE(Enabled(111));
    const auto items = RecentItems();
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        // The list runs against the order of opening: item 0 is paths[5], "Song 6.vxp", and item 4
        // is paths[1], "Song 2.vxp". "Song 1.vxp" has dropped out.
        EXPECT_EQ(items[i].first, NSEditorMenuCommands::ShortenRecentFileName(paths[5 - i]));
        // The commands follow the position in the list, not the document: the five items take 116
        // to 120.
        EXPECT_EQ(items[i].second, 116 + i);
        EXPECT_TRUE(Enabled(116 + static_cast<TMenuCommandID>(i)));
    }
}

TEST_F(EditorMenuTest, LongRecentNamesAreShownIn64Characters)
{
    const std::string folder = "/home/musician/";
    // The folder has 15 characters and the extension 4, so 46 times 'x' bring the name to 65, one
    // more than is shown whole.
    const std::string sixtyFive = folder + std::string(65 - folder.size() - 4, 'x') + ".vxp";
    const std::string head = "/home/";
    ASSERT_EQ(sixtyFive.size(), 65u);
    const std::string noSeparator = "/ab" + std::string(70, 'y');
    // The second '/' is at position 65: "/abcd" takes 0 to 4 and the 60 'z' take 5 to 64.
    const std::string lateSeparator = "/abcd" + std::string(60, 'z') + "/" + std::string(10, 'w');
    struct SCase
    {
        std::string fName;
        std::string fShown;
    };
    // Every shortened result is exactly 64 long. With the head "/home/" that is 6 + 3 + 55, so the
    // 65-character name continues from position 10; without a head it is 3 + 61, so the last 61
    // characters stay.
    const SCase cases[] = {
        {std::string(64, 'a'), std::string(64, 'a')},
        // The head to the first '/' from position 4, "...", the name's end.
        {sixtyFive, head + "..." + sixtyFive.substr(65 - (64 - head.size() - 3))},
        // No '/' from position 4 on: no head.
        {noSeparator, "..." + noSeparator.substr(noSeparator.size() - 61)},
        // The first '/' from position 4 lies beyond position 60: no head.
        {lateSeparator, "..." + lateSeparator.substr(lateSeparator.size() - 61)},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // The names pile up from case to case, but the newest goes to the front, so the first item
        // is the one just added.
        CPrefManager::gPrefManager->AddRecentFileName(c.fName, 0, 0);

        Prepare();

        const auto items = RecentItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front().first, c.fShown);
        EXPECT_EQ(items.front().first.size(), std::min<std::size_t>(c.fName.size(), 64));
    }
}

TEST_F(EditorMenuTest, TheToolbarSizeItemTogglesItsFlagAndCheckMark)
{
    // The sequence expected at the end, off and then on, holds only if the toolbar starts out
    // extended.
    ASSERT_TRUE(CEditorApp::IsToolbarExtended());
    std::vector<bool> checked;
    for (int i = 0; i < 2; ++i)
    {
        // The command flips the flag, while the check mark follows only with the next preparation,
        // so both steps are needed before the two are compared.
        Command(1004);
        Prepare();
        checked.push_back(Checked(1004));
        EXPECT_EQ(CEditorApp::IsToolbarExtended(), checked.back());
    }
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
}

// An emptied name must not give an empty menu item: a document falls back to its file name and a
// new patch to "New patch".
TEST_F(EditorMenuTest, TheWindowMenuListsEveryPatchWindowWhateverItsName)
{
    struct SRow
    {
        const char* fCase;
        // A document to open, or none for a new patch.
        const char* fDocument;
        // The patch's name as the user leaves it.
        const char* fName;
        const char* fListed;
    };
    const SRow rows[] = {
        {"a named new patch", nullptr, "Lead", "Lead"},
        {"a named document", "Pad.vxp", "Strings", "Strings"},
        {"a document whose name was emptied", "Bass.vxp", "", "Bass.vxp"},
        {"a new patch whose name was emptied", nullptr, "", "New patch"},
    };
    for (SRow const& row : rows)
    {
        SCOPED_TRACE(row.fCase);
        if (row.fDocument != nullptr)
        {
            const NSPlatform::SFileSpec spec =
                NSPlatform::FileSpecFromPath(WriteDocument(row.fDocument));
            CPatchFilePort().LoadComplete(NSVostrane::CFileSpec(&spec));
        }
        else
            Command(100);
        CPatch* patch = Patches().GetTopPatch();
        ASSERT_NE(patch, nullptr);
        patch->SetFlashName(row.fName);
        // The set-up pass that shows the name in the title.
        fEditor->ForceSetup();
        IdlePass();
        Prepare();

        // The window's item: the window list's command for its place there.
        NSVostrane::u16 place = NSVostrane::CABCWindow::CountWindows();
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (NSVostrane::CABCWindow::GetEnumWindow(i) ==
                static_cast<NSVostrane::CABCWindow*>(patch->GetPatchView()))
                place = i;
        // The place was preset to the number of windows, which is no valid index, so a value still
        // equal to it means the search did not find the patch's window.
        ASSERT_LT(place, NSVostrane::CABCWindow::CountWindows());
        CMenu* menu = nullptr;
        NSVostrane::u16 index = 0;
        // The lookup fills in the menu and the index within it. The test stops if it fails, since
        // the menu pointer would still be null when the item is read.
        ASSERT_TRUE(Bar().CommandIDToMenu(CMenu::kWindowListCommandID + place, &menu, &index))
            << "the window is not listed";
        CMenuItemInfo info;
        menu->GetItemInfo(index, &info);
        EXPECT_STREQ(info.fName, row.fListed);
        EXPECT_FALSE(info.fDisabledFlag);
        // The title itself stays as the patch gives it.
        char title[256];
        patch->GetPatchView()->GetTitle(title);
        EXPECT_EQ(std::string(title), patch->GetWindowName());
        // Leaves no patch behind, so that the top patch of the next round is the one that round
        // opens or creates.
        Patches().DeleteAll();
    }
}

TEST_F(EditorMenuTest, NewPatchAndNewPerformanceWithoutInstrumentAreLocal)
{
    Command(112);
    // A performance of four slot patches, on no synth.
    EXPECT_EQ(Patches().GetNumberOfPatches(), 4);
    EXPECT_EQ(Patches().GetConnectedPatch(CPatchManager::TPort(0), CPatch::TSlot(0)), nullptr);
    // Clears the four slot patches, so the count of 1 further down can only come from the plain
    // new patch.
    CPerformanceManager::DeleteAll();
    Patches().DeleteAll();

    Command(100);
    EXPECT_EQ(Patches().GetNumberOfPatches(), 1);
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(EditorMenuTest, OpenChoosesADocumentInTheDialogAndKeepsItsNonAsciiName)
{
    // The file name is given in UTF-8, where "ä" is the two bytes C3 A4. The recent files must
    // return the same bytes, not a converted form.
    const std::string path = WriteDocument("B\xC3\xA4sse.vxp");
    ChooseInOpenDialogs("B\xC3\xA4sse.vxp");

    Command(101);

    EXPECT_EQ(fDialogsShown, 1);
    EXPECT_EQ(Patches().GetNumberOfPatches(), 1);
    // The recent files keep the path as the file system gives it.
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{path}));
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(EditorMenuTest, SaveAsWritesTheTopPatchUnderTheNameTypedInTheDialog)
{
    CPatch* patch = InFront(Patches().CreateEmptyLocalPatch());
    NameInSaveDialogs("Dr\xC3\xB6m Loop.vxp");

    Command(104);

    EXPECT_EQ(fDialogsShown, 1);
    // The proposal is the patch's name with the document extension once.
    ASSERT_EQ(fProposedNames.size(), 1u);
    // Finding the first ".vxp" at size - 4 proves two things at once: the name ends with the
    // extension, and the extension does not occur earlier, as it would in "Lead.vxp.vxp".
    EXPECT_EQ(fProposedNames.front().find(".vxp"), fProposedNames.front().size() - 4);
    EXPECT_TRUE(std::filesystem::is_regular_file(fDocuments.File("Dr\xC3\xB6m Loop.vxp")));
    // The file on disk has "ö" as the UTF-8 bytes C3 B6, while the patch's file specification
    // gives the name in Mac Roman, where it is the single byte 9A.
    EXPECT_EQ(patch->GetNameFromDefaultFileSpec(), "Dr\x9Am Loop.vxp");
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(EditorMenuTest, OpenIntoASlotMakesThatSlotsPatchOfTheTopPerformance)
{
    const std::string path = WriteDocument("Lead.vxp");
    CPerformance* performance = InFront(CPerformanceManager::CreateLocalPerformance());
    // Kept for comparison: the slot must end up with another patch object, not the old one with
    // new contents.
    CPatch* before = performance->GetPatch(CPatch::TSlot(1));
    ChooseInOpenDialogs("Lead.vxp");

    Command(126); // slot B

    EXPECT_EQ(fDialogsShown, 1);
    CPatch* slotB = performance->GetPatch(CPatch::TSlot(1));
    ASSERT_NE(slotB, nullptr);
    EXPECT_NE(slotB, before);
    EXPECT_EQ(slotB->GetNameFromDefaultFileSpec(), "Lead.vxp");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{path}));
}

TEST_F(EditorMenuTest, ARecentItemOpensItsDocument)
{
    const std::string path = WriteDocument("K\xC3\xB6rper.vxp");
    CPrefManager::gPrefManager->AddRecentFileName(path, 0, 0);
    Prepare();
    ASSERT_EQ(RecentItems().size(), 1u);

    Command(116);

    EXPECT_EQ(Patches().GetNumberOfPatches(), 1);
    // Opening a document that is already listed leaves a single entry, so the list does not gather
    // duplicates.
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{path}));
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(EditorMenuTest, ASavedDefaultPatchOpensAndAMissingOneDoesNothing)
{
    InFront(Patches().CreateEmptyLocalPatch());
    ASSERT_EQ(Patches().GetNumberOfPatches(), 1);

    // Nothing has been saved as default patch 1 yet. The call must leave the count at 1 and raise
    // neither an alert nor a deferred one.
    fEditor->HandleDefaultPatchOpen(1);

    EXPECT_EQ(Patches().GetNumberOfPatches(), 1);
    EXPECT_TRUE(fAnswerer->Shown().empty());
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);

    Command(108); // save as default patch 1
    // The number of the default patch is part of the file name: patch 1 is kept as "InitPatch1" in
    // the preferences folder, where the second call finds it.
    const std::unique_ptr<NSVostrane::CFileSpec> saved =
        NSVostrane::CDirSpec::NewFromPreferenceFolder("InitPatch1");
    ASSERT_TRUE(saved->DoesFileExist());

    fEditor->HandleDefaultPatchOpen(1);

    // The default patch opens beside the one already there and does not replace it.
    EXPECT_EQ(Patches().GetNumberOfPatches(), 2);
    EXPECT_TRUE(fAnswerer->Shown().empty());
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
}

// Two ways of telling are covered: an alert shown at once, whose text is searched for the given
// parts, and an alert number left in gDeferredAlertID. A case expects one and rules out the other.
TEST_F(EditorMenuTest, FailuresAreToldAsTheirKindAsks)
{
    struct SCase
    {
        const char* fName;
        std::function<void()> fRun;
        // Texts of the alert shown (empty: none), and the deferred alert.
        std::vector<std::string> fAlertParts;
        NSVostrane::s32 fDeferred;
    };
    const SCase cases[] = {
        {"a document that is no patch, from the recent files",
         [this]
         {
             CTempFolder::Write(fDocuments.File("Broken.vxp"), "no patch in here\n");
             CPrefManager::gPrefManager->AddRecentFileName(fDocuments.File("Broken.vxp"), 0, 0);
             Command(116);
         },
         {"could not be loaded", "File format is not supported!"},
         0},
        {"a save as that cannot write the document",
         [this]
         {
             InFront(Patches().CreateEmptyLocalPatch());
             NameInSaveDialogs("Full.vxp");
             // Declared before the command and in scope until the function ends, so the limit
             // exists throughout the save.
             const CFileSizeLimit limit(100);
             Command(104);
         },
         {"File Save Error"},
         0},
        {"the help page without a program to show it",
         [this]
         {
             // With PATH pointing at the documents folder, a lookup by name finds no program to
             // show the page.
             const NSTestSupport::CScopedEnv noPrograms("PATH", fDocuments.Path());
             Command(904);
         },
         {"help page could not be opened"},
         0},
        {"the web page without a program to show it",
         [this]
         {
             const NSTestSupport::CScopedEnv noPrograms("PATH", fDocuments.Path());
             Command(906);
         },
         {"Error opening webpage."},
         0},
        {"a new patch while the patch manager is gone",
         [this]
         {
             // The pointer is put back before the function returns, because the clean-up at the
             // end of the round goes through the same manager.
             CPatchManager* manager = CPatchManager::gManager;
             CPatchManager::gManager = nullptr;
             Command(100);
             CPatchManager::gManager = manager;
         },
         {},
         500128006},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Both records outlast a round, so they are emptied first; otherwise an alert of the
        // previous case would be counted again here.
        fAlertTexts.clear();
        NSVostrane::gDeferredAlertID = 0;

        c.fRun();

        if (c.fAlertParts.empty())
            EXPECT_TRUE(fAlertTexts.empty());
        else
        {
            ASSERT_EQ(fAlertTexts.size(), 1u);
            // Searching backwards from position 0 can only match at the very start, so 0 means
            // that the alert text begins with "[STOP]".
            EXPECT_EQ(fAnswerer->Shown().back().rfind("[STOP]", 0), 0u);
            for (std::string const& part : c.fAlertParts)
                EXPECT_NE(fAlertTexts.front().find(part), std::string::npos) << fAlertTexts.front();
        }
        EXPECT_EQ(NSVostrane::gDeferredAlertID, c.fDeferred);
        NSVostrane::CABCWindow::CloseAll();
        Patches().DeleteAll();
    }
    // A save that failed must not leave a partly written document under the chosen name.
    EXPECT_FALSE(std::filesystem::exists(fDocuments.File("Full.vxp")));
}

} // namespace
} // namespace NSEditorMenuTest
