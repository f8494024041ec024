#pragma once

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <array>

namespace NSVostrane
{
class CLocalPoint;
class CView;
} // namespace NSVostrane

// The context menu of a knob's name plate: "Move To" with a submenu of the
// 15 pages "Page A1" to "Page E3", each with the eight items "Knob 1" to
// "Knob 8" ("Knob n (used)" for a knob in use), the clicked knob's own item
// checked; then "Deassign". Every knob item keeps its knob number
// (page × 8 + item) in its user data, "Deassign" keeps kDeassign.
//
// The menu owns its submenus (a submenu that goes leaves no item pointing
// at it). Made for one right click; main thread only.
class CKnobPlateMenu
{
public:
    static constexpr int kPages = 15;
    static constexpr int kKnobsPerPage = 8;
    static constexpr int kKnobs = kPages * kKnobsPerPage;
    static constexpr NSVostrane::u16 kDeassign = 120;
    // The indexes of the two items of the menu.
    static constexpr NSVostrane::u16 kMoveToItem = 0;
    static constexpr NSVostrane::u16 kDeassignItem = 1;

    // used: the knobs in use in the map shown; own: the clicked knob.
    CKnobPlateMenu(std::array<bool, kKnobs> const& used, NSVostrane::u16 own);
    ~CKnobPlateMenu();

    CKnobPlateMenu(CKnobPlateMenu const&) = delete;
    CKnobPlateMenu& operator=(CKnobPlateMenu const&) = delete;

    // Pops the menu up at the view's window-local point; true with the
    // chosen knob (kDeassign for "Deassign") when an item was chosen.
    bool Show(NSVostrane::CView const& view, NSVostrane::CLocalPoint const& point,
              NSVostrane::u16& chosen);

    NSVostrane::CMenu const& GetMenu() const { return fMenu; }
    NSVostrane::CMenu const& GetMoveToMenu() const { return fMoveTo; }
    NSVostrane::CMenu const& GetPageMenu(int page) const
    {
        return fPages[static_cast<std::size_t>(page)];
    }

private:
    // Declared first, gone last: the submenus hang on its items.
    NSVostrane::CMenu fMenu;
    NSVostrane::CMenu fMoveTo;
    std::array<NSVostrane::CMenu, kPages> fPages;
};
