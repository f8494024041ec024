#include "tests/portable/Dialogs/Browser/ListViewFixture.h"

#include <string>
#include <vector>

namespace NSListViewTest
{
namespace
{

using ListViewPositionTest = ListViewFixture;

// Past 32767 pixels window coordinates end: rows beyond stay at the far
// edge, and none wraps round onto the rows shown at the top.
TEST_F(ListViewPositionTest, RowsBeyondTheCoordinateRangeStayAtItsFarEdge)
{
    constexpr std::size_t kRows = 4000; // 68,000 pixels
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < kRows; ++i)
        captions.push_back("Row " + std::to_string(i));
    CRecordingList& list = MakeList(captions, false);

    EXPECT_EQ(list.GetListHeight(), static_cast<s32>(kRows) * CListView::kRowHeight);
    const s16 top = Row(0).GetRect().fTop;
    s16 previous = top;
    std::size_t shownAtTheTop = 0;
    for (std::size_t i = 1; i < kRows; ++i)
    {
        const CLocalRect r = Row(i).GetRect();
        ASSERT_GE(r.fTop, previous) << "row " << i;
        ASSERT_EQ(r.GetHeight(), CListView::kRowHeight) << "row " << i;
        if (r.fTop < top + kListHeight)
            ++shownAtTheTop;
        previous = r.fTop;
    }
    EXPECT_EQ(shownAtTheTop, static_cast<std::size_t>(kListHeight / CListView::kRowHeight) - 1);
    EXPECT_EQ(Row(kRows - 1).GetRect().fBottom, 32767);

    // Appended rows are laid out from their own place on.
    list.Insert(std::make_unique<CABCLVItem>("Last"), CResourceIcon());
    list.PositionItems(kRows);
    EXPECT_EQ(Row(kRows).GetRect().fTop, Row(kRows - 1).GetRect().fTop);
    EXPECT_EQ(list.GetListHeight(), static_cast<s32>(kRows + 1) * CListView::kRowHeight);
}

} // namespace
} // namespace NSListViewTest
