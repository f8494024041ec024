#include "tests/portable/Dialogs/Browser/ListViewFixture.h"

namespace NSListViewTest
{
namespace
{

class ListViewKeysTest : public ListViewFixture
{
protected:
    // 30 rows "r00" to "r29", ten of them shown.
    CRecordingList& MakeLongList(bool multiple = true)
    {
        std::vector<std::string> captions;
        for (int i = 0; i < 30; ++i)
            captions.push_back((i < 10 ? "r0" : "r") + std::to_string(i));
        return MakeList(captions, multiple);
    }
};

TEST_F(ListViewKeysTest, ReturnAndEnterDoubleClickTheCurrentRow)
{
    struct SCase
    {
        const char* fName;
        CKeySpec::EVirtualKey fKey;
        CKeySpec::EState fState;
        std::vector<std::size_t> fSelectFirst; // Option-clicked rows
        std::vector<std::string> fCalls;
    };
    const SCase cases[] = {
        {"nothing selected: the first row", CKeySpec::kReturn, CKeySpec::kDown, {}, {"second r00"}},
        {"one selected", CKeySpec::kNumberPadEnter, CKeySpec::kDown, {5}, {"second r05"}},
        {"several: the anchor's", CKeySpec::kReturn, CKeySpec::kRepeat, {5, 2}, {"second r02"}},
        {"key up", CKeySpec::kReturn, CKeySpec::kUp, {5}, {}},
        {"another key", CKeySpec::kSpace, CKeySpec::kDown, {5}, {}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CRecordingList& list = MakeLongList();
        for (std::size_t row : c.fSelectFirst)
            ClickRow(row, NSPlatform::kInputAlt);
        list.fCalls.clear();
        Key(c.fKey, c.fState);
        EXPECT_EQ(list.fCalls, c.fCalls);
    }
}

TEST_F(ListViewKeysTest, ArrowsStepOneRowStopAtBothEndsAndScrollTheLeast)
{
    struct SStep
    {
        CKeySpec::EVirtualKey fKey;
        std::string fSelected;
        long fOffset;
    };
    CRecordingList& list = MakeLongList();
    ClickRow(0);
    const std::vector<SStep> steps = {
        {CKeySpec::kArrowUp, "r00", 0}, // at the first row: nothing
        {CKeySpec::kArrowDown, "r01", 0},
    };
    for (SStep const& s : steps)
    {
        Key(s.fKey);
        EXPECT_EQ(Selection(), std::vector<std::string>{s.fSelected});
        EXPECT_EQ(list.GetVerticalOffset(), s.fOffset);
    }
    // Down to the last row shown, then one more: one row's scroll.
    for (int i = 0; i < 8; ++i)
        Key(CKeySpec::kArrowDown);
    EXPECT_EQ(Selection(), std::vector<std::string>{"r09"});
    EXPECT_EQ(list.GetVerticalOffset(), 0);
    Key(CKeySpec::kArrowDown);
    EXPECT_EQ(Selection(), std::vector<std::string>{"r10"});
    EXPECT_EQ(list.GetVerticalOffset(), 17);
    // Back up: no scroll while the row is shown, then one row's scroll.
    for (int i = 0; i < 9; ++i)
        Key(CKeySpec::kArrowUp);
    EXPECT_EQ(Selection(), std::vector<std::string>{"r01"});
    EXPECT_EQ(list.GetVerticalOffset(), 17);
    Key(CKeySpec::kArrowUp);
    EXPECT_EQ(Selection(), std::vector<std::string>{"r00"});
    EXPECT_EQ(list.GetVerticalOffset(), 0);
    // At the last row: nothing.
    ClickRow(0);
    list.SetVerticalOffset(340);
    Update();
    ClickRow(29);
    Key(CKeySpec::kArrowDown);
    EXPECT_EQ(Selection(), std::vector<std::string>{"r29"});
    EXPECT_EQ(list.GetVerticalOffset(), 340);
}

TEST_F(ListViewKeysTest, ShiftArrowExtendsTheRangeFromTheAnchorsRow)
{
    // With several rows selected the steps start from the anchor's row, so
    // Shift and an arrow reach one row past the anchor either way.
    MakeLongList();
    ClickRow(3);
    HoldModifiers(NSPlatform::kInputShift);
    Key(CKeySpec::kArrowDown);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"r03", "r04"}));
    Key(CKeySpec::kArrowDown);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"r03", "r04"}));
    Key(CKeySpec::kArrowUp);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"r03", "r04", "r02"}));
    EXPECT_EQ(Anchor(), "r03");
    HoldModifiers(0);
    Key(CKeySpec::kArrowDown); // the current row is the anchor's
    EXPECT_EQ(Selection(), std::vector<std::string>{"r04"});
}

TEST_F(ListViewKeysTest, PageKeysScrollByTheHeightOnScreenAndStop)
{
    CRecordingList& list = MakeLongList();
    ASSERT_EQ(list.GetListHeight(), 510);
    const std::pair<CKeySpec::EVirtualKey, long> steps[] = {
        {CKeySpec::kPageUp, 0}, // at the top already
        {CKeySpec::kPageDown, 170}, {CKeySpec::kPageDown, 340},
        {CKeySpec::kPageDown, 340}, // the last row at the bottom
        {CKeySpec::kPageUp, 170},   {CKeySpec::kPageUp, 0},
        {CKeySpec::kPageUp, 0},
    };
    for (auto const& [key, offset] : steps)
    {
        Key(key);
        EXPECT_EQ(list.GetVerticalOffset(), offset);
    }
    // A list of 12 rows pages down only to its last full page.
    MakeList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, true);
    Key(CKeySpec::kPageDown);
    EXPECT_EQ(fList->GetVerticalOffset(), 2 * 17);
    Key(CKeySpec::kPageDown);
    EXPECT_EQ(fList->GetVerticalOffset(), 2 * 17);
    EXPECT_TRUE(fList->GetSelection().empty());
}

TEST_F(ListViewKeysTest, AnEmptyListDoesNothing)
{
    CRecordingList& list = MakeList({}, true);
    for (CKeySpec::EVirtualKey key :
         {CKeySpec::kReturn, CKeySpec::kNumberPadEnter, CKeySpec::kArrowUp, CKeySpec::kArrowDown,
          CKeySpec::kPageDown, CKeySpec::kPageUp})
        Key(key);
    EXPECT_TRUE(list.fCalls.empty());
    EXPECT_EQ(list.GetVerticalOffset(), 0);
    EXPECT_EQ(list.GetNumberOfSelectedItems(), 0u);
    EXPECT_EQ(list.GetCurrentItem(), nullptr);
}

} // namespace
} // namespace NSListViewTest
