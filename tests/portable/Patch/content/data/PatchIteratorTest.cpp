/*
 * Checks the iterators over a patch's module list and over the parameters of those modules. Each
 * test fills the fixture's content through Place, puts an iterator on a module id, and then reads
 * ids back after stepping or moving. Plain steps follow the order of the list, while grid moves go
 * by column and row and sort the list first, so list order is state shared by the content and its
 * iterators. Parameter iterators add a parameter number to the module and pass over modules that
 * have none.
 */
#include "portable/Patch/content/CPatchData.h"

#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchDataModuleIterator.h"
#include "portable/Patch/content/CPatchDataParameterIterator.h"
#include "tests/portable/Patch/content/data/CContentTestBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using NSContentTest::CContentTestBuilder;

namespace
{

struct SPlace
{
    unsigned char id;
    unsigned char column;
    unsigned char row;
};

class PatchIteratorTest : public ::testing::Test
{
protected:
    // Appends to what is already there, so several calls with different types build one list in
    // call order. Ownership of each module passes to the content.
    void Place(std::vector<SPlace> const& places, CContentTestBuilder const& type)
    {
        for (SPlace const& p : places)
        {
            std::unique_ptr<CModule> module = type.BuildNewModule();
            module->SetModuleID(p.id);
            module->SetQuantPos(p.column, p.row);
            fContent.push_back(std::move(module));
        }
    }

    // Gives the ids in list order, which shows whether a move has sorted the list.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (CModule const* module : fContent)
            ids.push_back(module->GetModuleID());
        return ids;
    }

    // "module.parameter" of every place the walk visits from the iterator on.
    static std::string Walk(CPatchData::CParameterIterator it)
    {
        std::string text;
        for (; !it.IsAtEnd(); ++it)
        {
            text += (text.empty() ? "" : " ") + std::to_string(it.GetModuleID()) + "." +
                    std::to_string(it.GetParamNo());
            // At each stop the iterator must yield the same control as the module's panel does for
            // that parameter number.
            EXPECT_EQ(*it, it.GetModule()->GetPanel()->GetControl(it.GetParamNo()));
        }
        return text;
    }

    // The last list is the order for parameter navigation, 2, 0, 1. It differs from numeric order
    // on purpose, so that navigation can be told apart from the plain walk, which visits 0, 1, 2.
    CContentTestBuilder fThree{200, 3, false, 0, {2, 0, 1}};
    CContentTestBuilder fOne{201, 1, false, 0};
    CContentTestBuilder fNone{202, 0, false, 0};
    // Declared last, so it is destroyed before the builders its modules came from.
    CPatchData fContent{CPatchData::kOwnsModules, NSFile_V7::kFXArea};
};

TEST_F(PatchIteratorTest, ModuleIteratorStartsAtTheIdAndStepsThroughTheList)
{
    Place({{4, 0, 0}, {2, 0, 1}, {9, 0, 2}}, fNone);
    // Id 0 in the constructor means the front of the list, here module 4, not the lowest id.
    CPatchData::CModuleIterator first(fContent, 0);
    EXPECT_EQ((*first)->GetModuleID(), 4);
    CPatchData::CModuleIterator it(fContent, 9);
    EXPECT_EQ((*it)->GetModuleID(), 9);
    --it;
    EXPECT_EQ((*it)->GetModuleID(), 2);
    ++it;
    ++it;
    EXPECT_TRUE(it.IsAtEnd());
    // Unlike the constructor, InitIterator looks for 0 as an ordinary id, finds no such module and
    // ends up at the end.
    it.InitIterator(0);
    EXPECT_TRUE(it.IsAtEnd());
    it.InitIterator(4);
    EXPECT_EQ((*it)->GetModuleID(), 4);
    EXPECT_TRUE(CPatchData::CModuleIterator(fContent, 7).IsAtEnd());

    CPatchData empty(CPatchData::kOwnsModules, NSFile_V7::kFXArea);
    EXPECT_TRUE(CPatchData::CModuleIterator(empty, 0).IsAtEnd());
}

// The grid (column, row), listed out of grid order:
//   column 0: 1@0, 2@5, 3@10      column 1: 4@4, 5@16      column 2: 6@10
//   column 4: 7@3 (alone)
TEST_F(PatchIteratorTest, GridNavigation)
{
    enum EMove
    {
        kUp,
        kDown,
        kLeft,
        kRight
    };
    struct SCase
    {
        unsigned char from;
        EMove move;
        unsigned char to;
    };
    // Up and down wrap within a column: 1 up gives 3, and 7, alone in its column, stays put. Left
    // and right take the nearest row in the next occupied column and do not wrap: 6 right skips
    // empty column 3 to reach 7, and 7 right stays. From 4 at row 4, left picks 2 at row 5
    // (distance 1) over 1 at row 0 (distance 4).
    const SCase cases[] = {
        {2, kUp, 1},    {1, kUp, 3},    {3, kDown, 1},  {1, kDown, 2},  {7, kUp, 7},
        {7, kDown, 7},  {6, kRight, 7}, {3, kRight, 4}, {1, kRight, 4}, {6, kLeft, 5},
        {7, kLeft, 6},  {5, kLeft, 3},  {4, kLeft, 2},  {7, kRight, 7}, {2, kLeft, 2},
        {4, kRight, 6}, {5, kRight, 6}, {4, kUp, 5},    {5, kDown, 4},  {2, kRight, 4},
    };
    for (SCase const& c : cases)
    {
        // The previous move left the list sorted, so each case refills it out of order; otherwise
        // the check on Ids would prove nothing.
        fContent.Clear();
        Place({{6, 2, 10}, {3, 0, 10}, {5, 1, 16}, {1, 0, 0}, {7, 4, 3}, {4, 1, 4}, {2, 0, 5}},
              fNone);
        CPatchData::CModuleIterator it(fContent, c.from);
        switch (c.move)
        {
        case kUp:
            it.NavModuleUp();
            break;
        case kDown:
            it.NavModuleDown();
            break;
        case kLeft:
            it.NavModuleLeft();
            break;
        case kRight:
            it.NavModuleRight();
            break;
        }
        // Has to come before the dereference below, as it leaves the test when there is no module.
        ASSERT_FALSE(it.IsAtEnd());
        // The cast makes the unsigned char print as a number instead of a character.
        EXPECT_EQ((*it)->GetModuleID(), c.to) << int(c.from) << " move " << c.move;
        // The list keeps the grid order the move sorted it into.
        EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(PatchIteratorTest, EqualDistancesGoUpToTheRightAndDownToTheLeft)
{
    Place({{1, 0, 10}, {2, 1, 4}, {3, 1, 16}, {4, 2, 10}}, fNone);
    // Module 1 is at row 10, and rows 4 and 16 are both 6 away. Going right takes row 4; going
    // left from module 4 takes row 16.
    CPatchData::CModuleIterator right(fContent, 1);
    right.NavModuleRight();
    EXPECT_EQ((*right)->GetModuleID(), 2);
    CPatchData::CModuleIterator left(fContent, 4);
    left.NavModuleLeft();
    EXPECT_EQ((*left)->GetModuleID(), 3);
}

TEST_F(PatchIteratorTest, GridSortIsStableAndMovesAtTheEndDoNothing)
{
    Place({{3, 1, 2}, {1, 0, 5}, {2, 1, 2}, {4, 0, 5}}, fNone);
    CPatchData::CModuleIterator it(fContent, 0);
    while (!it.IsAtEnd())
        ++it;
    // With no current module the move does not even sort: the ids stay in the order they were
    // placed.
    it.NavModuleDown();
    EXPECT_TRUE(it.IsAtEnd());
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1, 2, 4}));
    fContent.MacModulePositionSort();
    // 1 and 4 share a place, as do 3 and 2, and each pair keeps its list order.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 4, 3, 2}));
}

TEST_F(PatchIteratorTest, ParameterWalkSkipsModulesWithoutParametersAndEnds)
{
    Place({{1, 0, 0}}, fNone);
    Place({{2, 0, 1}}, fThree);
    Place({{3, 0, 2}}, fNone);
    Place({{4, 0, 3}}, fOne);
    EXPECT_EQ(Walk(CPatchData::CParameterIterator(fContent, 0, 0)), "2.0 2.1 2.2 4.0");
    EXPECT_EQ(Walk(CPatchData::CParameterIterator(fContent, 2, 1)), "2.1 2.2 4.0");
    // No parameter 2 on module 3 or 4, nor on any later one.
    EXPECT_EQ(Walk(CPatchData::CParameterIterator(fContent, 3, 2)), "");
    // Module 3 has no parameter 0, so the search goes on to module 4. In the case above it passed
    // module 4 too, since the wanted number is kept during the search and does not fall back to 0.
    EXPECT_EQ(Walk(CPatchData::CParameterIterator(fContent, 3, 0)), "4.0");

    CPatchData::CParameterIterator it(fContent, 4, 0);
    EXPECT_EQ(it.GetParamSpec(), NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 4, 0));
    ++it;
    EXPECT_TRUE(it.IsAtEnd());
    // Stepping or navigating past the end must leave the iterator at the end.
    ++it;
    it.NavNextParam();
    EXPECT_TRUE(it.IsAtEnd());
}

TEST_F(PatchIteratorTest, AnEmptyContentIsAtItsEndAndSoIsACopy)
{
    CPatchData::CParameterIterator it(fContent, 0, 0);
    EXPECT_TRUE(it.IsAtEnd());
    const CPatchData::CParameterIterator copy(it);
    EXPECT_TRUE(copy.IsAtEnd());
}

TEST_F(PatchIteratorTest, ParameterNavigationCyclesInTheTypesOrder)
{
    Place({{5, 0, 0}}, fThree);
    CPatchData::CParameterIterator it(fContent, 5, 2);
    // The type's order is 2, 0, 1, and wraps at both ends.
    std::vector<int> forward;
    for (int i = 0; i < 4; ++i)
    {
        it.NavNextParam();
        forward.push_back(it.GetParamNo());
    }
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 0}));
    // Starts from parameter 0, where the forward loop stopped.
    std::vector<int> backward;
    for (int i = 0; i < 4; ++i)
    {
        it.NavPrevParam();
        backward.push_back(it.GetParamNo());
    }
    EXPECT_EQ(backward, (std::vector<int>{2, 1, 0, 2}));

    // A copy walks on its own.
    CPatchData::CParameterIterator copy(it);
    copy.NavNextParam();
    EXPECT_EQ(copy.GetParamNo(), 0);
    EXPECT_EQ(it.GetParamNo(), 2);
}

TEST_F(PatchIteratorTest, ParameterGridMovesStartAtTheFirstParameter)
{
    Place({{1, 0, 0}, {2, 0, 5}}, fThree);
    Place({{3, 1, 0}}, fNone);
    Place({{4, 2, 0}}, fOne);
    CPatchData::CParameterIterator it(fContent, 1, 2);
    it.NavModuleDown();
    EXPECT_EQ(it.GetModuleID(), 2);
    // The move drops the old parameter 2 and takes number 0, not the first in the type's order,
    // which would be 2.
    EXPECT_EQ(it.GetParamNo(), 0);
    // Module 3 has no parameter: the walk goes on to the next module that
    // has one.
    it.NavModuleRight();
    EXPECT_EQ(it.GetModuleID(), 4);
    EXPECT_EQ(it.GetParamNo(), 0);
}

TEST_F(PatchIteratorTest, PanelsSortOnPositionByXThenYDescending)
{
    Place({{1, 0, 5}, {2, 1, 0}, {3, 0, 9}}, fNone);
    const CPatchData::CSortOnPos less;
    CPanel const* p1 = fContent.GetModule(1)->GetPanel();
    CPanel const* p2 = fContent.GetModule(2)->GetPanel();
    CPanel const* p3 = fContent.GetModule(3)->GetPanel();
    // The larger column sorts first, and within one column the larger row. A panel is never less
    // than itself, as standard sorting requires.
    EXPECT_TRUE(less(p2, p1));
    EXPECT_FALSE(less(p1, p2));
    EXPECT_TRUE(less(p3, p1));
    EXPECT_FALSE(less(p1, p1));
}

} // namespace
