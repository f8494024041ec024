// The module buttons of the tabs: the button focus and its keys, inserting a
// module at once (double click, Return) into the top patch, the drag of a
// new module through the clipboard, and the module preview.

#include "tests/gui/toolbar/tabs/TabsFixture.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/CTimer.h"
#include "portable/Panel/popups/CToolFloater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace NSTestSupport
{
namespace
{

using NSFile_V7::kVoiceArea;
using NSVostrane::CKeySpec;
using NSVostrane::s16;
using NSVostrane::u8;

TEST_F(TabsFixture, AngleKeysMoveTheFocusRoundAndEachBarKeepsItsOwn)
{
    CTabButtonBar& first = Bar(0);
    const std::size_t last = first.CountButtons() - 1;
    ASSERT_GT(last, 2u);
    ASSERT_EQ(first.GetFocusedIndex(), 0u) << "the first button starts with the focus";
    struct SCase
    {
        char fTyped;
        CKeySpec::EState fState;
        std::size_t fTo;
        char const* fWhat;
    };
    const SCase cases[] = {
        {'<', CKeySpec::kDown, last, "'<' on the first goes to the last"},
        {'>', CKeySpec::kDown, 0, "'>' on the last goes to the first"},
        {'.', CKeySpec::kRepeat, 1, "'.' repeating goes on"},
        {',', CKeySpec::kDown, 0, "',' goes back"},
        {',', CKeySpec::kDown, last, "',' on the first goes to the last"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        EXPECT_TRUE(Route(Key(CKeySpec::kUnknownKey, c.fTyped, 0, c.fState)));
        EXPECT_EQ(first.GetFocusedIndex(), c.fTo);
        EXPECT_TRUE(first.IsButtonFocused(first.GetButton(c.fTo)));
    }
    EXPECT_FALSE(Route(Key(CKeySpec::kUnknownKey, '<', 0, CKeySpec::kUp)));

    // Another page has its own focus, and the first page keeps the last one.
    ChooseTab(2);
    EXPECT_EQ(Bar(2).GetFocusedIndex(), 0u);
    EXPECT_TRUE(Route(Key(CKeySpec::kUnknownKey, '>')));
    EXPECT_EQ(Bar(2).GetFocusedIndex(), 1u);
    EXPECT_EQ(first.GetFocusedIndex(), last);
    ChooseTab(0);
    EXPECT_EQ(first.GetFocusedIndex(), last);
    EXPECT_EQ(Bar(2).GetFocusedIndex(), 1u);
}

TEST_F(TabsFixture, DoubleClickWithNoPatchOrALockedPatchInsertsNothing)
{
    CTabButton& osc = ButtonOf(PageOf(kOscType), kOscType);
    const Snapshot before = Modules(Left(), kVoiceArea);

    Left().MarkCurrentNotesAsDirty();
    ASSERT_TRUE(Left().IsLocked());
    osc.Click(ClickAt(0, 0, true));
    Passes(1);
    EXPECT_EQ(Modules(Left(), kVoiceArea), before) << "a locked patch";
    EXPECT_FALSE(Left().AnyUndo());

    CloseLeft();
    CloseRight();
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), nullptr);
    osc.Click(ClickAt(0, 0, true));
    Passes(1);
    EXPECT_EQ(Modules(Left(), kVoiceArea), before) << "no top patch";
    EXPECT_TRUE(fWindow->Started().empty()) << "a double click starts no drag";
}

// A new module goes under the lowest selected module of the rightmost
// selected column; without a selection to column 0, row 0, the modules there
// making room. Return inserts the focused button's module the same way.
TEST_F(TabsFixture, InsertedModuleGoesUnderTheLowestSelectedModuleOfTheRightmostColumn)
{
    // Column 0: oscillator 1 at row 0, LFO 2 at row 8, oscillator 4 at row
    // 16; column 1: LFO 6 at row 2, oscillator 7 at row 30.
    AddModule(Left(), kVoiceArea, kLfoType, 6, 1, 2);
    AddModule(Left(), kVoiceArea, kOscType, 7, 1, 30);
    Passes(1);
    const u8 lfoHeight = Left().GetPatchData(kVoiceArea).GetModule(6)->GetHeight();
    const u8 oscHeight = Left().GetPatchData(kVoiceArea).GetModule(1)->GetHeight();
    struct SCase
    {
        std::vector<u8> fSelected;
        bool fByReturn;
        u8 fColumn;
        u8 fRow;
        char const* fWhat;
    };
    const SCase cases[] = {
        {{1, 6}, false, 1, u8(2 + lfoHeight), "two columns: under the right-hand one"},
        {{4, 2, 6, 7}, false, 1, u8(30 + oscHeight), "the lowest of the right-hand column"},
        {{1, 2}, true, 0, u8(8 + lfoHeight), "one column, by Return"},
        {{}, false, 0, 0, "no selection"},
    };
    const std::size_t page = PageOf(kOscType);
    ChooseTab(page);
    CTabButton& osc = ButtonOf(page, kOscType);
    Bar(page).SetFocusedButton(&osc);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        Select(Left(), kVoiceArea, c.fSelected);
        const Snapshot before = Modules(Left(), kVoiceArea);
        if (c.fByReturn)
        {
            EXPECT_TRUE(Route(Key(CKeySpec::kReturn, '\r')));
        }
        else
        {
            osc.Click(ClickAt(0, 0, true));
            Passes(1);
        }
        const Snapshot after = Modules(Left(), kVoiceArea);
        ASSERT_EQ(after.size(), before.size() + 1);
        const SModuleState added = Added(before, after);
        EXPECT_EQ(added.fType, kOscType);
        EXPECT_EQ(added.fColumn, c.fColumn);
        EXPECT_EQ(added.fRow, c.fRow);
        const std::vector<u8> selected = SelectedIds(Left());
        for (u8 id : c.fSelected)
        {
            EXPECT_EQ(std::count(selected.begin(), selected.end(), id), 0) << "the selection goes";
        }
        // Nothing overlaps the new module in its column.
        for (SModuleState const& m : after)
        {
            if (m.fId == added.fId || m.fColumn != added.fColumn)
                continue;
            const u8 height = Left().GetPatchData(kVoiceArea).GetModule(m.fId)->GetHeight();
            EXPECT_TRUE(m.fRow + height <= added.fRow || m.fRow >= added.fRow + oscHeight)
                << "module " << int(m.fId);
        }
    }
    EXPECT_TRUE(fWindow->Started().empty());
}

TEST_F(TabsFixture, PressingAButtonDragsANewModuleThroughTheClipboardAfterFivePixels)
{
    const std::size_t page = PageOf(kOscType);
    ChooseTab(page);
    CTabButton& osc = ButtonOf(page, kOscType);
    const NSVostrane::CLocalRect r = osc.GetRect();
    const auto x = static_cast<s16>(r.fLeft + 10);
    const auto y = static_cast<s16>(r.fTop + 10);
    fClock.AdvanceTicks(60);
    fSystem->Script(MotionEventAt(*fWindow, x, y));
    Passes(3);
    fSystem->Script(LeftButtonEventAt(*fWindow, true, x, y));
    Passes(1);
    ASSERT_EQ(fWindow->Started(), std::vector<u8>{kOscType});
    EXPECT_TRUE(Bar(page).IsButtonFocused(&osc)) << "the pressed button takes the focus";

    fSystem->Script(MotionEventAt(*fWindow, static_cast<s16>(x + 5), static_cast<s16>(y - 5)));
    Passes(3);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr) << "five pixels are not enough";

    const Snapshot before = Modules(Left(), kVoiceArea);
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    const NSVostrane::CLocalPoint at = EmptyPointOf(*canvas);
    MoveTo(*canvas, at, 0);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), canvas);
    ReleaseAt(*canvas, at, 0);
    const Snapshot after = Modules(Left(), kVoiceArea);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(Added(before, after).fType, kOscType);
    EXPECT_EQ(Added(before, after).fColumn, 1) << "dropped in the empty column";
    EXPECT_TRUE(Left().AnyUndo());
}

// The preview shows 375 ms after the mouse came, its top-left corner 16
// pixels below the mouse, and goes when the mouse leaves the button.
TEST_F(TabsFixture, ThePreviewShowsAfter375MsSixteenPixelsBelowTheMouse)
{
    CTabButton& button = *Bar(0).GetButton(0);
    const NSVostrane::CLocalRect r = button.GetRect();
    const auto x = static_cast<s16>(r.fLeft + 7);
    const auto y = static_cast<s16>(r.fTop + 9);
    fSystem->Script(MotionEventAt(*fWindow, x, y));
    Passes(3);
    // From a known moment on, with the clock moved only here.
    button.MouseExited();
    ASSERT_FALSE(button.IsTooltipShown());
    button.MouseEntered();
    EXPECT_TRUE(button.IsMouseOver());
    fClock.AdvanceMilliseconds(374);
    button.Idle();
    EXPECT_FALSE(button.IsTooltipShown()) << "374 ms";
    fClock.AdvanceMilliseconds(1);
    button.Idle();
    ASSERT_TRUE(button.IsTooltipShown()) << "375 ms";
    CToolFloater* floater = button.GetTooltip();
    ASSERT_NE(floater, nullptr);
    EXPECT_EQ(floater->GetInfoText(), button.GetCaption());
    EXPECT_FALSE(button.GetCaption().empty());
    NSVostrane::CGlobalRect frame;
    floater->GetFrameRect(&frame);
    const NSVostrane::CMouse::CGlobalState mouse = NSVostrane::CMouse::GetState();
    EXPECT_EQ(mouse.fX, kHostLeft + x);
    EXPECT_EQ(frame.fLeft, mouse.fX);
    EXPECT_EQ(frame.fTop, mouse.fY + 16);
    EXPECT_TRUE(button.DoesViewHaveMouseCapture());

    // The mouse leaves: the next idle pass hides the preview and lets it go.
    fSystem->Script(MotionEventAt(*fWindow, x, static_cast<s16>(r.fBottom + 20)));
    Passes(2);
    EXPECT_FALSE(button.IsTooltipShown());
    EXPECT_EQ(button.GetTooltip(), nullptr);
    EXPECT_FALSE(button.IsMouseOver());
    EXPECT_FALSE(button.DoesViewHaveMouseCapture());
}

} // namespace
} // namespace NSTestSupport
