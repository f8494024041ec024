#include "tests/portable/Dialogs/Browser/ListViewFixture.h"

namespace NSListViewTest
{
namespace
{

constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kShift = NSPlatform::kInputShift;
constexpr std::uint8_t kOption = NSPlatform::kInputAlt;

// Rows: H1 and H2 are selected alone (like bank headers).
const std::vector<std::string> kCaptions = {"H1", "a", "b", "c", "H2", "d"};
const std::set<std::string> kSingles = {"H1", "H2"};

struct SStep
{
    std::size_t fRow;
    std::uint8_t fModifiers;
    std::vector<std::string> fSelection; // in the order selected
    std::string fAnchor;                 // "-" for none
};

struct SSequence
{
    const char* fName;
    bool fMultiple;
    std::vector<SStep> fSteps;
};

const SSequence kSequences[] = {
    {"multiple",
     true,
     {
         {1, kPlain, {"a"}, "a"},
         {3, kShift, {"a", "b", "c"}, "a"}, // the range from the anchor
         {2, kPlain, {"b"}, "b"},           // a plain click leaves one
         {5, kOption, {"b", "d"}, "d"},     // Option adds and anchors
         {2, kOption, {"d"}, "b"},          // ... and toggles out
         {5, kShift, {"d", "b", "c"}, "b"}, // H2 stays out of the range
         {0, kPlain, {"H1"}, "-"},          // a header alone, no anchor
         {1, kOption, {"a"}, "a"},          // H1 was alone: cleared first
         {4, kShift, {"H2"}, "-"},          // a header is never in a range
         {3, kShift, {"c"}, "c"},           // no anchor: c alone
         {0, kOption, {"H1"}, "-"},
     }},
    {"single",
     false,
     {
         {1, kPlain, {"a"}, "a"},
         {3, kShift, {"c"}, "a"},  // a Shift step keeps the anchor
         {3, kOption, {"c"}, "c"}, // cleared first, so added again
         {2, kShift, {"b"}, "c"},
         {4, kPlain, {"H2"}, "-"},
         {5, kOption, {"d"}, "d"},
     }},
};

class ListViewSelectionTest : public ListViewFixture
{
};

TEST_F(ListViewSelectionTest, ClickSequencesGiveTheSelectionAndAnchorOfEachStep)
{
    for (SSequence const& sequence : kSequences)
    {
        CRecordingList& list = MakeList(kCaptions, sequence.fMultiple, kSingles);
        int step = 0;
        for (SStep const& s : sequence.fSteps)
        {
            SCOPED_TRACE(std::string(sequence.fName) + " step " + std::to_string(step++));
            list.fCalls.clear();
            ClickRow(s.fRow, s.fModifiers);
            EXPECT_EQ(Selection(), s.fSelection);
            EXPECT_EQ(Anchor(), s.fAnchor);
            EXPECT_EQ(list.fCalls, std::vector<std::string>{"click " + kCaptions[s.fRow]});
            for (std::size_t i = 0; i < kCaptions.size(); ++i)
                EXPECT_EQ(Row(i).IsSelected(), list.IsItemSelected(&Row(i))) << kCaptions[i];
        }
    }
}

TEST_F(ListViewSelectionTest, DoubleClickSelectsTheRowAloneAndKeepsTheAnchor)
{
    CRecordingList& list = MakeList(kCaptions, true, kSingles);
    ClickRow(1);
    ClickRow(2, kOption);
    ClickRow(1, kOption); // b alone, anchored at a
    list.fCalls.clear();
    DoubleClickRow(3);
    EXPECT_EQ(Selection(), std::vector<std::string>{"c"});
    EXPECT_EQ(list.fCalls, (std::vector<std::string>{"click c", "second c"}));
}

TEST_F(ListViewSelectionTest, ContextClickSelectsAnUnselectedRowFirst)
{
    struct SCase
    {
        const char* fName;
        std::uint8_t fModifiers;
        std::size_t fRow;
        std::vector<std::string> fSelection;
    };
    // Before each: a and b selected (b by Option).
    const SCase cases[] = {
        {"unselected, plain", kPlain, 3, {"c"}},
        {"unselected, Option", kOption, 3, {"a", "b", "c"}},
        {"unselected, Shift", kShift, 5, {"a", "b", "c", "d"}},
        {"selected", kPlain, 1, {"a", "b"}},
        {"header", kOption, 0, {"H1"}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CRecordingList& list = MakeList(kCaptions, true, kSingles);
        ClickRow(1);
        ClickRow(2, kOption);
        list.fCalls.clear();
        ContextClickRow(c.fRow, c.fModifiers);
        EXPECT_EQ(Selection(), c.fSelection);
        EXPECT_EQ(list.fCalls, std::vector<std::string>{"menu " + kCaptions[c.fRow]});
    }
}

TEST_F(ListViewSelectionTest, ContextClickBelowTheRowsGoesToTheBackground)
{
    CRecordingList& list = MakeList({"a", "b"}, true);
    list.DoContextMenu(CLocalPoint(50, 100));
    list.DoContextMenu(CLocalPoint(50, kListHeight + 5)); // outside the list
    EXPECT_EQ(list.fCalls, std::vector<std::string>{"background"});
}

TEST_F(ListViewSelectionTest, EraseForgetsTheSelectionAndTheAnchor)
{
    CRecordingList& list = MakeList(kCaptions, true, kSingles);
    ClickRow(1);
    ClickRow(3, kShift);
    ASSERT_EQ(list.GetNumberOfSelectedItems(), 3u);
    list.Erase();
    EXPECT_EQ(list.GetNumberOfItems(), 0u);
    EXPECT_EQ(list.GetNumberOfSelectedItems(), 0u);
    EXPECT_EQ(list.GetAnchor(), nullptr);
    EXPECT_EQ(list.GetCurrentItem(), nullptr);
    list.PositionItems();
    EXPECT_EQ(list.GetListHeight(), 0);
}

} // namespace
} // namespace NSListViewTest
