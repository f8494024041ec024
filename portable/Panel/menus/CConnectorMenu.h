#pragma once

#include "Vostrane/Core/menus/CMenu.h"
#include "gui/menus/CContextMenu.h"
#include "portable/Panel/items/CPnlHole.h"

// The menu a context click on a connector opens: the cable commands and,
// on item 1025, the list of cable colours. Built from menu scripts 600128021
// (the menu) and 600128022 (the colours) for one use; the panel enables and
// shows it and carries the choice out (CPanel::HoleDoContextMenu). A script
// without item 1025 leaves the colours unreachable; the menu still works.
//
// It owns both menus; the connector menu goes first, then the colours it
// opens. Main thread only.
class CPnlHole::CConnectorMenu
{
public:
    // The command ids the scripts carry.
    static constexpr unsigned long kDisconnect = 1021;
    static constexpr unsigned long kBreak = 1022;
    static constexpr unsigned long kDelete = 1024;
    static constexpr unsigned long kColors = 1025;
    static constexpr unsigned long kDeleteUnused = 1026;
    // Cable colours 0 to 5 are 1030 to 1035.
    static constexpr unsigned long kFirstColor = 1030;
    static constexpr unsigned long kColorCount = 6;

    static constexpr long kScriptID = 600128021;
    static constexpr long kColorScriptID = 600128022;

    // The string manager's failures pass on.
    CConnectorMenu();
    ~CConnectorMenu();
    CConnectorMenu(CConnectorMenu const&) = delete;
    CConnectorMenu& operator=(CConnectorMenu const&) = delete;

    CContextMenu& GetMenu() { return fMenu; }

private:
    NSVostrane::CMenu fColorMenu;
    CContextMenu fMenu;
};
