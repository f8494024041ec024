// Knob assignment by dragging, with the scripted mouse between the fixture
// patch's window and the parameter pages floater: a Ctrl-clicked panel
// control onto a name plate, a plate onto another plate, and a page button
// onto a module panel.

#include "KnobFloaterFixture.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/widgets/CTextRadioButton.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"

namespace NSKnobFloaterTest
{
namespace
{

using TKnobToggler = NSVostrane::CWindowTogglerEx<CKnobFloater>;

// A module type whose twelve parameters all take a knob of their own (an
// LFO), added beside the fixture's modules.
constexpr u8 kTwelveType = 25;
// The index under which AddTwelve places the module and by which KnobsOfTwelve addresses its
// parameters. It has to differ from the indexes of the fixture's own modules, such as kOsc (1).
constexpr u8 kTwelve = 5;

// Each test starts with the patch's window and the parameter pages floater open and a drag manager
// installed. The manager has to outlive the floater, so SetUp makes it before the floater opens
// and TearDown closes the windows before destroying it.
class KnobAssignDragTest : public KnobFloaterFixture
{
protected:
    void SetUp() override
    {
        KnobFloaterFixture::SetUp();
        // The application makes the manager before any floater.
        fManager = std::make_unique<CDragDropKnobAssign>();
        // The global is a plain pointer; fManager keeps the ownership.
        CDragDropKnobAssign::gDragDropManager = fManager.get();
        fPatch = &OpenFixturePatch();
        TKnobToggler::Open();
        Pump(2);
    }

    void TearDown() override
    {
        // The windows go first, while the manager and the patch host still exist; the base then
        // takes down the host, the preferences and the editor.
        NSVostrane::CABCWindow::CloseAll();
        fManager.reset();
        KnobFloaterFixture::TearDown();
    }

    // Needs the floater to be open, since the result of GetFloater is dereferenced without a
    // check.
    CKnobFloaterContainer& Container() { return TKnobToggler::GetFloater()->Container(); }
    CKnobFloaterKnobView const& Plate(int position) { return Container().Group(position).Plate(); }

    // Writes the page straight into the patch's own knob map, so Settle has to follow for the
    // floater to take it up. Pages count along the rows, three to a row with eight knobs each:
    // page 3 is B1 and shows knobs 24 to 31.
    void ShowPage(u8 page)
    {
        fPatch->GetKnobMap().SetFocusedParameterPage(page);
        Settle();
    }

    // The mouse down on the button of the selector, then over each view of
    // `over`, then up over the last of them.
    void DragSelector(CTextRadioButton const& selector, int column, int row,
                      std::initializer_list<NSVostrane::CView const*> over)
    {
        CKnobFloater& floater = *TKnobToggler::GetFloater();
        const NSVostrane::CLocalRect r = selector.GetRect();
        // Column and row count from 0. A button cell is 19 wide and 13 high, and 9 and 7 lead to
        // about its middle: column 0, row 2 is pressed at 9 right of and 33 below the selector's
        // corner.
        const auto x = static_cast<s16>(r.fLeft + column * 19 + 9);
        const auto y = static_cast<s16>(r.fTop + row * 13 + 7);
        // The pointer is brought to the button before the press, both at the same window-local
        // point.
        fSystem->Script(NSTestSupport::MotionEventAt(floater, x, y));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(floater, true, x, y));
        Pump(2);
        NSVostrane::CView const* last = nullptr;
        // MoveTo includes a due idle pass after every motion, so the drag can follow the pointer
        // view by view. The list must not be empty, because the button is released over its last
        // view.
        for (NSVostrane::CView const* view : over)
        {
            MoveTo(*view);
            last = view;
        }
        Button(*last, false);
    }

    CModule& AddTwelve()
    {
        // The module goes into the patch directly, without an edit command, so Settle has to run
        // the set-up pass before its panel is used as a drop target.
        CModule& module = NSTestSupport::CPatchWindowHost::AddModule(*fPatch, NSFile_V7::kVoiceArea,
                                                                     kTwelveType, kTwelve, 2, 0);
        Settle();
        return module;
    }

    std::vector<u16> KnobsOfTwelve()
    {
        // The result has twelve entries in parameter order, with kNoKnob for each parameter that
        // has no knob.
        std::vector<u16> knobs;
        for (u8 p = 0; p < 12; ++p)
            knobs.push_back(KnobOf(*fPatch, CParamSpec(NSFile_V7::kVoiceArea, kTwelve, p)));
        return knobs;
    }

    const CParamSpec fPitch{NSFile_V7::kVoiceArea, kOsc, 0};
    std::unique_ptr<CDragDropKnobAssign> fManager;
    CPatch* fPatch = nullptr;
};

TEST_F(KnobAssignDragTest, ACtrlClickedControlDroppedOnAPlateAssignsItsKnob)
{
    // With the floater open the manager counts eight targets, as many as a page has plates.
    EXPECT_EQ(fManager->CountTargets(), 8u);
    // Knob 5 is on page A1, while the drop is made on B1: plate 3 there is knob 24 + 3 = 27. The
    // undo must therefore bring back 5 and not merely clear the assignment.
    Assign(*fPatch, fPitch, 5);
    ShowPage(3); // B1
    HoldModifiers(NSPlatform::kInputCtrl);
    Drag(Control(*fPatch, fPitch), {&Plate(1)}, Plate(3), NSPlatform::kInputCtrl);
    HoldModifiers(0);
    EXPECT_FALSE(fManager->IsActive());
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 27);
    ASSERT_TRUE(fPatch->AnyUndo());
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 5);
}

TEST_F(KnobAssignDragTest, AControlDroppedOnNoPlateChangesNothing)
{
    HoldModifiers(NSPlatform::kInputCtrl);
    // The row selector lies in the same floater but is no plate, so the drop has no target and
    // files no undo step.
    Drag(Control(*fPatch, fPitch), {}, Container().RowSelector(), NSPlatform::kInputCtrl);
    HoldModifiers(0);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), kNoKnob);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(KnobAssignDragTest, APlateDroppedOnAnotherPlateMovesItsAssignment)
{
    Assign(*fPatch, fPitch, 1);
    ShowPage(0);
    // On page A1 the plate's position equals its knob number, so this moves the parameter from
    // knob 1 to knob 6. The second drag ends on the plate it began on and leaves the assignment as
    // it is.
    Drag(Plate(1), {}, Plate(6));
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 6);
    Drag(Plate(6), {}, Plate(6));
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 6);
}

TEST_F(KnobAssignDragTest, APageButtonDroppedOnAModuleFillsThePageOrTheRow)
{
    CModule& twelve = AddTwelve();
    // Row C: 48 to 55, and on into C2.
    DragSelector(Container().RowSelector(), 0, 2, {twelve.GetPanel()});
    EXPECT_FALSE(Container().PageDrag().IsActive());
    // Row 2 begins at knob 2 * 3 * 8 = 48. Twelve parameters fill page C1 (48 to 55) and half of
    // C2 (56 to 59), which leaves 60 free. A single undo takes all twelve back.
    EXPECT_EQ(KnobsOfTwelve(), (std::vector<u16>{48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}));
    EXPECT_FALSE(fPatch->GetKnobMap().IsKnobUsed(CKnobMap::TKnob(60)));
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(KnobsOfTwelve(), std::vector<u16>(12, kNoKnob));

    // Column 2 of row A: the eight knobs of page A2 only.
    ShowPage(0);
    // The column button stands for one page in the row shown, hence ShowPage(0) before it. Column
    // index 1 of row A is page 1, knobs 8 to 15, so parameters 8 to 11 find no room and stay
    // unassigned.
    DragSelector(Container().ColumnSelector(), 1, 0, {twelve.GetPanel()});
    const std::vector<u16> knobs = KnobsOfTwelve();
    EXPECT_EQ(std::vector<u16>(knobs.begin(), knobs.begin() + 8),
              (std::vector<u16>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(std::vector<u16>(knobs.begin() + 8, knobs.end()), std::vector<u16>(4, kNoKnob));
}

TEST_F(KnobAssignDragTest, AnotherPatchComingToTheFrontAbortsAPageDrag)
{
    CModule& twelve = AddTwelve();
    CKnobFloater& floater = *TKnobToggler::GetFloater();
    CTextRadioButton const& rows = Container().RowSelector();
    const auto x = static_cast<s16>(rows.GetRect().fLeft + 9);
    const auto y = static_cast<s16>(rows.GetRect().fTop + 7);
    // Pressed by hand and not with DragSelector, because the drag has to be still under way when
    // the other patch opens.
    fSystem->Script(NSTestSupport::MotionEventAt(floater, x, y));
    fSystem->Script(NSTestSupport::LeftButtonEventAt(floater, true, x, y));
    Pump(2);
    ASSERT_TRUE(Container().PageDrag().IsActive());
    CPatch& other = fHost->NewPatch();
    fHost->OpenAtClient(other, NSVostrane::CGlobalRect(600, 100, 900, 300));
    // The loop needs a due idle pass here before the drag is seen to be off. The release over the
    // panel afterwards must then assign nothing.
    PumpWithIdle();
    EXPECT_FALSE(Container().PageDrag().IsActive());
    MoveTo(*twelve.GetPanel());
    Button(*twelve.GetPanel(), false);
    EXPECT_EQ(KnobsOfTwelve(), std::vector<u16>(12, kNoKnob));
}

TEST_F(KnobAssignDragTest, InGlobalModeAControlDropAssignsTheSlotsGlobalKnob)
{
    CPerformance& performance = LocalPerformance(*fPatch, kSlotB);
    performance.GetPerformanceHeader().fGlobalPages = true;
    // In global mode the floater follows the performance's focused page, not the patch's. Page 3
    // makes plate 3 the global knob 27.
    performance.GetKnobMap().SetFocusedParameterPage(3);
    Settle();
    HoldModifiers(NSPlatform::kInputCtrl);
    Drag(Control(*fPatch, fPitch), {}, Plate(3), NSPlatform::kInputCtrl);
    HoldModifiers(0);
    EXPECT_EQ(GlobalKnobOf(performance, kSlotB, fPitch), 27);
    // The patch's own map stays untouched, and the global assignment leaves no undo step in the
    // patch.
    EXPECT_EQ(KnobOf(*fPatch, fPitch), kNoKnob);
    EXPECT_FALSE(fPatch->AnyUndo());
}

} // namespace
} // namespace NSKnobFloaterTest
