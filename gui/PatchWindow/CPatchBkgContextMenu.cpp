/*
 * Builds a patch canvas's context menu and encodes in each item's user data what choosing it
 * means. The constructor loads the scripted menu and the instrument texts, sets the clipboard
 * items, hangs the module catalogue on the last scripted item and then appends the instrument
 * items. These steps depend on their order: the Insert item is found as the last one, so nothing
 * may be appended before it is handled. Submenus are made by one helper that keeps ownership,
 * while the parent menus only point to them.
 */
#include "gui/PatchWindow/CPatchBkgContextMenu.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/menus/CMenuScript.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "gui/clipboard/CClipboard.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;
using NSVostrane::u8;

namespace
{

// The items of script 600128041, by position.
enum EInstrumentText : std::size_t
{
    // These values index the texts in script order, so reordering the script's items means
    // changing them too.
    kDisconnectPerformance = 0,
    kDownloadPerformance = 1,
    kSlot = 2,
    kLocal = 3,
};

// Port and slot 4: the patch is on no instrument.
constexpr u8 kNone = 4;

void AppendItem(CMenu& menu, std::string const& name, u32 userData, bool checked)
{
    CMenuItemInfo info;
    info.SetName(name.c_str());
    info.fUserData = userData;
    info.fCheckedFlag = checked;
    menu.AppendItem(&info);
}

void AppendDivider(CMenu& menu)
{
    CMenuItemInfo info;
    info.fItemType = CMenuItemInfo::kTypeDivider;
    menu.AppendItem(&info);
}

} // namespace

CPatchBackground::CPatchBkgContextMenu::CPatchBkgContextMenu(CPatch const* patch)
    : fPatch(patch), fMenu(std::make_unique<CMenu>(kScriptID))
{
    char script[NSVostrane::CMenuScript::kMaxScriptLength + 1] = {};
    // The buffer has one char beyond the length passed, and it starts zero-filled, so the text
    // stays terminated.
    NSVostrane::GetMenuScriptString(
        kInstrumentTextsScriptID, script,
        static_cast<NSVostrane::s32>(NSVostrane::CMenuScript::kMaxScriptLength));
    const NSVostrane::CMenuScript texts(script);
    for (NSVostrane::CMenuScript::SItem const& item : texts.GetItems())
        fInstrumentTexts.push_back(item.fText);

    CMenu& menu = *fMenu;
    const bool selection = !fPatch->IsSelectionEmpty();
    menu.SetMenuItemEnable(kCut, selection);
    menu.SetMenuItemEnable(kCopy, selection);
    CClipboard const* clipboard = CClipboard::gClipboard;
    menu.SetMenuItemEnable(kPaste, clipboard != nullptr && !clipboard->IsEmpty());
    if (menu.CountItems() > 0)
        AddInsertMenu(static_cast<u16>(menu.CountItems() - 1));

    // Remembers where the instrument items start, so that the divider can later go in front of
    // them, and only if there are some.
    const u16 firstInstrumentItem = menu.CountItems();
    const bool connected = fPatch->IsConnected();
    const u8 currentPort = connected ? fPatch->GetPortNumber() : kNone;
    const u8 currentSlot = connected ? fPatch->GetSlotNumber().fValue : kNone;
    if (CPortManager const* ports = CPortManager::gManager)
    {
        const bool several = ports->GetActivePortCount() > 1;
        for (u8 port = 0; port < CPortManager::kPortCount; ++port)
        {
            const CPortManager::TPortNumber number(port);
            if (!ports->IsPortActive(number))
                continue;
            // Slot items go straight into the top menu when only one instrument is active or this
            // one has a single slot. Otherwise each instrument gets a submenu titled with its
            // information text, which keeps equal slot names apart.
            if (!several || ports->GetNumberOfSlots(number) == 1)
            {
                AddSendToSlotMenus(menu, port, currentPort, currentSlot);
                continue;
            }
            const std::string info = ports->GetSynthInfo(number);
            CMenu& instrument = MakeSubMenu(info);
            AppendSubMenu(menu, instrument, info);
            AddSendToSlotMenus(instrument, port, currentPort, currentSlot);
        }
    }
    // The user data is 0x2FF00: the slot kind with the reserved port value, which the code
    // carrying out the choice must test before reading the port as a number.
    if (connected)
        AppendItem(menu, InstrumentText(kLocal), kSlotIndex | kLocalPort, false);
    if (menu.CountItems() > firstInstrumentItem)
    {
        CMenuItemInfo divider;
        divider.fItemType = CMenuItemInfo::kTypeDivider;
        menu.InsertItem(firstInstrumentItem, &divider);
    }
}

CPatchBackground::CPatchBkgContextMenu::~CPatchBkgContextMenu()
{
    DisposeMenues();
}

void CPatchBackground::CPatchBkgContextMenu::AddSendToSlotMenus(CMenu& menu, u8 port,
                                                                u8 currentPort, u8 currentSlot)
{
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || port >= CPortManager::kPortCount)
        return;
    const CPortManager::TPortNumber number(port);
    // Kind and port are shared by all items of this instrument, and the slot is or-ed in below.
    // Port 1 gives 0x20100, its slot C 0x20102 and its performance item 0x20104.
    const u32 item = kSlotIndex | (static_cast<u32>(port) << 8);
    const u8 slots = ports->GetNumberOfSlots(number);
    if (slots == 1)
    {
        AppendItem(menu, ports->GetSynthInfo(number), item,
                   port == currentPort && currentSlot == 0);
        return;
    }
    if (fPatch->GetPerformance() != nullptr)
        AppendItem(
            menu,
            InstrumentText(port == currentPort ? kDisconnectPerformance : kDownloadPerformance),
            item | kPerformanceSlot, false);
    const std::string slotText = InstrumentText(kSlot);
    // The last X in the text is the placeholder for the slot letter. A text without one, even an
    // empty one, gets the letter appended, so slots stay distinguishable.
    const std::size_t letter = slotText.rfind('X');
    for (u8 slot = 0; slot < slots; ++slot)
    {
        std::string name = slotText;
        const char slotLetter = static_cast<char>('A' + slot);
        if (letter == std::string::npos)
            name += slotLetter;
        else
            name[letter] = slotLetter;
        AppendItem(menu, name, item | slot, port == currentPort && slot == currentSlot);
    }
}

bool CPatchBackground::CPatchBkgContextMenu::IsPerformanceSlot(unsigned long userData) const
{
    // Looks at the low byte only, so a module item of type 4 (0x10004) would match as well.
    // Callers must have checked that the item is of the slot kind.
    return (userData & kSlotMask) == kPerformanceSlot;
}

void CPatchBackground::CPatchBkgContextMenu::DisposeMenues()
{
    // The top menu goes first because it points to submenus owned by the vector. The member order
    // gives the same sequence when the constructor throws and this method is not run.
    fMenu.reset();
    fSubMenus.clear();
}

CMenu& CPatchBackground::CPatchBkgContextMenu::MakeSubMenu(std::string const& title)
{
    // The vector holds pointers, so a returned reference stays valid while further submenus are
    // added. AddInsertMenu relies on this, holding the Insert menu while it makes one menu per
    // category.
    fSubMenus.push_back(std::make_unique<CMenu>(title.c_str(), 0, 0));
    return *fSubMenus.back();
}

void CPatchBackground::CPatchBkgContextMenu::AppendSubMenu(CMenu& menu, CMenu& subMenu,
                                                           std::string const& name)
{
    AppendItem(menu, name, 0, false);
    // SetSubMenu takes an index, and the item just appended is the last one.
    menu.SetSubMenu(static_cast<u16>(menu.CountItems() - 1), &subMenu);
}

void CPatchBackground::CPatchBkgContextMenu::AddInsertMenu(u16 index)
{
    // The submenu takes its title from the scripted item it hangs on. Without a catalogue the item
    // is still enabled and opens an empty submenu.
    CMenuItemInfo item;
    fMenu->GetItemInfo(index, &item);
    CMenu& insert = MakeSubMenu(item.fName);
    fMenu->SetSubMenu(index, &insert);
    fMenu->EnableItem(index, true);
    CModuleFactory const* catalogue = CModuleFactory::gFactory;
    if (catalogue == nullptr)
        return;
    for (u8 category = 0; category < catalogue->GetNumberOfCategorys(); ++category)
    {
        const std::string& name = catalogue->GetCategoryName(category);
        CMenu& types = MakeSubMenu(name);
        AppendSubMenu(insert, types, name);
        for (u8 position = 0; position < catalogue->GetCategoryItemCount(category); ++position)
        {
            u8 type = 0;
            std::string hint;
            // A position that yields no module becomes a divider. Otherwise the hint text names
            // the item, and type 5, for example, is stored as 0x10005.
            if (catalogue->GetModuleByIndex(category, position, type, hint))
                AppendItem(types, hint, kModuleIndex | type, false);
            else
                AppendDivider(types);
        }
    }
}

std::string CPatchBackground::CPatchBkgContextMenu::InstrumentText(std::size_t position) const
{
    // A script with too few texts gives an empty name instead of an access past the end.
    return position < fInstrumentTexts.size() ? fInstrumentTexts[position] : std::string();
}
