#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/draw/SPixelRect.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/SMenuChoice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace NSPlatform
{

class CNativeMenu;
class CNativeWindow;
class CPort;
class CWindowSystem;

// Shows menus in windows of their own (kind kMenu) and tracks the mouse
// over them in a nested loop: the item under the mouse is hilited, an item
// with a sub-menu opens that menu beside it (and sub-menus of sub-menus)
// once the mouse has rested on it for `kSubMenuDelayMs` on the program's
// clock, or at once when the button goes down on it; the sub-menu closes
// when the mouse moves to another item of its parent. The release of the
// button chooses the item under it. Disabled items,
// separators, items with a sub-menu and items of a disabled menu are never
// chosen.
//
// Held or sticky: when the button is released soon after the menu opened
// (within the double-click time) without the mouse having moved, or when the
// button was not down at all, the menu stays open; the next click then
// chooses (a click outside every menu dismisses it, a click on an item that
// cannot be chosen leaves it open). Escape dismisses; Return chooses the
// hilited item.
//
// Keys: Up and Down move the hilite of the deepest open menu over the items
// the keys reach (enabled, no separator: wrapping round), Right opens the
// hilited item's sub-menu with its first item hilited, Left closes the
// deepest sub-menu; Left or Right where nothing opens or closes is a side
// step the caller answers (a menu bar opens the title beside). While the
// keys lead, the mouse resting where it was neither hilites nor opens
// anything; it takes over again when it moves.
//
// The loop reads mouse, drag and key records from the window system (other
// records stay queued), waiting at most one tick for each, so that it
// advances with the clock and never spins. Between passes it runs the
// control toolkit's tracking pump (`CControlTracker::RunPump`: the framework
// repaints its windows and drives idle there). A pending quit request or
// suspend (left queued for the event loop), or the menu ceasing to exist
// (idle may delete it), ends tracking with nothing chosen.
//
// Menus taller than the screen show a band of their items and scroll while
// the mouse rests on the strip at their top or bottom.
//
// One tracker serves one tracking session; a menu bar opens its menus with
// `Open` and tracks them with `Track` and a hook. Main thread only.
class CMenuTracker
{
public:
    // Menu windows stay this far inside the screen's edges (they may touch
    // the menu bar).
    static constexpr int kScreenMargin = 4;
    // How long the mouse rests on an item before its sub-menu opens, in
    // milliseconds: the desktop's menu delay.
    static constexpr std::uint64_t kSubMenuDelayMs = 200;

    // Shows `menu` with the top-left of its item `popUpItem` (1 = first; a
    // number that names no item puts the menu's top-left there) at the global
    // point, held on the main screen (below the menu bar), and tracks the
    // mouse until a choice or a dismissal. `minWidth`: the menu is at least
    // this wide. Returns the menu (or sub-menu) id and item chosen, or none.
    static SMenuChoice PopUpMenuSelect(CNativeMenu& menu, SPoint topLeft, std::uint16_t popUpItem,
                                       int minWidth = 0);

    // Runs with the mouse's global position on every pass, before the open
    // menus follow it (a menu bar opens another title's menu there).
    using MoveHook = std::function<void(SPoint global)>;
    // Runs for a side step of the keys: -1 left, +1 right.
    using SideHook = std::function<void(int step)>;

    explicit CMenuTracker(CWindowSystem& system);
    ~CMenuTracker();
    CMenuTracker(const CMenuTracker&) = delete;
    CMenuTracker& operator=(const CMenuTracker&) = delete;

    // ---- The pieces, for a menu bar
    // Opens `menu` as the first level with its window's top-left at the
    // global point (held within the screen as pop-ups are). Closes whatever
    // was open first.
    void Open(CNativeMenu& menu, SPoint topLeft, int minWidth = 0);
    // Runs the tracking loop described above on what is open, until a
    // choice or a dismissal, then closes every menu. Without a hook it ends
    // as soon as no menu is open; with one it goes on (the hook may open
    // one) until the mouse is released or a click dismisses.
    // `onSide` answers the keys' side steps (none: they do nothing);
    // `fromKeys`: the keys lead from the start (the menu opened from the
    // keyboard, where the mouse rests has no say until it moves).
    SMenuChoice Track(const MoveHook& onMove = {}, const SideHook& onSide = {},
                      bool fromKeys = false);
    // Hilites the first item the keys reach in the deepest open menu.
    void HiliteFirst() { MoveHilite(+1, true); }
    // The mouse is at the global point: hilites, opens and closes sub-menus,
    // scrolls a clipped menu. Returns whether the point is over an open menu.
    // A sub-menu opens at once here, as on a click; the tracking loop opens
    // one only after the rest delay.
    bool Follow(SPoint global) { return Follow(global, true); }
    // The item the point chooses: none when it is over no menu or over an
    // item that cannot be chosen.
    SMenuChoice ChoiceAt(SPoint global) const;
    // The hilited item of the deepest menu, if it can be chosen.
    SMenuChoice HilitedChoice() const;
    // Whether any menu window is open / holds the point.
    bool IsOpen() const { return !fLevels.empty(); }
    bool Contains(SPoint global) const;
    // Closes every menu window.
    void Close();
    // The global bounds of the first level's window (empty when closed).
    SPixelRect RootBounds() const;
    // The hilited item of each open level, first level first (for tests and
    // the menu bar).
    std::vector<std::uint16_t> Hilites() const;

private:
    struct SLevel;

    // `openNow`: a sub-menu under the point opens without waiting for the
    // rest delay.
    bool Follow(SPoint global, bool openNow);
    // Whether the keys reach the item: an enabled item of an enabled menu,
    // no separator.
    static bool IsReachable(const SLevel& level, std::uint16_t item);
    // Moves the deepest menu's hilite by one reachable item (`step` +1 down,
    // -1 up), wrapping; `fromTop`: to the first reachable item instead.
    void MoveHilite(int step, bool fromTop = false);
    // Opens the sub-menu of the deepest menu's hilited item, its first item
    // hilited; false when the item has none.
    bool OpenHilitedSubMenu();
    // Answers an arrow key (its key code); false for any other key.
    bool ArrowKey(std::uint8_t keyCode, const SideHook& onSide);
    void OpenLevel(CNativeMenu& menu, SPixelRect placeNear, bool beside, int minWidth,
                   std::uint16_t alignItem);
    void CloseFrom(std::size_t level);
    int LevelAt(SPoint global) const;
    void SetHilite(SLevel& level, std::uint16_t item);
    void Redraw(SLevel& level);
    bool DropGoneMenus();
    SPixelRect Screen() const;

    CWindowSystem& fSystem;
    std::vector<std::unique_ptr<SLevel>> fLevels;
    // The item the mouse rests on (its level and number) and since when
    // (program clock, ms).
    int fRestLevel = -1;
    std::uint16_t fRestItem = 0;
    std::uint64_t fRestSince = 0;
};

} // namespace NSPlatform
