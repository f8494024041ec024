/*
 * Measures a menu once, in the constructor, then answers where an item lies and which item is at a
 * point. fTops holds the item tops in unscrolled coordinates plus the end of the last item, so
 * item n spans fTops[n - 1] to fTops[n]. ClipTo limits the visible height, and fScroll, kept
 * between 0 and the hidden excess, is subtracted for rectangles and added back for hits.
 */
#include "platform/menus/CMenuLayout.h"

#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/CText.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CNativeMenu.h"

#include <algorithm>

namespace NSPlatform
{

CMenuLayout::CMenuLayout(const CNativeMenu& menu, int minWidth)
{
    // Texts are measured on a scratch port in the menu's font.
    CSurface scratch(1, 1, 32);
    CPort port(&scratch);
    CMenuPainter::SetMenuFont(port, 0);
    const SFontMetrics m = CText::Metrics(port);
    fItemHeight = std::max(m.ascent + m.descent + m.leading + 4, 18);
    // With ascent 12, descent 3 and leading 1, the height is 20 and the baseline (20 - 15) / 2 +
    // 12 = 14.
    fBaseline = (fItemHeight - (m.ascent + m.descent)) / 2 + m.ascent;

    int widest = 0;
    int y = kBorder + kPadding;
    for (std::uint16_t n = 1; n <= menu.CountItems(); ++n)
    {
        const SMenuItem& item = menu.Item(n);
        fTops.push_back(y);
        if (item.IsSeparator())
        {
            y += kSeparatorHeight;
            continue;
        }
        y += fItemHeight;
        // The text is measured in the item's own style, since bold may be wider; the key text is
        // measured in the plain font set again below.
        CMenuPainter::SetMenuFont(port, item.style);
        int w = kMarkWidth + CText::Width(port, DrawnText(item.text));
        CMenuPainter::SetMenuFont(port, 0);
        // An item with both a sub-menu and a command key gets room for the arrow only.
        if (item.submenuId != 0)
            w += kKeyGap + kArrowWidth;
        else if (item.commandKey != 0)
            w += kKeyGap + CText::Width(port, KeyText(item.commandKey));
        widest = std::max(widest, w);
    }
    fTops.push_back(y);
    fContentHeight = y + kPadding + kBorder;
    fWidth = std::max({widest + kRightMargin + 2 * kBorder, minWidth, 2 * kMarkWidth});
}

int CMenuLayout::Height() const
{
    return IsClipped() ? fClipHeight : fContentHeight;
}

SPixelRect CMenuLayout::ItemRect(std::uint16_t item) const
{
    if (item < 1 || item > CountItems())
        return {};
    return SPixelRect{kBorder, fTops[item - 1u] - fScroll, fWidth - kBorder, fTops[item] - fScroll};
}

std::uint16_t CMenuLayout::ItemAt(int x, int y) const
{
    if (x < kBorder || x >= fWidth - kBorder || y < 0 || y >= Height())
        return 0;
    // A strip covers the items under it while there is more to scroll to, so a point there hits
    // none.
    if ((HasMoreAbove() && TopStrip().Contains(x, y)) ||
        (HasMoreBelow() && BottomStrip().Contains(x, y)))
        return 0;
    const int content = y + fScroll;
    // The first top beyond the point has the item's 1-based number as its index: tops 5, 23, 41
    // and point 23 give item 2. Separators are returned too.
    const auto it = std::upper_bound(fTops.begin(), fTops.end(), content);
    if (it == fTops.begin() || it == fTops.end())
        return 0;
    return static_cast<std::uint16_t>(it - fTops.begin());
}

void CMenuLayout::ClipTo(int height)
{
    // Leaves room for both strips and one item, however small the height asked for.
    fClipHeight = std::max(height, 2 * kScrollStrip + fItemHeight + 2 * kBorder);
    // A new height changes the largest scroll, so the old position is clamped again.
    fScroll = std::clamp(fScroll, 0, std::max(0, fContentHeight - Height()));
}

bool CMenuLayout::Scroll(int delta)
{
    const int next = std::clamp(fScroll + delta, 0, std::max(0, fContentHeight - Height()));
    if (next == fScroll)
        return false;
    fScroll = next;
    return true;
}

void CMenuLayout::ScrollToShow(std::uint16_t item)
{
    if (!IsClipped() || item < 1 || item > CountItems())
        return;
    const int top = fTops[item - 1u];
    const int bottom = fTops[item];
    // Scrolls one strip further than the item's edge, so the strip does not cover it; Scroll
    // clamps at the ends.
    if (top - kScrollStrip < fScroll)
        Scroll(top - kScrollStrip - fScroll);
    else if (bottom + kScrollStrip > fScroll + Height())
        Scroll(bottom + kScrollStrip - fScroll - Height());
}

SPixelRect CMenuLayout::TopStrip() const
{
    return SPixelRect{kBorder, kBorder, fWidth - kBorder, kBorder + kScrollStrip};
}

SPixelRect CMenuLayout::BottomStrip() const
{
    return SPixelRect{kBorder, Height() - kBorder - kScrollStrip, fWidth - kBorder,
                      Height() - kBorder};
}

std::string CMenuLayout::KeyText(std::uint8_t key)
{
    // Only a to z are changed: 's' shows as "Ctrl+S".
    const char shown =
        key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
    return std::string("Ctrl+") + shown;
}

std::string CMenuLayout::DrawnText(const std::string& text)
{
    // One leading NUL is dropped, so it adds nothing to the measured width.
    if (!text.empty() && text.front() == '\0')
        return text.substr(1);
    return text;
}

} // namespace NSPlatform
