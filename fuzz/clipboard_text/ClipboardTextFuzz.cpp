// Text from the desktop's clipboard, UTF-8, turned into the editor's Mac
// Roman by CMacRoman::FromUtf8 and pasted into a single- or a multi-line
// text field. The input: a flags byte (bit 0 multi-line, the rest a wrap
// width), two selection offsets, the length of the field's text, that text
// (Mac Roman), then the desktop's text.
//
// Checked: the conversion gives no LF and one CR for each of the desktop's
// line ends (LF, CR LF, or CR); Mac Roman text (whose line end is CR,
// so without LF) goes to UTF-8 and back unchanged; the paste replaces the
// selection by the pasted text, in a single-line field only up to its first
// line break, cut to the field's room, with the caret after it; a
// single-line field then holds no line break; the selection and the laid-out
// lines stay inside the text; a copy of any part goes to the desktop and
// back unchanged.

#include "fuzz/FuzzSupport.h"
#include "platform/controls/CEditTextModel.h"
#include "platform/draw/CMacRoman.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

using NSPlatform::CEditTextModel;
using NSPlatform::CMacRoman;

void CheckRoundTrip(const std::string& macRoman)
{
    if (macRoman.find('\n') != std::string::npos)
        NSFuzz::Fail("Mac Roman text with an LF is no text of the editor");
    const std::string utf8 = CMacRoman::ToUtf8(macRoman);
    if (CMacRoman::FromUtf8(utf8) != macRoman)
        NSFuzz::Fail("a Mac Roman text went to UTF-8 and came back changed");
}

// The desktop's line ends: an LF, a CR LF pair, or a CR on its own.
std::size_t LineEnds(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n')))
            ++count;
    return count;
}

void CheckLayout(const CEditTextModel& field)
{
    const NSPlatform::CEditTextLayout& layout = field.Layout();
    const auto length = static_cast<std::int32_t>(field.Text().size());
    if (layout.LineCount() < 1 || layout.LineStart(0) != 0)
        NSFuzz::Fail("a laid-out text does not start at its first line");
    for (int line = 0; line < layout.LineCount(); ++line)
    {
        const std::int32_t start = layout.LineStart(line);
        const std::int32_t next =
            line + 1 < layout.LineCount() ? layout.LineStart(line + 1) : length;
        if (start > next || layout.LineEnd(line) < start || layout.LineEnd(line) > next)
            NSFuzz::Fail("a laid-out line lies outside the text or out of order");
    }
    const int caretLine = layout.LineOf(field.Caret());
    if (caretLine < 0 || caretLine >= layout.LineCount())
        NSFuzz::Fail("the caret is on no line");
}

void CheckPaste(bool multiLine, int wrapWidth, std::string text, std::int32_t anchor,
                std::int32_t caret, const std::string& pasted)
{
    if (!multiLine)
        std::erase_if(text, [](char c) { return c == '\r'; });
    CEditTextModel field(multiLine, [](std::uint8_t c) { return 1 + c % 7; });
    field.SetWrapWidth(wrapWidth);
    field.SetText(text);
    text = field.Text();
    field.SetSelection(anchor, caret);
    const std::int32_t start = field.SelectionStart();
    const std::int32_t end = field.SelectionEnd();
    if (start < 0 || start > end || end > static_cast<std::int32_t>(text.size()))
        NSFuzz::Fail("a selection was pinned outside the text");

    std::string_view inserted = pasted;
    if (!multiLine)
        inserted = inserted.substr(0, inserted.find_first_of("\r\n"));
    const std::size_t room =
        static_cast<std::size_t>(CEditTextModel::kMaxLength) - (text.size() - (end - start));
    inserted = inserted.substr(0, room);
    const std::string expected = text.substr(0, start) + std::string(inserted) + text.substr(end);

    field.Paste(pasted);
    if (field.Text() != expected)
        NSFuzz::Fail("a paste did not replace the selection by the pasted text");
    if (field.HasSelection() || field.Caret() != start + static_cast<std::int32_t>(inserted.size()))
        NSFuzz::Fail("the caret is not after the pasted text");
    if (!multiLine && field.Text().find_first_of("\r\n") != std::string::npos)
        NSFuzz::Fail("a single-line field holds a line break");
    CheckLayout(field);

    // A copy of the pasted part goes to the desktop and comes back.
    field.SetSelection(start, field.Caret());
    const std::string copied = field.Copy();
    if (copied != inserted)
        NSFuzz::Fail("a copy of the pasted text differs from it");
    if (CMacRoman::FromUtf8(CMacRoman::ToUtf8(copied)) != copied)
        NSFuzz::Fail("a copied text went to the desktop and came back changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CInputReader input(data, size);
    const std::uint8_t flags = input.Byte();
    const auto anchor = static_cast<std::int32_t>(input.Byte());
    const auto caret = static_cast<std::int32_t>(input.Byte());
    std::size_t taken = 0;
    const std::uint8_t* at = input.Take(input.Byte(), taken);
    std::string text(reinterpret_cast<const char*>(at), taken);
    std::erase(text, '\n');
    at = input.Take(input.Left(), taken);
    const std::string desktop(reinterpret_cast<const char*>(at), taken);

    const std::string pasted = CMacRoman::FromUtf8(desktop);
    if (static_cast<std::size_t>(std::count(pasted.begin(), pasted.end(), '\r')) !=
        LineEnds(desktop))
        NSFuzz::Fail("a line end of the desktop's text was lost, doubled or made up");
    CheckRoundTrip(pasted);
    CheckRoundTrip(text);
    CheckPaste((flags & 1) != 0, (flags >> 1) * 4, text, anchor, caret, pasted);
    return 0;
}
