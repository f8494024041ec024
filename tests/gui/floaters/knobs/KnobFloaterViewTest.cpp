// The common base of the knob floaters, on the smallest floater built on it:
// one row of eight name plates for the knobs of page B1 (24..31), clicked
// plates starting the plate drag. The drops onto another plate and onto a
// panel control, with the scripted mouse, and the plate menu.

#include "KnobFloaterFixture.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "gui/Font.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterTextView.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "gui/floaters/knobs/CKnobPlateMenu.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/PopUpMenuPath.h"

#include <array>
#include <string>
#include <vector>

namespace NSKnobFloaterTest
{
namespace
{

using NSTestSupport::SMenuStep;

// The row always shows this page, whichever page the patch or the performance has focused.
constexpr u16 kFirst = 24; // page B1

// Supplies what the base leaves to a floater: which knob a view stands for, when global mode is
// on, and which click begins a drag. The base then follows the drag and carries out the drop.
class CPlateRow : public CKnobFloaterView
{
public:
    explicit CPlateRow(NSVostrane::CGroupView* parent) : CKnobFloaterView(parent)
    {
        const NSVostrane::CLocalRect all(0, 0, 420, 40);
        Position(&all);
        for (std::size_t i = 0; i < fPlates.size(); ++i)
        {
            fPlates[i] = std::make_unique<CKnobFloaterKnobView>(this, *this,
                                                                CKnobFloaterKnobView::kTwoLines);
            // Plates are 50 wide with a gap of 2 between them: plate 0 spans 4 to 54 and plate 7
            // spans 368 to 418, inside the row's 420.
            const auto left = static_cast<s16>(4 + 52 * i);
            const NSVostrane::CLocalRect r(left, 10, static_cast<s16>(left + 50), 35);
            fPlates[i]->Position(&r);
        }
    }

    // Finds the plate by its address. Any other view, null included, gives kNoKnob (120), one past
    // the last real knob 119.
    u16 GetKnobIdFromView(NSVostrane::CView const* view) const override
    {
        for (std::size_t i = 0; i < fPlates.size(); ++i)
            if (view == fPlates[i].get())
                return static_cast<u16>(kFirst + i);
        return kNoKnob;
    }

    void SetupState() override
    {
        CPatch const* top = GetTopPatch();
        // The flag is set before the base's set-up, so that the base works with the current mode.
        // With no top patch or no performance it becomes false.
        SetGlobalPages(top != nullptr && top->GetPerformance() != nullptr &&
                       top->GetPerformance()->GetPerformanceHeader().fGlobalPages);
        CKnobFloaterView::SetupState();
    }

    // Does nothing without a top patch, and a click in the gaps between the plates begins no drag.
    void Click(NSVostrane::CClickSpec const& spec) override
    {
        CPatch const* top = GetTopPatch();
        if (top == nullptr)
            return;
        for (auto const& plate : fPlates)
            if (plate->GetRect().IsPointIn(spec.GetX(), spec.GetY()))
            {
                // A plate without an assignment begins a drag as well; the second argument tells
                // the base whether the knob is used, since such a drag may end on a control but
                // has nothing to move to another plate.
                BeginDrag(plate->GetKnobId(), IsKnobUsed(*top, plate->GetKnobId()));
                return;
            }
    }

    // Takes a knob number from 24 to 31, not a position; the index is not checked.
    CKnobFloaterKnobView const& Plate(u16 knob) const { return *fPlates[knob - kFirst]; }

private:
    std::array<std::unique_ptr<CKnobFloaterKnobView>, 8> fPlates;
};

class CPlateWindow : public NSVostrane::CFloaterWindow
{
public:
    // The base is constructed before fRow, so the root view already exists when the row is
    // attached to it.
    CPlateWindow() : CFloaterWindow("Plates", false), fRow(GetRootView()) {}
    CPlateRow fRow;
};

class KnobFloaterViewTest : public KnobFloaterFixture
{
protected:
    void SetUp() override
    {
        KnobFloaterFixture::SetUp();
        fPatch = &OpenFixturePatch();
        // The window is handed over and only a plain pointer is kept. It opens at 600 from the
        // top, below the patch window, whose content ends at 420, so that plates and panel
        // controls can both be reached by the mouse.
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CPlateWindow>(), 0, 600, 420, 40);
        Pump(2);
    }

    CPlateRow& Row() { return fWindow->fRow; }
    CKnobFloaterKnobView const& Plate(u16 knob) { return Row().Plate(knob); }

    // Right click on the plate, then the walk to the item.
    void ChooseInPlateMenu(u16 knob, std::vector<SMenuStep> const& path)
    {
        const NSVostrane::CLocalPoint at = Centre(Plate(knob));
        // The menu script works in global coordinates, while the motion event takes window-local
        // ones. SPoint has the vertical part first, hence v before h.
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(at.fX, at.fY, &h, &v);
        const NSPlatform::SPoint global{v, h};
        fSystem->Script(NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY));
        Pump(2);
        // Starts as a left button event and is then changed to the right button, as the same event
        // serves for press and release.
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, global);
        right.button = NSPlatform::kInputRightButton;
        // The ticks run on from event to event: the press comes 5 ticks from now, the release 10,
        // and the walk through the menus starts from there. Everything is queued before the loop
        // runs.
        std::uint32_t tick = fClock.Ticks();
        fSystem->Script(right, tick += 5);
        right.pressed = false;
        fSystem->Script(right, tick += 5);
        NSTestSupport::ScriptMenuPath(*fSystem, tick, global, path);
        while (fSystem->HasScriptedInput())
            Pump();
        Pump(2);
    }

    const CParamSpec fPitch{NSFile_V7::kVoiceArea, kOsc, 0};
    const CParamSpec fFine{NSFile_V7::kVoiceArea, kOsc, 1};
    CPatch* fPatch = nullptr;
    CPlateWindow* fWindow = nullptr;
};

TEST_F(KnobFloaterViewTest, APlateDroppedOnAnEmptyPlateMovesTheAssignmentAndUndoPutsItBack)
{
    Assign(*fPatch, fPitch, 25);
    // The pointer passes plate 26 on its way; only the plate under the release may receive the
    // assignment.
    Drag(Plate(25), {&Plate(26)}, Plate(28));
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 28);
    EXPECT_FALSE(fPatch->GetKnobMap().IsKnobUsed(CKnobMap::TKnob(25)));
    EXPECT_FALSE(Row().IsDragging());
    ASSERT_TRUE(fPatch->AnyUndo());
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 25);
}

TEST_F(KnobFloaterViewTest, DropsThatChangeNothing)
{
    Assign(*fPatch, fPitch, 25);
    // Back onto its own plate after passing another one.
    Drag(Plate(25), {&Plate(27)}, Plate(25));
    // Passing plate 27 must leave no trace once the pointer is back on the plate where the drag
    // began.
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 25);
    // An unassigned knob's plate onto an assigned one.
    Drag(Plate(29), {}, Plate(25));
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 25);
    EXPECT_FALSE(fPatch->GetKnobMap().IsKnobUsed(CKnobMap::TKnob(29)));
    // Assign writes to the map without filing an undo step, so any step found here would come from
    // one of the drags.
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(KnobFloaterViewTest, APlateDroppedOnAPanelControlAssignsItsKnob)
{
    // An unassigned knob too is assigned to the control's parameter.
    Drag(Plate(30), {}, Control(*fPatch, fFine));
    // Knob 30 had no parameter before, so this kind of drop creates an assignment instead of
    // moving one.
    EXPECT_EQ(KnobOf(*fPatch, fFine), 30);
    // An assigned one takes the new parameter and leaves the old one.
    Assign(*fPatch, fPitch, 25);
    Drag(Plate(25), {}, Control(*fPatch, fFine));
    // A parameter has one knob and a knob one parameter. Knob 25 therefore gives up the pitch,
    // which is left without a knob, and Fine gives up knob 30, which becomes free.
    EXPECT_EQ(KnobOf(*fPatch, fFine), 25);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), kNoKnob);
    EXPECT_FALSE(fPatch->GetKnobMap().IsKnobUsed(CKnobMap::TKnob(30)));
}

TEST_F(KnobFloaterViewTest, TheCursorShowsWhetherTheDragHasATarget)
{
    Assign(*fPatch, fPitch, 25);
    MoveTo(Plate(25));
    // The button is pressed by hand and not with Drag, so that the state can be read while the
    // drag is still going on.
    Button(Plate(25), true);
    EXPECT_TRUE(Row().IsDragging());
    MoveTo(Plate(27));
    // The target is a knob or a control, not both: moving on to the panel control clears the knob,
    // and moving back clears the control.
    EXPECT_EQ(Row().GetTargetKnob(), 27);
    Row().SetMouseCursor();
    EXPECT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), CKnobFloaterView::kTargetCursor);
    MoveTo(Control(*fPatch, fFine));
    EXPECT_EQ(Row().GetTargetKnob(), kNoKnob);
    EXPECT_EQ(Row().GetTargetControl(), &Control(*fPatch, fFine));
    MoveTo(Plate(25));
    EXPECT_EQ(Row().GetTargetControl(), nullptr);
    Row().SetMouseCursor();
    // The plate where the drag began does not count as a target, so the cursor is the same as over
    // empty ground, and the release changes nothing.
    EXPECT_EQ(NSVostrane::CMouse::GetCurrentCursorID(), CKnobFloaterView::kNoTargetCursor);
    Button(Plate(25), false);
    EXPECT_FALSE(Row().IsDragging());
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 25);
}

TEST_F(KnobFloaterViewTest, InGlobalModeAControlDropAssignsTheGlobalKnobWithoutUndo)
{
    CPerformance& performance = LocalPerformance(*fPatch, kSlotB);
    // The flag is read by CPlateRow::SetupState, so it takes effect with the Settle that follows.
    performance.GetPerformanceHeader().fGlobalPages = true;
    Settle();
    Drag(Plate(26), {}, Control(*fPatch, fPitch));
    // The performance's map records the slot with the parameter, so the lookup needs slot B. The
    // patch's own map must stay empty.
    EXPECT_EQ(GlobalKnobOf(performance, kSlotB, fPitch), 26);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), kNoKnob);
    EXPECT_FALSE(fPatch->AnyUndo());
    // Moved onto another plate, still in the slot.
    Drag(Plate(26), {}, Plate(31));
    EXPECT_EQ(GlobalKnobOf(performance, kSlotB, fPitch), 31);
}

TEST_F(KnobFloaterViewTest, ThePlateMenuMarksTheKnobsAndMovesOrDeassigns)
{
    Assign(*fPatch, fPitch, 25);
    Assign(*fPatch, fFine, 9);
    // One flag for each knob: 25 is knob 2 of page B1 and 9 is knob 2 of page A2. The second
    // argument of the menu is the knob whose plate was clicked.
    std::array<bool, CKnobPlateMenu::kKnobs> used{};
    used[25] = used[9] = true;
    const CKnobPlateMenu menu(used, 25);
    NSVostrane::CMenuItemInfo info;
    menu.GetMenu().GetItemInfo(0, &info);
    EXPECT_STREQ(info.fName, "Move To");
    menu.GetMenu().GetItemInfo(1, &info);
    EXPECT_STREQ(info.fName, "Deassign");
    ASSERT_EQ(menu.GetMoveToMenu().CountItems(), 15);
    menu.GetMoveToMenu().GetItemInfo(0, &info);
    EXPECT_STREQ(info.fName, "Page A1");
    menu.GetMoveToMenu().GetItemInfo(14, &info);
    EXPECT_STREQ(info.fName, "Page E3");
    const struct
    {
        int page;
        // The rows cover a used knob on another page, the clicked knob itself, which alone is
        // checked, a free knob beside it, and the last knob of all. The user data is the knob
        // number: page 3, item 1 gives 3 * 8 + 1 = 25, and page 14, item 7 gives 119.
        u16 item;
        char const* name;
        bool checked;
    } rows[] = {{1, 1, "Knob 2 (used)", false},
                {3, 1, "Knob 2 (used)", true},
                {3, 2, "Knob 3", false},
                {14, 7, "Knob 8", false}};
    for (auto const& row : rows)
    {
        menu.GetPageMenu(row.page).GetItemInfo(row.item, &info);
        EXPECT_STREQ(info.fName, row.name) << row.page << " " << row.item;
        EXPECT_EQ(info.fCheckedFlag, row.checked) << row.page << " " << row.item;
        EXPECT_EQ(info.fUserData, static_cast<NSVostrane::u32>(row.page * 8 + row.item));
    }

    // Move To Page B1, Knob 8, then Deassign there: one undo step each.
    ChooseInPlateMenu(
        25, {{&menu.GetMenu(), 0}, {&menu.GetMoveToMenu(), 3}, {&menu.GetPageMenu(3), 7}});
    // The path led to page 3, item 7, which is knob 31.
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 31);
    used[25] = false;
    used[31] = true;
    // The path is scripted from the test's own menu objects, so they have to describe the menu
    // that opens. After the move that means knob 25 free and knob 31 used and clicked.
    const CKnobPlateMenu moved(used, 31);
    ChooseInPlateMenu(31, {{&moved.GetMenu(), CKnobPlateMenu::kDeassignItem}});
    EXPECT_EQ(KnobOf(*fPatch, fPitch), kNoKnob);
    EXPECT_EQ(KnobOf(*fPatch, fFine), 9);
    // The first undo takes back the deassignment, to knob 31, and the second the move, to knob 25.
    fPatch->Undo();
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(KnobOf(*fPatch, fPitch), 25);
}

TEST_F(KnobFloaterViewTest, AnUnusedPlateHasNoMenu)
{
    // A right click on the plate; a menu, were one open, would go with the
    // click far away that follows.
    const NSVostrane::CLocalPoint at = Centre(Plate(26));
    s16 h = 0, v = 0;
    fWindow->MacLocalToGlobal(at.fX, at.fY, &h, &v);
    NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, NSPlatform::SPoint{v, h});
    right.button = NSPlatform::kInputRightButton;
    std::uint32_t tick = fClock.Ticks();
    fSystem->Script(right, tick += 5);
    right.pressed = false;
    fSystem->Script(right, tick += 5);
    // Pressed and released far from where a menu would be, so that an open one would be dismissed
    // and could not hold up the test.
    fSystem->Script(NSTestSupport::LeftButtonEvent(true, NSTestSupport::kFarFromMenus), tick += 10);
    fSystem->Script(NSTestSupport::LeftButtonEvent(false, NSTestSupport::kFarFromMenus),
                    tick += 10);
    while (fSystem->HasScriptedInput())
    {
        // The events are queued for later ticks, so the clock is moved on with every pass until
        // the queue is empty.
        fClock.AdvanceTicks(5);
        Pump();
    }
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_FALSE(fPatch->GetKnobMap().IsKnobUsed(CKnobMap::TKnob(26)));
}

} // namespace
} // namespace NSKnobFloaterTest
