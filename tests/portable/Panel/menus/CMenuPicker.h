#pragma once

// Chooses an item of a pop-up menu while the framework tracks it, the way a
// user would: on each pass of the tracking loop (it is the loop's pump while
// it lives, in place of the framework's, which paints and idles) it looks at the menu
// windows open on the headless desktop and scripts the mouse onto the next
// item of its path (which opens that item's submenu), and at the end of the
// path clicks the item. On the first pass it keeps a copy of the whole menu
// tree as it is shown, for the test to read. An empty path dismisses the
// menu with a click far from it, as it dismisses any menu of another title.
//
// The menu is found among the framework's menus as the newest one whose
// title is the given one (its menu script's title). Levels are told apart
// by their windows: the menu windows open, in the order they were opened.

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "platform/controls/CControlTracker.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ScriptedMouse.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSMenusTest
{

// One shown menu: its item records, each with the menu its item opens.
struct SShownMenu
{
    struct SItem
    {
        NSVostrane::CMenuItemInfo fInfo;
        std::shared_ptr<SShownMenu> fSubMenu;
    };
    std::string fTitle;
    std::vector<SItem> fItems;

    static std::shared_ptr<SShownMenu> Of(NSVostrane::CMenu const& menu, int depth = 0)
    {
        auto shown = std::make_shared<SShownMenu>();
        shown->fTitle = menu.MacGetMenuHandle()->Title();
        for (NSVostrane::u16 i = 0; i < menu.CountItems(); ++i)
        {
            SItem item;
            menu.GetItemInfo(i, &item.fInfo);
            if (NSVostrane::CMenu const* sub = menu.GetSubMenu(i); sub != nullptr && depth < 4)
                item.fSubMenu = Of(*sub, depth + 1);
            shown->fItems.push_back(std::move(item));
        }
        return shown;
    }

    // The item carrying the command id in this menu, or null.
    SItem const* Command(unsigned long id) const
    {
        for (SItem const& item : fItems)
            if (item.fInfo.fCommandID == id)
                return &item;
        return nullptr;
    }
    int IndexOf(unsigned long id) const
    {
        for (std::size_t i = 0; i < fItems.size(); ++i)
            if (fItems[i].fInfo.fCommandID == id)
                return static_cast<int>(i);
        return -1;
    }
    bool IsEnabled(unsigned long id) const
    {
        SItem const* item = Command(id);
        return item != nullptr && !item->fInfo.fDisabledFlag;
    }
    // The names of the items, in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (SItem const& item : fItems)
            names.emplace_back(item.fInfo.fName);
        return names;
    }
};

class CMenuPicker
{
public:
    // Pumps the tracking loop until the picker goes. onLevel,
    // when given, runs once for each level of the path as it opens (0 is the
    // menu itself), before the mouse moves on.
    CMenuPicker(NSPlatform::CHeadlessWindowSystem& system, std::string title,
                std::vector<NSVostrane::u16> path,
                std::function<void(std::size_t level)> onLevel = {})
        : fSystem(system), fTitle(std::move(title)), fPath(std::move(path)),
          fOnLevel(std::move(onLevel))
    {
        NSPlatform::CControlTracker::SetPump([this] { Step(); });
    }
    ~CMenuPicker() { NSPlatform::CControlTracker::SetPump({}); }
    CMenuPicker(CMenuPicker const&) = delete;
    CMenuPicker& operator=(CMenuPicker const&) = delete;

    // The menu as it was shown; null when it never opened.
    std::shared_ptr<SShownMenu> const& Shown() const { return fShown; }
    bool WasShown() const { return fShown != nullptr; }
    bool Clicked() const { return fClicked; }

    // The menu windows open now, in the order they were opened.
    std::vector<NSPlatform::CNativeWindow*> Levels() const
    {
        std::vector<NSPlatform::CNativeWindow*> out;
        for (NSPlatform::CNativeWindow* w : fSystem.Windows())
            if (w->Kind() == NSPlatform::EWindowKind::kMenu && w->IsShown())
                out.push_back(w);
        std::reverse(out.begin(), out.end());
        return out;
    }

    // The screen from the window's top-left corner as far as the window and
    // the open menus reach (the desktop grey), the menus over the window, as
    // a PNG in the build folder; its path.
    std::string WriteScreenPng(NSPlatform::CNativeWindow const& window,
                               std::string const& leaf) const
    {
        const NSPlatform::SRect base = window.ClientBounds();
        int right = base.right, bottom = base.bottom;
        for (NSPlatform::CNativeWindow const* level : Levels())
        {
            right = std::max<int>(right, level->ClientBounds().right);
            bottom = std::max<int>(bottom, level->ClientBounds().bottom);
        }
        NSPlatform::CSurface screen(right - base.left, bottom - base.top, 32);
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x)
                screen.SetPixel(x, y, NSPlatform::SColor::FromBytes(0x60, 0x60, 0x60));
        auto put = [&](NSPlatform::CNativeWindow const& w)
        {
            const NSPlatform::SRect b = w.ClientBounds();
            NSPlatform::CSurface const& s = w.Surface();
            for (int y = 0; y < s.Height(); ++y)
                for (int x = 0; x < s.Width(); ++x)
                {
                    const int h = b.left - base.left + x, v = b.top - base.top + y;
                    if (h >= 0 && v >= 0 && h < screen.Width() && v < screen.Height())
                        screen.SetPixel(h, v, s.GetPixel(x, y));
                }
        };
        put(window);
        for (NSPlatform::CNativeWindow const* level : Levels())
            put(*level);
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(screen, path);
        return path;
    }

private:
    // A screen point far from the windows and every menu.
    static constexpr NSPlatform::SPoint kFarAway{760, 1000};

    NSVostrane::CMenu* Root() const
    {
        std::vector<NSVostrane::CMenu*> const& menus = NSVostrane::CMenu::GetMenuList();
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            if ((*it)->MacGetMenuHandle() != nullptr &&
                (*it)->MacGetMenuHandle()->Title() == fTitle)
                return *it;
        return nullptr;
    }

    // The centre of the item of the menu shown in the window, global.
    static NSPlatform::SPoint Centre(NSVostrane::CMenu const& menu,
                                     NSPlatform::CNativeWindow const& window, NSVostrane::u16 item)
    {
        const NSPlatform::CMenuLayout layout(*menu.MacGetMenuHandle());
        const NSPlatform::SPixelRect r = layout.ItemRect(static_cast<NSVostrane::u16>(item + 1));
        const NSPlatform::SRect b = window.ClientBounds();
        return NSPlatform::SPoint{static_cast<std::int16_t>(b.top + (r.top + r.bottom) / 2),
                                  static_cast<std::int16_t>(b.left + (r.left + r.right) / 2)};
    }

    void Move(NSPlatform::SPoint at)
    {
        NSPlatform::SInputEvent move;
        move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        move.position = at;
        fSystem.Script(move);
    }
    void Click(NSPlatform::SPoint at)
    {
        Move(at);
        fSystem.Script(NSTestSupport::LeftButtonEvent(true, at));
        fSystem.Script(NSTestSupport::LeftButtonEvent(false, at));
    }

    void Step()
    {
        const std::vector<NSPlatform::CNativeWindow*> levels = Levels();
        // A click on an item that cannot be chosen leaves the menu open:
        // a click far away then ends the tracking.
        if (fClicked)
        {
            if (!levels.empty() && ++fPassesAfterClick % 4 == 0)
                Click(kFarAway);
            return;
        }
        if (levels.empty())
            return;
        NSVostrane::CMenu* menu = Root();
        // Another menu opened: it is dismissed, and this one was not shown.
        if (menu == nullptr)
        {
            fClicked = true;
            Click(kFarAway);
            return;
        }
        if (!fShown)
            fShown = SShownMenu::Of(*menu);
        if (fPath.empty())
        {
            fClicked = true;
            Click(kFarAway);
            return;
        }
        const std::size_t level = levels.size() - 1;
        if (level >= fPath.size() || level < fReached)
            return;
        for (std::size_t i = 0; i < level; ++i)
        {
            menu = menu->GetSubMenu(fPath[i]);
            if (menu == nullptr)
                return;
        }
        fReached = level + 1;
        if (fOnLevel)
            fOnLevel(level);
        const NSPlatform::SPoint at = Centre(*menu, *levels[level], fPath[level]);
        if (level + 1 < fPath.size())
        {
            Move(at);
            return;
        }
        fClicked = true;
        Click(at);
    }

    NSPlatform::CHeadlessWindowSystem& fSystem;
    std::string fTitle;
    std::vector<NSVostrane::u16> fPath;
    std::function<void(std::size_t)> fOnLevel;
    std::shared_ptr<SShownMenu> fShown;
    std::size_t fReached = 0;
    bool fClicked = false;
    int fPassesAfterClick = 0;
};

} // namespace NSMenusTest
