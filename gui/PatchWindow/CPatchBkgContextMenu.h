#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CPatchBackground.h"

#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CMenu;
}

class CPatch;

// The menu a context click on the empty space of a patch area canvas opens:
// cut, copy and paste of the module selection; Insert, with one submenu per
// module category of the catalogue holding every module type; and, for each
// connected instrument, the items that send the patch to one of its slots or
// download or disconnect the patch's performance there, and Local, which
// takes a connected patch out of its slot. Built for one showing (the
// canvas's DoContextMenu carries the choice out), from menu scripts
// 600128040 and 600128041.
//
// An item's user data says what it means: 0 for the clipboard commands,
// which carry their command id instead; kModuleIndex | module type for a
// module; kSlotIndex | port << 8 | slot for an instrument item, the slot
// being 0..3 for A..D and 4 for the patch's performance, and the port
// kLocalPort for Local.
//
// Ownership: the menu owns its top menu and every submenu it made; they go
// with it (DisposeMenues), also when building fails. Main thread only.
class CPatchBackground::CPatchBkgContextMenu
{
public:
    static constexpr NSVostrane::u32 kTypeMask = 0xFF0000;
    static constexpr NSVostrane::u32 kModuleIndex = 0x10000;
    static constexpr NSVostrane::u32 kSlotIndex = 0x20000;
    static constexpr NSVostrane::u32 kPortMask = 0xFF00;
    static constexpr NSVostrane::u32 kLocalPort = 0xFF00;
    static constexpr NSVostrane::u32 kSlotMask = 0xFF;
    static constexpr NSVostrane::u32 kModuleMask = 0xFF;
    // The slot field of the performance's item.
    static constexpr NSVostrane::u32 kPerformanceSlot = 4;

    // The command ids of the clipboard items.
    static constexpr unsigned long kCut = 202;
    static constexpr unsigned long kCopy = 203;
    static constexpr unsigned long kPaste = 204;

    static constexpr long kScriptID = 600128040;
    static constexpr long kInstrumentTextsScriptID = 600128041;

    // Builds the whole menu for the patch (not null): the selection, the
    // module clipboard (CClipboard::gClipboard; none counts as empty), the
    // catalogue (CModuleFactory::gFactory) and the port manager
    // (CPortManager::gManager; none: no instrument) are read now. The string
    // manager's failures pass on, after the menus made so far are freed.
    explicit CPatchBkgContextMenu(CPatch const* patch);
    ~CPatchBkgContextMenu();
    CPatchBkgContextMenu(CPatchBkgContextMenu const&) = delete;
    CPatchBkgContextMenu& operator=(CPatchBkgContextMenu const&) = delete;

    // The top menu; only before DisposeMenues.
    NSVostrane::CMenu& GetMenu() const { return *fMenu; }

    // Appends to the menu the items of the instrument on the port (active):
    // with one slot, one item named with the port's information text;
    // otherwise, for a patch in a performance, the performance's item
    // ("Disconnect Performance" when the port is the current one, else
    // "Download Performance"), then "Slot A" ... one per slot. The slot item
    // of the current port and slot (4 and 4: none) is checked.
    void AddSendToSlotMenus(NSVostrane::CMenu& menu, NSVostrane::u8 port,
                            NSVostrane::u8 currentPort, NSVostrane::u8 currentSlot);
    // Whether the item's slot field names the performance.
    bool IsPerformanceSlot(unsigned long userData) const;
    // Frees the top menu and every submenu. Safe to call twice.
    void DisposeMenues();

private:
    // A new submenu, owned by this menu.
    NSVostrane::CMenu& MakeSubMenu(std::string const& title);
    // Appends an item that opens the submenu.
    static void AppendSubMenu(NSVostrane::CMenu& menu, NSVostrane::CMenu& subMenu,
                              std::string const& name);
    // Hangs the Insert submenu and its categories on the item at index.
    void AddInsertMenu(NSVostrane::u16 index);
    // The text of script 600128041 at the position; empty past its end.
    std::string InstrumentText(std::size_t position) const;

    CPatch const* fPatch;
    std::vector<std::unique_ptr<NSVostrane::CMenu>> fSubMenus;
    std::unique_ptr<NSVostrane::CMenu> fMenu;
    // The texts of script 600128041, in order.
    std::vector<std::string> fInstrumentTexts;
};
