#pragma once

#include "platform/controls/CCaretBlink.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CEditTextModel.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>

namespace NSPlatform
{

// Data tags of the edit text.
// Text: Mac Roman bytes with CR line ends, at most CEditTextModel::kMaxLength
// (longer text is cut); setting it puts the caret at its end.
constexpr FourCharCode kControlEditTextTextTag = MakeFourCharCode("text");
// Selection: 4 bytes, the start then the end offset, each a big-endian
// signed 16-bit number; offsets outside the text are pinned to it.
constexpr FourCharCode kControlEditTextSelectionTag = MakeFourCharCode("sele");
// Single line: 1 byte, non-zero for one line (the default), 0 for a text of
// many lines that wraps at the control's width.
constexpr FourCharCode kControlEditTextSingleLineTag = MakeFourCharCode("sglc");

// An edit text (definition kEditTextProc 272): a framed white field whose
// text the user edits when it has the keyboard focus. Its content is a
// `CEditTextModel`: selection by click, drag, shift-click and double-click
// (a word); the keys of `CEditTextModel::Key` (menu shortcuts, with the
// command key, are left to the menus); cut, copy, paste and clear through the
// window system's clipboard. One part, kControlEditTextPart, over the whole
// bounds. While focused and active it shows the selection in the highlight
// colour, or a blinking caret (`CCaretBlink`, timed by the window's idle),
// and the base draws the focus ring around it. A single line scrolls
// sideways to keep the caret in view, many lines scroll by lines; without the
// focus the text shows from its start. The value
// is not used. Text is drawn in the control's font.
class CEditTextControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CEditTextControl(CControlList& owner, const SControlSpec& spec);

    const CEditTextModel& Model() const { return fModel; }
    bool IsSingleLine() const { return !fModel.IsMultiLine(); }

    // The program's editing; each redraws.
    void SetText(std::string_view macRoman);
    void SetSelection(std::int32_t start, std::int32_t end);
    // Replaces the selection by the text (as typing would, without a key).
    void InsertText(std::string_view macRoman);
    // One key as a key record carries it (character code, modifier word and
    // the character as Unicode); true when the text took it.
    bool EditKey(std::uint8_t character, std::uint16_t modifiers, char32_t unicode = 0);
    // Makes the text a file or folder name as the file system gives it
    // (CEditTextModel::HoldName), drawn by its characters and handed to and
    // from the clipboard as UTF-8: for a single-line text; it stays so.
    void HoldName();

    // The clipboard (the window system's, Mac Roman with CR inside, or the
    // name's bytes for a text that holds a name). Cut and
    // copy do nothing without a selection; paste does nothing when the
    // clipboard holds no text.
    void Cut();
    void Copy() const;
    void Paste();
    // Removes the selection.
    void Clear();

    // The area the text is drawn in (inside the frame, with a margin).
    SPixelRect TextRect() const;
    // The first line shown, and how far a single line is scrolled (pixels).
    int TopLine() const { return fTopLine; }
    int ScrollX() const { return fScrollX; }
    // Whether the caret was shown at the last drawing.
    bool IsCaretDrawn() const { return fCaretDrawn; }

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    ControlPart TrackClick(SPoint local, const Action& action) override;
    ControlPart TakeFocus(ControlPart request) override;
    void FocusLost() override;
    ControlPart HandleKey(const SEventRecord& key) override;
    void Idle() override;
    EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                               std::size_t& size) const override;
    EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data) override;

private:
    // Brings the measures up to the font and the layout up to the width.
    void Prepare();
    std::int32_t OffsetAt(SPoint local);
    // Scrolls so that the caret shows; without the focus, to the start.
    void ScrollToCaret(bool focused);
    // After an edit or a caret move: the caret shows, scrolls into view, and
    // the control is drawn.
    void Edited();
    std::uint32_t Now() const;
    bool ShowsCaret() const;
    SPoint ToLocal(SPoint global) const;
    // The width of one character of a name in the control's font (measured
    // once per font).
    int NameCharWidth(std::string_view character);

    std::array<int, 256> fWidths{};
    std::unordered_map<std::string, int> fNameWidths;
    std::optional<SControlFont> fMeasuredFont;
    int fAscent = 0;
    int fLineHeight = 1;
    CEditTextModel fModel;
    CCaretBlink fBlink;
    bool fCaretDrawn = false;
    int fTopLine = 0;
    int fScrollX = 0;
    std::optional<std::uint32_t> fLastClickTick;
    std::int32_t fLastClickOffset = -1;
};

} // namespace NSPlatform
