/*
 * Builds the controls and bank menus that the transfer dialogs share and keeps them in step with
 * the port's worker. Requests flow one way: HandleBankAndTypeRequests and HandleCommonButtons
 * change the chosen bank, the type or the worker, and the next SetupCommonState pass copies that
 * state back into the controls. The worker is looked up through the port manager on each use
 * instead of being kept, so a port that goes away gives a null pointer, not a stale one. Derived
 * dialogs supply the file, the start of the transfer and their extra controls through the virtual
 * hooks.
 */
#include "portable/Dialogs/CBankTransferDialog.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/CStringList.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/Utils.h"
#include "portable/Dialogs/CDialogLog.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"

#include <algorithm>
#include <new>

using NSVostrane::s16;

namespace
{

constexpr s16 kCloseItem = 1;
constexpr s16 kStartItem = 2;
constexpr s16 kStopItem = 3;
constexpr s16 kShowLogItem = 4;
constexpr s16 kBankLabelItem = 5;
constexpr s16 kBankPopupItem = 6;
constexpr s16 kFrameItem = 7;
constexpr s16 kProgressItem = 8;
constexpr s16 kStatusItem = 9;
constexpr s16 kFileTextItem = 10;
constexpr s16 kBrowseItem = 11;

// Radio positions.
constexpr s16 kPerformancesPos = 0;
constexpr s16 kPatchesPos = 1;

constexpr char kCouldNotBrowse[] = "[STOP]Could not browse.[Abort]";
constexpr char kOutOfMemory[] = "[STOP]Out of memory.[OK]";

CPortManager* Ports()
{
    return CPortManager::gManager;
}

} // namespace

// The order matters: the log, the menus and the background exist before the controls are made, and
// the menus are filled before the bank is limited to them. No menu is connected to the pop-up here
// and fMenuChanged starts false, so a derived dialog has to call ConnectMenuOfType or
// SetMenuChanged for the first one.
CBankTransferDialog::CBankTransferDialog(TPortNumber port, SLayout const& layout)
    : CModalDialog(static_cast<NSVostrane::CABCWindow*>(nullptr), kMovableModalStyle,
                   layout.fDialogID),
      fLogName(layout.fLogName), fPort(port)
{
    fPatchMenu = std::make_unique<NSVostrane::CMenu>("Patch banks", 0, 0);
    fPerformanceMenu = std::make_unique<NSVostrane::CMenu>("Performance banks", 0, 0);
    fLog = std::make_unique<NSVostrane::CStringList>(kLogLines, kLogLineLength);

    // The root view paints no background: this group paints it behind the
    // controls, so that a text that changes is drawn on a clean ground.
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();
    fClose = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kCloseItem));
    fStart = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kStartItem));
    fStop = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kStopItem));
    fShowLog = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kShowLogItem));
    fBrowse = std::make_unique<NSVostrane::CPushButtonView>(root, GetDialogItemInfo(kBrowseItem));
    fBankLabel =
        std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kBankLabelItem));
    fStatus = std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kStatusItem));
    fFileText =
        std::make_unique<NSVostrane::CStaticTextView>(root, GetDialogItemInfo(kFileTextItem));
    fProgress =
        std::make_unique<NSVostrane::CProgressBarView>(root, GetDialogItemInfo(kProgressItem));
    fBankPopup =
        std::make_unique<NSVostrane::CPopupButtonView>(root, GetDialogItemInfo(kBankPopupItem));
    // Performances is added before patches, to agree with positions 0 and 1 above.
    fTypeRadios = std::make_unique<NSVostrane::CRadioButtonGroupView>(root);
    fPerformancesRadio = std::make_unique<NSVostrane::CRadioButtonView>(
        fTypeRadios.get(), GetDialogItemInfo(layout.fPerformancesItem));
    fPatchesRadio = std::make_unique<NSVostrane::CRadioButtonView>(
        fTypeRadios.get(), GetDialogItemInfo(layout.fPatchesItem));
    // Needs both radio buttons in place, as the group takes its area from them.
    fTypeRadios->AutoPositionToSubViews();

    const std::string synth = Ports() == nullptr ? std::string() : Ports()->GetSynthInfo(port);
    SetTitle((std::string(layout.fTitle) + synth).c_str());
    // LimitBankToMenu counts these items further down; with the menus still empty it would force
    // the bank to 0.
    BuildMenu(*fPatchMenu, EFlashFileType::kPatch);
    BuildMenu(*fPerformanceMenu, EFlashFileType::kPerformance);

    // A bank the worker handled last may lie beyond this type's banks.
    if (CFlashDumper* dumper = Ports() == nullptr ? nullptr : Ports()->GetFlashDumper(port))
    {
        fBank = dumper->GetCurrentLocation().fBank;
        dumper->ResetStatus();
    }
    LimitBankToMenu();

    SetDefaultItem(fClose.get());
    SetCancelItem(fClose.get());
    // Tab order follows these calls: Close, the bank pop-up, Browse.
    fClose->AddToEndOfTabOrder();
    fBankPopup->AddToEndOfTabOrder();
    fBrowse->AddToEndOfTabOrder();
}

// Asks the port manager directly and not through ActiveDumper, so the log is detached even when
// the port is no longer active. fLog is still alive here, since members are destroyed after this
// body.
CBankTransferDialog::~CBankTransferDialog()
{
    // A transfer still writing into the log ends before the log goes.
    if (Ports() != nullptr)
        if (CFlashDumper* dumper = Ports()->GetFlashDumper(fPort))
            dumper->DetachLog(*fLog);
}

// Item texts and values count from 1 while fBank counts from 0: the third bank reads "3", carries
// the value 3 and is selected by index 2. Without a port manager or flash data the menu stays
// empty.
void CBankTransferDialog::BuildMenu(NSVostrane::CMenu& menu, EFlashFileType type) const
{
    CFlashData const* banks = Ports() == nullptr ? nullptr : Ports()->GetFlashData(fPort, type);
    const int count = banks == nullptr ? 0 : banks->GetNumberOfBanks();
    for (int bank = 1; bank <= count; ++bank)
        menu.AppendItem(Utils::IntToStr(bank).c_str(), static_cast<unsigned long>(bank));
}

const NSVostrane::CMenu& CBankTransferDialog::GetBankMenu(EFlashFileType type) const
{
    switch (type)
    {
    case EFlashFileType::kPatch:
        return *fPatchMenu;
    case EFlashFileType::kPerformance:
        return *fPerformanceMenu;
    }
    // Reached only by a value outside the enumerators; patches serve as the fallback.
    return *fPatchMenu;
}

void CBankTransferDialog::Draw()
{
    CModalDialog::Draw();
    NSVostrane::CDialogItemInfo const* item = GetDialogItemInfo(kFrameItem);
    // A layout without the frame item is drawn without a frame.
    if (item == nullptr)
        return;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const NSVostrane::CLocalRect frame = item->fRect;
    NSVostrane::DrawInwardMetallicFrame(&canvas, &frame);
}

// Looks at the port that has the focus, which need not be this dialog's fPort. The test against
// kNone comes first, so a port number is made only from a real port.
bool CBankTransferDialog::IsFocusedSynthInPerformanceMode()
{
    CPortManager const* ports = Ports();
    if (ports == nullptr)
        return false;
    const CPortManager::TPortNumberOrNone focused = ports->GetFocusedPort();
    return focused.fValue != CPortManager::TPortNumberOrNone::kNone &&
           ports->IsSynthInPerformanceMode(TPortNumber(focused.fValue));
}

// Null without a port manager, with the port inactive, or when the manager has no worker for it.
// Callers test the result each time.
CFlashDumper* CBankTransferDialog::ActiveDumper() const
{
    if (Ports() == nullptr || !Ports()->IsPortActive(fPort))
        return nullptr;
    return Ports()->GetFlashDumper(fPort);
}

// Judged by the worker's mode; its status tells the result and is not consulted.
bool CBankTransferDialog::IsRunning() const
{
    CFlashDumper const* dumper = ActiveDumper();
    return dumper != nullptr && dumper->GetMode() != CFlashDumper::EMode::kIdle;
}

void CBankTransferDialog::ResetResultAndClearLog()
{
    if (CFlashDumper* dumper = ActiveDumper())
        dumper->ResetStatus();
    fLog->Clear();
}

// The type is stored first because LimitBankToMenu reads it to pick the menu. The pop-up itself is
// left alone; the flag makes SetupCommonState swap its menu later.
void CBankTransferDialog::ChangeType(EFlashFileType type)
{
    fFileType = type;
    LimitBankToMenu();
    fMenuChanged = true;
}

// With 4 items and bank index 5 the upper bound is 3, so the bank becomes 3. An empty menu would
// give the bound -1; std::max lifts it to 0, as std::clamp needs a lower bound no greater than the
// upper one.
void CBankTransferDialog::LimitBankToMenu()
{
    const int items = GetBankMenu(fFileType).CountItems();
    fBank =
        TBank(static_cast<unsigned char>(std::clamp(int(fBank.fValue), 0, std::max(items - 1, 0))));
}

void CBankTransferDialog::ConnectMenuOfType()
{
    fBankPopup->ConnectMenu(&GetBankMenu(fFileType));
    fMenuChanged = false;
}

// Returns true as soon as a request came, without comparing the old and new values. A bank request
// also drops the last result and the log, which belong to the bank chosen before.
bool CBankTransferDialog::HandleBankAndTypeRequests()
{
    bool changed = false;
    s16 index = 0;
    if (fBankPopup->GetRequestedSelection(&index))
    {
        // Clamped before the narrowing cast: -1 becomes 0 here, where a bare cast would turn it
        // into 255. LimitBankToMenu then applies the tighter limit of the current menu.
        fBank = TBank(
            static_cast<unsigned char>(std::clamp<int>(index, 0, CFlashData::kBankCount - 1)));
        LimitBankToMenu();
        if (CFlashDumper* dumper = ActiveDumper())
            dumper->ResetStatus();
        fLog->Clear();
        changed = true;
    }
    // If both requests come in one pass, ChangeType limits the new bank once more, now to the new
    // type's menu.
    s16 pos = 0;
    if (fTypeRadios->GetRequestedChange(&pos))
    {
        ChangeType(pos == kPerformancesPos ? EFlashFileType::kPerformance : EFlashFileType::kPatch);
        changed = true;
    }
    return changed;
}

void CBankTransferDialog::HandleCommonButtons()
{
    if (fClose->IsActionRequested())
        TryClosing();
    if (fStart->IsActionRequested())
        StartTransfer();
    if (fShowLog->IsActionRequested())
        ShowLog();
    if (fStop->IsActionRequested())
        StopTransfer();
}

// Only passes the request to the worker; the buttons follow at a later set-up pass, once its mode
// is idle.
void CBankTransferDialog::StopTransfer()
{
    if (CFlashDumper* dumper = ActiveDumper())
        dumper->StopDump();
}

// The handler only sets a flag. The alert and the closing run after it, when no exception is being
// handled any more.
void CBankTransferDialog::Browsing(std::function<void()> const& browse)
{
    bool failed = false;
    try
    {
        browse();
    }
    catch (...)
    {
        failed = true;
    }
    if (!failed)
        return;
    NSVostrane::CAlertBox::DoDefaultAlert(kCouldNotBrowse);
    TryClosing();
}

// With fLogName "Upload" a finished transfer gives "Upload log" and an aborted one "Upload Error
// Log".
std::string CBankTransferDialog::GetLogTitle() const
{
    CFlashDumper const* dumper = ActiveDumper();
    if (dumper == nullptr)
        return "Log";
    switch (dumper->GetStatus())
    {
    case CFlashDumper::EStatus::kRunning:
        return "Log";
    case CFlashDumper::EStatus::kFinished:
        return fLogName + " log";
    case CFlashDumper::EStatus::kAborted:
        return fLogName + " Error Log";
    }
    return "Log";
}

// Only a lack of memory while making the window is answered with an alert; other exceptions pass
// to the caller. The window reads this dialog's own log, not a copy made here.
void CBankTransferDialog::ShowLog()
{
    const std::string title = GetLogTitle();
    std::unique_ptr<CDialogLog> made;
    try
    {
        made = std::make_unique<CDialogLog>(this, *fLog, title);
    }
    catch (std::bad_alloc const&)
    {
        made.reset();
        NSVostrane::CAlertBox::DoDefaultAlert(kOutOfMemory);
        return;
    }
    // Ownership leaves the unique_ptr here, so from now on the window is reached through the plain
    // pointer only.
    CDialogLog* log = NSVostrane::CABCWindow::Adopt(std::move(made));
    log->PrimeAtCentre();
    DoModalDialog(log);
}

// The worker is fetched once, so that the whole pass works from the same pointer. Without an
// active worker the file text, the progress and the status keep what they last showed.
void CBankTransferDialog::SetupCommonState()
{
    CFlashDumper const* dumper = ActiveDumper();
    const bool active = dumper != nullptr;
    const bool running = active && dumper->GetMode() != CFlashDumper::EMode::kIdle;
    fBankPopup->SetEnabled(active && !running);
    fBrowse->SetEnabled(active && !running);
    fStart->SetEnabled(active && !running && HasTransferFile());
    fStop->SetEnabled(running);
    fClose->SetEnabled(!running);
    // The log may be opened during a transfer too, as soon as it holds a line.
    fShowLog->SetEnabled(active && fLog->CountStrings() > 0);
    SetupOwnControls(active, running);
    if (active)
    {
        fFileText->SetString(TransferFileText().c_str());
        if (running)
        {
            fProgress->SetPos(dumper->GetProgress());
            fStatus->SetString(dumper->GetLastPatchName().c_str());
        }
        else
        {
            fProgress->SetPos(0);
            switch (dumper->GetStatus())
            {
            case CFlashDumper::EStatus::kRunning:
                // The worker is idle here, so this status means that there is no result to tell.
                fStatus->SetString("");
                break;
            case CFlashDumper::EStatus::kFinished:
                fStatus->SetString("Dump OK");
                break;
            case CFlashDumper::EStatus::kAborted:
                fStatus->SetString("Dump Error");
                break;
            }
            // Swapped only while no transfer runs, so the list of banks does not change under a
            // running one.
            if (fMenuChanged)
                ConnectMenuOfType();
        }
    }
    // Comes after a menu swap, so that the index is applied to the current type's menu.
    fBankPopup->SetSelectedIndex(fBank.fValue);
    fTypeRadios->SetPos(fFileType == EFlashFileType::kPerformance ? kPerformancesPos : kPatchesPos);
}

// The buffer has one character more than the longest name, for the terminator, and starts zeroed,
// so it reads as an empty string until it is written.
std::string CBankTransferDialog::FriendlyName(NSVostrane::CFileSpec const& file)
{
    char name[NSVostrane::CFileSpec::kMaxNameLength + 1] = {};
    file.GetUserFriendlyFileName(name);
    return name;
}
