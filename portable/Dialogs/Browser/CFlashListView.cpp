/*
 * Lists the flash entries of the focused synth and carries out loading, storing and deleting on
 * them. SetupState compares the port and the data's change count with those last shown and
 * rebuilds the rows when needed; clicks and sorting only change what the next rebuild makes. A
 * menu choice becomes a command to the flash data or a state that Idle works off, one step per
 * pass. Since rows are destroyed by a rebuild, work that outlasts a call keeps bank and location
 * numbers, not row pointers.
 */
#include "portable/Dialogs/Browser/CFlashListView.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "gui/menus/CContextMenu.h"
#include "gui/menus/ContextUtils.h"
#include "portable/Dialogs/Browser/CFLViewItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"

#include <algorithm>
#include <cstdio>
#include <utility>

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u32;

namespace
{

constexpr int kCategoryCount = 16;
constexpr u32 kLocationsPerBankValue = 64;
constexpr const char* kFlashProblemScript = "[WARN][Flash Problem]%s[OK]";
constexpr const char* kDeleteBankScript = "[WARN]Are you sure you want to delete bank %d?[No][Yes]";

// Gives null for a null item as well as for a row of another type, so callers need only one check.
const CFLViewItem* AsFlashItem(const CABCLVItem* item)
{
    return dynamic_cast<const CFLViewItem*>(item);
}

void AppendItem(CMenu& menu, const std::string& name, u32 command, u32 userValue = 0)
{
    CMenuItemInfo info;
    info.SetName(name.c_str());
    info.fCommandID = command;
    info.fUserData = userValue;
    menu.AppendItem(&info);
}

void AppendDivider(CMenu& menu)
{
    CMenuItemInfo info;
    info.fItemType = CMenuItemInfo::kTypeDivider;
    menu.AppendItem(&info);
}

// Appends an item that opens the submenu, which the menu keeps.
void AppendSubmenu(CContextMenu& menu, const std::string& name, u32 command,
                   std::unique_ptr<CMenu> submenu)
{
    AppendItem(menu, name, command);
    // The submenu belongs to the item just appended, which is the last one; the append above
    // therefore has to come first.
    menu.SetSubMenu(static_cast<u16>(menu.CountItems() - 1), menu.AdoptSubmenu(std::move(submenu)));
}

// The casts keep only the low byte, so callers must rule out header rows first: their location -1
// would turn into 255.
CFlashEntry EntryOf(int bank, int location)
{
    return CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                       CFlashEntry::TLocation(static_cast<unsigned char>(location)));
}

// The bank of the flash data a bank submenu's user value names, if any.
std::optional<int> DecodeBank(u32 userValue, const CFlashData& flash)
{
    // Menu items that only open a submenu carry the value 0 and end here. The check also keeps the
    // unsigned subtraction below from wrapping.
    if (userValue < kLocationsPerBankValue)
        return std::nullopt;
    // This undoes the (bank + 1) * 64 used when the menus are made: 64 gives bank 0 and 192 gives
    // bank 2. The added one sets bank 0 apart from an item without a value.
    const u32 bank = userValue / kLocationsPerBankValue - 1;
    // The bank count is read again now, since the synth's data may have changed while the menu was
    // open.
    const u32 banks = std::min<u32>(flash.GetNumberOfBanks(), CFlashData::kBankCount);
    if (bank >= banks)
        return std::nullopt;
    return static_cast<int>(bank);
}

// Only framework exceptions are caught here; others pass on to the caller.
void Alert(const std::string& script)
{
    try
    {
        NSVostrane::CAlertBox::DoDefaultAlert(script.c_str());
    }
    catch (const NSVostrane::XBase&)
    {
        // Without an application nobody can be told; the list goes on.
    }
}

} // namespace

CFlashListView::CFlashListView(NSVostrane::CGroupView* parent, EFlashFileType type)
    : CListView(parent, true), fFileType(type)
{
    // Fills the list at once if a synth is already in focus, without waiting for the next set-up
    // pass.
    SetupState();
}

CFlashListView::~CFlashListView()
{
    // The rows are removed while this class's members still exist; the base destructor runs only
    // after they are gone.
    Erase();
}

std::string CFlashListView::MakeBankName(int bank)
{
    // Banks count from 0 inside and from 1 on the screen: bank 0 is shown as "Bank 1".
    return "Bank " + std::to_string(bank + 1);
}

std::string CFlashListView::MakePatchName(int bank, int location, const std::string& name)
{
    // Bank 1, location 4 and the name "Lead" give "2-5 : Lead".
    return std::to_string(bank + 1) + "-" + std::to_string(location + 1) + " : " + name;
}

// ---- Focus

std::optional<CFlashListView::TPort> CFlashListView::FocusedPort()
{
    const CPortManager* manager = CPortManager::gManager;
    // A port is returned only when there is a manager with a slot in focus. Callers rely on this
    // and use gManager without a check of their own once they have a port, or flash data found
    // through it.
    if (manager == nullptr || !manager->DoesSlotFocusExist())
        return std::nullopt;
    return TPort(manager->GetFocusedPort().fValue);
}

CFlashData* CFlashListView::FocusedFlashData() const
{
    const std::optional<TPort> port = FocusedPort();
    return port ? CPortManager::gManager->GetFlashData(*port, fFileType) : nullptr;
}

CSynth* CFlashListView::FocusedSynth()
{
    const std::optional<TPort> port = FocusedPort();
    return port ? CPortManager::gManager->GetSynth(*port) : nullptr;
}

bool CFlashListView::IsFocusedSynthLocked()
{
    // No synth in focus counts as not locked, so callers that need a synth must check for it
    // separately.
    const CSynth* synth = FocusedSynth();
    return synth != nullptr && synth->IsSynthLocked();
}

// ---- Building

void CFlashListView::SetupState()
{
    CListView::SetupState();
    const std::optional<TPort> port = FocusedPort();
    if (!port)
    {
        // The list was already emptied for the missing focus, so later passes have nothing to do.
        if (fPort.fValue == TPortOrNone::kNone)
            return;
        fPort = TPortOrNone(TPortOrNone::kNone);
        Erase();
        // An empty stamp equals no change count, so the next data shown is sure to be built.
        fChangeStamp.reset();
        PositionItems();
        Invalidate(false);
        return;
    }
    const bool portChanged = fPort.fValue != port->fValue;
    fPort = TPortOrNone(port->fValue);
    const CFlashData* flash = CPortManager::gManager->GetFlashData(*port, fFileType);
    if (flash == nullptr)
        return;
    // Set-up passes come often, so the rows stay unless something changed. The port is compared as
    // well as the count, because the data of two ports can have the same count. fRebuild stands
    // for changes the data knows nothing of: a bank opened or closed, or another sort order.
    if (!fRebuild && !portChanged && fChangeStamp == flash->GetChangeCount())
        return;
    fChangeStamp = flash->GetChangeCount();
    fRebuild = false;
    Erase();
    switch (fSortMode)
    {
    case ESortMode::kProgram:
        MakeFlashBankList(*flash);
        break;
    case ESortMode::kName:
        MakeFlashNameList(*flash);
        break;
    case ESortMode::kCategory:
        // Only patches are grouped by category; a performance list falls back to program order.
        if (fFileType == EFlashFileType::kPatch)
            MakeFlashCategoryList(*flash);
        else
            MakeFlashBankList(*flash);
        break;
    }
    // The rows are placed once after all of them are inserted, not after each one.
    PositionItems();
    Invalidate(false);
}

void CFlashListView::InsertRow(std::string caption, int bank, int location, s16 icon)
{
    auto item = std::make_unique<CFLViewItem>(std::move(caption), static_cast<s16>(bank),
                                              static_cast<s16>(location));
    // The reference stays valid after the move, because only the ownership passes to the list, not
    // the object.
    CFLViewItem& inserted = *item;
    Insert(std::move(item), CResourceIcon(icon));
    // A rebuild makes new rows and loses the selection, so the header of the open bank is selected
    // again. This needs the row's view, which exists only after Insert.
    if (inserted.IsHeader() && bank == fOpenBank)
        AddSelection(*inserted.GetView());
}

s16 CFlashListView::HeaderIcon(bool empty, int bank) const
{
    if (empty)
        return kEmptyBankIcon;
    // The open bank can be folded, so both its number and fExpanded count: a folded open bank gets
    // the closed icon.
    return bank == fOpenBank && fExpanded ? kOpenBankIcon : kClosedBankIcon;
}

void CFlashListView::MakeFlashBankList(const CFlashData& flash)
{
    const s16 entryIcon = fFileType == EFlashFileType::kPatch ? kPatchIcon : kPerformanceIcon;
    const int banks = std::min<int>(flash.GetNumberOfBanks(), CFlashData::kBankCount);
    for (int bank = 0; bank < banks; ++bank)
    {
        const CFlashData::TBank& entries =
            flash.GetBank(CFlashData::TBankNumber(static_cast<unsigned char>(bank)));
        InsertRow(MakeBankName(bank), bank, CFLViewItem::kHeader,
                  HeaderIcon(entries.empty(), bank));
        // Every bank has a header, but only the open one shows its entries. Four banks with bank 1
        // unfolded and holding three entries make seven rows.
        if (bank != fOpenBank || !fExpanded)
            continue;
        for (const auto& [location, file] : entries)
            InsertRow(MakePatchName(bank, location.fValue, file.fName), bank, location.fValue,
                      entryIcon);
    }
}

void CFlashListView::MakeFlashNameList(const CFlashData& flash)
{
    const s16 entryIcon = fFileType == EFlashFileType::kPatch ? kPatchIcon : kPerformanceIcon;
    const int banks = std::min<int>(flash.GetNumberOfBanks(), CFlashData::kBankCount);
    for (int bank = 0; bank < banks; ++bank)
    {
        const CFlashData::TBankNumber number(static_cast<unsigned char>(bank));
        const bool empty = flash.IsBankEmpty(number);
        InsertRow(MakeBankName(bank), bank, CFLViewItem::kHeader, HeaderIcon(empty, bank));
        if (bank != fOpenBank || !fExpanded)
            continue;
        // This differs from program order only in the sequence of entries inside the open bank;
        // captions still show bank and location.
        for (const auto& [file, location] : flash.GetBankByName(number))
            InsertRow(MakePatchName(bank, location.fValue, file.fName), bank, location.fValue,
                      entryIcon);
    }
}

void CFlashListView::MakeFlashCategoryList(const CFlashData& flash)
{
    for (int category = 0; category < kCategoryCount; ++category)
    {
        const CFlashData::TEntries entries =
            flash.GetCategory(static_cast<NSFile_V11::ECategory>(category));
        InsertRow(ParamText::PatchCategory(category), category, CFLViewItem::kHeader,
                  HeaderIcon(entries.empty(), category));
        // In this order fOpenBank holds a category number, not a bank.
        if (category != fOpenBank || !fExpanded)
            continue;
        // The rows keep the entry's real bank and location, not the category, so loading, storing
        // and deleting work here as in the other orders.
        for (const auto& [entry, file] : entries)
            InsertRow(MakePatchName(entry.fBank.fValue, entry.fLocation.fValue, file.fName),
                      entry.fBank.fValue, entry.fLocation.fValue, kPatchIcon);
    }
}

// ---- Clicks

bool CFlashListView::IsSingleSelectionItem(const CABCLVItem& item) const
{
    // Headers are selected alone, which keeps them out of a selection of several entries.
    const CFLViewItem* row = AsFlashItem(&item);
    return row != nullptr && row->IsHeader();
}

void CFlashListView::ItemClickedAction(CABCLVItem* item)
{
    const CFLViewItem* row = AsFlashItem(item);
    if (row == nullptr || !row->IsHeader())
        return;
    // With bank 2 unfolded, a click on bank 3 unfolds 3 and thereby folds 2; a click on bank 2
    // itself folds or unfolds it.
    if (row->GetBank() != fOpenBank)
    {
        fOpenBank = row->GetBank();
        fExpanded = true;
    }
    else
        fExpanded = !fExpanded;
    // The rebuild is left to the next set-up pass, since it would destroy the clicked row while
    // its click is still being handled.
    fRebuild = true;
}

void CFlashListView::ItemSecondClickedAction(CABCLVItem* item)
{
    const CFLViewItem* row = AsFlashItem(item);
    if (row == nullptr)
        return;
    if (row->IsHeader())
    {
        ItemClickedAction(item);
        return;
    }
    CFlashData* flash = FocusedFlashData();
    // A locked synth takes no new command, so the load is dropped and not queued.
    if (flash == nullptr || IsFocusedSynthLocked())
        return;
    const CFlashEntry entry = EntryOf(row->GetBank(), row->GetLocation());
    switch (fFileType)
    {
    case EFlashFileType::kPatch:
        // A patch needs a target slot and goes into the one in focus; a performance is loaded
        // without one.
        flash->LoadPatch(entry, CFlashData::TSlot(CPortManager::gManager->GetFocusedSlot().fValue));
        break;
    case EFlashFileType::kPerformance:
        flash->LoadPerformance(entry);
        break;
    }
}

// ---- Context menus

std::unique_ptr<CContextMenu> CFlashListView::CreateContextMenu(const CFLViewItem* item)
{
    // The item decides the first part of the menu: an entry, a header, or null for the background.
    // A header in category order gets only the sort choices, because its number names no bank that
    // could be stored to or deleted.
    auto menu = std::make_unique<CContextMenu>();
    const CFlashData* flash = FocusedFlashData();
    const CSynth* synth = FocusedSynth();
    const bool patches = fFileType == EFlashFileType::kPatch;
    // Slots are shown as letters: slot 2 gives "C".
    const std::string slot(
        1, static_cast<char>('A' + (CPortManager::gManager != nullptr
                                        ? CPortManager::gManager->GetFocusedSlot().fValue
                                        : 0)));
    bool saveDisabled = false;
    if (flash != nullptr && item != nullptr && !item->IsHeader())
    {
        // The menu speaks of one entry or of the whole selection. Storing over an entry needs a
        // single target, so it is offered only for one.
        const bool one = GetNumberOfSelectedItems() == 1;
        if (one)
            AppendItem(*menu, "Delete", kDeleteEntry);
        else
            AppendItem(*menu, "Delete all selected patches", kDeleteSelection);
        if (one)
            AppendItem(*menu,
                       (patches ? "Save Slot " + slot + " To " : "Save Current Performance To ") +
                           item->GetCaption(),
                       kStoreOverEntry);
    }
    else if (flash != nullptr && item != nullptr && fSortMode != ESortMode::kCategory)
    {
        const CFlashData::TBankNumber bank(static_cast<unsigned char>(item->GetBank()));
        auto locations = std::make_unique<CMenu>(MakeBankName(bank.fValue).c_str(), 0, 0);
        // The value passed carries the bank for DecodeBank, 64 for bank 0 and 128 for bank 1; the
        // location is later taken from the position of the chosen item.
        ContextUtils::MakeFlashBankMenu(*flash, *locations, bank,
                                        (u32(bank.fValue) + 1) * kLocationsPerBankValue);
        AppendSubmenu(*menu, patches ? "Save Slot " + slot + " To" : "Save Current Performance To",
                      kStoreOverEntry, std::move(locations));
        if (!flash->IsBankEmpty(bank))
            AppendItem(*menu, "Delete Bank " + std::to_string(bank.fValue + 1), kDeleteBank);
    }
    else if (flash != nullptr && item == nullptr)
    {
        auto banks = std::make_unique<CMenu>("Banks", 0, 0);
        const int count = std::min<int>(flash->GetNumberOfBanks(), CFlashData::kBankCount);
        for (int b = 0; b < count; ++b)
        {
            auto locations = std::make_unique<CMenu>(MakeBankName(b).c_str(), 0, 0);
            ContextUtils::MakeFlashBankMenu(*flash, *locations,
                                            CFlashData::TBankNumber(static_cast<unsigned char>(b)),
                                            (u32(b) + 1) * kLocationsPerBankValue);
            AppendItem(*banks, MakeBankName(b), 0);
            // The items are appended in bank order, so the bank number is also the position of its
            // item. The outer menu adopts the location menus and must outlive their use.
            banks->SetSubMenu(static_cast<u16>(b), menu->AdoptSubmenu(std::move(locations)));
        }
        AppendSubmenu(*menu, patches ? "Save Slot " + slot + " To" : "Save Performance To",
                      kStoreOverEntry, std::move(banks));
        // With no banks the submenu is empty, so the item that opens it is disabled below. It is
        // item 0, the only one added so far.
        saveDisabled = count == 0;
    }
    if (saveDisabled)
        menu->EnableItem(0, false);
    // On a protected synth all commands that write are disabled, but sorting stays possible. The
    // items that open a save submenu carry kStoreOverEntry so that this loop reaches them too.
    if (synth != nullptr && synth->GetSynthDataSystemInfo().IsFileProtected())
        for (u32 command : {kStoreOverEntry, kDeleteBank, kDeleteEntry, kDeleteSelection})
            menu->SetMenuItemEnable(command, false);
    if (menu->CountItems() > 0)
        AppendDivider(*menu);

    auto sort = std::make_unique<CMenu>("Sort By", 0, 0);
    AppendItem(*sort, "Program", kSortBy, static_cast<u32>(ESortMode::kProgram));
    AppendItem(*sort, "Name", kSortBy, static_cast<u32>(ESortMode::kName));
    AppendItem(*sort, "Category", kSortBy, static_cast<u32>(ESortMode::kCategory));
    // The values of ESortMode are used as positions in this menu, so the items above must stay in
    // the order of the enum. The order now in use cannot be chosen again.
    sort->EnableItem(static_cast<u16>(fSortMode), false);
    if (!patches)
        sort->EnableItem(static_cast<u16>(ESortMode::kCategory), false);
    AppendSubmenu(*menu, "Sort By", 0, std::move(sort));
    return menu;
}

void CFlashListView::ItemDoContextMenuAction(CABCLVItem* item, const NSVostrane::CLocalPoint& point)
{
    const CFLViewItem* row = AsFlashItem(item);
    if (row == nullptr)
        return;
    // The bank and location are copied for use after the menu, while the row itself is only for
    // building it.
    ShowMenuAndServe(SRow{row->GetBank(), row->GetLocation()}, row, point);
}

void CFlashListView::BkgDoContextMenuAction(const NSVostrane::CLocalPoint& point)
{
    ShowMenuAndServe(std::nullopt, nullptr, point);
}

void CFlashListView::ShowMenuAndServe(std::optional<SRow> row, const CFLViewItem* item,
                                      const NSVostrane::CLocalPoint& point)
{
    // No menu opens while a delete or a store is still in progress, so a second choice cannot
    // overwrite the state of the first.
    if (fState != EState::kIdle || !FocusedPort())
        return;
    // The row may go while the menu is tracked: only its copy is used after.
    std::unique_ptr<CContextMenu> menu = CreateContextMenu(item);
    u16 index = 0;
    CMenu* chosen = nullptr;
    CMenuItemInfo info;
    const bool picked = DoContextMenuUtil(point, menu.get(), &index, &chosen);
    // The chosen item may lie in a submenu, so its data is copied before the menus are destroyed
    // below.
    if (picked && chosen != nullptr)
        chosen->GetItemInfo(index, &info);
    menu->DisposeSubmenues();
    menu.reset();
    if (!picked || chosen == nullptr)
    {
        fState = EState::kIdle;
        return;
    }
    ServeChoice(row, info.fCommandID, info.fUserData, index);
}

void CFlashListView::ServeChoice(std::optional<SRow> row, u32 command, u32 userValue, u16 index)
{
    // The flash data is looked up afresh, because the focus may have changed while the menu was
    // open.
    CFlashData* flash = FocusedFlashData();
    if (flash == nullptr)
        return;
    std::optional<int> bank;
    // Location items have no command of their own: the user value gives the bank and the item's
    // position the location. The value 128 at position 9 means bank 1, location 9, shown as 2-10.
    // A value that names no bank ends the call.
    if (command == 0)
    {
        bank = DecodeBank(userValue, *flash);
        if (!bank || index > CFlashEntry::TLocation::GetUpperBound())
            return;
        command = kStoreIntoLocation;
    }
    const bool entryRow = row && row->fLocation != CFLViewItem::kHeader;
    // The old result is cleared before a new command, or an earlier failure would be reported as
    // this one's.
    flash->SetLastResult(CFlashData::ELastResult::kNone, std::string());
    switch (command)
    {
    case kStoreIntoLocation:
        Store(*flash, EntryOf(*bank, index));
        fState = EState::kWaitingForResult;
        break;
    case kStoreOverEntry:
        if (!entryRow)
            return;
        Store(*flash, EntryOf(row->fBank, row->fLocation));
        fState = EState::kWaitingForResult;
        break;
    case kDeleteBank:
        if (!row || row->fLocation != CFLViewItem::kHeader || row->fBank < 0 ||
            row->fBank >= CFlashData::kBankCount)
            return;
        // Nothing is deleted yet; the question is asked from Idle, after the menu's handling has
        // ended.
        fBankToDelete = static_cast<NSVostrane::u8>(row->fBank);
        fBankDeleteConfirmed = false;
        fState = EState::kConfirmDeleteBank;
        break;
    case kDeleteEntry:
        if (!entryRow)
            return;
        Delete(*flash, EntryOf(row->fBank, row->fLocation));
        fState = EState::kWaitingForResult;
        break;
    case kDeleteSelection:
        // The selected entries are copied as numbers, because a rebuild between two deletes
        // destroys the rows and their selection. Idle then sends the deletes one by one.
        fPendingDeletes.clear();
        for (std::size_t i = 0; i < GetNumberOfItems(); ++i)
        {
            const CFLViewItem* item = AsFlashItem(GetItem(i));
            if (item != nullptr && !item->IsHeader() && IsItemSelected(item->GetView()))
                fPendingDeletes.push_back(SSingleDeleteItem{item->GetBank(), item->GetLocation()});
        }
        fState = EState::kDeletingSelection;
        break;
    case kSortBy:
        // The range is checked before the cast, so that fSortMode can only hold a known order.
        if (userValue > static_cast<u32>(ESortMode::kCategory))
            return;
        fSortMode = static_cast<ESortMode>(userValue);
        // This must be set before the forced set-up below, which would otherwise find the data
        // unchanged and keep the old rows.
        fRebuild = true;
        fState = EState::kIdle;
        NSVostrane::CApplication::ForceSetupIfRunning();
        break;
    default:
        // No item of these menus carries another command.
        break;
    }
}

// The caller must have obtained the flash data through the focused port, which guarantees the
// manager used here for the slot.
void CFlashListView::Store(CFlashData& flash, const CFlashEntry& entry)
{
    switch (fFileType)
    {
    case EFlashFileType::kPatch:
        flash.StorePatch(entry, CFlashData::TSlot(CPortManager::gManager->GetFocusedSlot().fValue));
        break;
    case EFlashFileType::kPerformance:
        flash.StorePerformance(entry);
        break;
    }
}

void CFlashListView::Delete(CFlashData& flash, const CFlashEntry& entry)
{
    switch (fFileType)
    {
    case EFlashFileType::kPatch:
        flash.DeletePatch(entry);
        break;
    case EFlashFileType::kPerformance:
        flash.DeletePerformance(entry);
        break;
    }
}

// ---- Idle

void CFlashListView::SetMouseCursor()
{
    // Without a focused port the cursor is left as it is.
    if (!FocusedPort())
        return;
    if (IsFocusedSynthLocked())
        NSVostrane::CMouse::SetBusyShape();
    else
        NSVostrane::CMouse::SetArrowShape();
}

void CFlashListView::Idle()
{
    CListView::Idle();
    // A locked synth halts every step, the question about a bank included; the state stays and is
    // taken up again once the lock is gone.
    if (FocusedPort() && IsFocusedSynthLocked())
        return;
    switch (fState)
    {
    case EState::kIdle:
        break;
    case EState::kConfirmDeleteBank:
        IdleConfirmDeleteBank();
        break;
    case EState::kDeletingSelection:
        IdleDeletingSelection();
        break;
    case EState::kWaitingForResult:
        IdleWaitingForResult();
        break;
    }
}

void CFlashListView::IdleConfirmDeleteBank()
{
    // Deleting a bank takes two rounds through this state: the first asks, the second, with the
    // answer kept in fBankDeleteConfirmed, sends the command.
    if (fBankDeleteConfirmed)
    {
        fBankDeleteConfirmed = false;
        // The state is reset before the call, because DeleteBank sets kWaitingForResult when it
        // sends a command. Reset afterwards, the result would never be looked at.
        fState = EState::kIdle;
        DeleteBank();
        return;
    }
    // The alert's loop idles this list again: it finds the state idle.
    fState = EState::kIdle;
    char script[128] = {};
    // The user sees the number counted from 1: fBankToDelete 2 asks about bank 3.
    std::snprintf(script, sizeof script, kDeleteBankScript, fBankToDelete + 1);
    NSVostrane::CAlertBox::EResult answer = NSVostrane::CAlertBox::kNoButton;
    try
    {
        answer = NSVostrane::CAlertBox::DoDefaultAlert(script);
    }
    catch (const NSVostrane::XBase&)
    {
        // Without an application no one said Yes.
        return;
    }
    if (answer != NSVostrane::CAlertBox::kFirstButton)
        return;
    // The alert's passes may have left the synth locked, and a command
    // asked then is refused: the delete goes out at the next pass in which
    // the synth is free.
    fBankDeleteConfirmed = true;
    fState = EState::kConfirmDeleteBank;
}

void CFlashListView::DeleteBank()
{
    CFlashData* flash = FocusedFlashData();
    if (flash == nullptr)
        return;
    const CFlashData::TBank& entries =
        flash->GetBank(CFlashData::TBankNumber(static_cast<unsigned char>(fBankToDelete)));
    // Emptied meanwhile: nothing left to delete.
    if (entries.empty())
        return;
    // The range runs from the first to the last occupied location and relies on the entries being
    // in location order. With entries at 3, 10 and 40 it is 3 to 40.
    const CFlashEntry first = EntryOf(fBankToDelete, entries.begin()->first.fValue);
    const CFlashEntry last = EntryOf(fBankToDelete, entries.rbegin()->first.fValue);
    // The alert and the passes since the menu choice may have brought another result, so it is
    // cleared again just before the command.
    flash->SetLastResult(CFlashData::ELastResult::kNone, std::string());
    switch (fFileType)
    {
    case EFlashFileType::kPatch:
        flash->DeletePatchRange(first, last);
        break;
    case EFlashFileType::kPerformance:
        flash->DeletePerformanceRange(first, last);
        break;
    }
    fState = EState::kWaitingForResult;
}

void CFlashListView::IdleDeletingSelection()
{
    CFlashData* flash = FocusedFlashData();
    // One command runs at a time: while one is pending, or no flash data is in focus, the run
    // waits for a later pass.
    if (flash == nullptr || flash->GetPendingCommand() != CFlashData::EPendingCommand::kNone)
        return;
    const CFlashData::ELastResult result = flash->GetLastResult();
    // This judges the delete sent before. On the first step the result is still the kNone set by
    // ServeChoice, which lets the run start.
    if (result != CFlashData::ELastResult::kDone && result != CFlashData::ELastResult::kNone)
    {
        // The run stops here, and what it left undone goes with it.
        fState = EState::kIdle;
        fPendingDeletes.clear();
        ShowFlashProblem(*flash);
        return;
    }
    // The list is empty only after the last delete was sent and its result checked above. For
    // three entries, three steps each send one, and a fourth goes on to kWaitingForResult.
    if (fPendingDeletes.empty())
    {
        fState = EState::kWaitingForResult;
        return;
    }
    const SSingleDeleteItem next = fPendingDeletes.front();
    // The entry leaves the list before its delete is sent, so it is not tried twice.
    fPendingDeletes.erase(fPendingDeletes.begin());
    Delete(*flash, EntryOf(next.fBank, next.fLocation));
}

void CFlashListView::IdleWaitingForResult()
{
    CFlashData* flash = FocusedFlashData();
    if (flash == nullptr || flash->GetPendingCommand() != CFlashData::EPendingCommand::kNone)
        return;
    // The state is reset before the alert, whose loop idles this list again; otherwise the same
    // problem would be shown a second time.
    fState = EState::kIdle;
    const CFlashData::ELastResult result = flash->GetLastResult();
    // Only a failure is shown. A finished command, or none at all, ends quietly.
    if (result != CFlashData::ELastResult::kDone && result != CFlashData::ELastResult::kNone)
        ShowFlashProblem(*flash);
}

void CFlashListView::ShowFlashProblem(const CFlashData& flash)
{
    char script[256] = {};
    std::snprintf(script, sizeof script, kFlashProblemScript, flash.GetLastResultText().c_str());
    // Going through Alert means that a missing application does not end the list's idle pass with
    // an exception.
    Alert(script);
}
