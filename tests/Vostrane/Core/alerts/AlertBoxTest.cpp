// The alert box: its views laid out by dialog 10005, the answers of its
// buttons pushed through the desktop's input, the keys, variables, and the
// failures of DoDefaultAlert.
#include "AlertsFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CStaticTextView.h"

#include <cstdio>
#include <optional>

namespace NSAlertsTest
{
namespace
{

// What a box showed, read at its first idle pass.
struct SShown
{
    CIconView::EIcon icon = CIconView::kNone;
    std::vector<std::string> texts;  // item 4 first; null views left out
    std::vector<std::string> titles; // item 1 first
    // Set only when the box has no second text.
    std::optional<CLocalRect> singleTextRect;
    bool defaultIsFirst = false;
};

std::string TextOf(const CStaticTextView* view)
{
    // One more than the longest string, for the terminating zero.
    char text[CStaticTextView::kMaxStringLength + 1] = {};
    view->GetString(text);
    return text;
}

std::string TitleOf(const CPushButtonView* button)
{
    char title[256] = {};
    button->GetTitle(title);
    return title;
}

// Copies what the box shows into plain values, because the test compares them after DoDefaultAlert
// has returned and the box is gone. It must therefore run from inside the modal loop, through
// AtFirstIdle.
SShown Look(CAlertBox* box)
{
    SShown shown;
    shown.icon = box->GetIconView()->GetIcon();
    for (int i = 0; i < 2; ++i)
    {
        // Null views are skipped, so the lists' lengths also tell how many texts and buttons the
        // box has.
        if (box->GetText(i) != nullptr)
            shown.texts.push_back(TextOf(box->GetText(i)));
    }
    for (int i = 0; i < 3; ++i)
    {
        if (box->GetButton(i) != nullptr)
            shown.titles.push_back(TitleOf(box->GetButton(i)));
    }
    if (box->GetText(1) == nullptr)
        shown.singleTextRect = box->GetText(0)->GetRect();
    shown.defaultIsFirst = box->GetDefaultItem() == box->GetButton(0);
    return shown;
}

class AlertBoxTest : public AlertsFixture
{
protected:
    // Runs the script's alert; at its first idle pass records what it shows
    // and clicks button `push` (0 is item 1).
    CAlertBox::EResult RunAndClick(const char* script, int push, SShown* shown)
    {
        // The idle step has to be in place before DoDefaultAlert is called, since that call does
        // not return until the box is answered or closed. The caller's SShown outlives the call,
        // so the captured pointer stays valid.
        AtFirstIdle<CAlertBox>(
            [this, push, shown](CAlertBox* box)
            {
                *shown = Look(box);
                ClickView(box->GetButton(push));
            });
        return CAlertBox::DoDefaultAlert(script);
    }

    // The union of the layout's items 4 and 6, where a single text goes.
    static CLocalRect SingleTextRect()
    {
        // This box is never run; it is built with an empty script only to read the layout. Taking
        // the rectangles from the dialog resource means the test need not repeat its coordinates,
        // but the fixture's resources must be open.
        const CAlertBox box("", nullptr);
        CLocalRect r = box.GetDialogItemInfo(4)->fRect;
        r.Add(box.GetDialogItemInfo(6)->fRect);
        return r;
    }
};

// Buttons are numbered from the end of the script: in "[No][Yes]" the last group, Yes, is item 1,
// so push 0 clicks Yes and expects kFirstButton, while push 1 clicks No. The expected titles are
// listed in that reversed order too. A message standing alone is expected with a space after it,
// whereas a headline and its body are expected as written.
TEST_F(AlertBoxTest, ScriptsAreLaidOutAndEachButtonAnswers)
{
    // The table below keeps only a pointer to this buffer, so it must live as long as the cases.
    char formatted[256] = {};
    std::snprintf(formatted, sizeof formatted, "[WARN]Delete the patch %s?[No][Yes]", "Pad [old]");
    const struct
    {
        const char* script;
        int push;
        CAlertBox::EResult answer;
        CIconView::EIcon icon;
        std::vector<std::string> texts;
        std::vector<std::string> titles;
    } cases[] = {
        {"[STOP]Could not browse.[Abort]",
         0,
         CAlertBox::kFirstButton,
         CIconView::kStop,
         {"Could not browse. "},
         {"Abort"}},
        {"[WARN][Convert File]File will be converted to new format.[Cancel][OK]",
         1,
         CAlertBox::kSecondButton,
         CIconView::kCaution,
         {"Convert File", "File will be converted to new format."},
         {"OK", "Cancel"}},
        {"[WARN]Are you sure you want to delete bank 3?[No][Yes]",
         0,
         CAlertBox::kFirstButton,
         CIconView::kCaution,
         {"Are you sure you want to delete bank 3? "},
         {"Yes", "No"}},
        {"[NONE]Pick one.[Left][Middle][Right]",
         2,
         CAlertBox::kThirdButton,
         CIconView::kNone,
         {"Pick one. "},
         {"Right", "Middle", "Left"}},
        // Only the kind and a message: one untitled button.
        {"[NOTE]Saved.", 0, CAlertBox::kFirstButton, CIconView::kNote, {"Saved. "}, {""}},
        // A name with brackets formatted into the message stays in it.
        {formatted,
         1,
         CAlertBox::kSecondButton,
         CIconView::kCaution,
         {"Delete the patch Pad [old]? "},
         {"Yes", "No"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        // The fixture scripts an answer only while this is false. Left true from the previous
        // case, the next box would get no click and would be closed unanswered after many idle
        // passes.
        fAnswered = false;
        SShown shown;
        EXPECT_EQ(RunAndClick(c.script, c.push, &shown), c.answer);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.texts, c.texts);
        EXPECT_EQ(shown.titles, c.titles);
        // Look records the rectangle only for a box with a single text; the ASSERT stops the test
        // before an empty optional is read.
        if (c.texts.size() == 1)
        {
            ASSERT_TRUE(shown.singleTextRect.has_value());
            EXPECT_TRUE(shown.singleTextRect->IsEqual(SingleTextRect()));
        }
        EXPECT_TRUE(shown.defaultIsFirst);
        // The box must be off the window list by the time DoDefaultAlert returns.
        EXPECT_EQ(Find<CAlertBox>(), nullptr);
    }
}

TEST_F(AlertBoxTest, ReturnPushesTheFirstButtonAndEscapeDoesNothing)
{
    // Both keys are scripted in the same idle pass, Escape at once and Return 20 ticks later, so
    // the time of the answer shows which key gave it.
    AtFirstIdle<CAlertBox>(
        [this](CAlertBox*)
        {
            TypeKey(kEscapeUsage);
            TypeKey(kReturnUsage, 20);
        });
    // Read before the box runs. The keys are timed from the first idle pass, which cannot come
    // earlier, so Return arrives at start + 20 or later.
    const u32 start = fClock.Ticks();
    EXPECT_EQ(CAlertBox::DoDefaultAlert("[WARN]Delete bank 3?[No][Yes]"), CAlertBox::kFirstButton);
    // Escape left the box open: the answer came with Return, 20 ticks on.
    EXPECT_GE(fClock.Ticks(), start + 20);
}

TEST_F(AlertBoxTest, ABoxClosedWithoutAButtonAnswers36)
{
    // Closes the box from the idle step with no button pushed, so the answer has to be kNoButton
    // although the script has an OK button.
    AtFirstIdle<CAlertBox>([](CAlertBox* box) { box->TryClosing(); });
    EXPECT_EQ(CAlertBox::DoDefaultAlert("[NOTE]Closed from outside.[OK]"), CAlertBox::kNoButton);
    EXPECT_EQ(Find<CAlertBox>(), nullptr);
}

// The text id combines resource and item: 500300002 is 500000000 + 300 * 1000 + 2, item 2 of alert
// strings 300.
TEST_F(AlertBoxTest, AlertStringsTakeADefusedVariableAtTheFirstMarker)
{
    SShown shown;
    AtFirstIdle<CAlertBox>(
        [this, &shown](CAlertBox* box)
        {
            shown = Look(box);
            ClickView(box->GetButton(1));
        });
    EXPECT_EQ(CAlertBox::DoDefaultAlert(500300001L), CAlertBox::kSecondButton);
    EXPECT_EQ(shown.texts,
              (std::vector<std::string>{"Convert File", "File will be converted to new format."}));

    // Lets the fixture answer a second box within the same test.
    fAnswered = false;
    AtFirstIdle<CAlertBox>(
        [this, &shown](CAlertBox* box)
        {
            shown = Look(box);
            ClickView(box->GetButton(0));
        });
    // The variable becomes "A(1)~0" before it replaces the first "^0". With its caret turned into
    // a tilde, the inserted text cannot pass for a marker, and the second "^0" of the string stays
    // as it is.
    EXPECT_EQ(CAlertBox::DoDefaultAlert(500300002L, "A[1]^0"), CAlertBox::kFirstButton);
    EXPECT_EQ(shown.texts, std::vector<std::string>{"Could not open A(1)~0 (^0). "});
    EXPECT_EQ(shown.titles, std::vector<std::string>{"OK"});
}

TEST_F(AlertBoxTest, FailuresLeaveNoBoxBehind)
{
    // No alert strings 301.
    EXPECT_THROW(CAlertBox::DoDefaultAlert(500301001L), XNotFound);
    EXPECT_EQ(Find<CAlertBox>(), nullptr);

    // Comes after the missing resource check, which needs the application alive so that the
    // missing strings are the only cause of its failure. With no application left to run the box,
    // the call must throw and still leave no window behind.
    fApp.reset();
    EXPECT_THROW(CAlertBox::DoDefaultAlert("[NOTE]Nobody runs this.[OK]"), XBase);
    EXPECT_EQ(Find<CAlertBox>(), nullptr);
}

// Uses no fixture, as counting needs neither desktop nor resources. Carets are counted with or
// without a digit after them, hence 3 for "^^^", and a null script counts as 0.
TEST(AlertBoxVariables, MarkersAreCounted)
{
    const struct
    {
        const char* text;
        u16 count;
    } cases[] = {{"", 0}, {"no marker", 0}, {"^0 and ^1", 2}, {"^^^", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CAlertBox::CountVariablesInScript(c.text), c.count) << c.text;
    EXPECT_EQ(CAlertBox::CountVariablesInScript(nullptr), 0);
}

} // namespace
} // namespace NSAlertsTest
