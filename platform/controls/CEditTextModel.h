#pragma once

#include "platform/controls/CEditTextLayout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace NSPlatform
{

// The content of an edit text: its Mac Roman text (CR line ends), the
// selection and the caret, the editing the keys do, and the clipboard
// operations, laid out in lines by `CEditTextLayout`. Holds no drawing state
// and no clipboard of its own: cut and copy hand out the text, paste takes it.
//
// The selection runs between the anchor (where it was started) and the caret
// (the end that moves); offsets are 0 ... length. The text holds at most
// `kMaxLength` characters (selection offsets are 16-bit where the framework
// reads them): insertions are cut to fit, never refused whole.
//
// A single-line text never wraps, and what the user types or pastes stays on
// one line (a pasted text is taken up to its first line break); text set by
// the program is kept as given.
//
// A model that holds a name (HoldName) keeps a file or folder name as the
// file system gives it (CNameText) instead of Mac Roman: on one line, its
// bytes kept as they are, the caret and the editing keys stepping over whole
// characters, and typed characters put in as UTF-8.
class CEditTextModel
{
public:
    static constexpr std::int32_t kMaxLength = 32767;

    // Character codes of the editing keys (low byte of a key record).
    static constexpr std::uint8_t kHomeChar = 0x01;
    static constexpr std::uint8_t kEnterChar = 0x03;
    static constexpr std::uint8_t kEndChar = 0x04;
    static constexpr std::uint8_t kBackspaceChar = 0x08;
    static constexpr std::uint8_t kTabChar = 0x09;
    static constexpr std::uint8_t kReturnChar = 0x0D;
    static constexpr std::uint8_t kEscapeChar = 0x1B;
    static constexpr std::uint8_t kLeftChar = 0x1C;
    static constexpr std::uint8_t kRightChar = 0x1D;
    static constexpr std::uint8_t kUpChar = 0x1E;
    static constexpr std::uint8_t kDownChar = 0x1F;
    static constexpr std::uint8_t kDeleteChar = 0x7F; // forward delete

    CEditTextModel(bool multiLine, CEditTextLayout::TCharWidth charWidth);

    bool IsMultiLine() const { return fMultiLine; }
    // Makes the text a name, measured by `charWidth` (a single-line text
    // only; a multi-line one stays Mac Roman).
    void HoldName(CEditTextLayout::TNameCharWidth charWidth);
    bool HoldsName() const { return static_cast<bool>(fNameCharWidth); }
    // The wrap width of a multi-line text (pixels; <= 0 wraps only at CR).
    void SetWrapWidth(int width);
    const CEditTextLayout& Layout() const { return fLayout; }
    // Lays the text out again, after the measure of the characters changed.
    void Relayout();

    const std::string& Text() const { return fText; }
    // Replaces the text (cut to kMaxLength); the caret goes to its end.
    void SetText(std::string_view macRoman);

    std::int32_t SelectionStart() const { return std::min(fAnchor, fCaret); }
    std::int32_t SelectionEnd() const { return std::max(fAnchor, fCaret); }
    std::int32_t Caret() const { return fCaret; }
    std::int32_t Anchor() const { return fAnchor; }
    bool HasSelection() const { return fAnchor != fCaret; }
    std::string SelectedText() const;
    // Both ends pinned to 0 ... length; the caret goes to `end`.
    void SetSelection(std::int32_t start, std::int32_t end);
    void SelectAll() { SetSelection(0, Length()); }
    // The word (letters, digits and the set's accented letters) around an
    // offset, or the one character there when it is no word character.
    void SelectWordAt(std::int32_t offset);
    // A click at an offset: the caret goes there; with `extend` the anchor
    // stays (shift-click) and the selection grows or shrinks to it.
    void ClickAt(std::int32_t offset, bool extend);

    // Replaces the selection by the text (cut to what fits); the caret goes
    // after it. Single-line: the text up to its first line break.
    void Insert(std::string_view macRoman);
    // The selection, or else the character before (backward) or after the
    // caret, is removed.
    void DeleteBackward();
    void DeleteForward();

    // One key (character code and modifier word of a key-down or auto-key
    // record). Returns true when the key is one the text takes: printing
    // characters, Backspace, forward Delete, the arrows, Home and End, and
    // Return in a multi-line text. Shift extends the selection with the caret
    // keys; Option moves the arrows by words. A name takes the printing
    // character as `unicode` gives it (0: as the Mac Roman character).
    bool Key(std::uint8_t character, std::uint16_t modifiers, char32_t unicode = 0);

    // Clipboard operations: the selected text (cut also removes it), and the
    // text to insert in place of the selection.
    std::string Copy() const { return SelectedText(); }
    std::string Cut();
    void Paste(std::string_view macRoman) { Insert(macRoman); }

    // Counts every change of text or selection (for redrawing and the
    // caret's blink).
    std::uint32_t ChangeCount() const { return fChanges; }

private:
    std::int32_t Length() const { return static_cast<std::int32_t>(fText.size()); }
    std::int32_t Pin(std::int32_t offset) const;
    // The places for the caret after and before an offset: one byte on, or
    // over a whole character of a name.
    std::int32_t Next(std::int32_t offset) const;
    std::int32_t Previous(std::int32_t offset) const;
    void Changed();
    void MoveCaret(std::int32_t to, bool extend);
    void MoveVertical(int lines, bool extend);
    std::int32_t WordLeft(std::int32_t from) const;
    std::int32_t WordRight(std::int32_t from) const;
    bool IsWordChar(std::int32_t offset) const;

    bool fMultiLine;
    CEditTextLayout::TCharWidth fCharWidth;
    CEditTextLayout::TNameCharWidth fNameCharWidth; // set while the text is a name
    int fWrapWidth = 0;
    CEditTextLayout fLayout;
    std::string fText;
    std::int32_t fAnchor = 0;
    std::int32_t fCaret = 0;
    int fGoalX = -1; // the x vertical moves keep to; -1 when none
    std::uint32_t fChanges = 0;
};

} // namespace NSPlatform
