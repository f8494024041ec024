/*
 * Drives edit text controls in a headless window with scripted keys, mouse events and clock ticks,
 * then checks the text, selection, scrolling, clipboard and drawn pixels. Typed keys go to the
 * focused field, and its model holds the result. For a mouse test, the moves and the release are
 * scheduled with At before Track presses, because Track runs until the click is over. Blinking
 * depends on the test clock and on calls to Idle, so a test advances the clock first.
 */
#include "EditTextFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/window/SEventRecord.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CThemeColors.h"

#include <array>

using namespace NSPlatform;

class EditText : public EditTextFixture
{
protected:
    CEditTextControl* fEdit = nullptr;
    void SetUp() override
    {
        EditTextFixture::SetUp();
        // Rectangles are given as top, left, bottom, right, so this field covers rows 20 to 40 and
        // columns 20 to 220, and a click at v 30 hits its middle. It starts with the focus, which
        // is why a test can call Type at once.
        fEdit = Edit(SRect{20, 20, 40, 220});
        ASSERT_NE(fEdit, nullptr);
    }

    std::string Text() const { return fEdit->Model().Text(); }
};

TEST_F(EditText, TypingEditingAndAClipboardRoundTrip)
{
    // Three steps left from offset 10 put the caret at 7, between the w and the r, where the
    // missing o goes.
    Type("Hello wrld");
    Key(kLeftArrow);
    Key(kLeftArrow);
    Key(kLeftArrow);
    Type("o");
    EXPECT_EQ(Text(), "Hello world");
    Key(kEnd);
    Key(kBackspace);
    Key(kHome);
    Key(kDelete);
    EXPECT_EQ(Text(), "ello worl");
    EXPECT_EQ(Key(kReturn), kControlNoPart) << "a single line takes no Return";

    // Home and Delete left the caret at 0, so End with Shift selects all nine characters for the
    // cut.
    Key(kEnd, kInputShift);
    fEdit->Cut();
    EXPECT_EQ(fSystem.DesktopClipboard(), "ello worl");
    EXPECT_EQ(Text(), "");
    fEdit->Paste();
    fEdit->Paste();
    EXPECT_EQ(Text(), "ello worlello worl");

    // Mac Roman inside, UTF-8 outside, both ways.
    fEdit->SetText("");
    // The two UTF-8 bytes C3 A9 are stored as the single Mac Roman byte 8E, and Copy turns that
    // back into two.
    Type("caf\xC3\xA9");
    EXPECT_EQ(Text(), "caf\x8E");
    fEdit->SetSelection(0, 32767);
    fEdit->Copy();
    EXPECT_EQ(fSystem.DesktopClipboard(), "caf\xC3\xA9");
    // Copy left the whole text selected, so the paste below replaces it.
    fSystem.SetDesktopClipboard("na\xC3\xAFve\nsecond line");
    fEdit->Paste();
    EXPECT_EQ(Text(), "na\x95ve") << "one line takes the text before the break";
    fEdit->SetSelection(0, 2);
    fEdit->Clear();
    EXPECT_EQ(Text(), "\x95ve");
}

// An empty selection must not overwrite the clipboard, and an empty clipboard must not delete what
// is selected: a paste that replaced regardless would leave "bc".
TEST_F(EditText, ClipboardCallsWithoutASelectionOrTextDoNothing)
{
    fSystem.SetDesktopClipboard("kept");
    fEdit->SetText("abc");
    fEdit->Cut();
    fEdit->Copy();
    EXPECT_EQ(fSystem.DesktopClipboard(), "kept");
    EXPECT_EQ(Text(), "abc");
    fSystem.SetDesktopClipboard("");
    fEdit->SetSelection(0, 1);
    fEdit->Paste();
    EXPECT_EQ(Text(), "abc") << "an empty clipboard keeps the selection";
}

TEST_F(EditText, KeysThatAreNotTheFieldsGoElsewhere)
{
    fEdit->SetText("ab");
    EXPECT_EQ(Key(kA, kInputCtrl), kControlNoPart) << "menu shortcuts";
    EXPECT_EQ(Text(), "ab");
    // The text passed with the key decides what is inserted, not the key code: kA with "x" adds an
    // x.
    EXPECT_EQ(Key(kA, 0, "x"), kControlEditTextPart);
    fEdit->Deactivate();
    EXPECT_EQ(Key(kA, 0, "y"), kControlNoPart);
    EXPECT_EQ(Text(), "abx");
}

TEST_F(EditText, ClicksDragsShiftClicksAndDoubleClicks)
{
    fEdit->SetText("one two three");
    const int v = 30;
    At(2, Button(false, XAt(*fEdit, 5), v));
    EXPECT_EQ(Track(*fEdit, XAt(*fEdit, 5), v), kControlEditTextPart);
    EXPECT_EQ(fEdit->Model().Caret(), 5);
    EXPECT_FALSE(fEdit->Model().HasSelection());

    fClock.AdvanceTicks(60); // no double click
    // The press at 4 sets the anchor and the last move, at 11, sets the other end. Row 70 is below
    // the field's bottom at 40, yet the column of that move still counts.
    At(2, Motion(XAt(*fEdit, 9), v));
    At(4, Motion(XAt(*fEdit, 11), v + 40)); // off the field: still followed
    At(6, Button(false, XAt(*fEdit, 11), v + 40));
    EXPECT_EQ(Track(*fEdit, XAt(*fEdit, 4), v), kControlEditTextPart);
    EXPECT_EQ(fEdit->Model().SelectedText(), "two thr");

    fClock.AdvanceTicks(60);
    At(2, Button(false, XAt(*fEdit, 13), v, kInputShift));
    Track(*fEdit, XAt(*fEdit, 13), v, kInputShift);
    EXPECT_EQ(fEdit->Model().SelectedText(), "two three") << "shift-click keeps the anchor";

    fClock.AdvanceTicks(60);
    At(2, Button(false, XAt(*fEdit, 9), v));
    Track(*fEdit, XAt(*fEdit, 9), v);
    // No clock advance separates the two clicks, so the second press falls within the double click
    // time. Offset 9 is inside the word that runs from 8 to 13.
    At(2, Button(false, XAt(*fEdit, 9), v));
    Track(*fEdit, XAt(*fEdit, 9), v);
    EXPECT_EQ(fEdit->Model().SelectedText(), "three") << "a double click takes the word";

    fClock.AdvanceTicks(60);
    At(2, Button(false, XAt(*fEdit, 2), v));
    Track(*fEdit, XAt(*fEdit, 2), v);
    fClock.AdvanceTicks(CWindowSystem::kDoubleClickTicks + 1);
    At(2, Button(false, XAt(*fEdit, 2), v));
    Track(*fEdit, XAt(*fEdit, 2), v);
    EXPECT_FALSE(fEdit->Model().HasSelection()) << "too slow for a double click";
}

TEST_F(EditText, AFieldDisposedOfDuringAClickIsNotTouchedAgain)
{
    fEdit->SetText("abc");
    // The pump runs while the mouse is tracked, so the field goes away between press and release.
    // The tracker then has to report no part, and the checks use its result and the control count
    // rather than fEdit.
    CControlTracker::SetPump([&] { Controls().Dispose(fEdit, false); });
    At(2, Motion(XAt(*fEdit, 1), 30));
    At(10, Button(false, XAt(*fEdit, 1), 30));
    EXPECT_EQ(Track(*fEdit, XAt(*fEdit, 2), 30), kControlNoPart);
    EXPECT_EQ(Controls().Count(), 0u);
}

TEST_F(EditText, TheCaretBlinksOnIdleWhileFocused)
{
    fEdit->SetText("abc");
    fClock.AdvanceTicks(1);
    fEdit->SetSelection(1, 1);
    const int x = XAt(*fEdit, 1, 0), y = 30;
    EXPECT_TRUE(fEdit->IsCaretDrawn());
    // Taken while the caret is on, this colour is the reference for seeing that Idle really erased
    // it one phase later.
    const SColor caret = Pixel(x, y);
    fClock.AdvanceTicks(CCaretBlink::kPhaseTicks);
    Controls().Idle();
    EXPECT_FALSE(fEdit->IsCaretDrawn());
    EXPECT_NE(Pixel(x, y), caret);
    fClock.AdvanceTicks(CCaretBlink::kPhaseTicks);
    Controls().Idle();
    EXPECT_TRUE(fEdit->IsCaretDrawn());
    // After this third phase the next Idle would turn the caret off; typing restarts the blink
    // instead.
    fClock.AdvanceTicks(CCaretBlink::kPhaseTicks);
    Type("x");
    EXPECT_TRUE(fEdit->IsCaretDrawn()) << "typing shows the caret at once";
    Controls().ClearFocus(true);
    EXPECT_FALSE(fEdit->IsCaretDrawn());
    fClock.AdvanceTicks(CCaretBlink::kPhaseTicks);
    Controls().Idle();
    EXPECT_FALSE(fEdit->IsCaretDrawn()) << "no caret without the focus";
}

TEST_F(EditText, TabbingInSelectsAllAndTheFocusRingShows)
{
    CEditTextControl* other = Edit(SRect{60, 20, 80, 220}, false);
    other->SetText("second");
    // An empty selection at 2 makes sure that the full selection below comes from the focus
    // change.
    other->SetSelection(2, 2);
    const SColor outside = Pixel(19, 58); // 2 pixels left of and above the bounds
    Controls().SetFocus(other, kControlFocusNextPart, true);
    EXPECT_EQ(other->Model().SelectedText(), "second");
    const SColor ring = Pixel(19, 58);
    EXPECT_NE(ring, outside) << "focus ring";
    Controls().SetFocus(other, kControlEditTextPart, true);
    EXPECT_EQ(other->Model().SelectedText(), "second") << "a field that has the focus keeps it";
    Controls().SetFocus(fEdit, kControlFocusNextPart, true);
    EXPECT_NE(Pixel(19, 58), ring) << "ring erased";
    other->Deactivate();
    EXPECT_EQ(Controls().SetFocus(other, kControlFocusNextPart, true),
              EControlStatus::kFocusRefused);
}

TEST_F(EditText, DataByTag)
{
    const std::string text = "data";
    ASSERT_EQ(
        fEdit->SetData(kControlEditTextTextTag,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
        EControlStatus::kOk);
    std::size_t size = 0;
    EXPECT_EQ(fEdit->GetDataSize(kControlEditTextTextTag, size), EControlStatus::kOk);
    EXPECT_EQ(size, 4u);
    // The size reported is the full 4 bytes even when only 2 are copied, so a caller can tell that
    // its buffer was short.
    std::array<std::uint8_t, 2> small{};
    fEdit->GetData(kControlEditTextTextTag, small, size);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(small[1], 'a') << "as much as the buffer holds";

    // A selection is two signed 16-bit offsets, high byte first. It may be set backwards, here 3
    // then 1, but it reads back in order as 1 then 3.
    const std::array<std::uint8_t, 4> selection{0x00, 0x03, 0x00, 0x01};
    EXPECT_EQ(fEdit->SetData(kControlEditTextSelectionTag, selection), EControlStatus::kOk);
    EXPECT_EQ(fEdit->Model().SelectedText(), "at");
    std::array<std::uint8_t, 4> read{};
    EXPECT_EQ(fEdit->GetData(kControlEditTextSelectionTag, read, size), EControlStatus::kOk);
    EXPECT_EQ(read, (std::array<std::uint8_t, 4>{0, 1, 0, 3}));
    const std::array<std::uint8_t, 4> all{0x00, 0x00, 0x7F, 0xFF};
    fEdit->SetData(kControlEditTextSelectionTag, all);
    EXPECT_EQ(fEdit->Model().SelectedText(), "data") << "32767 is the end";
    // FF FF is -1 and is pinned to 0, which with an end of 2 selects "da".
    const std::array<std::uint8_t, 4> negative{0xFF, 0xFF, 0x00, 0x02};
    fEdit->SetData(kControlEditTextSelectionTag, negative);
    EXPECT_EQ(fEdit->Model().SelectedText(), "da");
    // Unlike the text, a selection is not transferred in part: 3 bytes in, or room for 2 out, is
    // an error.
    EXPECT_EQ(fEdit->SetData(kControlEditTextSelectionTag, std::span(all).first(3)),
              EControlStatus::kDataSizeWrong);
    EXPECT_EQ(fEdit->GetData(kControlEditTextSelectionTag, std::span(read).first(2), size),
              EControlStatus::kDataSizeWrong);

    std::array<std::uint8_t, 1> flag{};
    fEdit->GetData(kControlEditTextSingleLineTag, flag, size);
    EXPECT_EQ(flag[0], 1) << "one line by default";
    EXPECT_EQ(fEdit->GetData(MakeFourCharCode("zzzz"), flag, size),
              EControlStatus::kTagNotSupported);
}

TEST_F(EditText, ALongLineScrollsToKeepTheCaretInView)
{
    CEditTextControl* narrow = Edit(SRect{100, 20, 120, 70});
    Type("a fairly long text for a narrow field");
    const int width = narrow->TextRect().Width();
    // XOf measures from the start of the text, so the scroll offset has to be subtracted before
    // comparing with the visible width.
    const int caretX = narrow->Model().Layout().XOf(narrow->Model().Caret());
    EXPECT_GT(narrow->ScrollX(), 0);
    EXPECT_LT(caretX - narrow->ScrollX(), width);
    EXPECT_GE(caretX - narrow->ScrollX(), 0);
    Key(kHome);
    EXPECT_EQ(narrow->ScrollX(), 0);
    // End scrolls the text again, so that the return to 0 below is the work of losing the focus
    // and not of the Home key.
    Key(kEnd);
    Controls().ClearFocus(true);
    EXPECT_EQ(narrow->ScrollX(), 0) << "without the focus the text shows from its start";
    Controls().SetFocus(narrow, kControlEditTextPart, true);
    EXPECT_GT(narrow->ScrollX(), 0) << "with it, the caret shows again";
}

TEST_F(EditText, ManyLinesWrapScrollAndTakeReturn)
{
    CEditTextControl* multi = Edit(SRect{100, 20, 140, 120});
    const std::array<std::uint8_t, 1> no{0};
    // This must come before the typing, as a single line refuses Return.
    ASSERT_EQ(multi->SetData(kControlEditTextSingleLineTag, no), EControlStatus::kOk);
    EXPECT_FALSE(multi->IsSingleLine());
    Type("one");
    EXPECT_EQ(Key(kReturn), kControlEditTextPart);
    Type("two");
    Key(kReturn);
    Type("three");
    Key(kReturn);
    Type("four");
    EXPECT_EQ(multi->Model().Text(), "one\rtwo\rthree\rfour");
    EXPECT_GT(multi->TopLine(), 0) << "the caret's line is in view";
    Key(kUp);
    Key(kUp);
    Key(kUp);
    EXPECT_EQ(multi->TopLine(), 0);
    EXPECT_EQ(multi->Model().Layout().LineOf(multi->Model().Caret()), 0);

    multi->SetText("words that wrap inside a field only a hundred pixels wide");
    EXPECT_GT(multi->Model().Layout().LineCount(), 2);
    for (int line = 0; line < multi->Model().Layout().LineCount(); ++line)
        EXPECT_LE(multi->Model().Layout().LineWidth(line), multi->TextRect().Width());
}

TEST_F(EditText, LooksArePicturedForReview)
{
    fEdit->SetText("focused, caret after this");
    CEditTextControl* selected = Edit(SRect{60, 20, 80, 220}, false);
    selected->SetText("a selection shows only with focus");
    CEditTextControl* inactive = Edit(SRect{100, 20, 120, 220}, false);
    inactive->SetText("inactive");
    inactive->Deactivate();
    CEditTextControl* multi = Edit(SRect{140, 20, 200, 220}, false);
    const std::array<std::uint8_t, 1> no{0};
    multi->SetData(kControlEditTextSingleLineTag, no);
    multi->SetText("many lines\rthat wrap when a line is wider than the field");
    multi->SetSelection(5, 20);
    Controls().SetFocus(multi, kControlEditTextPart, true);
    const int y = 150;
    // Offset 7 lies inside the selection from 5 to 20 and on the first line, which ends at the
    // break at 10, so its x can be used with a row near the top of the field.
    const int x = multi->TextRect().left + multi->Model().Layout().XOf(7);
    EXPECT_EQ(Pixel(x, y + 1), CThemeColors::HighlightColor());
    CPngWriter::Write(fWindow->Surface(),
                      std::string(NSTestSupport::BinaryDir()) + "/controls-edittext.png");
}
