#pragma once

#include <functional>

namespace NSVostrane
{
class CMenu;
}

// Walks the submenus hung on the menu's items, at any depth: each submenu
// item becomes a plain string item without a submenu, after the submenu's own
// submenus were treated so. Each submenu met is then handed to dispose
// exactly once, however many items reach it; a submenu tree that leads back
// to a menu already met is walked no further. dispose may free the submenu:
// a freed menu leaves no item pointing at it.
void DisposeSubmenues(NSVostrane::CMenu& menu,
                      std::function<void(NSVostrane::CMenu&)> const& dispose);
