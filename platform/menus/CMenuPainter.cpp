/*
 * Paints a menu window straight into a port, taking the geometry from a CMenuLayout and the item
 * contents from the CNativeMenu. Draw fills and frames the window, hands the items one by one to
 * DrawItem and finishes with DrawStrips. DrawItem also repaints a single item, as the tracker
 * needs when the hilite moves, so it sets its own clip and fills the item's background first.
 * These three calls each hold a CSettingsSaver, while SetMenuFont changes the port and leaves
 * restoring it to the caller.
 */
#include "platform/menus/CMenuPainter.h"

#include "platform/draw/CFontTable.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/draw/CThemeFonts.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"

namespace NSPlatform
{

namespace
{
const SColor kFrame{0x8C8C, 0x8C8C, 0x8C8C};
const SColor kSeparator{0xC8C8, 0xC8C8, 0xC8C8};
const SColor kText{0, 0, 0};
const SColor kDisabledText{0x9999, 0x9999, 0x9999};
const SColor kHiliteText{0xFFFF, 0xFFFF, 0xFFFF};

// Copies the port's state and clip on construction and puts both back on destruction, so the
// return in the middle of DrawItem restores them too. Savers nest: the one in DrawItem gives Draw
// its own settings back before the next item.
class CSettingsSaver
{
public:
    explicit CSettingsSaver(CPort& port) : fPort(port), fState(port.State()), fClip(port.Clip()) {}
    ~CSettingsSaver()
    {
        fPort.SetState(fState);
        fPort.SetClip(fClip);
    }
    CSettingsSaver(const CSettingsSaver&) = delete;
    CSettingsSaver& operator=(const CSettingsSaver&) = delete;

private:
    CPort& fPort;
    SPortState fState;
    CBandRegion fClip;
};

void Fill(CPort& port, const SPixelRect& r, SColor colour)
{
    port.SetForeColor(colour);
    port.SetPenMode(EPenMode::kCopy);
    CRaster::FillRect(port, r);
}

// A check mark two pixels thick, its foot near the middle of the mark area.
void DrawCheck(CPort& port, int left, int mid)
{
    for (int d = 0; d < 2; ++d)
    {
        // With left 0 and mid 10 the first pass runs (5, 9) to (8, 12) to (14, 5); the second
        // repeats it one pixel lower.
        CRaster::Line(port, left + 5, mid - 1 + d, left + 8, mid + 2 + d);
        CRaster::Line(port, left + 8, mid + 2 + d, left + 14, mid - 5 + d);
    }
}

// A triangle pointing right (dir 1), up (dir 2) or down (dir 3) around
// (cx, cy), drawn as lines of falling length.
void DrawTriangle(CPort& port, int cx, int cy, int dir)
{
    for (int i = 0; i < 5; ++i)
    {
        const int half = 4 - i;
        switch (dir)
        {
        case 1:
            CRaster::Line(port, cx - 2 + i, cy - half, cx - 2 + i, cy + half);
            break;
        case 2:
            CRaster::Line(port, cx - half, cy - 2 + i, cx + half, cy - 2 + i);
            break;
        case 3:
            CRaster::Line(port, cx - half, cy + 2 - i, cx + half, cy + 2 - i);
            break;
        }
    }
}
} // namespace

SColor CMenuPainter::BackColor()
{
    return SColor{0xF8F8, 0xF8F8, 0xF8F8};
}

SColor CMenuPainter::HiliteColor()
{
    return SColor{0x3636, 0x6E6E, 0xD4D4};
}

void CMenuPainter::SetMenuFont(CPort& port, std::uint8_t style)
{
    const CThemeFonts::SThemeFont font = CThemeFonts::Get(0);
    port.SetFont(CFontTable::NumberForName(font.name));
    port.SetTextSize(font.size);
    port.SetFace(style);
}

void CMenuPainter::Draw(CPort& port, const CNativeMenu& menu, const CMenuLayout& layout,
                        std::uint16_t hilited)
{
    CSettingsSaver saver(port);
    const SPixelRect all{0, 0, layout.Width(), layout.Height()};
    // The fill covers the border pixels as well, so the frame has to be drawn after it.
    Fill(port, all, BackColor());
    port.SetForeColor(kFrame);
    CRaster::FrameRect(port, all);
    for (std::uint16_t n = 1; n <= layout.CountItems(); ++n)
        DrawItem(port, menu, layout, n, n == hilited);
    DrawStrips(port, layout);
}

void CMenuPainter::DrawItem(CPort& port, const CNativeMenu& menu, const CMenuLayout& layout,
                            std::uint16_t item, bool hilited)
{
    const SPixelRect r = layout.ItemRect(item);
    // The layout is a snapshot, so the number is checked against the menu as well before Item is
    // called. Rectangles scrolled wholly above or below the window are skipped here.
    if (r.IsEmpty() || !menu.HasItem(item) || r.bottom <= 0 || r.top >= layout.Height())
        return;
    CSettingsSaver saver(port);
    // Items never draw over the frame or the scroll strips.
    SPixelRect inside =
        SPixelRect{0, 0, layout.Width(), layout.Height()}.Inset(CMenuLayout::kBorder);
    if (layout.HasMoreAbove())
        inside.top = layout.TopStrip().bottom;
    if (layout.HasMoreBelow())
        inside.bottom = layout.BottomStrip().top;
    CBandRegion clip(inside);
    // Intersecting with the caller's clip means an item can narrow the drawn area but never widen
    // it.
    clip.Intersect(port.Clip());
    port.SetClip(clip);

    const SMenuItem& it = menu.Item(item);
    if (it.IsSeparator())
    {
        Fill(port, r, BackColor());
        port.SetForeColor(kSeparator);
        const int y = (r.top + r.bottom) / 2;
        CRaster::Line(port, r.left + 1, y, r.right - 2, y);
        return;
    }
    const bool enabled = it.enabled && menu.IsEnabled();
    // A disabled item is never lit, even when the tracker has put its hilite there.
    const bool lit = hilited && enabled;
    Fill(port, r, lit ? HiliteColor() : BackColor());
    const SColor ink = lit ? kHiliteText : (enabled ? kText : kDisabledText);
    port.SetForeColor(ink);
    port.SetTextMode(ETextMode::kOr);
    const int baseline = r.top + layout.Baseline();
    const int mid = r.top + layout.ItemHeight() / 2;

    if (it.mark == kMenuCheckMark)
        DrawCheck(port, r.left, mid);
    else if (it.mark != 0)
    {
        SetMenuFont(port, 0);
        CText::Draw(port, r.left + 6, baseline, std::string(1, static_cast<char>(it.mark)));
    }

    SetMenuFont(port, it.style);
    CText::Draw(port, r.left + CMenuLayout::kMarkWidth, baseline, CMenuLayout::DrawnText(it.text));
    // The key text is measured and drawn in the plain face, so the item's style has to be dropped
    // before CText::Width is asked.
    SetMenuFont(port, 0);
    // The triangle takes the place of the key text; the registry's key search likewise ignores the
    // command key of an item that has a sub-menu.
    if (it.submenuId != 0)
        DrawTriangle(port, r.right - CMenuLayout::kRightMargin - 2, mid, 1);
    else if (it.commandKey != 0)
    {
        const std::string key = CMenuLayout::KeyText(it.commandKey);
        // Right-aligned: with r.right 200, the margin of 10 and a key 40 wide, the text starts at
        // 150.
        CText::Draw(port, r.right - CMenuLayout::kRightMargin - CText::Width(port, key), baseline,
                    key);
    }
}

void CMenuPainter::DrawStrips(CPort& port, const CMenuLayout& layout)
{
    CSettingsSaver saver(port);
    if (layout.HasMoreAbove())
    {
        const SPixelRect s = layout.TopStrip();
        Fill(port, s, BackColor());
        port.SetForeColor(kText);
        DrawTriangle(port, (s.left + s.right) / 2, (s.top + s.bottom) / 2, 2);
    }
    if (layout.HasMoreBelow())
    {
        const SPixelRect s = layout.BottomStrip();
        Fill(port, s, BackColor());
        port.SetForeColor(kText);
        DrawTriangle(port, (s.left + s.right) / 2, (s.top + s.bottom) / 2, 3);
    }
}

} // namespace NSPlatform
