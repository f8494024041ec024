// Cables drawn, moved and pulled off by dragging from connectors, with a
// scripted mouse on the headless desktop: the voice area of a real patch on
// the voice canvas of the patch's window, the patch the patch manager's top
// patch. Each drop acts through the patch's cable edits as one undo step; the
// tests read the patch's cables.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/CBubble.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/patch/CMCableConnect.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;
using TAction = CCableDragDropManager::EDropAction;

constexpr CConnector In(u8 id, u8 n)
{
    return CConnector(id, n, false);
}

constexpr CConnector Out(u8 id, u8 n)
{
    return CConnector(id, n, true);
}

// Catalogue types: an oscillator (two control inputs, an audio output), an
// LFO (a logic and a control input, a control output), an amplifier (a
// dynamic input and output), an output module (four audio inputs).
constexpr u8 kOscType = 97;
constexpr u8 kLfoType = 26;
constexpr u8 kAmpType = 81;
constexpr u8 kOut4Type = 3;

// In the window's 600 x 650 client area, the toolbar band and the voice
// canvas cover the top 600 x 600 pixels; nothing lies at this point of the
// canvas.
constexpr s16 kSide = 600;
const CLocalPoint kEmpty(400, 400);

std::string Name(CConnector const& c)
{
    return std::to_string(c.fModuleId) + (c.fIsOutput ? "o" : "i") + std::to_string(c.fConnector);
}

class CableDragTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        StartEditor();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        ASSERT_NE(fPatch, nullptr);

        // Columns are 256 pixels wide, rows 15 high. The sixth module lies
        // far below the window, so that the canvas can scroll.
        AddModule(kOscType, 1, 0, 0);
        AddModule(kLfoType, 2, 0, 8);
        AddModule(kAmpType, 3, 1, 0);
        AddModule(kOut4Type, 4, 1, 3);
        AddModule(kOut4Type, 5, 1, 8);
        AddModule(kOut4Type, 6, 0, 60);
        // A chain the oscillator feeds, and one that nothing feeds.
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMCableConnect>(
            kVoiceArea, Out(1, 0), In(4, 0), NSFile_V11::kCableColor0, CMCableABC::kSingleEdit));
        bubble.fMolecules.push_back(std::make_unique<CMCableConnect>(
            kVoiceArea, In(5, 0), In(5, 1), NSFile_V11::kCableColor6, CMCableABC::kSingleEdit));
        fPatch->BubbleInput(bubble, kNoForceSetup);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
        ASSERT_FALSE(fPatch->IsLocked());
        ASSERT_FALSE(fPatch->AnyUndo());
        fStart = Cables();
        ASSERT_EQ(fStart, (std::vector<std::string>{"1o0-4i0", "5i0-5i1"}));

        // The window's client area is 600 x 650.
        fPatch->OpenPatchView(nullptr);
        fWindow = fPatch->GetPatchView();
        ASSERT_NE(fWindow, nullptr);
        fCanvas = fWindow->GetBkg(kVoiceArea);
        ASSERT_NE(fCanvas, nullptr);
        Pump(3);
        ASSERT_EQ(fHost->Manager().GetTopPatch(), fPatch);
    }

    void TearDown() override
    {
        fCanvas = nullptr;
        fHost.reset();
        StopEditor();
    }

    void AddModule(u8 type, u8 id, u8 column, u8 row)
    {
        fPatch
            ->InternalNewModule(kVoiceArea, type, id, column, row, NSFile_V11::kModuleColor0,
                                NSFile_V11::kControlRate, {}, false)
            .CleanAllDirtyFlags();
    }

    CCableDragDropManager& Manager() { return fCanvas->GetCDDManager(); }

    CPnlHole* Hole(CConnector const& c) const
    {
        CModule* module = fPatch->GetPatchData(kVoiceArea).GetModule(c.fModuleId);
        CPnlHole* hole = module != nullptr && module->GetPanel() != nullptr
                             ? module->GetPanel()->GetHole(NSFile_V11::CConnectorSpec(c))
                             : nullptr;
        EXPECT_NE(hole, nullptr) << Name(c);
        return hole;
    }
    static CLocalPoint Centre(CPnlHole const& hole)
    {
        const CLocalRect r = hole.GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + (r.fRight - r.fLeft) / 2),
                           static_cast<s16>(r.fTop + (r.fBottom - r.fTop) / 2));
    }

    // The cables of the voice area, each "<end>-<end>" in the lower end's
    // order, sorted.
    std::vector<std::string> Cables() const
    {
        std::vector<std::string> cables;
        for (CPatchData::CCableSegmentIterator it(fPatch->GetPatchData(kVoiceArea)); !it.IsAtEnd();
             ++it)
        {
            std::string a = Name((*it).fEndA);
            std::string b = Name((*it).fEndB);
            cables.push_back(std::min(a, b) + "-" + std::max(a, b));
        }
        std::sort(cables.begin(), cables.end());
        return cables;
    }

    // ---- The scripted mouse, in window-local points.
    // The motion, then three loop passes, each with its idle pass (the clock
    // moves on by more than the idle rate before each): the drag finds the
    // connector under the mouse in one idle pass, and the cursor follows at
    // the start of the next.
    void MoveTo(CLocalPoint at, std::uint8_t modifiers = 0)
    {
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY, modifiers));
        for (int i = 0; i < 3; ++i)
        {
            fClock.AdvanceTicks(4);
            Pump();
        }
    }
    void Button(bool pressed, CLocalPoint at, std::uint8_t modifiers = 0)
    {
        fSystem->Script(
            NSTestSupport::LeftButtonEventAt(*fWindow, pressed, at.fX, at.fY, modifiers));
        Pump();
    }
    // The button goes down on the connector: once, or twice for a double
    // click (the first click's drag ends at once, over its own connector).
    // No click before counts towards it.
    void PressOn(CPnlHole const& hole, bool twice, std::uint8_t modifiers)
    {
        fClock.AdvanceTicks(60);
        MoveTo(Centre(hole), modifiers);
        Button(true, Centre(hole), modifiers);
        if (!twice)
            return;
        Button(false, Centre(hole), modifiers);
        Button(true, Centre(hole), modifiers);
    }

    // The pixels of the canvas.
    std::vector<NSPlatform::SColor> CanvasPixels() const
    {
        std::vector<NSPlatform::SColor> pixels;
        NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                pixels.push_back(surface.GetPixel(x, y));
        return pixels;
    }
    NSPlatform::SColor Pixel(CLocalPoint at) const
    {
        return fWindow->GetNative()->Surface().GetPixel(at.fX, at.fY);
    }

    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    CPatchBackground* fCanvas = nullptr; // the window's voice canvas
    std::vector<std::string> fStart;
};

// Each release, from the connector pressed to the connector (or the empty
// canvas) where the mouse goes: the action and its cursor before the
// release, the cables after it, and one undo step that gives back the
// cables as they were.
TEST_F(CableDragTest, EachDropActsWithItsCursorAsOneUndoStep)
{
    struct SCase
    {
        char const* name;
        CConnector from;
        std::optional<CConnector> to; // none: the empty canvas
        bool twice;                   // a double click
        std::uint8_t modifiers;
        TAction action;
        short cursor;
        std::vector<std::string> after; // empty: unchanged
    };
    const SCase cases[] = {
        {"a free input onto an input of a chain without signal connects",
         In(4, 1),
         In(5, 0),
         false,
         0,
         TAction::kConnect,
         129,
         {"1o0-4i0", "4i1-5i0", "5i0-5i1"}},
        {"an output onto a chain the oscillator drives is refused",
         Out(2, 0),
         In(4, 0),
         false,
         0,
         TAction::kNewNothing,
         128,
         {}},
        {"an input onto its own chain does nothing",
         In(4, 0),
         Out(1, 0),
         false,
         0,
         TAction::kNewNothing,
         128,
         {}},
        {"Alt moves the end of a chain without signal onto an output",
         In(5, 0),
         Out(3, 0),
         false,
         NSPlatform::kInputAlt,
         TAction::kMove,
         131,
         {"1o0-4i0", "3o0-5i1"}},
        {"Alt does not move a driven input onto another driven chain",
         In(4, 0),
         Out(2, 0),
         false,
         NSPlatform::kInputAlt,
         TAction::kMoveNothing,
         130,
         {}},
        {"a double-click drag released on empty canvas disconnects",
         In(4, 0),
         std::nullopt,
         true,
         0,
         TAction::kDisconnect,
         130,
         {"5i0-5i1"}},
        {"a move from a free connector has nowhere to go",
         In(4, 3),
         std::nullopt,
         false,
         NSPlatform::kInputAlt,
         TAction::kMoveNothing,
         130,
         {}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPnlHole* from = Hole(c.from);
        ASSERT_NE(from, nullptr);
        CLocalPoint to = kEmpty;
        if (c.to)
        {
            CPnlHole* target = Hole(*c.to);
            ASSERT_NE(target, nullptr);
            to = Centre(*target);
        }
        PressOn(*from, c.twice, c.modifiers);
        MoveTo(to, c.modifiers);
        EXPECT_EQ(Manager().GetCurrentDropAction(), c.action);
        EXPECT_EQ(CMouse::GetCurrentCursorID(), c.cursor);
        EXPECT_EQ(Manager().GetLineStart().fX, Centre(*from).fX);
        EXPECT_EQ(Manager().GetLineEnd().fY, to.fY);
        Button(false, to, c.modifiers);
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_FALSE(fCanvas->IsAutoScrollOn());

        if (c.after.empty())
        {
            EXPECT_EQ(Cables(), fStart);
            EXPECT_FALSE(fPatch->AnyUndo());
            continue;
        }
        EXPECT_EQ(Cables(), c.after);
        ASSERT_TRUE(fPatch->AnyUndo());
        fPatch->Undo();
        EXPECT_EQ(Cables(), fStart);
        EXPECT_FALSE(fPatch->AnyUndo()) << "one step";
        fPatch->ClearAllDirtyFlags();
    }
}

TEST_F(CableDragTest, ScrollingKeepsTheLineOnItsSource)
{
    CPnlHole* source = Hole(Out(1, 0));
    ASSERT_NE(source, nullptr);
    const CLocalPoint before = Centre(*source);
    PressOn(*source, false, 0);
    EXPECT_TRUE(fCanvas->IsAutoScrollOn());
    // Into the band along the bottom edge, where the canvas scrolls by itself
    // once the mouse has rested there long enough.
    const CLocalPoint edge(300, kSide - 10);
    MoveTo(edge);
    for (int i = 0; i < 20; ++i)
    {
        fClock.AdvanceTicks(2);
        Pump();
    }
    ASSERT_GT(fCanvas->GetShownY(), 0);
    const CLocalPoint after = Centre(*source);
    EXPECT_EQ(after.fY, before.fY - fCanvas->GetShownY());
    EXPECT_EQ(Manager().GetLineStart().fX, after.fX);
    EXPECT_EQ(Manager().GetLineStart().fY, after.fY);
    EXPECT_EQ(Manager().GetLineEnd().fX, edge.fX);
    EXPECT_EQ(Manager().GetLineEnd().fY, edge.fY);

    Button(false, edge);
    EXPECT_FALSE(fCanvas->IsAutoScrollOn());
    EXPECT_EQ(Cables(), fStart);
    EXPECT_FALSE(fPatch->AnyUndo());
    // No trace of the line is left where it was drawn before, during and
    // after the scroll: the canvas looks as when drawn afresh.
    Pump(3);
    const std::vector<NSPlatform::SColor> shown = CanvasPixels();
    fCanvas->Invalidate(false);
    Pump(3);
    EXPECT_TRUE(CanvasPixels() == shown);
}

// Escape in the patch window ends the drags of its canvases
// (ReleaseAllDragOperations).
TEST_F(CableDragTest, EscapeErasesTheLineAndChangesNothing)
{
    CPnlHole* source = Hole(In(4, 3)); // free: pressing it highlights no cable
    ASSERT_NE(source, nullptr);
    const std::vector<NSPlatform::SColor> unchanged = CanvasPixels();
    const NSPlatform::SColor empty = Pixel(kEmpty);
    PressOn(*source, false, 0);
    MoveTo(kEmpty);
    EXPECT_NE(Pixel(kEmpty), empty) << "the line ends at the mouse";

    fCanvas->ReleaseAllDragOperations();
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_FALSE(fCanvas->IsAutoScrollOn());
    Pump(3);
    EXPECT_TRUE(CanvasPixels() == unchanged) << "the line is gone";
    Button(false, kEmpty);
    EXPECT_EQ(Cables(), fStart);
    EXPECT_FALSE(fPatch->AnyUndo());
}

// Without a patch manager there is no top patch window to drag in.
TEST_F(CableDragTest, ADragThatCannotStartLeavesTheCanvasStill)
{
    CPnlHole* source = Hole(In(4, 1));
    ASSERT_NE(source, nullptr);
    const std::vector<NSPlatform::SColor> unchanged = CanvasPixels();
    CPatchManager::gManager = nullptr;
    PressOn(*source, false, 0);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_FALSE(fCanvas->IsAutoScrollOn()) << "no release would switch it off";
    MoveTo(CLocalPoint(300, kSide - 10));
    fClock.AdvanceTicks(60);
    Pump(3);
    EXPECT_EQ(fCanvas->GetRequestedY(), 0);
    Button(false, kEmpty);
    CPatchManager::gManager = &fHost->Manager();
    EXPECT_TRUE(CanvasPixels() == unchanged) << "no line was drawn";
    EXPECT_EQ(Cables(), fStart);
    EXPECT_FALSE(fPatch->AnyUndo());
}

} // namespace
