/*
 * Checks the text model behind the edit field without a window: keys, selections, clicks,
 * insertion limits, clipboard text and change counting. Make builds a model with a text and a
 * selection, a test changes it, and Show turns the result into one string, so that a table row can
 * state both text and caret. The last two tests use a model that holds a name, where the text is
 * UTF-8 and offsets count bytes but editing moves by whole characters.
 */
#include "platform/controls/CEditTextModel.h"

#include "platform/window/SEventRecord.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

namespace
{
using M = CEditTextModel;

int TenEach(std::uint8_t)
{
    return 10;
}

// The text with the selection shown: [ ] around a selection (anchor and
// caret in either order), | for an empty one.
std::string Show(const M& m)
{
    std::string s = m.Text();
    if (!m.HasSelection())
        return s.insert(m.Caret(), "|");
    // The closing bracket goes in first; the other way round, the opening one would shift the end
    // by one.
    s.insert(m.SelectionEnd(), "]");
    return s.insert(m.SelectionStart(), "[");
}

// The anchor stays put and the caret is the moving end, so the anchor may be the greater of the
// two. A wrap of 0 means no wrapping.
M Make(bool multiLine, const char* text, std::int32_t anchor, std::int32_t caret, int wrap = 0)
{
    M m(multiLine, TenEach);
    m.SetWrapWidth(wrap);
    m.SetText(text);
    m.SetSelection(anchor, caret);
    return m;
}

struct SKeyCase
{
    const char* name;
    bool multiLine;
    const char* text;
    std::int32_t anchor, caret;
    std::vector<std::pair<std::uint8_t, std::uint16_t>> keys;
    const char* shown;
    // True only if all the keys of the row were taken; one refusal makes it false.
    bool taken;
};

// Three traces: with the anchor at 2 and the caret at 3, two shifted lefts move the caret to 1,
// past the anchor, and select 1 to 2. In "abcd\rx\rabcd" the caret starts in column 3, is held at
// the end of the short line "x" and returns to column 3 below it, so the wanted column outlives a
// short line. Down with a selection starts at its end: 4 is column 1 of "cd", which leads to
// column 1 of "ef".
const SKeyCase kKeyCases[] = {
    {"typing inserts", false, "ac", 1, 1, {{'b', 0}}, "ab|c", true},
    {"typing replaces the selection", false, "hello", 1, 4, {{'E', 0}}, "hE|o", true},
    {"high Mac Roman characters are printing", false, "", 0, 0, {{0x8A, 0}}, "\x8A|", true},
    {"backspace", false, "abc", 2, 2, {{M::kBackspaceChar, 0}}, "a|c", true},
    {"backspace at the start", false, "abc", 0, 0, {{M::kBackspaceChar, 0}}, "|abc", true},
    {"backspace removes the selection", false, "abcd", 3, 1, {{M::kBackspaceChar, 0}}, "a|d", true},
    {"forward delete", false, "abc", 1, 1, {{M::kDeleteChar, 0}}, "a|c", true},
    {"forward delete at the end", false, "abc", 3, 3, {{M::kDeleteChar, 0}}, "abc|", true},
    {"left", false, "abc", 2, 2, {{M::kLeftChar, 0}}, "a|bc", true},
    {"left at the start stays", false, "abc", 0, 0, {{M::kLeftChar, 0}}, "|abc", true},
    {"left collapses a selection to its start",
     false,
     "abcd",
     3,
     1,
     {{M::kLeftChar, 0}},
     "a|bcd",
     true},
    {"right collapses a selection to its end",
     false,
     "abcd",
     1,
     3,
     {{M::kRightChar, 0}},
     "abc|d",
     true},
    {"shift-right extends",
     false,
     "abcd",
     1,
     1,
     {{M::kRightChar, kShiftKey}, {M::kRightChar, kShiftKey}},
     "a[bc]d",
     true},
    {"shift-left shrinks back past the anchor",
     false,
     "abcd",
     2,
     3,
     {{M::kLeftChar, kShiftKey}, {M::kLeftChar, kShiftKey}},
     "a[b]cd",
     true},
    {"option-left goes to the word's start",
     false,
     "one two",
     6,
     6,
     {{M::kLeftChar, kOptionKey}},
     "one |two",
     true},
    {"option-right goes past the next word",
     false,
     "one two",
     0,
     0,
     {{M::kRightChar, kOptionKey}, {M::kRightChar, kOptionKey}},
     "one two|",
     true},
    {"home and end on one line", false, "abc", 1, 1, {{M::kEndChar, 0}}, "abc|", true},
    {"shift-home selects to the start",
     false,
     "abc",
     2,
     2,
     {{M::kHomeChar, kShiftKey}},
     "[ab]c",
     true},
    {"up on one line goes to the start", false, "abc", 2, 2, {{M::kUpChar, 0}}, "|abc", true},
    {"down on one line goes to the end", false, "abc", 1, 1, {{M::kDownChar, 0}}, "abc|", true},
    {"return is not taken on one line", false, "ab", 1, 1, {{M::kReturnChar, 0}}, "a|b", false},
    {"return breaks a multi-line text", true, "ab", 1, 1, {{M::kReturnChar, 0}}, "a\r|b", true},
    {"enter, tab and escape are not taken",
     true,
     "ab",
     1,
     1,
     {{M::kEnterChar, 0}, {M::kTabChar, 0}, {M::kEscapeChar, 0}},
     "a|b",
     false},
    {"other control characters are not taken", true, "ab", 1, 1, {{0x10, 0}}, "a|b", false},
    {"down keeps the column",
     true,
     "abcd\rx\rabcd",
     3,
     3,
     {{M::kDownChar, 0}, {M::kDownChar, 0}},
     "abcd\rx\rabc|d",
     true},
    {"up from the first line goes to the start",
     true,
     "abc\rdef",
     2,
     2,
     {{M::kUpChar, 0}},
     "|abc\rdef",
     true},
    {"down from the last line goes to the end",
     true,
     "abc\rdef",
     5,
     5,
     {{M::kDownChar, 0}},
     "abc\rdef|",
     true},
    {"down with a selection starts from its end",
     true,
     "ab\rcd\ref",
     1,
     4,
     {{M::kDownChar, 0}},
     "ab\rcd\re|f",
     true},
    {"home and end of the caret's line",
     true,
     "abc\rdef",
     5,
     5,
     {{M::kHomeChar, 0}},
     "abc\r|def",
     true},
    {"end of a line stops before its CR",
     true,
     "abc\rdef",
     1,
     1,
     {{M::kEndChar, 0}},
     "abc|\rdef",
     true},
};
} // namespace

TEST(EditTextModel, Keys)
{
    for (const SKeyCase& c : kKeyCases)
    {
        SCOPED_TRACE(c.name);
        M m = Make(c.multiLine, c.text, c.anchor, c.caret);
        bool taken = true;
        // Key stands before the && so that it still runs after a refusal; swapped, the remaining
        // keys would be skipped.
        for (const auto& [character, modifiers] : c.keys)
            taken = m.Key(character, modifiers) && taken;
        EXPECT_EQ(Show(m), c.shown);
        EXPECT_EQ(taken, c.taken);
    }
}

TEST(EditTextModel, VerticalMovesOnWrappedLines)
{
    // Wrap at 50: "abcd " / "efgh " / "ij".
    M m = Make(true, "abcd efgh ij", 2, 2, 50);
    ASSERT_EQ(m.Layout().LineCount(), 3);
    // The wanted x is 20 throughout: the caret goes from 2 to 7, to 12, and back to 7.
    m.Key(M::kDownChar, 0);
    EXPECT_EQ(Show(m), "abcd ef|gh ij");
    m.Key(M::kDownChar, 0);
    EXPECT_EQ(Show(m), "abcd efgh ij|") << "the last line is shorter than the column";
    m.Key(M::kUpChar, 0);
    EXPECT_EQ(Show(m), "abcd ef|gh ij") << "the column is kept across vertical moves";
    m.Key(M::kEndChar, 0);
    EXPECT_EQ(Show(m), "abcd efgh| ij") << "end stops before the space the line wrapped at";
}

TEST(EditTextModel, SelectionsArePinnedAndOrdered)
{
    // With three characters, both ends are pinned to the range 0 to 3: -4 becomes 0, while 9 and
    // 32767 become 3. Giving the ends in reverse selects the same range.
    struct SCase
    {
        std::int32_t start, end;
        const char* shown;
    } const cases[] = {{0, 32767, "[abc]"}, {-4, 1, "[a]bc"}, {2, 0, "[ab]c"}, {9, 9, "abc|"}};
    for (const auto& c : cases)
    {
        M m = Make(false, "abc", c.start, c.end);
        EXPECT_EQ(Show(m), c.shown) << c.start << ".." << c.end;
    }
    M m = Make(false, "abc", 0, 0);
    m.SelectAll();
    EXPECT_EQ(m.SelectedText(), "abc");
}

TEST(EditTextModel, ClicksAndWords)
{
    M m = Make(false, "one two, three", 0, 0);
    m.ClickAt(5, false);
    EXPECT_EQ(Show(m), "one t|wo, three");
    m.ClickAt(10, true);
    EXPECT_EQ(Show(m), "one t[wo, t]hree");
    m.ClickAt(2, true);
    EXPECT_EQ(Show(m), "on[e t]wo, three") << "shift-click keeps the anchor";

    // Offset 7 is just behind "two", before the comma, and still takes that word; 14, at the end
    // of the text, takes the last word in the same way. Offset 8 touches no word, so the space
    // alone is taken.
    struct SWord
    {
        std::int32_t offset;
        const char* shown;
    } const words[] = {
        {5, "one [two], three"}, {4, "one [two], three"}, {7, "one [two], three"},
        {8, "one two,[ ]three"}, {0, "[one] two, three"}, {14, "one two, [three]"},
    };
    for (const auto& w : words)
    {
        m.SelectWordAt(w.offset);
        EXPECT_EQ(Show(m), w.shown) << "offset " << w.offset;
    }
    M accented = Make(false, "caf\x8E au", 0, 0); // e acute is a letter
    accented.SelectWordAt(1);
    EXPECT_EQ(accented.SelectedText(), "caf\x8E");
}

TEST(EditTextModel, InsertionIsCutToFit)
{
    M single = Make(false, "ab", 1, 1);
    single.Insert("xy\rz");
    EXPECT_EQ(Show(single), "axy|b") << "one line keeps the text before the break";
    single.Paste("\nq");
    EXPECT_EQ(Show(single), "axy|b");

    M multi = Make(true, "ab", 1, 1);
    multi.Paste("x\ry");
    EXPECT_EQ(Show(multi), "ax\ry|b");

    // Two places are free, so "12" goes in and "34" is dropped, leaving the caret at 2.
    M full = Make(false, std::string(M::kMaxLength - 2, 'a').c_str(), 0, 0);
    full.Insert("1234");
    EXPECT_EQ(full.Text().size(), std::size_t(M::kMaxLength));
    EXPECT_EQ(full.Text().substr(0, 3), "12a");
    EXPECT_EQ(full.Caret(), 2);
    // The text is full now. Removing the three selected characters leaves room for "xyz", and the
    // 9 is dropped.
    full.SetSelection(0, 3);
    full.Insert("xyz9");
    EXPECT_EQ(full.Text().substr(0, 4), "xyza") << "a selection makes room";
    full.SetText(std::string(M::kMaxLength + 10, 'b'));
    EXPECT_EQ(full.Text().size(), std::size_t(M::kMaxLength));
}

TEST(EditTextModel, ClipboardOperations)
{
    M m = Make(false, "hello world", 0, 5);
    // The model returns copied and cut text and is handed the text to paste; moving it to and from
    // a clipboard is the caller's work.
    EXPECT_EQ(m.Copy(), "hello");
    EXPECT_EQ(m.Text(), "hello world");
    EXPECT_EQ(m.Cut(), "hello");
    EXPECT_EQ(Show(m), "| world");
    EXPECT_EQ(m.Cut(), "") << "nothing selected, nothing cut";
    m.Key(M::kEndChar, 0);
    m.Paste("hello");
    EXPECT_EQ(Show(m), " worldhello|");
}

TEST(EditTextModel, EveryChangeIsCounted)
{
    M m = Make(false, "abc", 0, 0);
    // Moves of the caret and the selection count as well as edits: one inserted letter, one step
    // left and one new selection make three.
    const std::uint32_t before = m.ChangeCount();
    m.Key('x', 0);
    m.Key(M::kLeftChar, 0);
    m.SetSelection(0, 1);
    EXPECT_EQ(m.ChangeCount(), before + 3);
}

namespace
{

// A model holding a name: ten pixels a character, whatever its bytes.
M MakeName(const char* text, std::int32_t anchor, std::int32_t caret)
{
    M m(false, TenEach);
    // This comes before the text and the selection are set, so that both follow the rules for
    // names, such as pinning an offset inside a character.
    m.HoldName([](std::string_view) { return 10; });
    m.SetText(text);
    m.SetSelection(anchor, caret);
    return m;
}

// The code point wins where it is given: '?' with U+0411 inserts the two bytes D0 91. Where it is
// 0, the Mac Roman byte is converted, as 8A becomes C3 A4.
struct SNameKey
{
    std::uint8_t character;
    std::uint16_t modifiers;
    char32_t unicode;
};

// Anchor and caret are byte offsets. An offset within a character is pinned to its first byte: 2
// in the three bytes E9 9F B3 becomes 0, so a typed x lands in front. In "Gr\xFC\xDF" the last two
// bytes are characters of their own, so Backspace removes DF alone and Left steps over FC.
struct SNameCase
{
    const char* name;
    const char* text;
    std::int32_t anchor, caret;
    std::vector<SNameKey> keys;
    const char* shown;
};

// "Бас" is D0 91 D0 B0 D1 81; "音" is E9 9F B3; 0xFC alone is no UTF-8.
const SNameCase kNameCases[] = {
    {"a typed letter of another script goes in as UTF-8", "", 0, 0, {{'?', 0, U'\u0411'}},
     "\xD0\x91|"},
    {"a typed ideograph", "a", 1, 1, {{'?', 0, U'\u97F3'}}, "a\xE9\x9F\xB3|"},
    {"a Mac Roman key without its code point goes in as UTF-8", "", 0, 0, {{0x8A, 0, 0}},
     "\xC3\xA4|"},
    {"backspace removes a whole character", "\xD0\x91\xD0\xB0\xD1\x81", 6, 6,
     {{M::kBackspaceChar, 0, 0}}, "\xD0\x91\xD0\xB0|"},
    {"forward delete removes a whole character", "\xE9\x9F\xB3x", 0, 0,
     {{M::kDeleteChar, 0, 0}}, "|x"},
    {"left steps over a whole character", "a\xE9\x9F\xB3", 4, 4, {{M::kLeftChar, 0, 0}},
     "a|\xE9\x9F\xB3"},
    {"right steps over a whole character", "\xD0\x91" "b", 0, 0, {{M::kRightChar, 0, 0}},
     "\xD0\x91|b"},
    {"a byte that is no UTF-8 is a character of its own", "Gr\xFC\xDF", 4, 4,
     {{M::kBackspaceChar, 0, 0}, {M::kLeftChar, 0, 0}}, "Gr|\xFC"},
    {"a selection inside a character is pinned to its start", "\xE9\x9F\xB3", 2, 2,
     {{'x', 0, U'x'}}, "x|\xE9\x9F\xB3"},
};

} // namespace

TEST(EditTextModel, ANameKeepsItsBytesAndEditsWholeCharacters)
{
    for (const SNameCase& c : kNameCases)
    {
        SCOPED_TRACE(c.name);
        M m = MakeName(c.text, c.anchor, c.caret);
        for (const SNameKey& k : c.keys)
            EXPECT_TRUE(m.Key(k.character, k.modifiers, k.unicode));
        EXPECT_EQ(Show(m), c.shown);
    }
}

TEST(EditTextModel, ANameIsLaidOutByItsCharacters)
{
    M m = MakeName("a\xE9\x9F\xB3" "b", 0, 0);
    // Five bytes make three characters, so the line is 30 wide. The ideograph spans x 10 to 20
    // with its middle at 15, which is why 16 lands behind it and 14 in front.
    const CEditTextLayout& layout = m.Layout();
    EXPECT_EQ(layout.LineWidth(0), 30);
    EXPECT_EQ(layout.XOf(4), 20);
    // A click on the ideograph's right half puts the caret after it, never
    // inside it.
    EXPECT_EQ(layout.OffsetAt(0, 16), 4);
    EXPECT_EQ(layout.OffsetAt(0, 14), 1);
    EXPECT_TRUE(layout.IsInsideChar(2));
    EXPECT_FALSE(layout.IsInsideChar(4));
}
