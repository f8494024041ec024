/*
 * Runs open menus as a stack of levels, the root at the front and the deepest sub-menu at the
 * back, each with its own window, port and layout. Track is the event loop: it sends the mouse
 * position to Follow, arrow keys to ArrowKey, and turns a release or Return into a choice.
 * OpenLevel pushes a level and CloseFrom pops levels. Because menus can change or vanish between
 * events, DropGoneMenus runs before the stack is used for following or moving. Level bounds are
 * global, while layouts work in window coordinates.
 */
#include "platform/menus/CMenuTracker.h"

#include "platform/controls/CControlTracker.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace NSPlatform
{

namespace
{
// Character codes of the keys the loop answers.
constexpr std::uint8_t kEscapeChar = 0x1B;
constexpr std::uint8_t kReturnChar = 0x0D;
constexpr std::uint8_t kEnterChar = 0x03;
// Key codes of the arrow keys in event records.
constexpr std::uint8_t kLeftArrowCode = 123;
constexpr std::uint8_t kRightArrowCode = 124;
constexpr std::uint8_t kDownArrowCode = 125;
constexpr std::uint8_t kUpArrowCode = 126;
// The mouse moving this far from where the menu opened makes a quick
// release a choice rather than a click that leaves the menu open.
constexpr int kStillDistance = 3;

bool IsQuitRecord(const SEventRecord& r)
{
    return r.what == EEventKind::kHighLevel && r.message == kCoreEventClass &&
           r.highLevelID == kQuitEventID;
}

bool IsSuspendRecord(const SEventRecord& r)
{
    return r.what == EEventKind::kOperatingSystem && r.message == kSuspendMessage;
}

// SRect is ordered top, left, bottom, right, and holds 16-bit coordinates.
SRect ToRect(const SPixelRect& r)
{
    return SRect{static_cast<std::int16_t>(r.top), static_cast<std::int16_t>(r.left),
                 static_cast<std::int16_t>(r.bottom), static_cast<std::int16_t>(r.right)};
}
} // namespace

// One open menu. The seed is read together with the layout, so a later difference from the menu's
// own seed means that the layout is out of date.
struct CMenuTracker::SLevel
{
    SLevel(CNativeMenu& m, int minimum)
        : menu(&m), seed(m.Seed()), minWidth(minimum), layout(m, minimum)
    {
    }

    CNativeMenu* menu;
    std::uint32_t seed;
    int minWidth;
    CMenuLayout layout;
    SPixelRect bounds; // global
    std::unique_ptr<CNativeWindow> window;
    // Declared after the window so that it is destroyed first: it draws into that window's
    // surface.
    std::unique_ptr<CPort> port;
    std::uint16_t hilited = 0;
    std::uint16_t openedBy = 0; // the item of the level above that opened it
};

CMenuTracker::CMenuTracker(CWindowSystem& system) : fSystem(system) {}

CMenuTracker::~CMenuTracker()
{
    Close();
}

SMenuChoice CMenuTracker::PopUpMenuSelect(CNativeMenu& menu, SPoint topLeft,
                                          std::uint16_t popUpItem, int minWidth)
{
    CWindowSystem* system = CWindowSystem::Current();
    if (!system || menu.CountItems() == 0)
        return {};
    CMenuTracker tracker(*system);
    // An empty rectangle at the point: OpenLevel uses just its left and top for a first level.
    const SPixelRect at{topLeft.h, topLeft.v, topLeft.h, topLeft.v};
    tracker.OpenLevel(menu, at, false, minWidth, popUpItem);
    return tracker.Track();
}

SPixelRect CMenuTracker::Screen() const
{
    const SScreenDevice* main = CScreens::Main();
    if (!main)
        return SPixelRect::Wide();
    // Menus may touch the menu bar (a bar menu opens right below it).
    SPixelRect s = main->bounds.Inset(kScreenMargin);
    s.top = std::max(s.top, main->bounds.top + CScreens::MenuBarHeight());
    return s;
}

void CMenuTracker::Open(CNativeMenu& menu, SPoint topLeft, int minWidth)
{
    Close();
    const SPixelRect at{topLeft.h, topLeft.v, topLeft.h, topLeft.v};
    OpenLevel(menu, at, false, minWidth, 0);
}

// A first level puts the top-left of `alignItem` (or of the menu) at the
// top-left of `placeNear`; a sub-menu opens beside `placeNear` (its parent
// item, global), right of it where it fits, else left.
void CMenuTracker::OpenLevel(CNativeMenu& menu, SPixelRect placeNear, bool beside, int minWidth,
                             std::uint16_t alignItem)
{
    auto level = std::make_unique<SLevel>(menu, minWidth);
    CMenuLayout& layout = level->layout;
    const SPixelRect screen = Screen();
    if (layout.ContentHeight() > screen.Height())
    {
        // The order matters: Height() depends on the clip and ItemRect on the scroll, and both are
        // read below to place the window.
        layout.ClipTo(screen.Height());
        layout.ScrollToShow(alignItem);
    }
    const int width = layout.Width();
    const int height = layout.Height();
    int left = 0;
    int top = 0;
    if (beside)
    {
        left = placeNear.right + CMenuLayout::kBorder;
        // With a parent item from 180 to 250, a menu 120 wide and the screen ending at 300, the
        // right side would reach 371, so the menu goes to 180 - 1 - 120 = 59.
        if (left + width > screen.right)
            left = placeNear.left - CMenuLayout::kBorder - width;
        // Raised by border and padding, 5 pixels, so that the first item lies level with the
        // parent item.
        top = placeNear.top - CMenuLayout::kBorder - CMenuLayout::kPadding;
    }
    else
    {
        left = placeNear.left;
        top = placeNear.top;
        const SPixelRect item = layout.ItemRect(alignItem);
        // For a wanted top of 100 and an item 45 pixels down the window, the window starts at 55
        // and the item lands at 100. Item 0 gives an empty rectangle and leaves the menu's own top
        // there.
        if (!item.IsEmpty())
            top -= item.top;
    }
    // The lower bound is applied last, so a menu too large for the screen keeps its left and top
    // edges visible.
    left = std::max(std::min(left, screen.right - width), screen.left);
    top = std::max(std::min(top, screen.bottom - height), screen.top);
    level->bounds = SPixelRect{left, top, left + width, top + height};
    // Has to be read before the push below, while the back level is still the parent.
    if (!fLevels.empty())
        level->openedBy = fLevels.back()->hilited;

    SWindowSpec spec;
    spec.kind = EWindowKind::kMenu;
    spec.title = menu.Title();
    spec.closeBox = false;
    spec.resizable = false;
    spec.bounds = ToRect(level->bounds);
    level->window = fSystem.NewWindow(spec);
    level->port = std::make_unique<CPort>(&level->window->Surface());
    // Moving the unique_ptr leaves the SLevel where it is, so this reference stays valid after the
    // push. Drawing comes before Show so that the window appears already painted.
    SLevel& shown = *level;
    fLevels.push_back(std::move(level));
    Redraw(shown);
    shown.window->Show();
}

// Paints the whole level at once, as Track's event mask asks for no update records that could
// trigger the drawing later.
void CMenuTracker::Redraw(SLevel& level)
{
    CMenuPainter::Draw(*level.port, *level.menu, level.layout, level.hilited);
    const SRect all{0, 0, static_cast<std::int16_t>(level.layout.Height()),
                    static_cast<std::int16_t>(level.layout.Width())};
    level.window->Validate(all);
    level.window->MarkDrawn(all);
}

// Repaints just the item that loses the hilite and the one that gains it; 0 stands for none and is
// skipped. It does not scroll, so callers that move the band use Redraw instead.
void CMenuTracker::SetHilite(SLevel& level, std::uint16_t item)
{
    if (level.hilited == item)
        return;
    const std::uint16_t old = level.hilited;
    level.hilited = item;
    for (const std::uint16_t n : {old, item})
    {
        if (n == 0)
            continue;
        CMenuPainter::DrawItem(*level.port, *level.menu, level.layout, n, n == item);
        // A partly scrolled item reaches beyond the window, so its rectangle is cut to the window
        // before it is reported as drawn.
        const SPixelRect r = level.layout.ItemRect(n).Intersect(
            SPixelRect{0, 0, level.layout.Width(), level.layout.Height()});
        if (!r.IsEmpty())
            level.window->MarkDrawn(CBandRegion(r));
    }
}

// Pops from the back, so the deepest window goes first. References to the closed levels are dead
// afterwards; a level at or past the stack's size closes nothing.
void CMenuTracker::CloseFrom(std::size_t level)
{
    while (fLevels.size() > level)
        fLevels.pop_back();
}

void CMenuTracker::Close()
{
    CloseFrom(0);
}

int CMenuTracker::LevelAt(SPoint global) const
{
    // Searched from the deepest level up, since a sub-menu may lie over its parent.
    for (int k = static_cast<int>(fLevels.size()) - 1; k >= 0; --k)
        if (fLevels[k]->bounds.Contains(global.h, global.v))
            return k;
    return -1;
}

bool CMenuTracker::Contains(SPoint global) const
{
    return LevelAt(global) >= 0;
}

SPixelRect CMenuTracker::RootBounds() const
{
    return fLevels.empty() ? SPixelRect{} : fLevels.front()->bounds;
}

std::vector<std::uint16_t> CMenuTracker::Hilites() const
{
    std::vector<std::uint16_t> out;
    for (const auto& level : fLevels)
        out.push_back(level->hilited);
    return out;
}

// A menu that went (idle may delete one) closes with the levels below it; a
// menu that changed is shown again as it is now.
bool CMenuTracker::DropGoneMenus()
{
    for (std::size_t k = 0; k < fLevels.size(); ++k)
    {
        SLevel& level = *fLevels[k];
        // Has to come before the seed test, which reads through the menu pointer.
        if (!CMenuRegistry::IsAlive(level.menu))
        {
            CloseFrom(k);
            return true;
        }
        if (level.menu->Seed() != level.seed)
        {
            CloseFrom(k + 1);
            CNativeMenu& menu = *level.menu;
            // These values are copied because CloseFrom(k) destroys the level that holds them.
            // Passing the old bounds as a first-level position keeps the top-left where it was, as
            // far as the new size fits the screen.
            const SPixelRect was = level.bounds;
            const int minWidth = level.minWidth;
            const std::uint16_t openedBy = level.openedBy;
            CloseFrom(k);
            if (menu.CountItems() == 0)
                return true;
            OpenLevel(menu, was, false, minWidth, 0);
            // OpenLevel took the parent's present hilite as the opener; the stored one is put back
            // because Follow compares it to decide whether the sub-menu stays open.
            fLevels.back()->openedBy = openedBy;
            return true;
        }
    }
    return false;
}

// Brings hilite, scrolling and sub-menus in line with a global mouse position and returns whether
// it lies in an open menu. Track calls it on each pass while the mouse leads, even without an
// event, so the sub-menu delay and the strip scrolling progress while the mouse rests. With
// openNow a sub-menu opens without the delay.
bool CMenuTracker::Follow(SPoint global, bool openNow)
{
    DropGoneMenus();
    if (fLevels.empty())
        return false;
    const int k = LevelAt(global);
    if (k < 0)
    {
        // Only the deepest level loses its hilite; the levels above keep theirs, which show the
        // path to the open sub-menu. Resetting the rest level makes a returning mouse start the
        // delay anew.
        SetHilite(*fLevels.back(), 0);
        fRestLevel = -1;
        return false;
    }
    SLevel& level = *fLevels[k];
    const int x = global.h - level.bounds.left;
    const int y = global.v - level.bounds.top;
    CMenuLayout& layout = level.layout;
    const int step = layout.ItemHeight() / 2;
    if ((layout.HasMoreAbove() && layout.TopStrip().Contains(x, y)) ||
        (layout.HasMoreBelow() && layout.BottomStrip().Contains(x, y)))
    {
        // The items are about to move, so a sub-menu placed beside one of them is closed first.
        // The hilite is cleared directly since Redraw paints the whole level; with items 18 high,
        // each call scrolls 9 pixels.
        CloseFrom(static_cast<std::size_t>(k) + 1);
        level.hilited = 0;
        layout.Scroll(layout.TopStrip().Contains(x, y) ? -step : step);
        Redraw(level);
        return true;
    }
    const std::uint16_t item = layout.ItemAt(x, y);
    SetHilite(level, item);
    const std::uint64_t now = fSystem.Clock().Milliseconds();
    // The delay counts from the moment the mouse came onto this item; moving within the item does
    // not restart it.
    if (fRestLevel != k || fRestItem != item)
    {
        fRestLevel = k;
        fRestItem = item;
        fRestSince = now;
    }

    // Stays 0 for a disabled menu, a disabled item or a separator, which also closes a sub-menu
    // still open below.
    std::int16_t subId = 0;
    if (item != 0 && level.menu->IsEnabled())
    {
        const SMenuItem& it = level.menu->Item(item);
        if (it.enabled && !it.IsSeparator())
            subId = it.submenuId;
    }
    const std::size_t next = static_cast<std::size_t>(k) + 1;
    // The sub-menu survives only if this same item opened it and still names it; moving to another
    // item closes it at once, without a delay.
    if (next < fLevels.size() &&
        (subId == 0 || fLevels[next]->openedBy != item || fLevels[next]->menu->Id() != subId))
        CloseFrom(next);
    if (subId != 0 && fLevels.size() == next && (openNow || now - fRestSince >= kSubMenuDelayMs))
    {
        CNativeMenu* sub = CMenuRegistry::Find(subId);
        // A menu already open above (a menu that opens itself) is not opened
        // again.
        const bool open = std::any_of(fLevels.begin(), fLevels.end(),
                                      [sub](const auto& l) { return l->menu == sub; });
        // ItemRect is local to the window, so the offset makes it global: left 1, top 40 in a
        // window at (100, 200) becomes (101, 240).
        if (sub && !open && sub->CountItems() > 0)
            OpenLevel(*sub, layout.ItemRect(item).Offset(level.bounds.left, level.bounds.top), true,
                      0, 0);
    }
    return true;
}

SMenuChoice CMenuTracker::ChoiceAt(SPoint global) const
{
    const int k = LevelAt(global);
    if (k < 0)
        return {};
    const SLevel& level = *fLevels[k];
    const std::uint16_t item =
        level.layout.ItemAt(global.h - level.bounds.left, global.v - level.bounds.top);
    if (!level.menu->IsChoosable(item))
        return {};
    return SMenuChoice{level.menu->Id(), item};
}

// Whether the arrow keys may stop on the item. Items with sub-menus pass too, since the right
// arrow opens them from there. The range is tested before Item is called.
bool CMenuTracker::IsReachable(const SLevel& level, std::uint16_t item)
{
    if (item == 0 || item > level.menu->CountItems() || !level.menu->IsEnabled())
        return false;
    const SMenuItem& it = level.menu->Item(item);
    return it.enabled && !it.IsSeparator();
}

// Moves the hilite of the deepest level to the next reachable item, wrapping at both ends. Among 4
// items, +1 from 4 gives 1, and -1 from no hilite gives -1 and so wraps to 4. With fromTop the
// search starts before item 1.
void CMenuTracker::MoveHilite(int step, bool fromTop)
{
    DropGoneMenus();
    if (fLevels.empty())
        return;
    SLevel& level = *fLevels.back();
    const int count = level.menu->CountItems();
    int item = fromTop ? 0 : level.hilited;
    if (fromTop)
        step = +1;
    // At most one full round, so a menu without a reachable item ends the loop and keeps its
    // hilite.
    for (int tries = 0; tries < count; ++tries)
    {
        item += step;
        if (item < 1)
            item = count;
        else if (item > count)
            item = 1;
        if (IsReachable(level, static_cast<std::uint16_t>(item)))
        {
            level.hilited = static_cast<std::uint16_t>(item);
            // Showing the item may scroll the rows, so the whole level is redrawn rather than two
            // items as in SetHilite.
            level.layout.ScrollToShow(level.hilited);
            Redraw(level);
            return;
        }
    }
}

// The keyboard's way into a sub-menu, without the delay and with its first item hilited. False
// tells ArrowKey that nothing opened, so the right arrow goes to the side hook instead.
bool CMenuTracker::OpenHilitedSubMenu()
{
    DropGoneMenus();
    if (fLevels.empty())
        return false;
    SLevel& level = *fLevels.back();
    if (!IsReachable(level, level.hilited))
        return false;
    CNativeMenu* sub = CMenuRegistry::Find(level.menu->Item(level.hilited).submenuId);
    const bool open = std::any_of(fLevels.begin(), fLevels.end(),
                                  [sub](const auto& l) { return l->menu == sub; });
    if (sub == nullptr || open || sub->CountItems() == 0)
        return false;
    const std::uint16_t item = level.hilited;
    OpenLevel(*sub, level.layout.ItemRect(item).Offset(level.bounds.left, level.bounds.top), true,
              0, 0);
    fLevels.back()->openedBy = item;
    HiliteFirst();
    return true;
}

// Returns true for the four arrow keys even when nothing moved, so that Track does not read them
// as characters. Left closes the deepest sub-menu, but at the root it leaves the menu open and
// calls the hook.
bool CMenuTracker::ArrowKey(std::uint8_t keyCode, const SideHook& onSide)
{
    switch (keyCode)
    {
    case kUpArrowCode:
        MoveHilite(-1);
        return true;
    case kDownArrowCode:
        MoveHilite(+1);
        return true;
    case kRightArrowCode:
        if (!OpenHilitedSubMenu() && onSide)
            onSide(+1);
        return true;
    case kLeftArrowCode:
        if (fLevels.size() > 1)
            CloseFrom(fLevels.size() - 1);
        else if (onSide)
            onSide(-1);
        return true;
    default:
        return false;
    }
}

// The deepest level that has a hilite decides. If its item cannot be chosen the answer is none,
// without a look at the levels above.
SMenuChoice CMenuTracker::HilitedChoice() const
{
    for (auto it = fLevels.rbegin(); it != fLevels.rend(); ++it)
    {
        const SLevel& level = **it;
        if (level.hilited != 0)
            return level.menu->IsChoosable(level.hilited)
                       ? SMenuChoice{level.menu->Id(), level.hilited}
                       : SMenuChoice{};
    }
    return {};
}

// Runs until a choice or a dismissal, then closes the levels; none means dismissed. With fromKeys
// the keys lead from the start, so a mouse lying over the menu does not take the hilite until it
// moves or sends a record.
SMenuChoice CMenuTracker::Track(const MoveHook& onMove, const SideHook& onSide, bool fromKeys)
{
    enum class EMode
    {
        kHeld,   // the button is down since before the menu opened
        kSticky, // the menu stays open without the button
        kPressed // the button went down again on an open sticky menu
    };
    CNativeWindow* const focusBefore = fSystem.FocusedWindow();
    const CClock& clock = fSystem.Clock();
    const std::uint32_t openedAt = clock.Ticks();
    const SPoint start = fSystem.MousePosition();
    EMode mode = fSystem.IsMouseButtonDown() ? EMode::kHeld : EMode::kSticky;
    bool moved = false;
    // While the keys lead (keysLead): where the mouse was when they took
    // over. A flag beside a point, not an optional: GCC's flow analysis
    // reports the optional's point as maybe unset under ThreadSanitizer.
    bool keysLead = fromKeys;
    SPoint keysSince = start;
    const std::uint16_t mask =
        EventMaskBit(EEventKind::kMouseDown) | EventMaskBit(EEventKind::kMouseUp) |
        EventMaskBit(EEventKind::kMouseDrag) | EventMaskBit(EEventKind::kKeyDown) |
        EventMaskBit(EEventKind::kAutoKey);
    SMenuChoice result;

    // A release at p: chooses, keeps a sticky menu open, or dismisses.
    // Returns whether tracking ends.
    auto release = [&](SPoint p)
    {
        if (mode == EMode::kSticky)
            return false; // a release without a press of ours
        // A short click that opened the menu leaves it open: the release came within the
        // double-click time and the mouse stayed within 3 pixels. A longer hold or a drag makes
        // the release a choice.
        if (mode == EMode::kHeld && !moved &&
            clock.Ticks() - openedAt < CWindowSystem::kDoubleClickTicks)
        {
            mode = EMode::kSticky;
            return false;
        }
        result = ChoiceAt(p);
        // A press and release on something that cannot be chosen keeps a sticky menu open. In held
        // mode the same release ends tracking with no choice.
        if (result.IsNone() && mode == EMode::kPressed && Contains(p))
        {
            mode = EMode::kSticky;
            return false;
        }
        return true;
    };

    for (;;)
    {
        DropGoneMenus();
        // With an onMove hook the loop goes on while no menu is open, as the hook still has to
        // hear of the mouse.
        if (fLevels.empty() && !onMove)
            break;
        SEventRecord pending;
        // EventAvail looks at a record without removing it, so a quit or suspend ends tracking
        // here and is still queued for the program's own event loop.
        if ((fSystem.EventAvail(EventMaskBit(EEventKind::kHighLevel), pending) &&
             IsQuitRecord(pending)) ||
            (fSystem.EventAvail(EventMaskBit(EEventKind::kOperatingSystem), pending) &&
             IsSuspendRecord(pending)))
            break;

        SEventRecord r;
        // Waits one tick at most, so the loop keeps turning without events and Follow can time its
        // delay and scroll under a resting mouse.
        const bool got = fSystem.WaitNextEvent(mask, 1, r);
        // A record carries the place where it happened, so a click that waited in the queue still
        // acts there and not where the mouse is now.
        const SPoint p = got ? r.where : fSystem.MousePosition();
        if (std::abs(p.h - start.h) > kStillDistance || std::abs(p.v - start.v) > kStillDistance)
            moved = true;
        const bool mouseRecord = got && (r.what == EEventKind::kMouseDown ||
                                         r.what == EEventKind::kMouseUp ||
                                         r.what == EEventKind::kMouseDrag);
        if (keysLead && (mouseRecord || !(p == keysSince)))
            keysLead = false;
        if (!keysLead)
        {
            // The hook goes before Follow, so Follow works on whatever levels the hook left open.
            // Both come before the record is handled, so a press or release meets the levels as
            // they are at p.
            if (onMove)
                onMove(p);
            Follow(p, got && r.what == EEventKind::kMouseDown);
        }

        bool done = false;
        if (got)
        {
            switch (r.what)
            {
            case EEventKind::kMouseUp:
                done = release(p);
                break;
            case EEventKind::kMouseDown:
                if (mode == EMode::kSticky)
                {
                    // A press outside the open menus dismisses them; one inside waits for its
                    // release to choose.
                    if (Contains(p))
                        mode = EMode::kPressed;
                    else
                        done = true;
                }
                break;
            case EEventKind::kKeyDown:
            case EEventKind::kAutoKey:
                if (ArrowKey(r.KeyCode(), onSide))
                {
                    keysLead = true;
                    // Remembered so that the resting mouse does not take the hilite back on the
                    // next pass; a different position hands the lead to the mouse again.
                    keysSince = p;
                }
                else if (r.Character() == kEscapeChar)
                    done = true;
                else if (r.Character() == kReturnChar || r.Character() == kEnterChar)
                {
                    result = HilitedChoice();
                    // Without a choosable hilited item, Return and Enter leave the menu open.
                    done = !result.IsNone();
                }
                break;
            default:
                break;
            }
        }
        else if (mode != EMode::kSticky && !fSystem.IsMouseButtonDown())
            done = release(p); // the release record went elsewhere
        if (done)
            break;
        CControlTracker::RunPump();
    }
    Close();
    // Where the desktop gave the menu window the keyboard focus (no window
    // manager), the window that had it gets it back.
    if (focusBefore && fSystem.FocusedWindow() != focusBefore)
        fSystem.SelectWindow(focusBefore);
    return result;
}

} // namespace NSPlatform
