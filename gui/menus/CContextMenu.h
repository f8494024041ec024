#pragma once

#include "Vostrane/Core/menus/CMenu.h"

#include <memory>
#include <vector>

// The editor's pop-up menus (panel, control, toolbar, parameter pages,
// browser lists, the save-in-synth location menu): a framework menu whose
// items can be enabled, checked and annotated by command id anywhere in its
// tree of submenus.
//
// Ownership: a framework menu does not own the submenus its items open. A
// context menu keeps those it is handed (AdoptSubmenu), which may hang on
// its own items or on items of any menu below it; they go at
// DisposeSubmenues or with the menu. Main thread only.
class CContextMenu : public NSVostrane::CMenu
{
public:
    CContextMenu() = default;
    // Built from the menu script of that text id.
    explicit CContextMenu(long scriptID);

    // By command id, in this menu and its submenus; nothing when no item
    // carries it.
    using CMenu::SetMenuItemEnable;
    void SetMenuItemChecked(unsigned long commandID, bool check);
    // Removes the first " (text)" from the name of the item carrying the
    // command and, when add is set, appends it; the name is then cut to 64
    // characters. Nothing when no item carries the command.
    void AppendToMenuItemName(unsigned long commandID, const char* text, bool add);

    // Keeps the submenu until DisposeSubmenues; answers it, for hanging.
    NSVostrane::CMenu* AdoptSubmenu(std::unique_ptr<NSVostrane::CMenu> submenu);
    // Every submenu item of the tree becomes a plain item; the kept submenus
    // are freed, each once however many items reached it.
    void DisposeSubmenues();

private:
    std::vector<std::unique_ptr<NSVostrane::CMenu>> fSubmenus;
};
