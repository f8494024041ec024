/*
 * Implements an editable text field around a model that holds the text, the selection and the line
 * layout. This code measures characters for the model, turns points into text offsets, keeps the
 * scroll position and draws. Edits change fModel and then call Edited, which restarts the caret's
 * blink, scrolls to the caret and redraws. Prepare has to run before the layout is used, since
 * font and bounds may have changed since the last time. TrackClick runs a mouse loop of its own
 * and holds a watch, because the action and the pump may dispose of the control.
 */
#include "platform/controls/CEditTextControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/controls/CControlTracker.h"
#include "platform/controls/ControlData.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/draw/CThemeColors.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
// Between the frame and the text, left and right.
constexpr int kMargin = 2;

// Rounds down for negative a too, where plain division rounds towards zero; b must be positive.
// FloorDiv(-1, 12) is -1, not 0, so a point just above the text counts as the line before.
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

std::unique_ptr<CControl> CEditTextControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CEditTextControl>(owner, spec);
}

// The model gets a function that reads fWidths when called, not a copy of the table, so it sees
// the widths Prepare measures later. False makes a single-line model; SetKindData passes true for
// many lines.
CEditTextControl::CEditTextControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec), fModel(false, [this](std::uint8_t c) { return fWidths[c]; })
{
    Prepare();
}

std::uint32_t CEditTextControl::Now() const
{
    return Window().System().Clock().Ticks();
}

SPixelRect CEditTextControl::TextRect() const
{
    // The inset leaves out the one-pixel frame. Bounds from 0 to 100 give text from 3 to 97.
    const SPixelRect inside = PixelBounds().Inset(1);
    return SPixelRect{inside.left + kMargin, inside.top, inside.right - kMargin, inside.bottom};
}

void CEditTextControl::Prepare()
{
    // Measuring all 256 characters is costly next to a comparison, so it is done again only when
    // the font differs from the one last measured.
    if (fMeasuredFont != Font())
    {
        CPort port(&Window().Surface());
        CControlLook::UseFont(port, Font());
        for (int c = 0; c < 256; ++c)
        {
            const char ch = static_cast<char>(c);
            fWidths[c] = CText::Width(port, std::string_view(&ch, 1));
        }
        // These widths were cached for the old font.
        fNameWidths.clear();
        const SFontMetrics m = CText::Metrics(port);
        fAscent = m.ascent;
        // Kept at 1 or more, because OffsetAt, ScrollToCaret and DrawControl divide by it.
        fLineHeight = std::max(1, m.ascent + m.descent + m.leading);
        fMeasuredFont = Font();
        // Only after the new widths are in the table, as the line breaks depend on them.
        fModel.Relayout();
    }
    // Outside the condition, since the bounds can change while the font stays the same.
    fModel.SetWrapWidth(TextRect().Width());
}

SPoint CEditTextControl::ToLocal(SPoint global) const
{
    const SRect client = Window().ClientBounds();
    return SPoint{static_cast<std::int16_t>(global.v - client.top),
                  static_cast<std::int16_t>(global.h - client.left)};
}

std::int32_t CEditTextControl::OffsetAt(SPoint local)
{
    Prepare();
    const SPixelRect text = TextRect();
    const int line = IsSingleLine() ? 0 : fTopLine + FloorDiv(local.v - text.top, fLineHeight);
    if (line < 0)
        return 0;
    if (line >= fModel.Layout().LineCount())
        return static_cast<std::int32_t>(fModel.Text().size());
    // Adding fScrollX undoes the shift DrawControl applies when it places the text.
    return fModel.Layout().OffsetAt(line, local.h - text.left + fScrollX);
}

void CEditTextControl::ScrollToCaret(bool focused)
{
    Prepare();
    const CEditTextLayout& layout = fModel.Layout();
    const SPixelRect text = TextRect();
    // A field without the focus shows its text from the start.
    if (!focused)
    {
        fTopLine = fScrollX = 0;
        return;
    }
    if (IsSingleLine())
    {
        fTopLine = 0;
        // The caret is one pixel wide: it needs x < width to show.
        const int width = std::max(1, text.Width());
        const int x = layout.XOf(fModel.Caret());
        // With width 50 and the caret at 70, the scroll becomes 21 and the caret shows at 49, the
        // last visible column.
        if (x - fScrollX >= width)
            fScrollX = x - width + 1;
        if (x < fScrollX)
            fScrollX = x;
        fScrollX = std::clamp(fScrollX, 0, std::max(0, layout.LineWidth(0) - width + 1));
        return;
    }
    fScrollX = 0;
    // Counts whole lines only, so the caret's line is never left half visible at the bottom unless
    // the field is lower than one line.
    const int shown = std::max(1, text.Height() / fLineHeight);
    const int line = layout.LineOf(fModel.Caret());
    if (line < fTopLine)
        fTopLine = line;
    if (line >= fTopLine + shown)
        fTopLine = line - shown + 1;
    // After a deletion this pulls the view back, so that the last lines fill the field instead of
    // leaving empty space below them.
    fTopLine = std::clamp(fTopLine, 0, std::max(0, layout.LineCount() - shown));
}

void CEditTextControl::Edited()
{
    // Restarted before the redraw, because drawing asks fBlink whether the caret shows.
    fBlink.Restart(Now());
    ScrollToCaret(HasFocus());
    Redraw();
}

bool CEditTextControl::ShowsCaret() const
{
    return HasFocus() && IsActive() && !fModel.HasSelection() && fBlink.IsShown(Now());
}

// ---- Editing

void CEditTextControl::SetText(std::string_view macRoman)
{
    fModel.SetText(macRoman);
    Edited();
}

void CEditTextControl::SetSelection(std::int32_t start, std::int32_t end)
{
    fModel.SetSelection(start, end);
    Edited();
}

void CEditTextControl::InsertText(std::string_view macRoman)
{
    fModel.Insert(macRoman);
    Edited();
}

int CEditTextControl::NameCharWidth(std::string_view character)
{
    // The layout asks for widths character by character, and each new one needs a port to measure
    // with, so the answers are kept until Prepare sees another font.
    const auto known = fNameWidths.find(std::string(character));
    if (known != fNameWidths.end())
        return known->second;
    CPort port(&Window().Surface());
    CControlLook::UseFont(port, Font());
    const int width = CText::NameWidth(port, character);
    fNameWidths.emplace(std::string(character), width);
    return width;
}

void CEditTextControl::HoldName()
{
    if (!IsSingleLine() || fModel.HoldsName())
        return;
    fModel.HoldName([this](std::string_view c) { return NameCharWidth(c); });
    Edited();
}

bool CEditTextControl::EditKey(std::uint8_t character, std::uint16_t modifiers, char32_t unicode)
{
    Prepare();
    // A key the model does not use changes nothing here, and HandleKey then answers 0 for it.
    if (!fModel.Key(character, modifiers, unicode))
        return false;
    Edited();
    return true;
}

void CEditTextControl::Cut()
{
    if (!fModel.HasSelection())
        return;
    // Asked before the cut, so that the answer belongs to the text being taken out. It decides
    // whether the clipboard gets the text as UTF-8.
    const bool name = fModel.HoldsName();
    const std::string cut = fModel.Cut();
    if (name)
        Window().System().SetClipboardUtf8(cut);
    else
        Window().System().SetClipboardText(cut);
    Edited();
}

void CEditTextControl::Copy() const
{
    if (!fModel.HasSelection())
        return;
    if (fModel.HoldsName())
        Window().System().SetClipboardUtf8(fModel.Copy());
    else
        Window().System().SetClipboardText(fModel.Copy());
}

void CEditTextControl::Paste()
{
    const std::string text = fModel.HoldsName() ? Window().System().ClipboardUtf8()
                                                : Window().System().ClipboardText();
    // An empty clipboard leaves the selection alone instead of replacing it with nothing.
    if (text.empty())
        return;
    fModel.Paste(text);
    Edited();
}

void CEditTextControl::Clear()
{
    if (!fModel.HasSelection())
        return;
    fModel.Insert({});
    Edited();
}

// ---- Drawing

void CEditTextControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    Prepare();
    const bool active = IsActive();
    CControlLook::Fill(port, r, CControlLook::Well());
    CControlLook::Outline(port, r, CControlLook::Frame(active));

    const SPixelRect text = TextRect();
    const CBandRegion clip = port.Clip();
    // Scrolled text, highlights and the caret may reach past the field, and this clip keeps them
    // off the frame. The caller's clip is put back at the end.
    CBandRegion inside(r.Inset(1));
    inside.Intersect(clip);
    port.SetClip(inside);

    const CEditTextLayout& layout = fModel.Layout();
    const bool focused = HasFocus() && active;
    const std::int32_t selStart = fModel.SelectionStart(), selEnd = fModel.SelectionEnd();
    CControlLook::UseFont(port, Font());
    // The extra line covers one that is only partly visible: 40 pixels of 12-pixel lines give 3 +
    // 1, and the clip cuts the last.
    const int shown = IsSingleLine() ? 1 : text.Height() / fLineHeight + 1;
    // A single line is centred in the field; many lines start at its top.
    const int top = IsSingleLine() ? text.top + (text.Height() - fLineHeight) / 2 : text.top;
    for (int i = 0; i < shown && fTopLine + i < layout.LineCount(); ++i)
    {
        const int line = fTopLine + i;
        const int y = top + i * fLineHeight;
        const int x0 = text.left - fScrollX;
        const std::int32_t start = layout.LineStart(line), end = layout.LineEnd(line);
        if (focused && selStart < selEnd)
        {
            // The selection's part of this line; a selected line break shows
            // as a strip to the right edge.
            const std::int32_t from = std::max(selStart, start), to = std::min(selEnd, end);
            // If a line holds offsets 0 to 5 and the selection is 3 to 8, the fill runs from
            // offset 3 to the right edge. If the selection starts at 5, only the strip after the
            // text is filled. The last line has no break to show.
            const bool pastEnd = selEnd > end && selStart <= end && line + 1 < layout.LineCount();
            if (from < to || pastEnd)
            {
                const int left = x0 + layout.XOf(std::min(from, end));
                const int right = pastEnd ? text.right : x0 + layout.XOf(to);
                CControlLook::Fill(port, SPixelRect{left, y, right, y + fLineHeight},
                                   CThemeColors::HighlightColor());
            }
        }
        // Set again for each line, because filling the highlight changes the port's pen colour.
        port.SetForeColor(CControlLook::Ink(active));
        const std::string_view shownText =
            std::string_view(fModel.Text()).substr(start, end - start);
        if (fModel.HoldsName())
            CText::DrawName(port, x0, y + fAscent, shownText);
        else
            CText::Draw(port, x0, y + fAscent, shownText);
    }
    // Remembered so that Idle can tell when the caret on the screen is out of date.
    fCaretDrawn = ShowsCaret();
    if (fCaretDrawn)
    {
        const int line = layout.LineOf(fModel.Caret());
        const int x = text.left - fScrollX + layout.XOf(fModel.Caret());
        const int y = top + (line - fTopLine) * fLineHeight;
        CControlLook::Fill(port, SPixelRect{x, y, x + 1, y + fLineHeight}, CControlLook::Ink(true));
    }
    port.SetClip(clip);
}

// ---- Clicks, focus, keys, idle

ControlPart CEditTextControl::PartAt(SPoint local) const
{
    return PixelBounds().Contains(local.h, local.v) ? kControlEditTextPart : kControlNoPart;
}

ControlPart CEditTextControl::TrackClick(SPoint local, const Action& action)
{
    if (!IsVisible() || !IsActive() || PartAt(local) == kControlNoPart)
        return kControlNoPart;
    // Taken before any outside code runs. Once it is no longer alive, neither members nor `this`
    // may be used.
    const CControlWatch watch = Watch();
    CWindowSystem& system = Window().System();
    const std::uint32_t now = Now();
    const bool extend = (system.CurrentKeyModifiers() & kShiftKey) != 0;
    const std::int32_t offset = OffsetAt(local);
    // The second click must come without Shift, in time and at the same text offset. The unsigned
    // difference stays right when the tick counter wraps.
    const bool twice = !extend && fLastClickTick &&
                       now - *fLastClickTick <= CWindowSystem::kDoubleClickTicks &&
                       offset == fLastClickOffset;
    // A double click ends a pair: a third click starts again.
    fLastClickTick = twice ? std::nullopt : std::optional<std::uint32_t>(now);
    fLastClickOffset = offset;
    if (twice)
        fModel.SelectWordAt(offset);
    else
        fModel.ClickAt(offset, extend);
    // The word's bounds are kept for the drag below, as the selection itself changes with it.
    const std::int32_t wordStart = fModel.SelectionStart(), wordEnd = fModel.SelectionEnd();
    Edited();
    if (action)
    {
        action(*this, kControlEditTextPart);
        if (!watch.IsAlive())
            return kControlNoPart;
    }

    for (;;)
    {
        SPoint global;
        const CControlTracker::EMouse mouse = CControlTracker::WaitForMouse(system, global);
        if (mouse == CControlTracker::EMouse::kInterrupted)
            break;
        local = ToLocal(global);
        const std::int32_t at = OffsetAt(local);
        const std::int32_t anchor = fModel.Anchor(), caret = fModel.Caret();
        // After a double click the drag never gives up the word. With the word at 4 to 9, dragging
        // to 2 puts the anchor at 9 and the caret at 2, dragging to 12 puts them at 4 and 12, and
        // inside the word just the word is selected.
        if (!twice)
            fModel.ClickAt(at, true);
        else if (at < wordStart)
            fModel.SetSelection(wordEnd, at);
        else if (at > wordEnd)
            fModel.SetSelection(wordStart, at);
        else
            fModel.SetSelection(wordStart, wordEnd);
        // Skips the redraw while the mouse rests. Held beyond an edge, the mouse still scrolls on,
        // since each scroll brings other text under it and so moves the caret.
        if (fModel.Anchor() != anchor || fModel.Caret() != caret)
            Edited();
        // Tested after the selection is updated, so that the place of release counts.
        if (mouse == CControlTracker::EMouse::kReleased)
            break;
        if (action)
        {
            action(*this, PartAt(local));
            if (!watch.IsAlive())
                return kControlNoPart;
        }
        CControlTracker::RunPump();
        if (!watch.IsAlive())
            return kControlNoPart;
        if (!IsVisible() || !IsActive())
            return kControlNoPart;
    }
    // Unlike the standard loop, a release outside the field or an interruption still answers the
    // text part, as the selection made so far stands.
    return kControlEditTextPart;
}

ControlPart CEditTextControl::TakeFocus(ControlPart request)
{
    if (!IsVisible() || !IsActive())
        return kControlNoPart;
    // Tabbing into the field selects its whole text.
    const bool tabbed = request == kControlFocusNextPart || request == kControlFocusPrevPart;
    // Only when the focus arrives by tabbing; a field that already has it keeps its selection.
    if (tabbed && !HasFocus())
        fModel.SelectAll();
    fBlink.Restart(Now());
    ScrollToCaret(true); // the list records the focus after this answer
    return kControlEditTextPart;
}

void CEditTextControl::FocusLost()
{
    // Shows the text from its start again. Redrawing is left to the caller:
    // CControlList::ClearFocus does it when asked to draw.
    fTopLine = fScrollX = 0;
}

ControlPart CEditTextControl::HandleKey(const SEventRecord& key)
{
    // Command combinations are answered with 0, so they never reach the text and the caller can
    // use them otherwise.
    if (!IsActive() || (key.modifiers & kCommandKey) != 0)
        return kControlNoPart;
    return EditKey(key.Character(), key.modifiers, key.unicode) ? kControlEditTextPart
                                                                : kControlNoPart;
}

void CEditTextControl::Idle()
{
    // Redraws only when the caret's state differs from what was last drawn, not on every idle
    // call.
    if (IsVisible() && ShowsCaret() != fCaretDrawn)
        Redraw();
}

// ---- Data

EControlStatus CEditTextControl::GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                             std::size_t& size) const
{
    if (tag == kControlEditTextTextTag)
        return ControlData::GetText(fModel.Text(), buffer, size);
    if (tag == kControlEditTextSingleLineTag)
        return ControlData::GetFlag(IsSingleLine(), buffer, size);
    if (tag != kControlEditTextSelectionTag)
        return CControl::GetKindData(tag, buffer, size);
    // Set before the buffer is looked at, so that a call with an empty buffer can ask for the
    // size.
    size = 4;
    if (buffer.empty())
        return EControlStatus::kOk;
    if (buffer.size() < 4)
        return EControlStatus::kDataSizeWrong;
    const auto start = static_cast<std::uint16_t>(fModel.SelectionStart());
    const auto end = static_cast<std::uint16_t>(fModel.SelectionEnd());
    // Start and end go out as two 16-bit numbers, high byte first: offset 300 (0x012C) is stored
    // as 0x01, 0x2C.
    buffer[0] = static_cast<std::uint8_t>(start >> 8);
    buffer[1] = static_cast<std::uint8_t>(start);
    buffer[2] = static_cast<std::uint8_t>(end >> 8);
    buffer[3] = static_cast<std::uint8_t>(end);
    return EControlStatus::kOk;
}

EControlStatus CEditTextControl::SetKindData(FourCharCode tag, std::span<const std::uint8_t> data)
{
    if (tag == kControlEditTextTextTag)
    {
        std::string text;
        ControlData::SetText(text, data, CEditTextModel::kMaxLength);
        SetText(text);
        return EControlStatus::kOk;
    }
    if (tag == kControlEditTextSelectionTag)
    {
        if (data.size() != 4)
            return EControlStatus::kDataSizeWrong;
        // Reads the same layout as signed numbers, so 0xFF, 0xFF means -1.
        const auto start = static_cast<std::int16_t>((data[0] << 8) | data[1]);
        const auto end = static_cast<std::int16_t>((data[2] << 8) | data[3]);
        SetSelection(start, end);
        return EControlStatus::kOk;
    }
    if (tag != kControlEditTextSingleLineTag)
        return CControl::SetKindData(tag, data);
    bool single = IsSingleLine();
    const EControlStatus status = ControlData::SetFlag(single, data);
    if (status == EControlStatus::kOk && single != IsSingleLine())
    {
        const std::string text = fModel.Text();
        const std::int32_t anchor = fModel.Anchor(), caret = fModel.Caret();
        // A new model is built with the other line mode, and the text, anchor and caret are
        // carried over. Passing the anchor first keeps the direction of the selection.
        fModel = CEditTextModel(!single, [this](std::uint8_t c) { return fWidths[c]; });
        fModel.SetText(text);
        fModel.SetSelection(anchor, caret);
        // The old scroll position belonged to the old line layout.
        fScrollX = fTopLine = 0;
        // The new model still needs its wrap width before Edited works with its lines.
        Prepare();
        Edited();
    }
    return status;
}

} // namespace NSPlatform
