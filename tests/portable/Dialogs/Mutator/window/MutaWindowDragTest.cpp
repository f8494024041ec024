// The user's clicks and drags on the mutator's boxes, scripted on the
// headless desktop with the modifier keys held: moves, copies, crosses and
// interpolations, auditions, the row buttons, the box menu and the cursors.

#include "tests/portable/Dialogs/Mutator/window/MutaWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "gui/widgets/CTextPushButton.h"
#include "tests/support/PopUpMenuPath.h"

namespace NSMutaWindowTest
{
namespace
{

// Drives the mutator's boxes as a user's mouse would and checks the individuals, the focus and the
// undo list afterwards. Each test opens a patch and then the mutator, fills boxes from the patch's
// variations, pumps the loop, and acts through the fixture's drag helper or through direct click
// and release calls on the background view. Results are read from the patch's mutator data rather
// than from pixels. Among the population boxes, 0 to 5 are the children, 6 the mother and 7 the
// father.
class MutaWindowDragTest : public MutaWindowFixture
{
protected:
    void SetUp() override
    {
        MutaWindowFixture::SetUp();
        fPatch = &OpenPatch();
        OpenMutator();
    }

    CMutaSynthData& Data() { return fPatch->GetMutaSynthData(); }
    bool Has(CMutaBoxSpec const& box) { return Data().Exists(box); }
    // The individual's voice-area values of the first module.
    std::vector<double> Values(CMutaBoxSpec const& box)
    {
        std::vector<double> values;
        // The box's type picks the parameter table and its index the column within it. The values
        // come out module after module, parameter after parameter, so two boxes hold the same
        // individual when their lists are equal.
        CModuleParamData<double> const& table =
            Data().GetParams(box.fType).GetContext(NSFile_V7::kVoiceArea);
        for (CModuleParamData<double>::CModuleIdIterator it(table); !it.IsAtEnd(); ++it)
            for (u8 p = 0; p < it.GetParamCount(); ++p)
                values.push_back(table.GetParamValue(*it, static_cast<u8>(box.fIndex), p));
        return values;
    }

    CPatch* fPatch = nullptr;
};

TEST_F(MutaWindowDragTest, StorageOntoEmptyStorageMovesAndOntoAChildDoesNothing)
{
    Fill(*fPatch, Storage(0), 2);
    Pump(2);
    // Taken before the drag, because the move empties the source box.
    const std::vector<double> values = Values(Storage(0));

    Drag(Storage(0), Storage(10));
    EXPECT_EQ(fDropTargetSeen, Storage(10));
    EXPECT_EQ(fCursorSeen, CDialogMutaBackground::kDropCursor);
    EXPECT_FALSE(Has(Storage(0)));
    ASSERT_TRUE(Has(Storage(10)));
    EXPECT_EQ(Values(Storage(10)), values);
    EXPECT_FALSE(Back().IsDragging());

    // The newest undo entry is compared by pointer: if it is still the same one, the refused drop
    // added no undo step.
    CUndoRedoPair const* before = Newest(*fPatch);
    Drag(Storage(10), Population(2));
    EXPECT_FALSE(fDropTargetSeen.IsValid());
    EXPECT_EQ(fCursorSeen, CDialogMutaBackground::kNoDropCursor);
    EXPECT_EQ(Newest(*fPatch), before);
    EXPECT_FALSE(Has(Population(2)));
}

TEST_F(MutaWindowDragTest, ShiftFromStorage5OntoStorage9Interpolates)
{
    Fill(*fPatch, Storage(5), 0);
    Fill(*fPatch, Storage(9), 1);
    Pump(2);
    const std::vector<double> a = Values(Storage(5));
    const std::vector<double> b = Values(Storage(9));

    Drag(Storage(5), Storage(9), NSPlatform::kInputShift);
    EXPECT_EQ(Values(Population(6)), a);
    EXPECT_EQ(Values(Population(7)), b);
    // Interpolating fills all six children between the two parents.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Has(Population(i))) << i;
    EXPECT_EQ(Data().GetParentCount(), 2);
    // With Shift the source is copied to the mother and stays in its storage box, unlike the plain
    // drag, which moves it.
    EXPECT_TRUE(Has(Storage(5)));

    // Shift onto an empty box offers no target.
    Drag(Storage(5), Storage(11), NSPlatform::kInputShift);
    EXPECT_FALSE(fDropTargetSeen.IsValid());
    EXPECT_FALSE(Has(Storage(11)));
}

TEST_F(MutaWindowDragTest, OptionCrossesTwoFilledBoxes)
{
    Fill(*fPatch, Storage(1), 0);
    Fill(*fPatch, Storage(2), 1);
    Pump(2);
    Drag(Storage(1), Storage(2), NSPlatform::kInputAlt);
    EXPECT_EQ(Values(Population(6)), Values(Storage(1)));
    EXPECT_EQ(Values(Population(7)), Values(Storage(2)));
    EXPECT_EQ(Data().GetParentCount(), 2);
}

TEST_F(MutaWindowDragTest, VariationOntoTheMotherCopiesAndAuditions)
{
    // No fill comes first, since a variation of the patch already has values to drag.
    Drag(Variation(3), Population(6));
    ASSERT_TRUE(Has(Population(6)));
    EXPECT_EQ(Values(Population(6)), Values(Variation(3)));
    EXPECT_EQ(Data().GetFocus(), Population(6));
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);
}

TEST_F(MutaWindowDragTest, StorageOntoAVariationWritesAndFocusesIt)
{
    Fill(*fPatch, Storage(2), 5);
    Pump(2);
    // The individual was filled from variation 5 and lands on 6, so a focus of 6 can only come
    // from the drop. Writing a variation also ends any box focus.
    Drag(Storage(2), Variation(6));
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 6);
    EXPECT_FALSE(Data().GetFocus().IsValid());
    std::vector<double> stored;
    // Both sides are cut to whole numbers before comparing, as an individual is held in doubles:
    // 63.7 in storage matches 63 in the variation, but not 64.
    for (double v : Values(Storage(2)))
        stored.push_back(static_cast<double>(static_cast<long>(v)));
    std::vector<double> written;
    for (double v : Values(Variation(6)))
        written.push_back(static_cast<double>(static_cast<long>(v)));
    EXPECT_EQ(written, stored);
}

TEST_F(MutaWindowDragTest, AChildAuditionsOnTheNextIdleAVariationAtOnce)
{
    Fill(*fPatch, Population(6));
    Pump(2);
    // Gives the mother children, so that boxes 2 and 3 are filled for the clicks below.
    Back().Mutate();
    Pump(2);
    // Puts the focus on the mother, a known start from which the child's delayed audition can be
    // told apart.
    fPatch->GetMutaSynthData().GetFocusIndividMolecules(Population(6));
    Pump(2);
    ASSERT_EQ(Data().GetFocus(), Population(6));

    // The click only notes the child as pending; the focus must not move until the loop has run.
    Back().Click(ClickOn(Population(3)));
    EXPECT_EQ(Back().GetPendingAudition(), Population(3));
    EXPECT_EQ(Data().GetFocus(), Population(6));
    Back().Release();
    Pump(1);
    EXPECT_EQ(Data().GetFocus(), Population(3));
    EXPECT_FALSE(Back().GetPendingAudition().IsValid());

    // No pump stands between this click and its checks, which proves that the variation is focused
    // within the click itself.
    Back().Click(ClickOn(Variation(4)));
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 4);
    EXPECT_FALSE(Back().GetPendingAudition().IsValid());
    Back().Release();

    // A double click mutates from the box: it becomes the mother.
    const std::vector<double> child = Values(Population(2));
    Back().Click(ClickOn(Population(2), true));
    Back().Release();
    Pump(1);
    EXPECT_EQ(Values(Population(6)), child);
}

TEST_F(MutaWindowDragTest, ADropWhoseSourceWasEmptiedMeanwhileDoesNothing)
{
    Fill(*fPatch, Storage(4), 1);
    Pump(2);
    // The click alone starts the drag and leaves it open, so the undo can fall between press and
    // drop.
    Back().Click(ClickOn(Storage(4)));
    ASSERT_TRUE(Back().IsDragging());
    // An undo during the drag takes the individual away.
    fPatch->Undo();
    Pump(1);
    ASSERT_FALSE(Has(Storage(4)));
    // Read after the undo, so that only a step added by the drop itself would change it.
    CUndoRedoPair const* before = Newest(*fPatch);
    Back().EndDrag();
    EXPECT_EQ(Newest(*fPatch), before);
    EXPECT_FALSE(Has(Storage(7)));
    EXPECT_FALSE(Back().IsDragging());
}

TEST_F(MutaWindowDragTest, ClearRowSendsNothingForAnEmptyRowAndCopyRowWritesVariations)
{
    CUndoRedoPair const* before = Newest(*fPatch);
    Back().ClearButton(1).Click(ClickOn(Storage(8)));
    Back().ClearButton(1).Release();
    Pump(2);
    EXPECT_EQ(Newest(*fPatch), before);

    Fill(*fPatch, Storage(16), 3);
    Fill(*fPatch, Storage(18), 4);
    Pump(2);
    // Row 2 starts at storage box 16, whose individual goes to variation 0.
    const std::vector<double> s16v = Values(Storage(16));
    Back().CopyButton(2).Click(ClickOn(Storage(16)));
    Back().CopyButton(2).Release();
    Pump(2);
    std::vector<double> a, b;
    for (double v : s16v)
        a.push_back(static_cast<double>(static_cast<long>(v)));
    for (double v : Values(Variation(0)))
        b.push_back(static_cast<double>(static_cast<long>(v)));
    EXPECT_EQ(a, b);

    Back().ClearButton(2).Click(ClickOn(Storage(16)));
    Back().ClearButton(2).Release();
    Pump(2);
    EXPECT_FALSE(Has(Storage(16)));
    EXPECT_FALSE(Has(Storage(18)));
}

TEST_F(MutaWindowDragTest, TheBoxMenuDeletesOnlyAFilledStorageIndividual)
{
    Fill(*fPatch, Storage(3), 1);
    Fill(*fPatch, Population(6), 2);
    Pump(2);
    // The box menu's layout: one item, "Delete".
    NSVostrane::CMenu layout;
    // The script uses this copy of the menu to find where the item lies, so it must match the menu
    // the box really shows.
    layout.AppendItem("Delete", CDialogMutaBox::kDeleteCommand);
    struct SCase
    {
        CMutaBoxSpec box;
        bool deleted;
    };
    // A filled box that is not storage, an empty storage box, and a filled storage box: only the
    // last may lose its individual.
    for (SCase const& c :
         {SCase{Population(6), false}, SCase{Storage(4), false}, SCase{Storage(3), true}})
    {
        SCOPED_TRACE(c.box.fType * 100 + c.box.fIndex);
        const bool before = Has(c.box);
        const NSVostrane::CLocalPoint p = Centre(Box(c.box));
        s16 h = 0, v = 0;
        Window().MacLocalToGlobal(p.fX, p.fY, &h, &v);
        // Queued before the menu is opened, so the input is already waiting when it appears. The
        // point takes the vertical coordinate first.
        NSTestSupport::ScriptMenuPath(*fSystem, fClock.Ticks(), NSPlatform::SPoint{v, h},
                                      {NSTestSupport::SMenuStep{&layout, 0}});
        Box(c.box).DoContextMenu(p);
        // Without a menu the script's clicks reach the window instead.
        for (int pass = 0; pass < 200 && fSystem->HasScriptedInput(); ++pass)
        {
            // The clock moves only by hand here. At most 200 passes of 10 ticks are made, so input
            // that is never consumed fails the check below instead of hanging the test.
            fClock.AdvanceTicks(10);
            fApp->DriveCompleteEventLoop();
        }
        EXPECT_FALSE(fSystem->HasScriptedInput());
        fClock.AdvanceTicks(120);
        Pump(2);
        // The mother was filled and stays, the empty box stays empty, and storage box 3 goes from
        // filled to empty.
        EXPECT_EQ(Has(c.box), before && !c.deleted);
    }
    EXPECT_TRUE(Has(Population(6)));
    EXPECT_FALSE(Has(Storage(3)));
}

} // namespace
} // namespace NSMutaWindowTest
