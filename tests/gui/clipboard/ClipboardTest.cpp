// The module clipboard with a scripted mouse and keys on the headless
// desktop: two real patches, each in its window with a voice and an FX
// canvas registered as drop targets; the left patch is the top patch, in
// whose window every drag runs. Points are computed from the canvases' and
// panels' rectangles, never fixed window coordinates.

#include "tests/gui/clipboard/ClipboardFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/app/CMouse.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/clipboard/CClipboard.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;
using NSTestSupport::ClipboardFixture;
using NSTestSupport::SModuleState;
using NSTestSupport::Snapshot;

// ---- Dragging selected panels

enum class EWhere
{
    // The places are relative to the left patch's voice area, where the drag starts.
    kSameArea,
    // The FX area of the same patch.
    kOtherArea,
    // The voice area of the right patch.
    kOtherPatch
};

// One drag with what is expected of it: the cursor over the target, and whether the drop moves the
// modules or copies them.
struct SDragCase
{
    const char* fName;
    EWhere fWhere;
    // Held from the press through the motion to the release, so the drag does not change between
    // move and copy on its way.
    std::uint8_t fModifiers;
    s16 fCursor;
    bool fMove;
};

// Gives GoogleTest the words of the row to print in place of its bytes.
void PrintTo(SDragCase const& c, std::ostream* out)
{
    *out << c.fName;
}

class ClipboardDragTest : public ClipboardFixture, public ::testing::WithParamInterface<SDragCase>
{
};

// Two panels of the left patch's voice area are selected and dragged by the
// first one's name bar to an empty place of the target canvas.
TEST_P(ClipboardDragTest, DropsOneUndoableEditWithItsCursorAndFrames)
{
    SDragCase const& c = GetParam();
    Select(Left(), kVoiceArea, {1, 2});
    const Snapshot before = Modules(Left(), kVoiceArea);
    // Patch and area are chosen separately: kOtherArea gives the left patch and its FX area,
    // kOtherPatch the right patch and its voice area, and kSameArea the left patch and its voice
    // area.
    CPatch& target = c.fWhere == EWhere::kOtherPatch ? Right() : Left();
    const EContext area = c.fWhere == EWhere::kOtherArea ? kFXArea : kVoiceArea;
    CPatchBackground* canvas = Canvas(target, area);
    // Equal to the snapshot of the source for the two rows in the same area. For the others it
    // describes a different set of modules, so both are kept.
    const Snapshot targetBefore = Modules(target, area);
    // The pixels are taken after Select has drawn the selection, so a later difference comes from
    // the drag. The entries follow the order of AllCanvases, which stays the same while both
    // windows are open, so the loop below can compare by index.
    std::vector<std::vector<std::uint32_t>> allBefore;
    for (CPatchBackground* each : AllCanvases())
        allBefore.push_back(CanvasPixels(*each));
    const std::vector<std::uint32_t> pixelsBefore = CanvasPixels(*canvas);

    PressOnPanel(Left(), kVoiceArea, 1, c.fModifiers);
    const CLocalPoint drop = EmptyPointOf(*canvas);
    MoveTo(*canvas, drop, c.fModifiers);

    EXPECT_EQ(Clipboard().GetCurrentTarget(), canvas);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), c.fCursor);
    // 0 stands for a move and 1 for a copy.
    EXPECT_EQ(Clipboard().GetCopyOrMove(), c.fMove ? 0 : 1);
    // Two modules, two pairs of frames, on the target only.
    EXPECT_NE(CanvasPixels(*canvas), pixelsBefore);
    for (std::size_t i = 0; i < AllCanvases().size(); ++i)
    {
        if (AllCanvases()[i] != canvas)
        {
            EXPECT_EQ(CanvasPixels(*AllCanvases()[i]), allBefore[i]) << c.fName;
        }
    }

    // Released where the last motion ended, so the drop goes to the target and place that the
    // frames showed.
    ReleaseAt(*canvas, drop, c.fModifiers);
    EXPECT_FALSE(Clipboard().IsDragging());
    EXPECT_TRUE(target.AnyUndo());
    const Snapshot after = Modules(target, area);
    if (c.fMove)
    {
        // The same modules, elsewhere.
        EXPECT_EQ(Ids(after), Ids(before));
        // A snapshot also holds column and row, so equal ids with unequal snapshots mean that the
        // modules were moved and not replaced.
        EXPECT_NE(after, before);
    }
    else
    {
        // Two new modules with ids the area did not have.
        ASSERT_EQ(after.size(), targetBefore.size() + 2);
        // Contains compares whole states, so the modules that were there before are passed over.
        // In the right patch the area already holds id 1, so the copy of oscillator 1 must come
        // out with another id.
        for (SModuleState const& m : after)
        {
            if (!Contains(targetBefore, m))
            {
                EXPECT_FALSE(HasId(targetBefore, m.fId)) << c.fName;
            }
        }
        // The modules copied stay where they were.
        for (SModuleState const& m : before)
        {
            // This holds for a copy within the same area too, where the three modules 1, 2 and 4
            // stay and two more join them.
            EXPECT_TRUE(Contains(Modules(Left(), kVoiceArea), m)) << c.fName;
        }
    }

    // The whole drop is one undo step.
    target.Undo();
    // A single Undo must use up the history and bring back the snapshot, although two modules were
    // dropped.
    EXPECT_FALSE(target.AnyUndo());
    EXPECT_EQ(Modules(target, area), targetBefore);
}

// Without a modifier, only a drop on the canvas where the drag began is a move. Alt turns that
// into a copy, and a drop on another area or patch is a copy even without Alt.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardDragTest,
    ::testing::Values(SDragCase{"same area: a move", EWhere::kSameArea, 0, CMouse::kNoCursor, true},
                      SDragCase{"same area with Alt: a copy", EWhere::kSameArea,
                                NSPlatform::kInputAlt, CClipboard::kCopyCursor, false},
                      SDragCase{"into the other area: a copy", EWhere::kOtherArea, 0,
                                CClipboard::kCopyCursor, false},
                      SDragCase{"into another patch's window: a copy", EWhere::kOtherPatch, 0,
                                CClipboard::kCopyCursor, false}),
    NSTestSupport::SPrintedWordsName());

// Changes the modifier while the mouse rests over the target, so cursor and prepared modules have
// to follow the key alone.
TEST_F(ClipboardFixture, AltSwitchesBetweenMoveAndCopyAtOnce)
{
    Select(Left(), kVoiceArea, {1});
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    PressOnPanel(Left(), kVoiceArea, 1, 0);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
    ASSERT_NE(Clipboard().GetPrepared(), nullptr);
    EXPECT_EQ((*Clipboard().GetPrepared()->begin())->GetModuleID(), 1)
        << "a move keeps the module's id";

    // Only a modifier event is sent, with no motion. The prepared modules must be made anew for a
    // copy, since the area holds the ids 1, 2 and 4 and the copy may use none of them.
    ChangeModifiers(NSPlatform::kInputAlt);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CClipboard::kCopyCursor);
    ASSERT_NE(Clipboard().GetPrepared(), nullptr);
    EXPECT_FALSE(
        HasId(Modules(Left(), kVoiceArea), (*Clipboard().GetPrepared()->begin())->GetModuleID()))
        << "a copy gets an id the area does not have";

    // Letting go of Alt goes the whole way back: the prepared module has id 1 again, as before the
    // key was pressed.
    ChangeModifiers(0);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
    EXPECT_EQ((*Clipboard().GetPrepared()->begin())->GetModuleID(), 1);
    // Ends the drag without a drop, so that none is running when the windows are closed.
    Escape();
}

TEST_F(ClipboardFixture, AClickWithoutMovingFarEnoughMovesNothingAndThePanelSeesTheRelease)
{
    // The panel is selected already; a Command-click on it takes it out of
    // the selection on the mouse-up, which it sees only through the drag.
    Select(Left(), kVoiceArea, {1, 2});
    const Snapshot before = Modules(Left(), kVoiceArea);
    const CLocalPoint at = PanelPoint(Left(), kVoiceArea, 1);
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    PressAt(*canvas, at, NSPlatform::kInputCtrl);
    // The drag begins with the press itself, but it has no target until the mouse has moved far
    // enough.
    ASSERT_TRUE(Clipboard().IsDragging());
    // Five pixels in both directions are not enough.
    MoveTo(*canvas, Offset(at, 5, 5), NSPlatform::kInputCtrl);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr);
    // With no target there is nothing to drop, and the release goes on to the pressed panel. That
    // panel takes itself out of the selection, which leaves {2} of {1, 2}.
    ReleaseAt(*canvas, Offset(at, 5, 5), NSPlatform::kInputCtrl);

    EXPECT_FALSE(Clipboard().IsDragging());
    EXPECT_FALSE(Left().AnyUndo());
    EXPECT_EQ(Modules(Left(), kVoiceArea), before);
    EXPECT_EQ(SelectedIds(Left()), (std::vector<u8>{2}));
}

TEST_F(ClipboardFixture, APasteNeedingMoreMemoryThanLeftShowsTheRefusalAndInsertsNothing)
{
    // The right patch's voice area holds two heavy modules; the copied one
    // needs more than the patch has left.
    AddHeavyModule(Right(), 20, 4, 0);
    // Each heavy module asks for 60000 of ram, nearly half of what a patch has. Two fit beside the
    // oscillator, while a third would bring the heavy ones to 180000.
    AddHeavyModule(Right(), 21, 4, 10);
    AddHeavyModule(Left(), 20, 4, 0);
    Select(Left(), kVoiceArea, {20});
    Clipboard().CopySelection(&Left().GetSelection(), 0);
    // Copying does not depend on the room in the right patch; the refusal comes when the modules
    // are prepared for that target.
    ASSERT_FALSE(Clipboard().IsEmpty());
    const Snapshot before = Modules(Right(), kVoiceArea);

    CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    Clipboard().BeginKeybPasteOperation(Left().GetPatchView()->GetRootView());
    MoveTo(*canvas, Offset(EmptyPointOf(*canvas), 1, 1), 0);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CClipboard::kDragCursor);
    ASSERT_NE(Clipboard().GetPrepared(), nullptr);
    // The refusal shows as a list that exists but is empty, together with kDragCursor in place of
    // the copy cursor. The canvas is still the current target.
    EXPECT_TRUE(Clipboard().GetPrepared()->empty());

    // The drop reaches a target with nothing prepared for it, so it must leave no undo step
    // either.
    ReleaseAt(*canvas, Offset(EmptyPointOf(*canvas), 1, 1), 0);
    EXPECT_FALSE(Right().AnyUndo());
    EXPECT_EQ(Modules(Right(), kVoiceArea), before);
}

TEST_F(ClipboardFixture, AToolbarInsertWaitsForMovementAContextMenuInsertIsLiveAtOnce)
{
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    const CLocalPoint at = EmptyPointOf(*canvas);
    MoveTo(*canvas, at, 0);

    // This kind of insert starts from the window's root view and counts the way from where the
    // mouse is now, so the offsets below are measured from that point.
    Clipboard().BeginToolbarPasteOperation(Left().GetPatchView()->GetRootView(), kOscType);
    MoveTo(*canvas, Offset(at, 5, 5), 0);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr) << "five pixels are not enough";
    // The way is measured along each axis and not as a straight line: 5 and 5 is about 7.1 pixels
    // and too short, while 6 and 0 is enough.
    MoveTo(*canvas, Offset(at, 6, 0), 0);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), canvas);
    // The insert is aborted, so the second half of the test starts with no drag and with the
    // modules unchanged.
    Escape();
    EXPECT_FALSE(Clipboard().IsDragging());

    const Snapshot before = Modules(Left(), kVoiceArea);
    // Here the canvas is passed directly, and the mouse still lies over it from the last move. The
    // two pumps that follow bring no motion, so a target found after them owes nothing to
    // movement.
    Clipboard().BeginContextMenuPasteOperation(canvas, kOscType);
    Pump(2);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), canvas) << "live without any movement";
    ReleaseAt(*canvas, Offset(at, 6, 0), 0);
    const Snapshot after = Modules(Left(), kVoiceArea);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(Left().AnyUndo());
    // The new oscillator has an id and a name of its own.
    for (SModuleState const& m : after)
    {
        // Skips the modules that were there before and leaves the inserted one to be checked.
        if (Contains(before, m))
            continue;
        EXPECT_EQ(m.fType, kOscType);
        EXPECT_FALSE(HasId(before, m.fId));
        for (SModuleState const& old : before)
        {
            // The area already holds oscillators, so a name taken over unchanged from the type
            // could meet one of theirs.
            EXPECT_NE(m.fName, old.fName);
        }
    }
}

// ---- Frames

TEST_F(ClipboardFixture, FramesAreExclusiveOrAndSurviveAScroll)
{
    Select(Left(), kVoiceArea, {1, 2});
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    const std::vector<std::uint32_t> clean = CanvasPixels(*canvas);
    // Alt is held so that the drag is a copy.
    PressOnPanel(Left(), kVoiceArea, 1, NSPlatform::kInputAlt);
    MoveTo(*canvas, EmptyPointOf(*canvas), NSPlatform::kInputAlt);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
    ASSERT_NE(CanvasPixels(*canvas), clean);
    WritePng("clipboard-drag.png");
    EXPECT_TRUE(
        std::filesystem::exists(std::string(NSTestSupport::BinaryDir()) + "/clipboard-drag.png"));

    // Scrolling during the drag: the canvas erases the frames before the
    // pixels move and draws them after.
    canvas->SetRequestedY(30);
    Left().ForceSetup();
    Passes(1);
    // Makes sure that the canvas really scrolled by the 30 asked for; otherwise the comparison
    // below would say nothing about frames during a scroll.
    ASSERT_EQ(canvas->GetShownY(), 30);
    Escape();
    // The clean pixels cannot serve here, because the canvas is now scrolled. The picture after
    // the abort is compared with a full redraw at the same position instead, and a frame left
    // behind would be missing from the redraw.
    const std::vector<std::uint32_t> afterAbort = CanvasPixels(*canvas);
    Redraw(*canvas);
    EXPECT_EQ(CanvasPixels(*canvas), afterAbort) << "no frame is left behind";
}

TEST_F(ClipboardFixture, AbortingLeavesTheCanvasPixelsAsTheyWere)
{
    Select(Left(), kVoiceArea, {1, 2});
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    const std::vector<std::uint32_t> clean = CanvasPixels(*canvas);
    PressOnPanel(Left(), kVoiceArea, 1, 0);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    // The second move makes the drag erase its frames at the first place and draw them at another,
    // so the abort has to remove them from where they were last drawn.
    MoveTo(*canvas, Offset(EmptyPointOf(*canvas), 20, 10), 0);
    // Shows that frames were on the canvas before the abort, without which equal pixels at the end
    // would prove nothing.
    ASSERT_NE(CanvasPixels(*canvas), clean);
    Escape();
    // Nothing has scrolled, so the pixels from before the press can be compared directly, without
    // a redraw that would hide leftovers.
    EXPECT_EQ(CanvasPixels(*canvas), clean);
}

// ---- A canvas going during a drag

TEST_F(ClipboardFixture, TheCurrentTargetLeavingTheListIsLeftFirstAndTheDragGoesOn)
{
    Select(Left(), kVoiceArea, {1});
    CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
    const std::vector<std::uint32_t> clean = CanvasPixels(*canvas);
    PressOnPanel(Left(), kVoiceArea, 1, 0);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
    ASSERT_TRUE(canvas->IsAutoScrollOn());

    // The canvas is taken off the list while its window stays open, so its pixels and its
    // scrolling can still be examined afterwards.
    Clipboard().RemoveTarget(canvas);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr);
    EXPECT_EQ(CanvasPixels(*canvas), clean) << "the frames went while the canvas lived";
    EXPECT_FALSE(canvas->IsAutoScrollOn());
    ASSERT_TRUE(Clipboard().IsDragging());

    // The drag goes on over the others.
    CPatchBackground* other = Canvas(Left(), kFXArea);
    MoveTo(*other, EmptyPointOf(*other), 0);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), other);
    // The FX area is not where the drag began, so this drop copies into the left patch. The right
    // patch, whose canvas was only passed over, must have no undo step.
    ReleaseAt(*other, EmptyPointOf(*other), 0);
    EXPECT_TRUE(Left().AnyUndo());
    EXPECT_FALSE(Right().AnyUndo());
}

TEST_F(ClipboardFixture, TheTargetsWindowClosingDuringADragLeavesNothingBehind)
{
    Select(Left(), kVoiceArea, {1});
    CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
    PressOnPanel(Left(), kVoiceArea, 1, 0);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);

    // The instrument replacing the slot's patch closes its window.
    CloseRight();
    Pump(2);
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr);
    // The drag runs in the left window, so closing the right one takes away its target but not the
    // drag.
    ASSERT_TRUE(Clipboard().IsDragging());
    CPatchBackground* other = Canvas(Left(), kFXArea);
    MoveTo(*other, EmptyPointOf(*other), 0);
    ReleaseAt(*other, EmptyPointOf(*other), 0);
    EXPECT_TRUE(Left().AnyUndo());
}

TEST_F(ClipboardFixture, TheDragsOwnWindowClosingAbortsIt)
{
    Select(Left(), kVoiceArea, {1});
    CPatchBackground* canvas = Canvas(Left(), kVoiceArea);
    PressOnPanel(Left(), kVoiceArea, 1, 0);
    MoveTo(*canvas, EmptyPointOf(*canvas), 0);
    ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);

    // This is the window the drag runs in, so its closing must end the drag and not just the
    // target.
    CloseLeft();
    Pump(2);
    EXPECT_FALSE(Clipboard().IsDragging());
    EXPECT_EQ(Clipboard().GetCurrentTarget(), nullptr);
    // The clipboard must also let go of the view the drag ran in, which goes with the window.
    EXPECT_EQ(Clipboard().GetSuperView(), nullptr);
}

// ---- Parameter paste

struct SParamCase
{
    const char* fName;
    // Ids of modules in the left voice area, copied in variation 0.
    std::vector<u8> fCopied;
    // Ids selected after the copy; an empty list leaves the patch without a selection.
    std::vector<u8> fSelected;
    bool fValid;
};

void PrintTo(SParamCase const& c, std::ostream* out)
{
    *out << c.fName;
}

class ClipboardParamTest : public ClipboardFixture, public ::testing::WithParamInterface<SParamCase>
{
};

// Modules 1 and 4 are oscillators, 2 an LFO.
TEST_P(ClipboardParamTest, ValidationComparesTheTypesCopiedWithTheTypesSelected)
{
    SParamCase const& c = GetParam();
    // Each Select replaces the selection before it, so the validation compares the modules copied
    // here with those selected afterwards.
    Select(Left(), kVoiceArea, c.fCopied);
    Clipboard().CopySelection(&Left().GetSelection(), 0);
    Select(Left(), kVoiceArea, c.fSelected);
    EXPECT_EQ(Clipboard().ValidatePasteParams(&Left()), c.fValid) << c.fName;
}

// Number and types must agree, but not the order: {1, 2} is an oscillator and an LFO, {2, 4} an
// LFO and an oscillator, which is valid. {1, 4} against {4} has the right type but one module too
// many.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardParamTest,
    ::testing::Values(SParamCase{"two copied, one selected", {1, 4}, {4}, false},
                      SParamCase{"types differ", {1}, {2}, false},
                      SParamCase{"the same type", {1}, {4}, true},
                      SParamCase{"the same types in another order", {1, 2}, {2, 4}, true},
                      SParamCase{"nothing selected", {1}, {}, false}),
    NSTestSupport::SPrintedWordsName());

TEST_F(ClipboardFixture, AParameterPasteTakesTheCopiedVariationAsOneUndoableEdit)
{
    CModule* source = Left().GetPatchData(kVoiceArea).GetModule(1);
    CModule* target = Left().GetPatchData(kVoiceArea).GetModule(4);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    const u8 old = target->GetParamValue(0, 0);
    // Picks a value that differs from the target's own. If old is 40, variation 3 gets 41 and
    // variation 0 gets 42; otherwise they get 40 and 41. A paste from the wrong variation, or none
    // at all, is therefore noticed.
    const u8 inThree = static_cast<u8>(old == 40 ? 41 : 40);
    source->SetParamValue(0, 3, inThree);
    source->SetParamValue(0, 0, static_cast<u8>(inThree + 1));

    Select(Left(), kVoiceArea, {1});
    // Variation 3 is chosen at the copy; PasteParams is not told of it again.
    Clipboard().CopySelection(&Left().GetSelection(), 3);
    Select(Left(), kVoiceArea, {4});
    ASSERT_TRUE(Clipboard().ValidatePasteParams(&Left()));
    // The paste is expected in the focused variation of the patch, so the target is read in
    // variation 0 below.
    ASSERT_EQ(Left().GetFocusedParamSetting(), 0);
    Clipboard().PasteParams(&Left());
    EXPECT_EQ(target->GetParamValue(0, 0), inThree);

    ASSERT_TRUE(Left().AnyUndo());
    Left().Undo();
    // One Undo empties the history, so the paste is a single step and the values set directly on
    // the source at the start left none.
    EXPECT_FALSE(Left().AnyUndo());
    EXPECT_EQ(target->GetParamValue(0, 0), old);
}

} // namespace
