// The main toolbar of the running editor: hidden rows and empty fields with
// nothing connected, one row per instrument in name order with its focus,
// slots and keyboards, a port kind and model the simulated instrument does
// not offer, the master clock's steps and source, the load meters, New and
// the initial patches, and the two heights.

#include "tests/gui/toolbar/TBWindowFixture.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "gui/Color.h"
#include "gui/app/CEditorApp.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CColorButton.h"
#include "gui/toolbar/CTBTabsView.h"
#include "gui/toolbar/CTabBarView.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextView.h"
#include "gui/widgets/CUpDownButton.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Utility/NamedRanges.h"

#include <optional>
#include <string>
#include <vector>

namespace NSTBWindowTest
{
namespace
{

using NSVostrane::CRGBColor;

class TBWindowTest : public TBWindowFixture
{
protected:
    // Whether the row shows nothing: name out of sight, buttons at the
    // hidden place.
    bool RowHidden(int row) const
    {
        bool hidden = Toolbar().GetSynthNameView(row)->IsHidden() &&
                      Toolbar().GetPerfButton(row)->IsAtHiddenPlace();
        for (int s = 0; s < CTBWindow::kSlots; ++s)
            hidden = hidden && Toolbar().GetSlotButton(row, s)->IsAtHiddenPlace();
        return hidden;
    }

    // How many performance header parameters the instrument received since
    // `from`.
    std::size_t HeaderParamsSince(std::size_t from) const
    {
        std::size_t params = 0;
        auto const& received = fProtocol.Received();
        for (std::size_t i = from; i < received.size(); ++i)
            for (auto const& molecule : received[i].fMolecules)
                params += !molecule.empty() && molecule[0] == CMPerformanceHeaderParam::kCommand;
        return params;
    }

    // The instrument's performance in front: its focused slot's window.
    CPerformance& InstrumentInFront()
    {
        Command(NSEditorMenuCommands::kShowFocusedSlot);
        Refresh();
        CPerformance* performance = CPerformanceManager::GetTopPerformance();
        EXPECT_NE(performance, nullptr);
        return *performance;
    }
};

TEST_F(TBWindowTest, WithoutInstrumentOrPatchTheRowsHideAndTheFieldsShowNothing)
{
    ASSERT_NE(CTBWindow::gToolbar, nullptr);
    EXPECT_EQ(fEditor->GetToolbar(), CTBWindow::gToolbar);
    Refresh();
    for (int row = 0; row < CTBWindow::kRows; ++row)
        EXPECT_TRUE(RowHidden(row)) << row;
    for (int meter = 0; meter < CTBWindow::kMeters; ++meter)
    {
        CLoadMeter const& shown = *Toolbar().GetLoadMeter(CTBWindow::EMeter(meter));
        EXPECT_EQ(shown.GetString(), "--") << meter;
        EXPECT_EQ(shown.GetLoad(), 0) << meter;
    }
    EXPECT_EQ(Toolbar().GetPerformanceNameView()->GetString(), "-----");
    EXPECT_FALSE(Toolbar().GetRunButton()->fCheckState);
    // No rate shown yet: the clock keeps its empty text.
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(), "");

    // "New" without a focused slot: a local patch in front, which belongs
    // to no performance.
    ClickOn(*Toolbar().GetPatchButton(0));
    CPatch* local = CPatchManager::gManager->GetTopPatch();
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->IsConnected());
    Refresh();
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(), "");
    CPatchManager::gManager->DeleteAll();

    // The instrument's performance in front shows its clock; once no patch
    // of it is in front, the clock shows "---".
    PlugFirst();
    CPerformance& performance = InstrumentInFront();
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(),
              std::to_string(performance.GetPerformanceHeader().fMasterClockRate));
    while (CPatch* top = CPatchManager::gManager->GetTopPatch())
    {
        top->DestroyPatchView();
        Both();
    }
    Refresh();
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(), "---");
    EXPECT_FALSE(Toolbar().GetRunButton()->fCheckState);
    EXPECT_EQ(Toolbar().GetPerformanceNameView()->GetString(), "-----");
}

TEST_F(TBWindowTest, RowsFollowTheNamesAndOnlyTheFocusedPortsNameIsDrawnFocused)
{
    // The first port's instrument sorts after the second's.
    fProtocol.fSettings.SetName("Zeta");
    fSecondProtocol.fSettings.SetName("Alpha");
    PlugFirst();
    PlugSecond();
    CPortManager& ports = *CPortManager::gManager;
    // Row 0 shows the second port (Alpha), row 1 the first (Zeta). The focus
    // moves to the clicked slot's instrument, and each instrument may report
    // its own focused slot meanwhile: once both are settled, the rows show
    // the port manager's focus.
    const TPort rowPorts[] = {kSecondPort, kFirstPort};
    for (int clicked : {1, 0, 1})
    {
        SCOPED_TRACE(clicked);
        ClickOn(*Toolbar().GetSlotButton(clicked, 1));
        ASSERT_TRUE(BothSettled());
        Refresh();
        EXPECT_EQ(Toolbar().GetSynthNameView(0)->GetString(), "Alpha");
        EXPECT_EQ(Toolbar().GetSynthNameView(1)->GetString(), "Zeta");
        int focusedRows = 0;
        for (int row = 0; row < 2; ++row)
        {
            const TPort port = rowPorts[row];
            const bool focused = ports.IsPortFocused(port);
            focusedRows += focused ? 1 : 0;
            EXPECT_FALSE(RowHidden(row));
            EXPECT_EQ(Toolbar().GetSynthNameView(row)->GetGUI().IsFocused(), focused) << row;
            EXPECT_FALSE(Toolbar().GetPerfButton(row)->IsAtHiddenPlace());
            const CPortManager::TSlotNumberOrNone slot = ports.GetFocusedSlot(port);
            for (int s = 0; s < CTBWindow::kSlots; ++s)
            {
                CSlotButton const& button = *Toolbar().GetSlotButton(row, s);
                EXPECT_FALSE(button.IsAtHiddenPlace());
                EXPECT_EQ(button.fCheckState,
                          ports.GetSynth(port)->IsSlotEnabled(TSlot(static_cast<u8>(s))));
                EXPECT_EQ(button.fFocused, focused && slot.fValue == s) << row << " " << s;
            }
        }
        EXPECT_EQ(focusedRows, 1);
        EXPECT_TRUE(RowHidden(2));
        EXPECT_TRUE(RowHidden(3));
    }
}

TEST_F(TBWindowTest, SuperClickingTheOnlyKeyboardSendsNothingAndAnotherSlotGetsOne)
{
    for (auto& slot : fProtocol.fPerformance.fHeader.fSlots)
        slot.fKeyboard = false;
    fProtocol.fPerformance.fHeader.fSlots[0].fKeyboard = true;
    PlugFirst();
    Refresh();
    CSynth& synth = *CPortManager::gManager->GetSynth(kFirstPort);
    ASSERT_TRUE(Toolbar().GetSlotButton(0, 0)->fIndicator);
    ASSERT_FALSE(Toolbar().GetSlotButton(0, 1)->fIndicator);

    // Super+click (the control-click) on the only keyboard: nothing goes.
    std::size_t before = fProtocol.Received().size();
    ClickOn(*Toolbar().GetSlotButton(0, 0), NSPlatform::kInputSuper);
    ASSERT_TRUE(EditsSettled());
    EXPECT_EQ(EditsSince(fProtocol, before), 0u);
    EXPECT_TRUE(synth.GetPerformanceHeader().IsKeyboardEnabled(TSlot(0)));

    // On slot B it switches B's keyboard on and sends the header.
    before = fProtocol.Received().size();
    ClickOn(*Toolbar().GetSlotButton(0, 1), NSPlatform::kInputSuper);
    ASSERT_TRUE(EditsSettled());
    EXPECT_GT(EditsSince(fProtocol, before), 0u);
    EXPECT_TRUE(synth.GetPerformanceHeader().IsKeyboardEnabled(TSlot(0)));
    EXPECT_TRUE(synth.GetPerformanceHeader().IsKeyboardEnabled(TSlot(1)));
    Refresh();
    EXPECT_TRUE(Toolbar().GetSlotButton(0, 1)->fIndicator);
}

TEST_F(TBWindowTest, ClickingTheSelectedSlotBringsItsWindowForward)
{
    // Slot C alone is selected.
    for (std::size_t s = 0; s < fProtocol.fPerformance.fHeader.fSlots.size(); ++s)
        fProtocol.fPerformance.fHeader.fSlots[s].fEnabled = s == 2;
    PlugFirst();
    CSynth& synth = *CPortManager::gManager->GetSynth(kFirstPort);
    Refresh();
    const bool enabled[] = {false, false, true, false};
    for (int s = 0; s < CTBWindow::kSlots; ++s)
        EXPECT_EQ(Toolbar().GetSlotButton(0, s)->fCheckState, enabled[s]) << s;
    CPatch* slotC = synth.GetPatch(CPatch::TSlot(2));
    ASSERT_NE(slotC, nullptr);
    const std::size_t before = fProtocol.Received().size();
    ClickOn(*Toolbar().GetSlotButton(0, 2));
    ASSERT_TRUE(EditsSettled());
    EXPECT_EQ(CPatchManager::gManager->GetTopPatch(), slotC);
    ASSERT_NE(slotC->GetPatchView(), nullptr);
    EXPECT_EQ(CPortManager::gManager->GetFocusedSlot(kFirstPort).fValue, 2);
    EXPECT_TRUE(synth.IsSlotEnabled(TSlot(2)));
    // The selection did not change: no slot selection went out.
    for (std::size_t i = before; i < fProtocol.Received().size(); ++i)
        for (auto const& molecule : fProtocol.Received()[i].fMolecules)
            EXPECT_NE(molecule.empty() ? 0 : molecule[0], CMSlotSelectionDump::kCommand);
}

TEST_F(TBWindowTest, TheClockStepsWithinItsRangeAndNotWhileExternal)
{
    PlugFirst();
    CPerformance& performance = InstrumentInFront();
    ASSERT_EQ(performance.GetSynth(), CPortManager::gManager->GetSynth(kFirstPort));
    CUpDownButton const& stepper = *Toolbar().GetClockStepper();
    const s16 upper = static_cast<s16>(stepper.GetRect().fTop + 3);
    const s16 lower = static_cast<s16>(stepper.GetRect().fBottom - 3);
    const s16 x = static_cast<s16>(stepper.GetRect().fLeft + 5);
    struct SCase
    {
        std::uint16_t start;
        bool up;
        u8 sent;
    };
    const SCase cases[] = {{240, true, 240}, {30, false, 30}, {120, true, 121}, {31, false, 30}};
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.start);
        performance.GetPerformanceHeader().fMasterClockRate = t.start;
        // A rate no step gives: the instrument's copy shows what was sent.
        fProtocol.fPerformance.fHeader.fMasterClockRate = 7;
        const std::size_t before = fProtocol.Received().size();
        ClickAt(x, t.up ? upper : lower);
        ASSERT_TRUE(EditsSettled());
        EXPECT_EQ(HeaderParamsSince(before), 1u);
        EXPECT_EQ(fProtocol.fPerformance.fHeader.fMasterClockRate, t.sent);
    }
    Refresh();
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(), "30");
    EXPECT_TRUE(Toolbar().GetClockRateView()->GetGUI().GetBackgroundColor().IsEqual(
        Color::kTextViewBackColor));

    // Run: the clock state goes as header parameter 0.
    const std::size_t before = fProtocol.Received().size();
    ClickOn(*Toolbar().GetRunButton());
    ASSERT_TRUE(EditsSettled());
    EXPECT_EQ(HeaderParamsSince(before), 1u);
    EXPECT_EQ(fProtocol.fPerformance.fHeader.fMasterClockState, NSFile_V11::kMIDIClockRunning);
    Refresh();
    EXPECT_TRUE(Toolbar().GetRunButton()->fCheckState);
}

TEST_F(TBWindowTest, AnExternalClockShowsRedAndIgnoresTheStepper)
{
    fProtocol.fClock.fInternalClock = 0;
    fProtocol.fClock.fRate = 133;
    PlugFirst();
    InstrumentInFront();
    ASSERT_TRUE(CPortManager::gManager->GetSynth(kFirstPort)->IsClockExternal());
    EXPECT_EQ(Toolbar().GetClockRateView()->GetString(), "133");
    EXPECT_TRUE(
        Toolbar().GetClockRateView()->GetGUI().GetBackgroundColor().IsEqual(CRGBColor::kRed));
    const std::size_t before = fProtocol.Received().size();
    ClickOn(*Toolbar().GetClockStepper());
    ASSERT_TRUE(EditsSettled());
    EXPECT_EQ(HeaderParamsSince(before), 0u);
}

TEST_F(TBWindowTest, LoadMetersHoldTheBarAndColourAboveAHundredPercent)
{
    ClickOn(*Toolbar().GetPatchButton(0));
    CPatch* patch = CPatchManager::gManager->GetTopPatch();
    ASSERT_NE(patch, nullptr);
    struct SCase
    {
        NSVostrane::u16 aCycles;
        NSVostrane::u16 bCycles;
        char const* text;
        bool red;
        unsigned char load;
    };
    // Percent of 1371 cycles, B cycles counting a quarter.
    const SCase cases[] = {
        {1371, 0, "100.0", false, 100}, {1372, 1, "100.1", true, 100},
        {4113, 0, "300.0", true, 255},  {3510, 0, "256.0", true, 255},
        {0, 0, "0.0", false, 0},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.text);
        SModuleResourceSpec spec{};
        spec.aCycles = t.aCycles;
        spec.bCycles = t.bCycles;
        patch->GetPatchLoad().SetDspReportedLoad(NSFile_V7::kVoiceArea, spec);
        Toolbar().SetupLoadMeter(patch, NSFile_V7::kVoiceArea);
        CLoadMeter const& meter = *Toolbar().GetLoadMeter(CTBWindow::kPolyLoad);
        EXPECT_EQ(meter.GetString(), t.text);
        EXPECT_EQ(meter.GetLoad(), t.load);
        EXPECT_TRUE(
            meter.GetBarColor().IsEqual(t.red ? CRGBColor(0xFF00, 0, 0) : CRGBColor(0, 0xFF00, 0)));
    }
    // The FX area has no report: "--" and no bar.
    Toolbar().SetupLoadMeter(patch, NSFile_V7::kFXArea);
    for (CTBWindow::EMeter m : {CTBWindow::kMonoLoad, CTBWindow::kMonoMemory})
    {
        EXPECT_EQ(Toolbar().GetLoadMeter(m)->GetString(), "--");
        EXPECT_EQ(Toolbar().GetLoadMeter(m)->GetLoad(), 0);
    }
}

TEST_F(TBWindowTest, NewSendsToTheFocusedSlotAndAToolbarClickLeavesThePatchInFront)
{
    PlugFirst();
    CPortManager& ports = *CPortManager::gManager;
    ports.SetFocusedSlot(kFirstPort, TSlot(1));
    Refresh();
    ClickOn(*Toolbar().GetPatchButton(0));
    ASSERT_TRUE(EditsSettled());
    CPatch* made = CPatchManager::gManager->GetTopPatch();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsConnected());
    EXPECT_EQ(made->GetSlotNumber().fValue, 1);
    // A click on the toolbar's own face: the toolbar never comes forward.
    ClickAt(300, 60);
    EXPECT_EQ(CPatchManager::gManager->GetTopPatch(), made);
    EXPECT_EQ(NSVostrane::CABCWindow::GetNonFloatingSelected(),
              static_cast<NSVostrane::CABCWindow*>(made->GetPatchView()));
}

TEST_F(TBWindowTest, InitOneAndTwoOpenTheirStoredInitialPatches)
{
    ClickOn(*Toolbar().GetPatchButton(0));
    CPatchManager& patches = *CPatchManager::gManager;
    ASSERT_EQ(patches.GetNumberOfPatches(), 1);
    // The patch in front stored as both initial patches.
    Command(NSEditorMenuCommands::kSaveDefaultPatch1);
    Command(NSEditorMenuCommands::kSaveDefaultPatch2);
    for (char const* name : {"InitPatch1", "InitPatch2"})
        ASSERT_TRUE(NSVostrane::CDirSpec::NewFromPreferenceFolder(name)->DoesFileExist()) << name;
    for (int n = 1; n <= 2; ++n)
    {
        SCOPED_TRACE(n);
        ClickOn(*Toolbar().GetPatchButton(n));
        EXPECT_EQ(patches.GetNumberOfPatches(), 1 + n);
    }
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(TBWindowTest, TheHeightCommandFoldsAndUnfoldsTheToolbar)
{
    auto height = [this]
    {
        NSVostrane::CGlobalRect frame;
        Toolbar().GetFrameRect(&frame);
        return frame.GetHeight();
    };
    EXPECT_EQ(height(), CTBWindow::kFullHeight);
    Command(NSEditorMenuCommands::kToolbarSize);
    EXPECT_EQ(height(), CTBWindow::kFoldedHeight);
    Command(NSEditorMenuCommands::kToolbarSize);
    EXPECT_EQ(height(), CTBWindow::kFullHeight);
}

// The toolbar's module tabs are the catalogue's categories, at their place,
// and take the keys the patch window offers the toolbar first; the colour
// button sits at its place beside the undo/redo control.
TEST_F(TBWindowTest, TheModuleTabsHoldTheCatalogueAndTakeTheKeysOfferedToTheToolbar)
{
    CTBTabsView* tabs = Toolbar().GetModuleTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(CModuleFactory::gFactory, nullptr);
    EXPECT_EQ(tabs->GetTabBar().CountTabs(), CModuleFactory::gFactory->GetNumberOfCategorys());
    EXPECT_EQ(tabs->GetRect().fLeft, 37);
    EXPECT_EQ(tabs->GetRect().fTop, 32);
    ASSERT_NE(Toolbar().GetColorButton(), nullptr);
    EXPECT_EQ(Toolbar().GetColorButton()->GetRect().fLeft, 541);
    EXPECT_EQ(Toolbar().GetColorButton()->GetRect().fTop, 74);

    const auto key = [](NSVostrane::CKeySpec::EVirtualKey virtualKey, char typed)
    {
        NSVostrane::CKeySpec spec;
        spec.fVirtualKey = virtualKey;
        spec.fASCII = static_cast<u8>(typed);
        spec.fState = NSVostrane::CKeySpec::kDown;
        return spec;
    };
    const NSVostrane::s16 before = tabs->GetTabBar().GetSelectedTabID();
    const NSVostrane::CKeySpec tab = key(NSVostrane::CKeySpec::kTab, '\t');
    EXPECT_TRUE(Toolbar().RouteKeySpec(&tab));
    Pass();
    EXPECT_EQ(tabs->GetTabBar().GetSelectedTabID(), before + 1);
    const NSVostrane::CKeySpec letter = key(NSVostrane::CKeySpec::kA, 'a');
    EXPECT_FALSE(Toolbar().RouteKeySpec(&letter));
}

// A port kind and an instrument model the simulated instrument does not
// offer: a Turvik port, a one-slot synth.
class COneSlotTurvikToolbar : public CTBWindow
{
protected:
    TPortType GetRowPortType(TPort) const override { return Port::kTurvik; }
    u8 GetRowSlotCount(TPort) const override { return 1; }
};

TEST_F(TBWindowTest, ATurvikPortHasNoPerformanceButtonAndOneSlotShowsSlotAOnly)
{
    PlugFirst();
    fEditor->SetToolbar(std::make_unique<COneSlotTurvikToolbar>());
    ASSERT_NE(dynamic_cast<COneSlotTurvikToolbar*>(CTBWindow::gToolbar), nullptr);
    Refresh();
    EXPECT_FALSE(Toolbar().GetSynthNameView(0)->IsHidden());
    EXPECT_TRUE(Toolbar().GetPerfButton(0)->IsAtHiddenPlace());
    const bool shown[] = {true, false, false, false};
    for (int s = 0; s < CTBWindow::kSlots; ++s)
        EXPECT_EQ(!Toolbar().GetSlotButton(0, s)->IsAtHiddenPlace(), shown[s]) << s;
}

} // namespace
} // namespace NSTBWindowTest
