#pragma once

// Where the items of a context menu and of the submenus opened from it lie on
// the headless screen, placed as the menu tracker places them, and a scripted
// walk that picks an item through them.

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/CScreens.h"
#include "platform/draw/SPixelRect.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuTracker.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/ScriptedMouse.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace NSTestSupport
{

// One step of a walk: the item at `index` (from 0) of `menu`; every step
// after the first is in the submenu that the step before opens.
struct SMenuStep
{
    NSVostrane::CMenu const* menu;
    NSVostrane::u16 index;
};

// A screen point far from every window and menu.
inline constexpr NSPlatform::SPoint kFarFromMenus{700, 900};

inline NSPlatform::SPoint CentreOf(NSPlatform::SPixelRect const& r)
{
    return {static_cast<std::int16_t>((r.top + r.bottom) / 2),
            static_cast<std::int16_t>((r.left + r.right) / 2)};
}

// The global rectangle of each step's item, for a context menu popped up at
// the global point `at` (its second item's top-left there, CMenu's
// DoContextMenu).
inline std::vector<NSPlatform::SPixelRect> MenuPathRects(NSPlatform::SPoint at,
                                                         std::vector<SMenuStep> const& path)
{
    using NSPlatform::CMenuLayout;
    using NSPlatform::SPixelRect;
    SPixelRect screen = SPixelRect::Wide();
    if (NSPlatform::SScreenDevice const* main = NSPlatform::CScreens::Main())
    {
        screen = main->bounds.Inset(NSPlatform::CMenuTracker::kScreenMargin);
        screen.top = std::max(screen.top, main->bounds.top + NSPlatform::CScreens::MenuBarHeight());
    }
    std::vector<SPixelRect> rects;
    for (SMenuStep const& step : path)
    {
        const CMenuLayout layout(*step.menu->MacGetMenuHandle());
        int left = 0;
        int top = 0;
        if (rects.empty())
        {
            left = at.h;
            top = at.v - layout.ItemRect(2).top;
        }
        else
        {
            SPixelRect const& near = rects.back();
            left = near.right + CMenuLayout::kBorder;
            if (left + layout.Width() > screen.right)
                left = near.left - CMenuLayout::kBorder - layout.Width();
            top = near.top - CMenuLayout::kBorder - CMenuLayout::kPadding;
        }
        left = std::max(std::min(left, screen.right - layout.Width()), screen.left);
        top = std::max(std::min(top, screen.bottom - layout.Height()), screen.top);
        rects.push_back(
            layout.ItemRect(static_cast<std::uint16_t>(step.index + 1)).Offset(left, top));
    }
    return rects;
}

// For a menu opened without the button held (it stays open until a click
// decides): the mouse moves to each step's item and clicks it, each event
// later than the one before; an item that opens a submenu only opens it, the
// last step's item is chosen. Then a click far away, which dismisses a menu
// still open; the caller drains it when the menu took its choice before.
inline void ScriptMenuPath(NSPlatform::CHeadlessWindowSystem& system, std::uint32_t startTick,
                           NSPlatform::SPoint at, std::vector<SMenuStep> const& path)
{
    std::vector<NSPlatform::SPoint> points;
    for (NSPlatform::SPixelRect const& r : MenuPathRects(at, path))
        points.push_back(CentreOf(r));
    points.push_back(kFarFromMenus);
    std::uint32_t tick = startTick;
    for (NSPlatform::SPoint const& p : points)
    {
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = p;
        system.Script(move, tick += 10);
        system.Script(LeftButtonEvent(true, p), tick += 10);
        system.Script(LeftButtonEvent(false, p), tick += 10);
    }
}

} // namespace NSTestSupport
