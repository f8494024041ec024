// The toolbar's undo/redo control on the running editor: its halves lit
// from the top patch's history, the swap after an undo, the gap between the
// halves, and a locked patch that still takes and gives back the mouse.

#include "tests/gui/toolbar/TBWindowFixture.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/toolbar/CUndoRedoButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

namespace NSTBWindowTest
{
namespace
{

constexpr u8 kModuleType = 12;

class UndoRedoButtonTest : public TBWindowFixture
{
protected:
    CUndoRedoButton& Button() const { return *Toolbar().GetUndoRedoButton(); }

    // A click at x from the control's left edge, through the window.
    void ClickButtonAt(int x)
    {
        const NSVostrane::CLocalRect r = Button().GetRect();
        ClickAt(static_cast<s16>(r.fLeft + x), static_cast<s16>(r.fTop + 8));
        Refresh();
    }
    // (undo lit, redo lit), and the faces they show.
    std::pair<bool, bool> Lit() const
    {
        EXPECT_EQ(static_cast<int>(Button().GetUndoPart().GetBitmapID().GetID()),
                  Button().IsUndoLit() ? CUndoRedoButton::kUndoLit : CUndoRedoButton::kUndoUnlit);
        EXPECT_EQ(static_cast<int>(Button().GetRedoPart().GetBitmapID().GetID()),
                  Button().IsRedoLit() ? CUndoRedoButton::kRedoLit : CUndoRedoButton::kRedoUnlit);
        return {Button().IsUndoLit(), Button().IsRedoLit()};
    }

    // A new local patch in front with one module inserted: one step to undo.
    CPatch& PatchWithOneStep()
    {
        ClickOn(*Toolbar().GetPatchButton(0));
        CPatch* patch = CPatchManager::gManager->GetTopPatch();
        EXPECT_NE(patch, nullptr);
        InsertFromCanvasMenu(*patch->GetPatchView(), kModuleType,
                             FreePlace(*patch->GetPatchView()));
        Refresh();
        EXPECT_EQ(CountModules(*patch, kModuleType), 1);
        return *patch;
    }
};

TEST_F(UndoRedoButtonTest, TheLitHalvesFollowTheHistoryAndTheGapDoesNothing)
{
    Refresh();
    EXPECT_EQ(Button().GetRect().GetWidth(), CUndoRedoButton::kWidth);
    EXPECT_EQ(Button().GetRect().GetHeight(), CUndoRedoButton::kHeight);
    EXPECT_EQ(Lit(), std::make_pair(false, false)) << "no patch";
    CPatch& patch = PatchWithOneStep();
    EXPECT_EQ(Lit(), std::make_pair(true, false));

    struct SCase
    {
        int x;
        int modules;
        std::pair<bool, bool> lit;
    };
    const SCase cases[] = {
        {5, 0, {false, true}},                         // undo: the halves swap
        {23, 0, {false, true}},                        // the gap
        {24, 0, {false, true}}, {2, 0, {false, true}}, // nothing left to undo
        {25, 1, {true, false}},                        // redo
        {47, 1, {true, false}},                        // nothing left to redo
        {22, 0, {false, true}},                        // the undo half's last column
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.x);
        ClickButtonAt(t.x);
        EXPECT_EQ(CountModules(patch, kModuleType), t.modules);
        EXPECT_EQ(Lit(), t.lit);
        EXPECT_EQ(NSVostrane::CView::GetMouseCaptureOwner(), nullptr);
    }
}

TEST_F(UndoRedoButtonTest, ALockedPatchStillTakesAndReleasesTheCapture)
{
    CPatch& patch = PatchWithOneStep();
    patch.MarkCurrentNotesAsDirty();
    ASSERT_TRUE(patch.IsLocked());
    const NSVostrane::CLocalRect r = Button().GetRect();
    Button().Click(NSVostrane::CClickSpec(
        NSVostrane::CClickSpec::kClick, static_cast<short>(r.fLeft + 5),
        static_cast<short>(r.fTop + 8), 0, NSVostrane::CModifierKeyStatus()));
    EXPECT_EQ(NSVostrane::CView::GetMouseCaptureOwner(), &Button());
    EXPECT_EQ(CountModules(patch, kModuleType), 1);
    EXPECT_TRUE(patch.AnyUndo());
    Button().Release();
    EXPECT_EQ(NSVostrane::CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_TRUE(Button().GetUndoPart().IsUp());
}

} // namespace
} // namespace NSTBWindowTest
