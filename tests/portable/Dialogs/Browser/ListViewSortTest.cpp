/*
 * Checks the sort of a list view: each case builds a new list, sorts it, lays the rows out again
 * and then compares the captions, the row positions and, where captions are equal, which item
 * stands where.
 */
#include "tests/portable/Dialogs/Browser/ListViewFixture.h"

namespace NSListViewTest
{
namespace
{

class ListViewSortTest : public ListViewFixture
{
protected:
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < fList->GetNumberOfItems(); ++i)
            captions.push_back(fList->GetItem(i)->GetCaption());
        return captions;
    }
};

TEST_F(ListViewSortTest, SortsByCaptionIgnoringCaseAndKeepsEqualCaptionsInOrder)
{
    struct SCase
    {
        std::vector<std::string> fIn;
        std::vector<std::string> fOut;
    };
    const SCase cases[] = {
        {{"b", "A", "c"}, {"A", "b", "c"}},
        {{"x", "X", "a", "x2", "x"}, {"a", "x", "X", "x", "x2"}},
        {{"Bank 10", "bank 1", "Bank 2"}, {"bank 1", "Bank 10", "Bank 2"}},
        {{"one"}, {"one"}},
        {{}, {}},
    };
    for (SCase const& c : cases)
    {
        MakeList(c.fIn, true);
        // The rows are told apart by their item, not their caption.
        std::vector<CABCLVItem*> before;
        for (std::size_t i = 0; i < fList->GetNumberOfItems(); ++i)
            before.push_back(fList->GetItem(i));
        // Sorting and laying out are two calls; the positions below are read after both, so row 2
        // has to start at 34.
        fList->SortLess();
        fList->PositionItems();
        EXPECT_EQ(Captions(), c.fOut);
        for (std::size_t i = 0; i < fList->GetNumberOfItems(); ++i)
            EXPECT_EQ(Row(i).GetRect().fTop, static_cast<s16>(17 * i));
        // Only the second case has five rows. Its "x2", before[3], sorts behind all three equal
        // captions, which leaves items 0, 1 and 4 for rows 1 to 3.
        if (c.fIn.size() == 5)
        {
            // "x" (first), "X", "x" (last) keep their order.
            EXPECT_EQ(fList->GetItem(1), before[0]);
            EXPECT_EQ(fList->GetItem(2), before[1]);
            EXPECT_EQ(fList->GetItem(3), before[4]);
        }
    }
}

} // namespace
} // namespace NSListViewTest
