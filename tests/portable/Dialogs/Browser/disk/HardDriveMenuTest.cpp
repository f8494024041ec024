/*
 * Exercises the context menu of the disk list with a simulated instrument: what the menus hold,
 * where a choice sends a document and what is refused. The fixture fills a folder with a patch, a
 * performance and a broken document and lists it. ChooseFromMenu goes the whole way from the
 * context click to the idle pass that serves the menu, while ServeChoice hands over a choice
 * directly as a value and an index. A store runs on over later idle passes until the menu state is
 * kIdle again. Tests that need a synth call Connect first.
 */
#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/menus/CContextMenu.h"
#include "portable/Dialogs/Browser/CHDViewItem.h"
#include "portable/Dialogs/Browser/CHardDriveView.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/CPrefManager.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "tests/portable/Dialogs/Browser/disk/DiskTree.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/CPipeRelease.h"
#include "tests/support/PopUpMenuPath.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include <string>
#include <vector>

namespace NSDiskTest
{
namespace
{

using namespace NSVostrane;

constexpr EFlashFileType kPatch = EFlashFileType::kPatch;
// What a slot or Load item carries: the port number plus one, which keeps 0 free for items that
// name no port. The store items carry the port number itself, with the bank above it.
constexpr u32 kPortValue = CSimSynthRig::kPort.fValue + 1;

// An item as a line: its name, " >" when it opens a submenu, " (off)" when
// disabled; "-" for a divider.
std::vector<std::string> Lines(const CMenu& menu)
{
    std::vector<std::string> lines;
    for (u16 i = 0; i < menu.CountItems(); ++i)
    {
        CMenuItemInfo info;
        menu.GetItemInfo(i, &info);
        if (info.fItemType == CMenuItemInfo::kTypeDivider)
        {
            // A divider is done here, so that neither its name nor its flags get into the line.
            lines.push_back("-");
            continue;
        }
        std::string line = info.fName;
        if (info.fItemType == CMenuItemInfo::kTypeSubMenu)
            line += " >";
        if (info.fDisabledFlag)
            line += " (off)";
        lines.push_back(line);
    }
    return lines;
}
// One value for every item, dividers and submenus included, so that an index into the result is
// also the item's place in the menu.
std::vector<u32> UserValues(const CMenu& menu)
{
    std::vector<u32> values;
    for (u16 i = 0; i < menu.CountItems(); ++i)
    {
        CMenuItemInfo info;
        menu.GetItemInfo(i, &info);
        values.push_back(info.fUserData);
    }
    return values;
}

class CMenuWindow : public CDocumentWindow
{
public:
    CMenuWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Disk") {}
};

class HardDriveMenuTest : public NSSynthEndToEnd::SynthEndToEndFixture
{
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 200;

    void SetUp() override
    {
        SynthEndToEndFixture::SetUp();
        // Registers the document types, which have to be in place before the list reads the
        // folder.
        fEnvironment = std::make_unique<CDiskEnvironment>();
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        // Set before the list is constructed, as the list starts in this folder.
        fPrefs->fData.fBrowserFolder = fFolder.Path();
        NSSimDocuments::WritePatchDocument(File("Strings.vxp"), 5, 9);
        CPerformanceFileCurrent performance;
        CPatchFilePort().SaveFromEditor(File("Live.vxf"), performance);
        // The extension is that of a patch document but the content is not: the list shows the
        // row, and only reading the file tells the difference.
        CTempFolder::Write(fFolder.File("Broken.vxp"), "not a document");
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CMenuWindow>(), 100, 100, kWidth,
                                                kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        fList = std::make_unique<CHardDriveView>(fBackdrop.get());
        const CLocalRect r(0, 0, kWidth, kHeight);
        fList->Position(&r);
        fList->PositionItems();
    }

    void TearDown() override
    {
        // The list goes before the backdrop it was built on and before the preferences, and the
        // global is cleared before its object is destroyed.
        fList.reset();
        fBackdrop.reset();
        CPrefManager::gPrefManager = nullptr;
        fPrefs.reset();
        fEnvironment.reset();
        SynthEndToEndFixture::TearDown();
    }

    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < fList->GetNumberOfItems(); ++i)
            captions.push_back(fList->GetItem(i)->GetCaption());
        return captions;
    }

    // Finds the first row with this caption. A missing one is reported as a failure without ending
    // the test, and row 0 stands in for it, so the list must not be empty.
    const CHDViewItem& Row(const std::string& caption) const
    {
        for (std::size_t i = 0; i < fList->GetNumberOfItems(); ++i)
            if (fList->GetItem(i)->GetCaption() == caption)
                return static_cast<const CHDViewItem&>(*fList->GetItem(i));
        ADD_FAILURE() << "no row " << caption;
        return static_cast<const CHDViewItem&>(*fList->GetItem(0));
    }

    // A context click on the row, the menu walk scripted (none: only a click
    // far away), then the idle pass that serves the menu.
    void ChooseFromMenu(const std::string& caption, bool isPatch, std::vector<u16> path)
    {
        CLVItemView& view = *Row(caption).GetView();
        const CLocalRect r = view.GetRect();
        const CLocalPoint point(static_cast<s16>(r.fLeft + 40), static_cast<s16>(r.fTop + 8));
        fList->ItemDoContextMenu(&view, point);
        // The context click only marks the menu as due; nothing opens before the idle pass below.
        // If this fails, it leaves the helper but not the calling test.
        ASSERT_EQ(fList->GetMenuState(), CHardDriveView::EMenuState::kMenuDue);
        // A menu of the same make lies where the list's will lie.
        std::unique_ptr<CContextMenu> twin = CHardDriveView::CreateContextMenu(isPatch);
        std::vector<NSTestSupport::SMenuStep> steps;
        const CMenu* menu = twin.get();
        // Each step pairs a menu with the item to choose in it. For the path 0, 1 these are item 0
        // of the top menu, which is the synth, then item 1 of its submenu, Slot B. What GetSubMenu
        // returns after the last index is not used.
        for (u16 index : path)
        {
            steps.push_back({menu, index});
            menu = menu->GetSubMenu(index);
        }
        // The place is worked out in global coordinates, one pixel below the click. SPoint takes
        // the vertical value first.
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(point.fX, static_cast<s16>(point.fY + 1), &h, &v);
        NSTestSupport::ScriptMenuPath(*fSystem, fClock.Ticks(), NSPlatform::SPoint{v, h}, steps);
        fList->Idle();
        // Depending on the choice the state may now be idle or storing, so the check is only that
        // the menu is no longer due.
        EXPECT_EQ(fList->GetMenuState() == CHardDriveView::EMenuState::kMenuDue, false);
        // The scripted steps point into the twin's menus, so these are disposed of only after the
        // idle pass has used them.
        twin->DisposeSubmenues();
    }

    CFlashDumper& Dumper() const { return *fRig->Manager().GetFlashDumper(CSimSynthRig::kPort); }
    void IdleUntilStored()
    {
        // The list is idled inside the condition, so that it gets its turn on every pass of the
        // rig and its state is looked at right afterwards.
        ASSERT_TRUE(fRig->IdleUntil(
            [this]
            {
                fList->Idle();
                return fList->GetMenuState() == CHardDriveView::EMenuState::kIdle;
            }));
    }

    std::unique_ptr<CDiskEnvironment> fEnvironment;
    std::unique_ptr<CPrefManager> fPrefs;
    CMenuWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CHardDriveView> fList;
};

TEST_F(HardDriveMenuTest, WithoutASynthTheMenuHoldsLocalWhichOpensTheDocument)
{
    const std::unique_ptr<CContextMenu> menu = CHardDriveView::CreateContextMenu(true);
    EXPECT_EQ(Lines(*menu), std::vector<std::string>{"Local"});
    // The value 0 names no port, which is how the local choice differs from a slot on a synth.
    EXPECT_EQ(UserValues(*menu), std::vector<u32>{0});

    // Counted first, so that the test does not depend on how many patches are open already.
    const u16 before = fPatches->GetNumberOfPatches();
    ChooseFromMenu("Strings.vxp", true, {0});
    EXPECT_EQ(fPatches->GetNumberOfPatches(), before + 1);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(HardDriveMenuTest, PerSynthTheSlotsOrLoadThenTheBanksToStoreInto)
{
    Connect();
    const std::string synth = Synth()->GetSynthName();
    const unsigned patchBanks =
        fRig->Manager().GetFlashData(CSimSynthRig::kPort, kPatch)->GetNumberOfBanks();
    // The third bank is read by its index below, so there have to be at least three.
    ASSERT_GT(patchBanks, 2u);

    const std::unique_ptr<CContextMenu> patch = CHardDriveView::CreateContextMenu(true);
    EXPECT_EQ(Lines(*patch), std::vector<std::string>{synth + " >"});
    const CMenu& slots = *patch->GetSubMenu(0);
    EXPECT_EQ(Lines(slots), (std::vector<std::string>{"Slot A", "Slot B", "Slot C", "Slot D", "-",
                                                      "Save In Synth >"}));
    // The four slots carry the same value. Only the index of the chosen item tells them apart.
    EXPECT_EQ(UserValues(slots),
              (std::vector<u32>{kPortValue, kPortValue, kPortValue, kPortValue, 0, 0}));
    const CMenu& save = *slots.GetSubMenu(5);
    ASSERT_EQ(save.CountItems(), patchBanks);
    EXPECT_EQ(Lines(save)[2], "Bank 3 >");
    const CMenu& bank3 = *save.GetSubMenu(2);
    EXPECT_EQ(bank3.CountItems(), 128);
    // A store item's value is the port plus 64 times the bank, counted from 1: bank 3 on port 0
    // gives 192. The location is not in the value; it is the index of the item, here 16.
    EXPECT_EQ(UserValues(bank3)[16], CSimSynthRig::kPort.fValue + 3 * 64u);

    const std::unique_ptr<CContextMenu> performance = CHardDriveView::CreateContextMenu(false);
    const CMenu& load = *performance->GetSubMenu(0);
    EXPECT_EQ(Lines(load)[0], "Load");
    EXPECT_EQ(Lines(load)[1], "-");
    EXPECT_EQ(UserValues(load)[0], kPortValue);
    // The submenus referred to above belong to these two menus, so they are given up only after
    // the last check.
    patch->DisposeSubmenues();
    performance->DisposeSubmenues();
}

TEST_F(HardDriveMenuTest, ThePatchGoesIntoTheChosenSlotOfTheSynth)
{
    Connect();
    ChooseFromMenu("Strings.vxp", true, {0, 1});
    // The load goes on after the menu has been served, so the slot is read only once the synth is
    // unlocked.
    ASSERT_TRUE(fRig->IdleUntil([this] { return !Synth()->IsSynthLocked(); }));
    ASSERT_NE(Patch(1), nullptr);
    EXPECT_EQ(Patch(1)->GetNameFromDefaultFileSpec(), "Strings.vxp");
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(HardDriveMenuTest, AStoreIntoFlashReachesTheLocationAndAFailureShowsItsFirstLine)
{
    Connect();
    const CWorkspaceNavigator::CWNSpec document = Row("Strings.vxp").GetSpec();
    // The menu counts banks from 1 and the flash memory from 0, so the 3 here is looked up as bank
    // 2 below.
    fList->ServeChoice(document, true, CSimSynthRig::kPort.fValue + 3 * 64u, 16);
    // The call only begins the store. The location is filled during the idle passes that follow.
    EXPECT_EQ(fList->GetMenuState(), CHardDriveView::EMenuState::kStoring);
    IdleUntilStored();
    const CSimFlashMemory::SContent* stored = fRig->Protocol().fFlash.Find(
        kPatch, CFlashEntry(CFlashEntry::TBank(2), CFlashEntry::TLocation(16)));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(Alerts().empty());

    // From here on the simulated flash answers a store as protected. The wait below must still
    // end, since a failed store also brings the state back to kIdle.
    fRig->Protocol().fFlash.fStoreAnswer = CSimFlashMemory::EStoreAnswer::kProtected;
    fList->ServeChoice(document, true, CSimSynthRig::kPort.fValue + 3 * 64u, 17);
    IdleUntilStored();
    // No alert was there after the first store, so this one comes from the refused one.
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_NE(Alerts()[0].find("Flash Problem"), std::string::npos) << Alerts()[0];
}

TEST_F(HardDriveMenuTest, AStoreNamingNoActivePortBankOrLocationSendsNothing)
{
    Connect();
    const CWorkspaceNavigator::CWNSpec document = Row("Strings.vxp").GetSpec();
    const unsigned banks =
        fRig->Manager().GetFlashData(CSimSynthRig::kPort, kPatch)->GetNumberOfBanks();
    struct SCase
    {
        const char* fWhat;
        u32 fValue;
        u16 fIndex;
    };
    // Each value splits into the port, the remainder by 64, and the bank, the quotient: 4 + 64 is
    // port 4, bank 1. With 8 banks, the third case gives 576, which is bank 9. Locations run from
    // 0 to 127, so 128 is the first one outside.
    const SCase cases[] = {
        {"port bits above the four ports", 4 + 64, 0},
        {"a port without a synth", 1 + 64, 0},
        {"a bank past the synth's", (banks + 1) * 64, 0},
        {"a location past the bank", 64, 128},
    };
    for (const SCase& c : cases)
    {
        fList->ServeChoice(document, true, c.fValue, c.fIndex);
        // Checked straight after the call, with no idle pass between: a choice that is refused
        // never enters the storing state.
        EXPECT_EQ(fList->GetMenuState(), CHardDriveView::EMenuState::kIdle) << c.fWhat;
        EXPECT_EQ(Dumper().GetMode(), CFlashDumper::EMode::kIdle) << c.fWhat;
    }
    // The flash holds no patches at the start, so one entry from any of the cases would show here.
    EXPECT_TRUE(fRig->Protocol().fFlash.Content(kPatch).empty());
}

// A named pipe and a character device (through a link) named like patch
// documents are no documents: the list leaves them out, and where it shows
// every file, a double click refuses them within a second with the file
// error alert that says what they are; nothing opens and they stay as they
// are.
TEST_F(HardDriveMenuTest, WhatIsNoRegularFileIsNoDocumentAndADoubleClickRefusesIt)
{
    // The captions to compare with come from a rescan too, so that the pipe and the link are the
    // only difference between the two lists.
    fList->Rescan();
    const std::vector<std::string> documents = Captions();
    const std::string pipe = fFolder.File("Pipe.vxp");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", fFolder.File("Null.vxp"));
    fList->Rescan();
    EXPECT_EQ(Captions(), documents);

    // The texts of each alert, read while it is open.
    std::vector<std::string> texts;
    fAnswerer->fWhileOpen = [&texts](int)
    {
        std::string shown;
        // The alert is one of several open windows; the cast passes over those that are not alert
        // boxes.
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (auto* box = dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i)))
                for (int t = 0; t < 3; ++t)
                    if (box->GetText(t) != nullptr)
                    {
                        // One more than the longest string, for the terminating zero.
                        std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
                        box->GetText(t)->GetString(text.data());
                        shown += std::string(text.data()) + "|";
                    }
        texts.push_back(shown);
    };
    // With all files shown, the pipe and the link get rows, which Row needs to find them.
    fList->ShowAll(true);
    for (const char* name : {"Pipe.vxp", "Null.vxp"})
    {
        SCOPED_TRACE(name);
        // Alerts of the round before are dropped, so that exactly one can be expected for each
        // name.
        fAnswerer->Forget();
        texts.clear();
        const u16 before = fPatches->GetNumberOfPatches();
        const auto started = std::chrono::steady_clock::now();
        {
            // Opening a pipe to read normally waits for a writer. The guard lives for the click
            // alone, and the time is taken after it is gone.
            const NSTestSupport::CPipeRelease release(pipe);
            fList->ItemSecondClicked(Row(name).GetView());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, NSTestSupport::CPipeRelease::kAtOnce)
            << "the open waited";
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_NE(Alerts().front().find("Load Error"), std::string::npos) << Alerts().front();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts.front().find("It is not a file but a folder, a pipe, a device or a socket"),
                  std::string::npos)
            << texts.front();
        EXPECT_EQ(fPatches->GetNumberOfPatches(), before);
    }
    // status follows links and symlink_status does not. The second file is asked about as a link,
    // since following it would report the device behind it.
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(std::filesystem::symlink_status(fFolder.File("Null.vxp")).type(),
              std::filesystem::file_type::symlink);
}

TEST_F(HardDriveMenuTest, ADocumentThatCannotBeReadShowsNoMenu)
{
    // The empty path scripts no menu steps, as no menu is expected to open.
    ChooseFromMenu("Broken.vxp", true, {});
    EXPECT_EQ(fList->GetMenuState(), CHardDriveView::EMenuState::kIdle);
    // The click far away that would have closed a menu is still waiting.
    EXPECT_TRUE(fSystem->HasScriptedInput());
    // The refusal is silent: unlike the double click on a pipe, the context click raises no alert.
    EXPECT_TRUE(Alerts().empty());
}

} // namespace
} // namespace NSDiskTest
