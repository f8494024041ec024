/*
 * Paints the registry's bar menus as a row of titles in a toolbar window and runs a CMenuTracker
 * for presses and keys. Title rectangles are not stored: drawing and hit testing both derive them
 * through TitleRects, so they agree. Draw records the menus' seeds, and Update compares them with
 * the current ones to decide on a redraw. OpenTitle is the common step of both tracking methods,
 * for the first menu and for each switch to another.
 */
#include "platform/menus/CMenuBarWindow.h"

#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CScreens.h"
#include "platform/draw/CText.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
const SColor kText{0, 0, 0};
const SColor kDisabledText{0x9999, 0x9999, 0x9999};
const SColor kHiliteText{0xFFFF, 0xFFFF, 0xFFFF};
const SColor kBottomLine{0xB4B4, 0xB4B4, 0xB4B4};

// Measured on a scratch port, so the bar's own port keeps its font. A text 40 wide gives 40 + 2 *
// 9 = 58.
int TitleWidth(const CNativeMenu& menu)
{
    CSurface scratch(1, 1, 32);
    CPort port(&scratch);
    CMenuPainter::SetMenuFont(port, 0);
    return CText::Width(port, menu.Title()) + 2 * CMenuBarWindow::kTitlePadding;
}

// Set for the length of a tracking, however it ends.
class CTrackingFlag
{
public:
    explicit CTrackingFlag(bool& flag) : fFlag(flag) { fFlag = true; }
    ~CTrackingFlag() { fFlag = false; }
    CTrackingFlag(const CTrackingFlag&) = delete;
    CTrackingFlag& operator=(const CTrackingFlag&) = delete;

private:
    bool& fFlag;
};

// Whether `target` is `menu` or opens from it through sub-menus.
bool Reaches(const CNativeMenu& menu, std::int16_t target, std::vector<const CNativeMenu*>& seen)
{
    if (menu.Id() == target)
        return true;
    // Sub-menus may refer back to one another; without this check such a circle would recurse
    // without end. A menu already seen needs no second search.
    if (std::find(seen.begin(), seen.end(), &menu) != seen.end())
        return false;
    seen.push_back(&menu);
    for (std::uint16_t n = 1; n <= menu.CountItems(); ++n)
    {
        const std::int16_t sub = menu.Item(n).submenuId;
        if (sub == 0)
            continue;
        if (const CNativeMenu* next = CMenuRegistry::Find(sub);
            next && Reaches(*next, target, seen))
            return true;
    }
    return false;
}
} // namespace

CMenuBarWindow::CMenuBarWindow(CWindowSystem& system, CNativeWindow& host) : fSystem(system)
{
    const SRect h = host.ClientBounds();
    SWindowSpec spec;
    spec.kind = EWindowKind::kToolbar;
    spec.title = "Menu bar";
    spec.closeBox = false;
    spec.resizable = false;
    spec.host = &host;
    // At least one pixel high, even when the menu bar height is 0.
    spec.bounds =
        SRect{h.top, h.left,
              static_cast<std::int16_t>(h.top + std::max(1, CScreens::MenuBarHeight())), h.right};
    fWindow = fSystem.NewWindow(spec);
    // The port draws on the window's surface, so the window must exist first. Drawing comes before
    // Show so that the strip appears complete.
    fPort = std::make_unique<CPort>(&fWindow->Surface());
    Draw();
    fWindow->Show();
}

// Defined here because the header only forward-declares CPort and CNativeWindow, and unique_ptr
// needs the full types to delete them.
CMenuBarWindow::~CMenuBarWindow() = default;

void CMenuBarWindow::MoveTo(CNativeWindow& host)
{
    if (fTracking || fWindow->Host() == &host)
        return;
    fWindow->MoveToHost(host);
    Draw();
    fWindow->Show();
}

// What the bar shows: the bar's list and every bar menu's seed.
std::vector<std::uint32_t> CMenuBarWindow::CurrentLook() const
{
    std::vector<std::uint32_t> look{CMenuRegistry::BarSeed()};
    for (const CNativeMenu* menu : CMenuRegistry::BarMenus())
        look.push_back(menu->Seed());
    return look;
}

void CMenuBarWindow::Update()
{
    if (CurrentLook() != fDrawnLook || !fWindow->UpdateRegion().IsEmpty())
        Draw();
}

std::vector<SPixelRect> CMenuBarWindow::TitleRects() const
{
    const SPixelRect bar = SPixelRect::From(fWindow->ClientBounds());
    std::vector<SPixelRect> out;
    // kFirstTitleLeft is where the text starts, so the first rectangle begins at 10 - 9 = 1. With
    // a width of 58 it ends at 59, where the next one starts without a gap.
    int left = bar.left + kFirstTitleLeft - kTitlePadding;
    for (const CNativeMenu* menu : CMenuRegistry::BarMenus())
    {
        const int width = TitleWidth(*menu);
        out.push_back(SPixelRect{left, bar.top, left + width, bar.bottom});
        left += width;
    }
    return out;
}

int CMenuBarWindow::TitleAt(SPoint global) const
{
    const std::vector<SPixelRect> titles = TitleRects();
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (titles[i].Contains(global.h, global.v))
            return static_cast<int>(i);
    return -1;
}

void CMenuBarWindow::Draw()
{
    // Recording the look here and validating the window below lets the next Update do nothing if
    // no menu has changed.
    fDrawnLook = CurrentLook();
    SyncPort();
    const SPixelRect all = fWindow->Surface().Bounds();
    const SPortState saved = fPort->State();
    fPort->SetPenMode(EPenMode::kCopy);
    fPort->SetForeColor(CMenuPainter::BackColor());
    CRaster::FillRect(*fPort, all);
    fPort->SetForeColor(kBottomLine);
    CRaster::Line(*fPort, all.left, all.bottom - 1, all.right - 1, all.bottom - 1);
    fPort->SetState(saved);
    const auto& menus = CMenuRegistry::BarMenus();
    for (std::size_t i = 0; i < menus.size(); ++i)
        DrawTitle(i, menus[i]->Id() == fHilited);
    fWindow->Validate(CBandRegion(all));
    fWindow->MarkDrawn(CBandRegion(all));
}

void CMenuBarWindow::SyncPort()
{
    // The strip's surface changes with its window's width.
    if (fPort->Surface() != &fWindow->Surface())
        fPort = std::make_unique<CPort>(&fWindow->Surface());
}

void CMenuBarWindow::DrawTitle(std::size_t index, bool hilited)
{
    // HiliteMenu comes here without going through Draw, so the port may still belong to an earlier
    // surface.
    SyncPort();
    const auto& menus = CMenuRegistry::BarMenus();
    const std::vector<SPixelRect> titles = TitleRects();
    if (index >= menus.size() || index >= titles.size())
        return;
    const SRect client = fWindow->ClientBounds();
    // From global to surface coordinates: a title at 301 in a strip starting at 300 is drawn at 1.
    SPixelRect r = titles[index].Offset(-client.left, -client.top);
    r.bottom -= 1; // the bottom line stays
    const CNativeMenu& menu = *menus[index];
    const SPortState saved = fPort->State();
    fPort->SetPenMode(EPenMode::kCopy);
    fPort->SetForeColor(hilited ? CMenuPainter::HiliteColor() : CMenuPainter::BackColor());
    CRaster::FillRect(*fPort, r);
    CMenuPainter::SetMenuFont(*fPort, 0);
    fPort->SetTextMode(ETextMode::kOr);
    fPort->SetForeColor(hilited ? kHiliteText : (menu.IsEnabled() ? kText : kDisabledText));
    const SFontMetrics m = CText::Metrics(*fPort);
    // Centres the text's height in the title: with top 0, height 21, ascent 12 and descent 3, the
    // baseline is (21 - 15) / 2 + 12 = 15.
    const int baseline = r.top + (r.Height() - (m.ascent + m.descent)) / 2 + m.ascent;
    CText::Draw(*fPort, r.left + kTitlePadding, baseline, menu.Title());
    fPort->SetState(saved);
    fWindow->MarkDrawn(CBandRegion(r));
}

void CMenuBarWindow::HiliteMenu(std::int16_t id)
{
    if (id == fHilited)
        return;
    const auto& menus = CMenuRegistry::BarMenus();
    const std::int16_t old = fHilited;
    // An id that is not on the bar becomes 0, so the old title is still repainted plain.
    fHilited = CMenuRegistry::IsInBar(id) ? id : 0;
    // Only the title losing the hilite and the one gaining it are repainted.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (menus[i]->Id() == old || menus[i]->Id() == fHilited)
            DrawTitle(i, menus[i]->Id() == fHilited);
}

void CMenuBarWindow::OpenTitle(CMenuTracker& tracker, int index)
{
    const auto& menus = CMenuRegistry::BarMenus();
    const std::vector<SPixelRect> titles = TitleRects();
    if (index < 0 || static_cast<std::size_t>(index) >= std::min(menus.size(), titles.size()))
        return;
    CNativeMenu& menu = *menus[index];
    HiliteMenu(menu.Id());
    // The previous title's menu closes before the new one opens. A menu without items leaves its
    // title hilited with nothing below it.
    tracker.Close();
    if (menu.CountItems() > 0)
        tracker.Open(menu, SPoint{static_cast<std::int16_t>(titles[index].bottom),
                                  static_cast<std::int16_t>(titles[index].left)});
}

SMenuChoice CMenuBarWindow::TrackClick(SPoint global)
{
    if (fWindow->Host() == nullptr)
        return {};
    // Brings the strip up to date first, so the press is matched against titles the user can see.
    Update();
    int open = TitleAt(global);
    if (open < 0)
        return {};
    const CTrackingFlag tracking(fTracking);
    CMenuTracker tracker(fSystem);
    OpenTitle(tracker, open);
    const SMenuChoice choice = tracker.Track(
        [&](SPoint p)
        {
            const int at = TitleAt(p);
            // Off the titles TitleAt gives -1 and the open menu stays. Without the comparison with
            // `open`, each move within one title would reopen its menu.
            if (at >= 0 && at != open)
            {
                open = at;
                OpenTitle(tracker, at);
            }
        });
    // OpenTitle left a title hilited; it is cleared only when nothing was chosen.
    if (choice.IsNone())
        HiliteMenu(0);
    return choice;
}

SMenuChoice CMenuBarWindow::TrackFromKeys()
{
    if (fWindow->Host() == nullptr)
        return {};
    Update();
    const int count = static_cast<int>(std::min(CMenuRegistry::BarMenus().size(), TitleRects().size()));
    // Also keeps the modulo in the step callback below from dividing by zero.
    if (count == 0)
        return {};
    const CTrackingFlag tracking(fTracking);
    CMenuTracker tracker(fSystem);
    int open = 0;
    OpenTitle(tracker, open);
    tracker.HiliteFirst();
    const SMenuChoice choice = tracker.Track(
        [&](SPoint p)
        {
            const int at = TitleAt(p);
            if (at >= 0 && at != open)
            {
                open = at;
                OpenTitle(tracker, at);
            }
        },
        [&](int step)
        {
            // Adding `count` keeps a step to the left from going negative: with 4 titles, 0 and -1
            // give 3, while 3 and +1 give 0.
            open = (open + step + count) % count;
            OpenTitle(tracker, open);
            // A key step hilites the first item again; moving the mouse onto a title does not.
            tracker.HiliteFirst();
        },
        true);
    if (choice.IsNone())
        HiliteMenu(0);
    return choice;
}

SMenuChoice CMenuBarWindow::MenuKey(std::uint8_t key)
{
    const SMenuChoice choice = CMenuRegistry::FindCommandKey(key);
    if (choice.IsNone())
        return choice;
    for (const CNativeMenu* menu : CMenuRegistry::BarMenus())
    {
        // The choice may lie in a sub-menu, whose id is not on the bar, so the bar menu leading to
        // it is sought. The first in bar order wins, and each search starts with an empty list.
        std::vector<const CNativeMenu*> seen;
        if (Reaches(*menu, choice.menuId, seen))
        {
            HiliteMenu(menu->Id());
            break;
        }
    }
    return choice;
}

} // namespace NSPlatform
