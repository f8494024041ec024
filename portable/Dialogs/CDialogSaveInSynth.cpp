/*
 * Lets the user pick a bank and a location in a synth's flash memory and stores a slot's patch, or
 * the performance, there. The constructor builds the controls from the dialog layout and fills
 * both menus, the location menu for the bank chosen just before. HandleChangeRequests turns clicks
 * into new indexes or a requested save, and Idle carries that request through the states of
 * fSaveState, one step per pass. SetupState and Idle test the port again each time they run,
 * because the synth can go while the dialog is open. The destructor writes both indexes back to
 * the preferences.
 */
#include "portable/Dialogs/CDialogSaveInSynth.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CWindowHold.h"
#include "gui/menus/ContextUtils.h"
#include "portable/File/CPrefManager.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XDrovakBase.h"

#include <algorithm>

using NSVostrane::CDialogItemInfo;
using NSVostrane::CPopupButtonView;
using NSVostrane::CPushButtonView;
using NSVostrane::CStaticTextView;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u32;

namespace
{

// Id 8 is absent because it is the frame, held by the class as kFrameItem: Draw paints it and no
// view is built for it.
enum EItem : s16
{
    kTitleItem = 1,
    kBankPopupItem = 2,
    kBankLabelItem = 3,
    kLocationLabelItem = 4,
    kLocationPopupItem = 5,
    kStoreItem = 6,
    kCancelItem = 7,
    kSynthItem = 9,
};

// Idle swaps the %s for the result text with a plain string replace, not with printf-style
// formatting, so percent signs in that text are not expanded there.
constexpr char kFlashProblemScript[] = "[WARN][Flash Problem]%s[OK]";

// Throws when the layout lacks the item, so the constructor hands no null item to a view. The
// members built up to that point are destroyed with the failed dialog.
const CDialogItemInfo* Item(const NSVostrane::CABCWindow& window, s16 id)
{
    const CDialogItemInfo* item = window.GetDialogItemInfo(id);
    if (item == nullptr)
        throw NSVostrane::XNotFound();
    return item;
}

// May be null. Callers test it themselves or go through IsPortActive first.
CPortManager* Ports()
{
    return CPortManager::gManager;
}

} // namespace

CDialogSaveInSynth::CDialogSaveInSynth(const std::string& name, TPort port, TSlot slot)
    : CModalDialog(static_cast<NSVostrane::CApplication*>(nullptr), kMovableModalStyle, kDialogID),
      fName(name), fPort(port), fSlot(slot)
{
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();
    fStoreButton = std::make_unique<CPushButtonView>(root, Item(*this, kStoreItem));
    fCancelButton = std::make_unique<CPushButtonView>(root, Item(*this, kCancelItem));
    fTitleText = std::make_unique<CStaticTextView>(root, Item(*this, kTitleItem));
    fSynthText = std::make_unique<CStaticTextView>(root, Item(*this, kSynthItem));
    fBankLabel = std::make_unique<CStaticTextView>(root, Item(*this, kBankLabelItem));
    fLocationLabel = std::make_unique<CStaticTextView>(root, Item(*this, kLocationLabelItem));
    fBankPopup = std::make_unique<CPopupButtonView>(root, Item(*this, kBankPopupItem));
    fLocationPopup = std::make_unique<CPopupButtonView>(root, Item(*this, kLocationPopupItem));

    fTitleText->SetString(("Save  \"" + fName + "\"").c_str());
    // Throws when the port has no synth. The destructor does not run for a dialog whose
    // constructor threw, so the remembered bank and location stay as they were.
    BuildSynthName();

    const CPrefManager* prefs = CPrefManager::gPrefManager;
    // A remembered place the synth's menus do not have (fewer banks in
    // performance mode, a damaged value) starts the dialog at the first one,
    // before any pop-up shows it.
    fBankIndex = prefs != nullptr ? prefs->fData.fSaveInSynthBank : 0;
    // The menu must be filled before the index can be checked against it: a remembered index 6
    // with four banks becomes 0. The check has to come before BuildPatchPopup, which reads
    // fBankIndex.
    BuildBankPopup();
    if (fBankIndex >= fBankMenu.CountItems())
        fBankIndex = 0;
    fLocationIndex = prefs != nullptr ? prefs->fData.fSaveInSynthLocation : 0;
    BuildPatchPopup();
    if (fLocationIndex >= fLocationMenu.CountItems())
        fLocationIndex = 0;

    // The pop-ups get the addresses of menus the dialog owns, so the menus must outlive them. They
    // are declared before the pop-ups, and the destructor resets the pop-ups itself.
    fBankPopup->ConnectMenu(&fBankMenu);
    fBankPopup->SetSelectedIndex(static_cast<s16>(fBankIndex));
    fLocationPopup->ConnectMenu(&fLocationMenu);
    fLocationPopup->SetSelectedIndex(static_cast<s16>(fLocationIndex));

    SetDefaultItem(fStoreButton.get());
    SetCancelItem(fCancelButton.get());
    fStoreButton->AddToEndOfTabOrder();
    fCancelButton->AddToEndOfTabOrder();
    fBankPopup->AddToEndOfTabOrder();
    fLocationPopup->AddToEndOfTabOrder();
}

// Remembers the choice however the dialog ended, Cancel included. The next constructor checks both
// values against its own menus before using them.
CDialogSaveInSynth::~CDialogSaveInSynth()
{
    if (CPrefManager* prefs = CPrefManager::gPrefManager)
    {
        prefs->fData.fSaveInSynthBank = static_cast<u16>(fBankIndex);
        prefs->fData.fSaveInSynthLocation = static_cast<u16>(fLocationIndex);
    }
    // The views go while the dialog is whole; the window keeps no pointer to
    // them.
    SetFocusViewPtr(nullptr);
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
    fLocationPopup.reset();
    fBankPopup.reset();
}

// False without a port manager too, so a true result also tells callers that Ports() is not null.
bool CDialogSaveInSynth::IsPortActive() const
{
    return Ports() != nullptr && Ports()->IsPortActive(fPort);
}

// The synth's mode is asked on each call, so the kind of directory follows it. The result can be
// null, and callers test it.
CFlashData* CDialogSaveInSynth::FlashData() const
{
    if (!IsPortActive())
        return nullptr;
    const EFlashFileType type = Ports()->IsSynthInPerformanceMode(fPort)
                                    ? EFlashFileType::kPerformance
                                    : EFlashFileType::kPatch;
    return Ports()->GetFlashData(fPort, type);
}

void CDialogSaveInSynth::BuildSynthName()
{
    CSynth const* synth = Ports() != nullptr ? Ports()->GetSynth(fPort) : nullptr;
    if (synth == nullptr)
        throw XDrovakBase("no synth on the port");
    fSynthText->SetString(("In Synth:  " + synth->GetSynthName()).c_str());
}

// Captions count from 1 and indexes from 0, so index 2 reads "Bank 3". Without a flash directory
// the menu stays empty and the constructor falls back to index 0.
void CDialogSaveInSynth::BuildBankPopup()
{
    if (!IsPortActive())
    {
        TryClosing();
        return;
    }
    // The dialog keeps the caller's port even while another synth holds the
    // slot focus: the synth it names is the one that stores its slot.
    fBankMenu.DeleteAllItems();
    CFlashData const* flash = FlashData();
    if (flash == nullptr)
        return;
    for (unsigned bank = 0; bank < flash->GetNumberOfBanks(); ++bank)
        fBankMenu.AppendItem(("Bank " + std::to_string(bank + 1)).c_str(), 0);
}

// Runs at construction and after each bank change, and reads fBankIndex, which must be set first.
// The menu is emptied before the refill so that the previous bank's locations do not remain.
void CDialogSaveInSynth::BuildPatchPopup()
{
    if (!IsPortActive())
    {
        TryClosing();
        return;
    }
    fLocationMenu.DeleteAllItems();
    CFlashData const* flash = FlashData();
    if (flash == nullptr)
        return;
    // The bank is capped at 255 before it is narrowed to one byte: a bare cast would turn 256 into
    // bank 0.
    ContextUtils::MakeFlashBankMenu(
        *flash, fLocationMenu,
        CFlashData::TBankNumber(static_cast<unsigned char>(std::min<u32>(fBankIndex, 255))), 0);
}

void CDialogSaveInSynth::Draw()
{
    CModalDialog::Draw();
    const CDialogItemInfo* frame = GetDialogItemInfo(kFrameItem);
    if (frame == nullptr)
        return;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    NSVostrane::DrawInwardMetallicFrame(&canvas, &frame->fRect);
}

void CDialogSaveInSynth::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    s16 index = 0;
    // The new index must be stored before BuildPatchPopup reads it. The location menu is refilled
    // in place while connected, so the pop-up is told of the change before its selection goes back
    // to the first item.
    if (fBankPopup->GetRequestedSelection(&index))
    {
        fBankPopup->SetSelectedIndex(index);
        fBankIndex = static_cast<u32>(index);
        BuildPatchPopup();
        fLocationIndex = 0;
        fLocationPopup->MenuChanged();
        fLocationPopup->SetSelectedIndex(0);
    }
    // Read after the bank, so a location picked in the same pass replaces the reset to 0.
    if (fLocationPopup->GetRequestedSelection(&index))
    {
        fLocationPopup->SetSelectedIndex(index);
        fLocationIndex = static_cast<u32>(index);
    }
    // Nothing is sent here. The press only sets the state, and Idle sends the store in a pass
    // where the synth is free.
    if (fStoreButton->IsActionRequested())
        fSaveState = ESaveState::kRequested;
    if (fCancelButton->IsActionRequested())
    {
        // Cancel stores nothing: a store still waiting for a free synth is
        // dropped, as the dialog's idle would otherwise send it before the
        // closing pass deletes the dialog.
        if (fSaveState == ESaveState::kRequested)
            fSaveState = ESaveState::kIdle;
        TryClosing();
    }
}

// With no slot focus anywhere the dialog stays open and only disables Save. It closes when a focus
// exists but this port is inactive.
void CDialogSaveInSynth::SetupState()
{
    const bool portActive = IsPortActive();
    const bool focus = Ports() != nullptr && Ports()->DoesSlotFocusExist();
    if (focus && !portActive)
        TryClosing();
    fStoreButton->SetEnabled(focus && portActive);
    CModalDialog::SetupState();
}

void CDialogSaveInSynth::Idle()
{
    CModalDialog::Idle();
    if (!IsPortActive())
    {
        // What was asked of a synth that is gone is never asked of the next
        // one on this port.
        fSaveState = ESaveState::kIdle;
        return;
    }
    CSynth const* synth = Ports()->GetSynth(fPort);
    // Holds back both the sending and the reading of the answer. The state is kept, so a request
    // waiting for a locked synth is tried again in the next pass.
    if (!Ports()->DoesSlotFocusExist() || synth == nullptr || synth->IsSynthLocked())
        return;
    CFlashData* flash = FlashData();
    if (flash == nullptr)
        return;
    switch (fSaveState)
    {
    case ESaveState::kIdle:
        return;
    case ESaveState::kRequested:
    {
        // Clears the previous outcome first, otherwise the waiting state could take an earlier
        // store's result for this one's.
        flash->SetLastResult(CFlashData::ELastResult::kNone, "");
        const CFlashEntry entry(
            CFlashEntry::TBank(static_cast<unsigned char>(std::min<u32>(fBankIndex, 255))),
            CFlashEntry::TLocation(static_cast<unsigned char>(std::min<u32>(fLocationIndex, 255))));
        // A performance is stored without a slot number; only a patch store names fSlot. The mode
        // test is the same one FlashData used to choose the directory.
        if (Ports()->IsSynthInPerformanceMode(fPort))
            flash->StorePerformance(entry);
        else
            flash->StorePatch(entry, CFlashData::TSlot(fSlot.fValue));
        fSaveState = ESaveState::kWaiting;
        return;
    }
    case ESaveState::kWaiting:
    {
        if (flash->GetPendingCommand() != CFlashData::EPendingCommand::kNone)
            return;
        // Set before the alert, whose loop may bring further idle passes: they find nothing to do
        // and raise no second alert.
        fSaveState = ESaveState::kIdle;
        const CFlashData::ELastResult result = flash->GetLastResult();
        // kNone is the value set before sending, so a command that ended without reporting
        // anything counts as success.
        if (result != CFlashData::ELastResult::kDone && result != CFlashData::ELastResult::kNone)
        {
            std::string script = kFlashProblemScript;
            script.replace(script.find("%s"), 2, flash->GetLastResultText());
            // The dialog closes whether or not the alert could be shown; the
            // alert's loop never deletes it under this call.
            const NSVostrane::CWindowHold hold(this);
            try
            {
                NSVostrane::CAlertBox::DoDefaultAlert(script.c_str());
            }
            catch (NSVostrane::XBase const&)
            {
                // Without an application there is nobody to tell.
            }
        }
        TryClosing();
        return;
    }
    }
}
