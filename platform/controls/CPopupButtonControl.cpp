/*
 * Shows the current item of a menu in a framed box and lets a click choose another. The control
 * keeps the menu's id, not a pointer, and looks the menu up anew for drawing, tracking and data
 * changes, so a menu that has gone is simply not found. The value is the item number, and the box
 * rectangle both places the drawing and anchors the menu. Tracking runs an event pump that can
 * destroy the menu or the control, so both are checked before they are touched again.
 */
#include "platform/controls/CPopupButtonControl.h"

#include "platform/controls/CControlLook.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"

#include <cstring>

namespace NSPlatform
{

namespace
{
constexpr int kTitleGap = 4;  // between the title and the box
constexpr int kTextInset = 6; // the item text inside the box
constexpr int kArrowsWidth = 16;

// Two small triangles, one up and one down, centred on (cx, cy).
void DrawDoubleArrow(CPort& port, int cx, int cy, SColor ink)
{
    port.SetForeColor(ink);
    for (int i = 0; i < 4; ++i)
    {
        // The tips lie on rows cy - 5 and cy + 5 and the bases on cy - 2 and cy + 2, which leaves
        // three free rows between the two triangles.
        CRaster::Line(port, cx - i, cy - 2 - 3 + i, cx + i, cy - 2 - 3 + i);
        CRaster::Line(port, cx - i, cy + 2 + 3 - i, cx + i, cy + 2 + 3 - i);
    }
}
} // namespace

bool CPopupButtonControl::IsPopupButtonProc(std::int16_t procID)
{
    return (procID >= kPopupButtonProc && procID <= kPopupButtonProc + 15) ||
           (procID >= kPopupMenuCDEFProc && procID <= kPopupMenuCDEFProc + 15);
}

std::unique_ptr<CControl> CPopupButtonControl::Make(CControlList& owner, const SControlSpec& spec)
{
    return std::make_unique<CPopupButtonControl>(owner, spec);
}

CPopupButtonControl::CPopupButtonControl(CControlList& owner, const SControlSpec& spec)
    : CControl(owner, spec), fMenuId(static_cast<std::int16_t>(spec.minimum)),
      fTitleWidth(spec.value)
{
    // The base class was built from a spec whose minimum is a menu id and whose value is a title
    // width. All three numbers are therefore replaced here; without a menu, or with an empty one,
    // they become 0.
    const CNativeMenu* menu = Menu();
    const std::int32_t count = menu ? menu->CountItems() : 0;
    SetMaximum(count);
    SetMinimum(count > 0 ? 1 : 0);
    SetValue(count > 0 ? 1 : 0);
}

CNativeMenu* CPopupButtonControl::Menu() const
{
    // Id 0 stands for no menu and is not looked up. Callers have to allow for null.
    return fMenuId != 0 ? CMenuRegistry::Find(fMenuId) : nullptr;
}

int CPopupButtonControl::TitleWidth() const
{
    // An empty title takes no room even when a width was given at creation.
    if (Title().empty())
        return 0;
    if (fTitleWidth > 0)
        return fTitleWidth;
    // The one-pixel surface is never shown: it only gives the port something to stand on while the
    // title is measured in the control's font.
    CSurface scratch(1, 1, 32);
    CPort port(&scratch);
    CControlLook::UseFont(port, Font());
    return CText::Width(port, Title()) + 2;
}

SPixelRect CPopupButtonControl::BoxRect() const
{
    SPixelRect box = PixelBounds();
    const int title = TitleWidth();
    // With bounds from 0 to 100 and a title 40 wide the box starts at 44. A title too wide for the
    // bounds stops at the right edge, which gives an empty box rather than an inverted one.
    if (title > 0)
        box.left = std::min(box.right, box.left + title + kTitleGap);
    return box;
}

void CPopupButtonControl::DrawControl(CPort& port)
{
    const SPixelRect r = PixelBounds();
    if (r.IsEmpty())
        return;
    const bool active = IsActive();
    CControlLook::UseFont(port, Font());
    const SPixelRect box = BoxRect();
    if (box.left > r.left)
    {
        CRaster::EraseRect(port, SPixelRect{r.left, r.top, box.left, r.bottom});
        CControlLook::DrawLabel(port, SPixelRect{r.left, r.top, box.left - kTitleGap, r.bottom},
                                r.left, Title(), active, false);
    }
    if (box.IsEmpty())
        return;
    const bool pressed = Hilite() == kControlMenuPart;
    CControlLook::Fill(port, box, pressed ? CControlLook::PressedFace() : CControlLook::Face());
    CControlLook::Outline(port, box, CControlLook::Frame(active));
    const CNativeMenu* menu = Menu();
    const std::uint16_t item = static_cast<std::uint16_t>(Value());
    // The value may name no item, for instance 0 or a number beyond a menu that has shrunk; the
    // box then shows just the double arrow.
    if (menu && menu->HasItem(item))
    {
        const SPixelRect text{box.left + 1, box.top + 1, box.right - kArrowsWidth, box.bottom - 1};
        CControlLook::DrawLabel(port, text, box.left + kTextInset,
                                CMenuLayout::DrawnText(menu->Item(item).text), active, false);
    }
    DrawDoubleArrow(port, box.right - kArrowsWidth / 2 - 1, (box.top + box.bottom) / 2,
                    CControlLook::Ink(active));
}

ControlPart CPopupButtonControl::PartAt(SPoint local) const
{
    return PixelBounds().Contains(local.h, local.v) ? kControlMenuPart : kControlNoPart;
}

ControlPart CPopupButtonControl::TrackClick(SPoint local, const Action&)
{
    CNativeMenu* menu = Menu();
    if (!IsVisible() || !IsActive() || PartAt(local) == kControlNoPart || !menu ||
        menu->CountItems() == 0)
        return kControlNoPart;
    // The watch and the copy of the id are taken before the pump runs, since afterwards this
    // object may be gone or may hold another id.
    const CControlWatch watch = Watch();
    const std::int16_t menuId = fMenuId;
    // Items may have been added or removed since the maximum was last set.
    SetMaximum(menu->CountItems());
    SetHilite(kControlMenuPart);

    // The chosen item is marked while the menu is shown.
    const std::uint16_t current = static_cast<std::uint16_t>(Value());
    const bool mark = menu->HasItem(current);
    const std::uint8_t oldMark = mark ? menu->Item(current).mark : 0;
    if (mark)
        menu->SetItemMark(current, kMenuCheckMark);

    const SRect client = Window().ClientBounds();
    const SPixelRect box = BoxRect();
    // The box is window-local and the menu wants screen coordinates, so the client area's origin
    // is added. The point is given as vertical, then horizontal.
    const SPoint at{static_cast<std::int16_t>(client.top + box.top),
                    static_cast<std::int16_t>(client.left + box.left)};
    const SMenuChoice choice =
        CMenuTracker::PopUpMenuSelect(*menu, at, mark ? current : 1, box.Width());

    // The pump may have disposed of the menu or of this control meanwhile.
    if (mark && CMenuRegistry::IsAlive(menu))
        menu->SetItemMark(current, oldMark);
    // No member may be used before this test. The item's mark is restored above it because the
    // menu can outlive the control.
    if (!watch.IsAlive())
        return kControlNoPart;
    SetHilite(0);
    // A choice that carries another menu's id is not taken, as its item number would mean nothing
    // in this menu.
    if (choice.IsNone() || choice.menuId != menuId)
        return kControlNoPart;
    SetValue(choice.item);
    return kControlMenuPart;
}

EControlStatus CPopupButtonControl::GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                                std::size_t& size) const
{
    if (tag != kControlPopupButtonMenuIDTag)
        return CControl::GetKindData(tag, buffer, size);
    // The size is reported even when the buffer is too small; the id is then not copied and the
    // status is still kOk.
    size = sizeof(fMenuId);
    if (buffer.size() >= sizeof(fMenuId))
        std::memcpy(buffer.data(), &fMenuId, sizeof(fMenuId));
    return EControlStatus::kOk;
}

EControlStatus CPopupButtonControl::SetKindData(FourCharCode tag,
                                                std::span<const std::uint8_t> data)
{
    if (tag != kControlPopupButtonMenuIDTag)
        return CControl::SetKindData(tag, data);
    if (data.size() != sizeof(fMenuId))
        return EControlStatus::kDataSizeWrong;
    // An id that names no menu is accepted too: the maximum becomes 0 and the box is drawn without
    // text. The bytes are copied because the data need not be aligned for a 16-bit read.
    std::memcpy(&fMenuId, data.data(), sizeof(fMenuId));
    const CNativeMenu* menu = Menu();
    SetMaximum(menu ? menu->CountItems() : 0);
    Redraw();
    return EControlStatus::kOk;
}

} // namespace NSPlatform
