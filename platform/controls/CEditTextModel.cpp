/*
 * Keeps an edited text with its selection and changes both in answer to keys, clicks and program
 * calls. The selection runs between fAnchor, the end that stays, and fCaret, the end that moves;
 * the two are equal when nothing is selected. Typing and deletion go through Insert and caret keys
 * through MoveCaret, and both end in Changed, which lays the text out again. That order matters,
 * because Pin and the vertical moves read the layout and would go wrong on a stale one. For a
 * name, offsets count bytes but are kept between characters.
 */
#include "platform/controls/CEditTextModel.h"

#include "platform/draw/CMacRoman.h"
#include "platform/draw/CNameText.h"
#include "platform/window/SEventRecord.h"

#include <cctype>

namespace NSPlatform
{

CEditTextModel::CEditTextModel(bool multiLine, CEditTextLayout::TCharWidth charWidth)
    : fMultiLine(multiLine), fCharWidth(std::move(charWidth))
{
    // Lays out the empty text directly, so that construction does not count as a change in
    // fChanges.
    Relayout();
}

void CEditTextModel::HoldName(CEditTextLayout::TNameCharWidth charWidth)
{
    if (fMultiLine)
        return;
    fNameCharWidth = std::move(charWidth);
    // The new layout must exist before the two pins below: it marks the bytes inside characters,
    // and Pin steps back over those marks.
    Changed();
    fAnchor = Pin(fAnchor);
    fCaret = Pin(fCaret);
}

void CEditTextModel::SetWrapWidth(int width)
{
    // An unchanged width returns early, so repeated calls neither lay the text out again nor raise
    // fChanges.
    if (!fMultiLine || width == fWrapWidth)
        return;
    fWrapWidth = width;
    Changed();
}

void CEditTextModel::SetText(std::string_view macRoman)
{
    // For a name the loop below walks whole characters until the next one would cross the limit.
    // If the limit were 10 and a three-byte character began at 9, the text would be cut to 9
    // bytes.
    std::size_t length = std::min<std::size_t>(macRoman.size(), kMaxLength);
    // A name is cut between two characters.
    if (HoldsName() && length < macRoman.size())
        for (std::size_t at = 0; at <= length; at += CNameText::CharLength(macRoman, at))
            if (at + CNameText::CharLength(macRoman, at) > length)
            {
                length = at;
                break;
            }
    fText.assign(macRoman.substr(0, length));
    fAnchor = fCaret = Length();
    fGoalX = -1;
    Changed();
}

std::string CEditTextModel::SelectedText() const
{
    return fText.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::int32_t CEditTextModel::Pin(std::int32_t offset) const
{
    offset = std::clamp(offset, 0, Length());
    // The layout of a name marks the bytes inside its characters; the text
    // is laid out again at every change, before offsets into it are pinned.
    while (offset > 0 && fLayout.IsInsideChar(offset))
        --offset;
    return offset;
}

// Expects an offset between two characters; for a name it adds the byte length of the character
// that starts there.
std::int32_t CEditTextModel::Next(std::int32_t offset) const
{
    if (offset >= Length())
        return Length();
    if (!HoldsName())
        return offset + 1;
    return offset + static_cast<std::int32_t>(CNameText::CharLength(fText, Pin(offset)));
}

std::int32_t CEditTextModel::Previous(std::int32_t offset) const
{
    // In a name, offset - 1 may fall inside a character; Pin then goes back to that character's
    // first byte.
    return offset <= 0 ? 0 : Pin(offset - 1);
}

void CEditTextModel::SetSelection(std::int32_t start, std::int32_t end)
{
    fAnchor = Pin(start);
    fCaret = Pin(end);
    fGoalX = -1;
    Changed();
}

bool CEditTextModel::IsWordChar(std::int32_t offset) const
{
    if (offset < 0 || offset >= Length())
        return false;
    const auto c = static_cast<std::uint8_t>(fText[offset]);
    // In a name, every byte of a character beyond ASCII belongs to a letter
    // of some script.
    if (HoldsName() && c >= 0x80)
        return true;
    // Mac Roman 0x80 ... 0x9F and 0xAE, 0xAF, 0xBB ... 0xBF, 0xCB ... 0xCF,
    // 0xD8, 0xD9, 0xE5 ... 0xF4 are letters; the other high bytes are signs.
    if (c < 0x80)
        return std::isalnum(c) != 0;
    return c <= 0x9F || c == 0xAE || c == 0xAF || (c >= 0xBB && c <= 0xBF) ||
           (c >= 0xCB && c <= 0xCF) || c == 0xD8 || c == 0xD9 || (c >= 0xE5 && c <= 0xF4);
}

// The scans need no bounds of their own, since IsWordChar is false outside the text. In "ab cd",
// offset 2 is the space after "ab", so the search starts from 1 and selects 0 to 2. Where no word
// is touched, the single character at the offset is selected, or nothing at the end of the text.
void CEditTextModel::SelectWordAt(std::int32_t offset)
{
    offset = Pin(offset);
    // A click just after a word's last character selects that word.
    if (!IsWordChar(offset) && IsWordChar(offset - 1))
        --offset;
    if (!IsWordChar(offset))
    {
        SetSelection(offset, Next(offset));
        return;
    }
    std::int32_t start = offset;
    while (IsWordChar(start - 1))
        --start;
    std::int32_t end = offset;
    while (IsWordChar(end))
        ++end;
    SetSelection(start, end);
}

void CEditTextModel::ClickAt(std::int32_t offset, bool extend)
{
    MoveCaret(Pin(offset), extend);
}

void CEditTextModel::Insert(std::string_view macRoman)
{
    // A single line takes only what comes before the first line end; without one, find_first_of
    // gives npos and the whole text stays.
    if (!fMultiLine)
        macRoman = macRoman.substr(0, macRoman.find_first_of("\r\n"));
    const std::int32_t start = SelectionStart();
    const std::int32_t selected = SelectionEnd() - start;
    // The selected bytes are about to go, so they count as room: a full text with 3 bytes selected
    // still takes 3.
    const std::size_t room = static_cast<std::size_t>(kMaxLength - (Length() - selected));
    if (HoldsName())
    {
        // Whole characters only.
        std::size_t fits = 0;
        while (fits < macRoman.size() && fits + CNameText::CharLength(macRoman, fits) <= room)
            fits += CNameText::CharLength(macRoman, fits);
        macRoman = macRoman.substr(0, fits);
    }
    macRoman = macRoman.substr(0, room);
    fText.replace(start, selected, macRoman);
    fAnchor = fCaret = start + static_cast<std::int32_t>(macRoman.size());
    fGoalX = -1;
    Changed();
}

void CEditTextModel::DeleteBackward()
{
    if (!HasSelection())
    {
        if (fCaret == 0)
            return;
        // Moving the anchor over one character makes it the selection, which the empty Insert then
        // removes.
        fAnchor = Previous(fCaret);
    }
    Insert({});
}

void CEditTextModel::DeleteForward()
{
    if (!HasSelection())
    {
        if (fCaret == Length())
            return;
        // The anchor goes past the next character while the caret stays; Insert accepts the two
        // ends in either order.
        fAnchor = Next(fCaret);
    }
    Insert({});
}

std::string CEditTextModel::Cut()
{
    std::string cut = SelectedText();
    if (!cut.empty())
        Insert({});
    return cut;
}

void CEditTextModel::MoveCaret(std::int32_t to, bool extend)
{
    fCaret = Pin(to);
    if (!extend)
        fAnchor = fCaret;
    fGoalX = -1;
    Changed();
}

// Skips what is not a word first, then the word itself: in "one two", 7 goes to 4, and 4 goes to
// 0.
std::int32_t CEditTextModel::WordLeft(std::int32_t from) const
{
    while (from > 0 && !IsWordChar(from - 1))
        --from;
    while (from > 0 && IsWordChar(from - 1))
        --from;
    return from;
}

// Stops at a word's end, not at the start of the next: in "one two", 0 goes to 3, and 3 goes to 7.
std::int32_t CEditTextModel::WordRight(std::int32_t from) const
{
    while (from < Length() && !IsWordChar(from))
        ++from;
    while (from < Length() && IsWordChar(from))
        ++from;
    return from;
}

void CEditTextModel::MoveVertical(int lines, bool extend)
{
    // fGoalX remembers the x where a run of up and down moves began, so passing a short line does
    // not pull the caret left for good. Widths are not negative, which leaves -1 free to mean no
    // goal.
    const int goal = fGoalX >= 0 ? fGoalX : fLayout.XOf(fCaret);
    const int target = fLayout.LineOf(fCaret) + lines;
    std::int32_t to = 0;
    if (target >= fLayout.LineCount())
        to = Length();
    else if (target >= 0)
        to = fLayout.OffsetAt(target, goal);
    // MoveCaret clears fGoalX, so the goal has to be put back after it. Above the first line the
    // caret goes to 0, and below the last to the text's end.
    MoveCaret(to, extend);
    fGoalX = goal;
}

// The result tells whether the key belongs to the text, not whether anything changed: backspace at
// offset 0 still returns true.
bool CEditTextModel::Key(std::uint8_t character, std::uint16_t modifiers, char32_t unicode)
{
    const bool extend = (modifiers & kShiftKey) != 0;
    const bool byWord = (modifiers & kOptionKey) != 0;
    // Without shift, a caret key first collapses a selection to the end it
    // moves towards.
    const bool collapse = HasSelection() && !extend;
    switch (character)
    {
    case kBackspaceChar:
        DeleteBackward();
        return true;
    case kDeleteChar:
        DeleteForward();
        return true;
    case kReturnChar:
        if (!fMultiLine)
            return false;
        Insert("\r");
        return true;
    case kLeftChar:
        // With the option key the selection is not collapsed to its edge; the word move starts
        // from the caret.
        if (collapse && !byWord)
            MoveCaret(SelectionStart(), false);
        else
            MoveCaret(byWord ? WordLeft(fCaret) : Previous(fCaret), extend);
        return true;
    case kRightChar:
        if (collapse && !byWord)
            MoveCaret(SelectionEnd(), false);
        else
            MoveCaret(byWord ? WordRight(fCaret) : Next(fCaret), extend);
        return true;
    case kUpChar:
    case kDownChar:
    {
        const bool up = character == kUpChar;
        if (!fMultiLine)
        {
            MoveCaret(up ? 0 : Length(), extend);
            return true;
        }
        if (collapse)
        {
            // The vertical move starts from the collapsed end, and the old goal is dropped so that
            // x is taken from there.
            fCaret = fAnchor = up ? SelectionStart() : SelectionEnd();
            fGoalX = -1;
        }
        MoveVertical(up ? -1 : 1, extend);
        return true;
    }
    case kHomeChar:
    case kEndChar:
    {
        const bool home = character == kHomeChar;
        if (!fMultiLine)
        {
            MoveCaret(home ? 0 : Length(), extend);
            return true;
        }
        const int line = fLayout.LineOf(fCaret);
        MoveCaret(home ? fLayout.LineStart(line) : fLayout.LineEnd(line), extend);
        return true;
    }
    case kEnterChar:
    case kTabChar:
    case kEscapeChar:
        return false;
    default:
        break;
    }
    // Control characters without a case above are refused, so they do not enter the text.
    if (character < 0x20)
        return false;
    if (HoldsName())
    {
        // A key without a Unicode value falls back to its Mac Roman character, converted before it
        // is encoded for the name.
        Insert(CNameText::Encode(unicode != 0 ? unicode : CMacRoman::ToUnicode(character)));
        return true;
    }
    const char c = static_cast<char>(character);
    Insert(std::string_view(&c, 1));
    return true;
}

void CEditTextModel::Relayout()
{
    if (HoldsName())
        fLayout.LayName(fText, fNameCharWidth);
    else
        fLayout.Lay(fText, fMultiLine ? fWrapWidth : 0, fCharWidth);
}

// Runs for caret and selection moves as well as edits, so fChanges counts more than changes of the
// text.
void CEditTextModel::Changed()
{
    Relayout();
    ++fChanges;
}

} // namespace NSPlatform
