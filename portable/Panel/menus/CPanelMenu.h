#pragma once

#include "gui/menus/CContextMenu.h"
#include "portable/Panel/CPanel.h"

// The menu a context click on a module panel (or its name bar) opens: the
// clipboard commands, rename, help, delete, the mutator lock and the two
// submenus that lay the module onto a page of patch or global knobs. Built
// from menu script 600128020 for one use; the panel enables, fills and shows
// it and carries the choice out (CPanel::DoContextMenu).
//
// The submenus hung on it are adopted (CContextMenu::AdoptSubmenu) and go
// with it. Main thread only.
class CPanel::CPanelMenu : public CContextMenu
{
public:
    // The command ids the script carries.
    static constexpr unsigned long kCut = 202;
    static constexpr unsigned long kCopy = 203;
    static constexpr unsigned long kPaste = 204;
    static constexpr unsigned long kPasteParameters = 207;
    static constexpr unsigned long kGlobalKnobs = 1009;
    static constexpr unsigned long kRename = 1010;
    static constexpr unsigned long kHelp = 1011;
    static constexpr unsigned long kDelete = 1012;
    static constexpr unsigned long kMutatorLock = 1013;
    static constexpr unsigned long kKnobs = 1019;

    static constexpr long kScriptID = 600128020;

    // The string manager's failures pass on.
    CPanelMenu();
    // Disposes of the submenus hung on it first.
    ~CPanelMenu() override;
};
