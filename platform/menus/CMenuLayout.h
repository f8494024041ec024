#pragma once

#include "platform/draw/SPixelRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NSPlatform
{

class CNativeMenu;

// Where the items of a menu lie in its pop-up window: a snapshot of the menu
// when it is made (make a new one after the menu changed). Coordinates are
// local to the menu's content, (0, 0) at its top-left; when the content is
// taller than the window can be (`ClipTo`), the window shows a band of it
// that `Scroll` moves, and strips at the top and bottom of the window show
// that there is more. Main thread only.
class CMenuLayout
{
public:
    static constexpr int kBorder = 1;     // frame line around the menu
    static constexpr int kPadding = 4;    // above the first and below the last item
    static constexpr int kMarkWidth = 20; // left of the texts: the marks
    static constexpr int kKeyGap = 24;    // between a text and its command key
    static constexpr int kRightMargin = 10;
    static constexpr int kArrowWidth = 14; // the sub-menu triangle
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kScrollStrip = 14; // the "more" strips of a clipped menu

    // `minWidth`: the window is at least this wide (a pop-up button's width).
    explicit CMenuLayout(const CNativeMenu& menu, int minWidth = 0);

    int ContentHeight() const { return fContentHeight; }
    int Width() const { return fWidth; }
    // The window's height: the content, or the clip height when clipped.
    int Height() const;
    // The text baseline below an item's top.
    int Baseline() const { return fBaseline; }
    int ItemHeight() const { return fItemHeight; }
    int CountItems() const { return static_cast<int>(fTops.size()) - 1; }

    // The item's rectangle in window coordinates (scroll applied), empty for
    // an item number that names no item.
    SPixelRect ItemRect(std::uint16_t item) const;
    // The item at a window point, 0 when none (outside the items, or under a
    // scroll strip).
    std::uint16_t ItemAt(int x, int y) const;

    // Shows at most `height` pixels of the content (the rest scrolls).
    void ClipTo(int height);
    bool IsClipped() const { return fClipHeight > 0 && fClipHeight < fContentHeight; }
    int ScrollOffset() const { return fScroll; }
    // Moves the band by `delta` pixels (positive: further down the menu),
    // held within the content; returns whether it moved.
    bool Scroll(int delta);
    // Scrolls the least that shows the whole item.
    void ScrollToShow(std::uint16_t item);
    // The strips are shown when there is more content above / below.
    bool HasMoreAbove() const { return IsClipped() && fScroll > 0; }
    bool HasMoreBelow() const { return IsClipped() && fScroll + Height() < fContentHeight; }
    SPixelRect TopStrip() const;
    SPixelRect BottomStrip() const;

    // The text shown for a command key ("Ctrl+O").
    static std::string KeyText(std::uint8_t key);
    // The item text as drawn: a leading zero byte (which keeps a text that
    // starts with '-' from being a separator) is not drawn.
    static std::string DrawnText(const std::string& text);

private:
    std::vector<int> fTops; // content top of each item, then the content's end
    int fWidth = 0;
    int fContentHeight = 0;
    int fItemHeight = 0;
    int fBaseline = 0;
    int fClipHeight = 0;
    int fScroll = 0;
};

} // namespace NSPlatform
