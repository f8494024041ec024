// A change that fails leaves the patch exactly as it was (its content, its
// undo history and its edited mark) and names its cause; a change that
// succeeds is one undo step without an alert. Driven as the user does it:
// the toolbar's double click inserts oscillators, Select All and Copy take
// them, and a keyboard paste drops them on the other patch.

#include "tests/gui/toolbar/tabs/TabsFixture.h"
#include "tests/support/FailingAllocation.h"
#include "tests/support/PatchSnapshot.h"

#include "Vostrane/Core/app/DeferredAlert.h"
#include "portable/Patch/content/CUndoRedo.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/document/GeneralErrorAlert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace NSVostrane;
using NSFile_V7::kVoiceArea;
using NSTestSupport::Snapshot;
using NSTestSupport::TabsFixture;

// The limit the refusals name.
constexpr char kRowLimit[] = "128 rows";

// What a failed change must leave as it was.
struct SPatchState
{
    PatchSnapshot fContent;
    CUndoRedoPair const* fNewestStep;
    bool fAnyRedo;
    bool fEdited;

    explicit SPatchState(CPatch const& patch)
        : fContent(patch), fNewestStep(patch.GetUndoRedo().PeekUndo()),
          fAnyRedo(patch.AnyRedo()), fEdited(patch.IsEdited())
    {
    }
};

void ExpectUnchanged(CPatch const& patch, SPatchState const& before, std::string const& what)
{
    EXPECT_EQ(PatchSnapshot(patch), before.fContent) << what;
    EXPECT_EQ(patch.GetUndoRedo().PeekUndo(), before.fNewestStep) << what << ": the history";
    EXPECT_EQ(patch.AnyRedo(), before.fAnyRedo) << what << ": the history";
    EXPECT_EQ(patch.IsEdited(), before.fEdited) << what << ": the mark";
}

class FailedPasteTest : public TabsFixture
{
protected:
    void TearDown() override
    {
        NSFailingAllocation::Disarm();
        NSVostrane::gDeferredAlertID = 0;
        TabsFixture::TearDown();
    }

    // A double click on the toolbar's oscillator button, as the user inserts
    // one into the top (left) patch.
    void DoubleClickOscillator()
    {
        const std::size_t page = PageOf(kOscType);
        ButtonOf(page, kOscType).Click(ClickAt(0, 0, true));
        Passes(1);
    }

    // Select All and Copy in the left voice area, then a keyboard paste held
    // over the right voice area's empty column, ready to drop.
    void CopyAllLeftAndHoldOverTheRight()
    {
        Left().SetContextFocus(kVoiceArea);
        Left().SelectAll();
        Passes(1);
        Clipboard().CopySelection(&Left().GetSelection(), 0);
        ASSERT_FALSE(Clipboard().IsEmpty());
        HoldPasteOverTheRight(EmptyPointOf(*Canvas(Right(), kVoiceArea)));
    }
    void HoldPasteOverTheRight(CLocalPoint at)
    {
        CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
        MoveTo(*canvas, at, 0);
        Clipboard().BeginKeybPasteOperation(Left().GetPatchView()->GetRootView());
        MoveTo(*canvas, Offset(at, 1, 1), 0);
        ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
        ASSERT_NE(Clipboard().GetPrepared(), nullptr);
        ASSERT_FALSE(Clipboard().GetPrepared()->empty());
    }
    // The point of the right voice canvas over the module's top row.
    CLocalPoint OverModule(u8 id) const
    {
        CModule const* module = Right().GetPatchData(kVoiceArea).GetModule(id);
        EXPECT_NE(module, nullptr);
        CPanel const* panel = module != nullptr ? module->GetPanel() : nullptr;
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr)
            return {};
        const CLocalRect r = panel->GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + 20), static_cast<s16>(r.fTop + 2));
    }
    void DropOnTheRight()
    {
        ReleaseAt(*Canvas(Right(), kVoiceArea),
                  Offset(EmptyPointOf(*Canvas(Right(), kVoiceArea)), 1, 1), 0);
    }

    static bool AllWithinTheGrid(CPatch const& patch)
    {
        for (CModule const* module : patch.GetPatchData(kVoiceArea))
            if (module->GetRow() > 127 || module->GetColumn() > 127)
                return false;
        return true;
    }
};

// Thirty double clicks on the oscillator button, each inserting at the top
// of column 0 and pushing the column down: the insertions that still fit are
// made, one undo step each; the one that would push a module past the
// area's last row is refused, leaves the patch as it was and names the
// limit. Select All, Copy and a paste into the other patch is then one undo
// step, without an alert, and undoing it gives the patch back.
TEST_F(FailedPasteTest, ThirtyInsertedOscillatorsAreCopiedAndPastedWholeOrRefusedByName)
{
    int refused = 0;
    for (int n = 0; n < 30; ++n)
    {
        const SPatchState before(Left());
        const std::size_t modules = Modules(Left(), kVoiceArea).size();
        NSVostrane::gDeferredAlertID = 0;
        DoubleClickOscillator();
        if (Modules(Left(), kVoiceArea).size() == modules + 1)
        {
            EXPECT_EQ(NSVostrane::gDeferredAlertID, 0) << "insertion " << n;
            EXPECT_NE(Left().GetUndoRedo().PeekUndo(), before.fNewestStep) << "insertion " << n;
            continue;
        }
        ++refused;
        ExpectUnchanged(Left(), before, "refused insertion " + std::to_string(n));
        EXPECT_EQ(NSVostrane::TakeDeferredAlert(), kChangeNotMadeAlertID);
        EXPECT_NE(NSVostrane::gDeferredAlertText.find(kRowLimit), std::string::npos)
            << NSVostrane::gDeferredAlertText;
    }
    EXPECT_GT(refused, 0) << "thirty oscillators do not fit one column";
    EXPECT_TRUE(AllWithinTheGrid(Left()));

    const SPatchState right(Right());
    const Snapshot before = Modules(Right(), kVoiceArea);
    const std::size_t copied = Modules(Left(), kVoiceArea).size();
    CopyAllLeftAndHoldOverTheRight();
    NSVostrane::gDeferredAlertID = 0;
    DropOnTheRight();

    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0) << NSVostrane::gDeferredAlertText;
    EXPECT_EQ(Modules(Right(), kVoiceArea).size(), before.size() + copied);
    EXPECT_TRUE(AllWithinTheGrid(Right()));
    EXPECT_TRUE(Right().IsEdited());
    ASSERT_TRUE(Right().AnyUndo());
    Right().Undo();
    Passes(1);
    EXPECT_EQ(PatchSnapshot(Right()), right.fContent) << "one undo step takes the paste back";
    EXPECT_FALSE(Right().AnyUndo());
}

// A paste that lands on a column already filled to its last rows would push
// that column's modules past the last row: nothing is pasted or moved, and
// the alert names the limit.
TEST_F(FailedPasteTest, APasteThatWouldPushModulesPastTheLastRowChangesNothingAndNamesTheLimit)
{
    const u8 height = Right().GetPatchData(kVoiceArea).GetModule(1)->GetHeight();
    u8 id = 20;
    for (int row = 0; row + height <= 128; row += height)
        AddModule(Right(), kVoiceArea, kOscType, id++, 1, static_cast<u8>(row));
    Right().ClearEditedFlag();
    Passes(2);
    Select(Left(), kVoiceArea, {1, 2});
    Clipboard().CopySelection(&Left().GetSelection(), 0);
    HoldPasteOverTheRight(OverModule(20));
    const SPatchState before(Right());
    NSVostrane::gDeferredAlertID = 0;

    ReleaseAt(*Canvas(Right(), kVoiceArea), Offset(OverModule(20), 1, 1), 0);

    ExpectUnchanged(Right(), before, "the refused paste");
    EXPECT_FALSE(Clipboard().IsDragging());
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), kChangeNotMadeAlertID);
    EXPECT_NE(NSVostrane::gDeferredAlertText.find(kRowLimit), std::string::npos)
        << NSVostrane::gDeferredAlertText;
}

// The allocation n of a drop fails, for every n until the edit is made: each
// failed drop leaves the target as it was and asks for the memory alert (the
// true cause); the first that goes through is one undo step. The paste lands
// over module 1, so that the drop makes room too.
TEST_F(FailedPasteTest, AFailureAtAnyStepOfAPasteLeavesThePatchAsItWas)
{
    Select(Left(), kVoiceArea, {1, 2, 4});
    Clipboard().CopySelection(&Left().GetSelection(), 0);
    const SPatchState before(Right());
    CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
    int failures = 0;
    for (std::size_t n = 0;; ++n)
    {
        HoldPasteOverTheRight(OverModule(1));
        if (HasFatalFailure())
            return;
        NSVostrane::gDeferredAlertID = 0;
        NSFailingAllocation::FailAt(n);
        Clipboard().Drop(canvas);
        const bool failed = NSFailingAllocation::Disarm();
        // Filed: every allocation of the edit went through (a later one
        // belongs to drawing or to ending the drag).
        if (Right().GetUndoRedo().PeekUndo() != before.fNewestStep)
            break;
        ASSERT_TRUE(failed) << "allocation " << n << ": a drop that changed nothing";
        ++failures;
        Escape();
        ExpectUnchanged(Right(), before, "allocation " + std::to_string(n) + " failed");
        EXPECT_EQ(NSVostrane::TakeDeferredAlert(), kGeneralErrorAlertID)
            << "allocation " << n << ": " << NSVostrane::gDeferredAlertText;
        if (HasFailure())
            return;
    }
    Escape();
    EXPECT_GT(failures, 0);
    EXPECT_EQ(Modules(Right(), kVoiceArea).size(), 4u) << "module 1 and the three pasted";
    ASSERT_TRUE(Right().AnyUndo());
    Right().Undo();
    Passes(1);
    EXPECT_EQ(PatchSnapshot(Right()), before.fContent);
}

} // namespace
