// The disk list's documents: opening one by a double click, its context menu
// (load into a synth, store into flash, open locally) and the store into
// flash polled on idle.

#include "portable/Dialogs/Browser/CHardDriveView.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/menus/CContextMenu.h"
#include "gui/menus/ContextUtils.h"
#include "portable/Dialogs/Browser/CHDViewItem.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/GeneralErrorAlert.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/CSynth.h"

#include <algorithm>
#include <cstdio>
#include <exception>

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;

namespace
{

constexpr long kFileErrorAlertID = 500128007;
// IdleStoring fills the one %s with the first message of the transfer, so the text must keep
// exactly one conversion.
constexpr const char* kFlashProblemScript = "[WARN][Flash Problem]%s[OK]";
// User values: 0 "Local", port + 1 a slot or "Load", port + (bank + 1) x 64
// a flash location.
constexpr u32 kLocal = 0;
// ServeChoice treats every value above this as a flash location. Port values start at 1 and flash
// values at 64, so the two ranges stay apart as long as port + 1 does not exceed 31.
constexpr u32 kLastPortValue = 31;
// Bank parts are multiples of 64 and leave the low three bits to the port, which therefore has to
// lie in 0..7.
constexpr u32 kPortMask = 7;
constexpr u32 kLocationsPerBankValue = 64;

using TPort = CPortManager::TPortNumber;

void AppendItem(CMenu& menu, const std::string& name, u32 userValue)
{
    CMenuItemInfo info;
    info.SetName(name.c_str());
    info.fUserData = userValue;
    menu.AppendItem(&info);
}

void AppendDivider(CMenu& menu)
{
    CMenuItemInfo info;
    info.fItemType = CMenuItemInfo::kTypeDivider;
    menu.AppendItem(&info);
}

// Appends an item that opens the submenu; the root menu keeps the submenu.
CMenu& AppendSubmenu(CContextMenu& root, CMenu& menu, const std::string& name,
                     std::unique_ptr<CMenu> submenu)
{
    // The value 0 is only a filler here, as the item's purpose is to open its submenu.
    AppendItem(menu, name, 0);
    // Menus at every depth are handed to the root, so the raw pointers and references used while
    // building last as long as the root menu does.
    CMenu* kept = root.AdoptSubmenu(std::move(submenu));
    // The submenu is hooked to the last item, so nothing may be appended between AppendItem and
    // this line.
    menu.SetSubMenu(static_cast<u16>(menu.CountItems() - 1), kept);
    return *kept;
}

EFlashFileType FlashTypeOf(bool isPatch)
{
    return isPatch ? EFlashFileType::kPatch : EFlashFileType::kPerformance;
}

CPortManager* Ports()
{
    return CPortManager::gManager;
}

// Answers false when there is no port manager, no focused slot or no synth on the focused port, so
// in those cases idle work goes on.
bool IsFocusedSynthLocked()
{
    const CPortManager* ports = Ports();
    if (ports == nullptr || !ports->DoesSlotFocusExist())
        return false;
    const CSynth* synth = ports->GetSynth(TPort{ports->GetFocusedPort().fValue});
    return synth != nullptr && synth->IsSynthLocked();
}

void ShowFileError(const XFileBase& error)
{
    NSVostrane::CAlertBox::DoDefaultAlert(kFileErrorAlertID, error.fMessage.c_str());
}

// Banks of the synth's flash data of the kind, as many as a menu offers.
unsigned BankCount(const CFlashData* flash)
{
    // No flash data counts as 0 banks: CreateContextMenu then disables the store item, and
    // ServeChoice refuses any bank.
    if (flash == nullptr)
        return 0;
    return std::min<unsigned>(flash->GetNumberOfBanks(), CFlashData::kBankCount);
}

} // namespace

void CHardDriveView::OpenDocument(const CWNSpec& document)
{
    NSVostrane::CMouse::SetBusyShape();
    // The arrow comes back on every way out, including an exception from the load, which travels
    // on to the caller.
    const NSVostrane::CScopeExit arrow([] { NSVostrane::CMouse::SetArrowShape(); });
    CPatchFilePort().LoadComplete(GetNavigator().GetFileSpec(document));
}

void CHardDriveView::ItemSecondClickedAction(CABCLVItem* item)
{
    const auto* row = dynamic_cast<const CHDViewItem*>(item);
    if (row == nullptr)
        return;
    if (row->IsFolder())
    {
        // A folder is only noted: its spec is copied and a flag raised, so the list is not
        // refilled in the middle of the row's own click.
        fStepIntoTarget = row->GetSpec();
        fStepIntoRequest = true;
        return;
    }
    // The row may go while the document opens (its alerts run idle).
    const CWNSpec document = row->GetSpec();
    try
    {
        OpenDocument(document);
    }
    catch (const XFileBase& error)
    {
        ShowFileError(error);
    }
    catch (...)
    {
        // Any other failure is shown too: the document did not open.
        NSVostrane::LogException(std::current_exception());
        NSVostrane::RequestDeferredAlert(kGeneralErrorAlertID);
    }
}

// Only records the row, the point and the state; Idle later builds and shows the menu through
// ServeDueMenu. The row is kept as a plain pointer, so it must be checked against the list before
// it is used.
void CHardDriveView::ItemDoContextMenuAction(CABCLVItem* item, const NSVostrane::CLocalPoint& point)
{
    const auto* row = dynamic_cast<const CHDViewItem*>(item);
    if (row == nullptr || row->IsFolder())
        return;
    fMenuRow = row;
    fMenuPoint = point;
    fMenuState = EMenuState::kMenuDue;
}

// Builds one submenu per synth, in name order: the slots for a patch or "Load" for a performance,
// then a divider and "Save In Synth" with a submenu per bank. The user values given here are
// decoded by ServeChoice, so the two must change together.
std::unique_ptr<CContextMenu> CHardDriveView::CreateContextMenu(bool isPatch)
{
    auto menu = std::make_unique<CContextMenu>();
    const CPortManager* ports = Ports();
    bool anyPort = false;
    if (ports != nullptr)
    {
        for (CPortManager::CIterator it(*ports, CPortManager::kPortSortByName); !it.IsAtEnd(); ++it)
        {
            const TPort port = *it;
            const CSynth* synth = ports->GetSynth(port);
            if (synth == nullptr)
                continue;
            anyPort = true;
            // The 1 added keeps port 0 apart from kLocal: port 0 gives 1, port 3 gives 4.
            const u32 portValue = static_cast<u32>(port.fValue) + 1;
            CMenu& synthMenu =
                AppendSubmenu(*menu, *menu, synth->GetSynthName(), std::make_unique<CMenu>());
            if (isPatch)
                ContextUtils::MakeSlotsMenu(ports->GetNumberOfSlots(port), synthMenu, portValue);
            else
                AppendItem(synthMenu, "Load", portValue);
            AppendDivider(synthMenu);
            const CFlashData* flash = ports->GetFlashData(port, FlashTypeOf(isPatch));
            const unsigned banks = BankCount(flash);
            CMenu& save =
                AppendSubmenu(*menu, synthMenu, "Save In Synth", std::make_unique<CMenu>());
            // With no flash data the count is 0 and the body never runs, so the dereference of
            // flash below needs no check of its own.
            for (unsigned bank = 0; bank < banks; ++bank)
            {
                CMenu& bankMenu = AppendSubmenu(*menu, save, "Bank " + std::to_string(bank + 1),
                                                std::make_unique<CMenu>());
                // Port 2 and bank index 1 give 2 + 2 x 64 = 130. The location is not read from
                // this value: ServeChoice takes it from the index of the chosen item.
                ContextUtils::MakeFlashBankMenu(
                    *flash, bankMenu, CFlashData::TBankNumber(static_cast<unsigned char>(bank)),
                    port.fValue + (bank + 1) * kLocationsPerBankValue);
            }
            // "Save In Synth" was the last item appended to the synth's menu, so the last index is
            // the one to disable.
            if (banks == 0)
                synthMenu.EnableItem(static_cast<u16>(synthMenu.CountItems() - 1), false);
        }
    }
    if (!anyPort)
        AppendItem(*menu, "Local", kLocal);
    return menu;
}

// Decodes the user value by range: above 31 a store into flash, 0 a local open, otherwise a load
// into the synth on port value - 1. The index is the position of the chosen item, read as the
// flash location or the slot. Ports, banks and slots are checked again, since a synth may have
// gone while the menu was open; a choice that no longer fits is dropped silently.
void CHardDriveView::ServeChoice(const CWNSpec& document, bool isPatch, u32 userValue, u16 index)
{
    try
    {
        const NSVostrane::CFileSpec file = GetNavigator().GetFileSpec(document);
        CPortManager* ports = Ports();
        if (userValue > kLastPortValue)
        {
            // Undoes the sum made in CreateContextMenu: 130 & 7 gives port 2, and (130 - 2) / 64 -
            // 1 gives bank 1.
            const u32 portValue = userValue & kPortMask;
            if (ports == nullptr || portValue >= static_cast<u32>(CPortManager::kPortCount))
                return;
            const TPort port{static_cast<unsigned char>(portValue)};
            // The arithmetic is unsigned: a value from 32 to 63 would give 0 - 1, which wraps to a
            // huge bank number that the test against BankCount turns away.
            const u32 bank = (userValue - portValue) / kLocationsPerBankValue - 1;
            if (!ports->IsPortActive(port) ||
                bank >= BankCount(ports->GetFlashData(port, FlashTypeOf(isPatch))) ||
                index >= CFlashDumper::kLocations)
                return;
            CFlashDumper* dumper = ports->GetFlashDumper(port);
            if (dumper == nullptr)
                return;
            // The old status and messages go before the new transfer starts; otherwise IdleStoring
            // could report the failure of an earlier one.
            dumper->ResetStatus();
            fTransferMessages.Clear();
            // The dumper is given the address of this view's message log, which is why
            // DetachTransfer exists.
            dumper->SendFileToFlash(
                file, FlashTypeOf(isPatch),
                CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                            CFlashEntry::TLocation(static_cast<unsigned char>(index))),
                &fTransferMessages);
            // The port is kept rather than the dumper, which is looked up anew on each poll and
            // may be gone by then.
            fTransferPort = port;
            fMenuState = EMenuState::kStoring;
            return;
        }
        if (userValue == kLocal)
        {
            OpenDocument(document);
            return;
        }
        const u32 portValue = userValue - 1;
        if (ports == nullptr || portValue >= static_cast<u32>(CPortManager::kPortCount))
            return;
        const TPort port{static_cast<unsigned char>(portValue)};
        if (!ports->IsPortActive(port))
            return;
        const std::unique_ptr<CFileData> loaded = CPatchFilePort().Load(file, nullptr);
        // The kind is taken from the file as just loaded, not from isPatch, which was found before
        // the menu was shown.
        if (loaded->GetFileType() == CFileData::kFileTypePerformance)
        {
            const auto performance = std::make_unique<CPerformanceFileCurrent>(*loaded);
            CPerformanceManager::CreateDownloadPerformanceFromFile(port, *performance, file);
            return;
        }
        const CSynth* synth = ports->GetSynth(port);
        CPerformance* target = synth != nullptr ? synth->GetPerformance() : nullptr;
        // A patch needs a performance to go into and a slot the synth has; the index counts slots
        // from 0.
        if (target == nullptr || CPatchManager::gManager == nullptr ||
            index >= ports->GetNumberOfSlots(port))
            return;
        const auto patch = std::make_unique<CPatchFileCurrent>(*loaded);
        CPatchManager::gManager->CreatePerformancePatchFromFile(
            *target, CPatch::TSlot{static_cast<unsigned char>(index)}, *patch, file);
    }
    catch (const XFileBase& error)
    {
        ShowFileError(error);
    }
}

// Uses the same test as Idle, so the busy shape shows while menus and store polling are held back.
void CHardDriveView::SetMouseCursor()
{
    if (IsFocusedSynthLocked())
        NSVostrane::CMouse::SetBusyShape();
    else
        NSVostrane::CMouse::SetArrowShape();
}

void CHardDriveView::Idle()
{
    CListView::Idle();
    if (IsScanning())
    {
        // Rows found by a scan are added in portions, one per idle call, so a large folder does
        // not block the program. The step that ends the scan asks for a set-up pass.
        InsertPendingRows(kRowsPerStep);
        if (!IsScanning())
            NSVostrane::CApplication::ForceSetupIfRunning();
    }
    // While the focused synth is locked, fMenuState stays as it is, so a due menu or a running
    // store is taken up once the lock ends. Row insertion above is not held back.
    if (IsFocusedSynthLocked())
        return;
    switch (fMenuState)
    {
    case EMenuState::kIdle:
        break;
    case EMenuState::kMenuDue:
        ServeDueMenu();
        break;
    case EMenuState::kStoring:
        IdleStoring();
        break;
    }
}

// Loads the document to learn its kind, shows the matching menu and passes the choice to
// ServeChoice.
void CHardDriveView::ServeDueMenu()
{
    // Cleared first, so that every early return below leaves the request served, and ServeChoice
    // can still set kStoring at the end.
    fMenuState = EMenuState::kIdle;
    // A row that left the list meanwhile (a rescan, Up, a folder entered)
    // gets no menu.
    if (!IsRowListed(fMenuRow))
        return;
    // Copied because the row may be deleted while the menu is open; from here on only the copy is
    // used.
    const CWNSpec document = fMenuRow->GetSpec();
    bool isPatch = false;
    try
    {
        const std::unique_ptr<CFileData> loaded =
            CPatchFilePort().Load(GetNavigator().GetFileSpec(document), nullptr);
        // Whatever is not a patch gets the performance menu.
        isPatch = loaded->GetFileType() == CFileData::kFileTypePatch;
    }
    catch (const XFileBase&)
    {
        // A document that cannot be read has no menu.
        return;
    }
    std::unique_ptr<CContextMenu> menu = CreateContextMenu(isPatch);
    u16 index = 0;
    CMenu* chosen = nullptr;
    CMenuItemInfo info;
    const NSVostrane::CLocalPoint point(fMenuPoint.fX,
                                        static_cast<NSVostrane::s16>(fMenuPoint.fY + 1));
    const bool picked = DoContextMenuUtil(point, menu.get(), &index, &chosen);
    // The chosen menu belongs to the root, so its item's data must be copied out before the menus
    // are disposed of below.
    if (picked && chosen != nullptr)
        chosen->GetItemInfo(index, &info);
    menu->DisposeSubmenues();
    menu.reset();
    if (!picked || chosen == nullptr)
        return;
    ServeChoice(document, isPatch, info.fUserData, index);
}

// Polls the dumper until it is idle again. Only an aborted transfer is reported; a finished one,
// or a dumper that has gone, ends the state without a word.
void CHardDriveView::IdleStoring()
{
    const CPortManager* ports = Ports();
    CFlashDumper* dumper = ports != nullptr ? ports->GetFlashDumper(fTransferPort) : nullptr;
    if (dumper != nullptr && dumper->GetMode() != CFlashDumper::EMode::kIdle)
        return;
    // Reset before the alert: an alert may run idle, and a nested call would otherwise show it
    // again.
    fMenuState = EMenuState::kIdle;
    if (dumper == nullptr || dumper->GetStatus() != CFlashDumper::EStatus::kAborted)
        return;
    char script[256] = {};
    std::snprintf(script, sizeof script, kFlashProblemScript, fTransferMessages.GetString(0));
    NSVostrane::CAlertBox::DoDefaultAlert(script);
}

// Makes the dumper let go of fTransferMessages. It has to run before the log is destroyed while a
// store is under way; in other states there is nothing to detach.
void CHardDriveView::DetachTransfer()
{
    if (fMenuState != EMenuState::kStoring)
        return;
    const CPortManager* ports = Ports();
    if (CFlashDumper* dumper = ports != nullptr ? ports->GetFlashDumper(fTransferPort) : nullptr)
        dumper->DetachLog(fTransferMessages);
}
