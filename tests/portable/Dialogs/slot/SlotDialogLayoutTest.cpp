// The slot selection dialog's layout from the connected synths: its radio
// buttons, group titles and patch names, where "Local" and the buttons sit,
// the dialog's size, and the button selected at the start.

#include "tests/portable/Dialogs/slot/SlotDialogFixture.h"

#include <ostream>

namespace NSSlotDialogTest
{
namespace
{

// A table gives, for each set of connected synths, the exact texts, rectangles and starting
// selection the dialog must show, and one parameterised test plugs the synths, opens the dialog
// and compares. A second test measures the rows inside a single group. Rectangles are compared as
// the strings made by Corners, in the order left, top, right, bottom.
enum class ESynths
{
    kNone,
    kFirst,
    kBoth,
    kSecondOnly,
};

struct SLayoutCase
{
    const char* fName;
    ESynths fSynths;
    // In the form Buttons() returns, so the line marked with an asterisk must be the one at
    // fSelected.
    std::vector<std::string> fButtons;
    std::vector<std::string> fGroups;
    const char* fLocal;
    s16 fHeight;
    // OK, Cancel and Upload, placed from the right edge.
    const char* fOK;
    const char* fCancel;
    const char* fUpload;
    s16 fSelected;
};

// Becomes the end of the test's name, so each fName must be unique and hold only letters, digits
// or underscores.
void PrintTo(SLayoutCase const& c, std::ostream* out)
{
    *out << c.fName;
}

// The names after the bar are patch names, not button captions. Both strings must be defined above
// the table, which copies them while globals are initialised in order of definition.
const std::string kLeftGroup = "Port 1: Left | Sim A | Sim B | Sim C | Sim D |";
const std::string kRightGroup = "Port 2: Right | Slot A | Slot B | Slot C | Slot D |";

// A second group moves everything below it down by 120: Local's top goes from 131 to 251, the
// buttons' from 157 to 277 and the height from 228 to 348. In each case the buttons start 10 below
// Local and the dialog ends 45 below them, as in 267, 277, 303 and 348. With no group, Local sits
// further left, at 15 instead of 27.
const SLayoutCase kLayoutCases[] = {
    {"NoSynth",
     ESynths::kNone,
     {"Local *"},
     {},
     "15 16 75 32",
     113,
     "209 42 267 68",
     "133 42 203 68",
     "57 42 127 68",
     0},
    {"Port1",
     ESynths::kFirst,
     {"Slot A *", "Slot B", "Slot C", "Slot D", "Local"},
     {kLeftGroup},
     "27 131 87 147",
     228,
     "209 157 267 183",
     "133 157 203 183",
     "57 157 127 183",
     0},
    // The synth plugged last holds the slot focus.
    {"Ports1And2",
     ESynths::kBoth,
     {"Slot A", "Slot B", "Slot C", "Slot D", "Slot A *", "Slot B", "Slot C", "Slot D", "Local"},
     {kLeftGroup, kRightGroup},
     "27 251 87 267",
     348,
     "209 277 267 303",
     "133 277 203 303",
     "57 277 127 303",
     4},
    {"Port2Only",
     ESynths::kSecondOnly,
     {"Slot A *", "Slot B", "Slot C", "Slot D", "Local"},
     {kRightGroup},
     "27 131 87 147",
     228,
     "209 157 267 183",
     "133 157 203 183",
     "57 157 127 183",
     0},
};

class SlotDialogLayoutTest : public SlotDialogFixture
{
};

class SlotDialogLayoutTableTest : public SlotDialogFixture,
                                  public ::testing::WithParamInterface<SLayoutCase>
{
};

TEST_P(SlotDialogLayoutTableTest, EachSetUpOfSynthsGivesItsGroupsButtonsAndPlaces)
{
    SLayoutCase const& c = GetParam();
    switch (c.fSynths)
    {
    case ESynths::kNone:
        break;
    case ESynths::kFirst:
        Connect();
        break;
    case ESynths::kBoth:
        Connect();
        ConnectSecond(0);
        break;
    // Both are plugged and then the first removed, so that the remaining synth is on port 2. Its
    // group moves up into the first place, which is why the rectangles equal those of Port1.
    case ESynths::kSecondOnly:
        Connect();
        ConnectSecond(0);
        UnplugFirst();
        break;
    }
    // Upload is asked for so that all three buttons can be measured.
    TInfo info("", true);
    CDialogSlot& dialog = Open(info);

    EXPECT_EQ(Buttons(), c.fButtons);
    EXPECT_EQ(Groups(), c.fGroups);
    EXPECT_EQ(Corners(dialog.GetLocalButton().GetRect()), c.fLocal);
    EXPECT_EQ(dialog.GetLayoutRect().fLeft, 0);
    EXPECT_EQ(dialog.GetLayoutRect().fTop, 0);
    // The width is the same for each set of synths; only the height comes from the table.
    EXPECT_EQ(dialog.GetLayoutRect().fRight, CDialogSlot::kWidth);
    EXPECT_EQ(dialog.GetLayoutRect().fBottom, c.fHeight);
    EXPECT_EQ(Corners(dialog.GetOKButton().GetRect()), c.fOK);
    EXPECT_EQ(Corners(dialog.GetCancelButton().GetRect()), c.fCancel);
    ASSERT_NE(dialog.GetUploadButton(), nullptr);
    EXPECT_EQ(Corners(dialog.GetUploadButton()->GetRect()), c.fUpload);
    EXPECT_EQ(dialog.GetSelectedIndex(), c.fSelected);
    EXPECT_EQ(Title(dialog.GetOKButton()), "OK");
    EXPECT_EQ(Title(dialog.GetCancelButton()), "Cancel");
    EXPECT_EQ(Title(*dialog.GetUploadButton()), "Upload");
    // The dialog's default and cancel items must be these very buttons, so the addresses are
    // compared.
    EXPECT_EQ(dialog.GetDefaultItem(), &dialog.GetOKButton());
    EXPECT_EQ(dialog.GetCancelItem(), &dialog.GetCancelButton());
}

INSTANTIATE_TEST_SUITE_P(SetUps, SlotDialogLayoutTableTest, ::testing::ValuesIn(kLayoutCases),
                         ::testing::PrintToStringParamName());

TEST_F(SlotDialogLayoutTest, TheSlotsOfAGroupSitInRowsWithTheirPatchNamesBeside)
{
    Connect();
    TInfo info("", false);
    CDialogSlot& dialog = Open(info);

    EXPECT_EQ(dialog.GetUploadButton(), nullptr);
    ASSERT_NE(dialog.GetPortGroup(CSimSynthRig::kPort), nullptr);
    // The group ends at 123, 8 above the top of Local in the Port1 case.
    EXPECT_EQ(Corners(dialog.GetPortGroup(CSimSynthRig::kPort)->GetRect()), "13 15 263 123");
    // Rows are 19 apart: 39, 58, 77, 96. Each name starts at its button's right edge, 87, and sits
    // one lower than the button.
    const char* const buttons[] = {"27 39 87 55", "27 58 87 74", "27 77 87 93", "27 96 87 112"};
    const char* const names[] = {"87 40 237 56", "87 59 237 75", "87 78 237 94", "87 97 237 113"};
    for (unsigned char s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(int(s));
        EXPECT_EQ(Corners(dialog.GetSlotButton(CSimSynthRig::kPort, TSlot(s))->GetRect()),
                  buttons[s]);
        EXPECT_EQ(Corners(dialog.GetPatchName(CSimSynthRig::kPort, TSlot(s))->GetRect()), names[s]);
    }
    // A port without a synth gives a null group, which is also how Groups() knows to leave it out.
    for (unsigned char p = 1; p < 4; ++p)
        EXPECT_EQ(dialog.GetPortGroup(TPort(p)), nullptr);
}

} // namespace
} // namespace NSSlotDialogTest
