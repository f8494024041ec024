#include "ControlsDialog.h"

#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CCheckBoxView.h"
#include "Vostrane/Core/CDialogItemInfo.h"
#include "Vostrane/Core/CGroupBoxView.h"
#include "Vostrane/Core/CIconView.h"
#include "Vostrane/Core/CMenu.h"
#include "Vostrane/Core/CPopupButtonView.h"
#include "Vostrane/Core/CProgressBarView.h"
#include "Vostrane/Core/CPushButtonView.h"
#include "Vostrane/Core/CRadioButtonGroupView.h"
#include "Vostrane/Core/CRadioButtonView.h"
#include "Vostrane/Core/CStaticBitmapView.h"
#include "Vostrane/Core/CStaticTextView.h"
#include "Vostrane/Core/CWindowRootGroupView.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/SEventRecord.h"

using namespace NSVostrane;

namespace
{

// Items of the layout.
enum EItem : s16
{
    kOKItem = 1,
    kCancelItem,
    kHeadingItem,
    kChoicesItem,
    kCheckItem,
    kRadioOneItem,
    kRadioTwoItem,
    kValuesItem,
    kPopupItem,
    kProgressItem,
    kBusyItem,
    kIconItem,
    kEmblemItem,
    kNoteItem
};

constexpr u32 kEmblemImageID = 130;
// The progress bar's value that shows the indeterminate bar.
constexpr u16 kIndeterminate = 6666;

} // namespace

CControlsDialog::CControlsDialog()
    : CModalDialog(CApplication::Get(), kMovableModalStyle, kLayoutID)
{
    CGroupView* root = GetRootView();
    fOK = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kOKItem));
    fCancel = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kCancelItem));
    SetDefaultItem(fOK.get());
    SetCancelItem(fCancel.get());
    fHeading = std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kHeadingItem));

    fChoices = std::make_unique<CGroupBoxView>(root, GetDialogItemInfo(kChoicesItem));
    fCheck = std::make_unique<CCheckBoxView>(fChoices.get(), GetDialogItemInfo(kCheckItem));
    fCheck->Check(true);
    fRadios = std::make_unique<CRadioButtonGroupView>(fChoices.get());
    fRadioOne = std::make_unique<CRadioButtonView>(fRadios.get(), GetDialogItemInfo(kRadioOneItem));
    fRadioTwo = std::make_unique<CRadioButtonView>(fRadios.get(), GetDialogItemInfo(kRadioTwoItem));
    fRadios->AutoPositionToSubViews();
    fRadios->SetPos(0);

    fValues = std::make_unique<CGroupBoxView>(root, GetDialogItemInfo(kValuesItem));
    fMenu = std::make_unique<CMenu>("Choices", 0, 0);
    fMenu->AppendItem("First choice", 1);
    fMenu->AppendItem("Second choice", 2);
    fMenu->AppendItem("Third choice", 3);
    fPopup = std::make_unique<CPopupButtonView>(fValues.get(), GetDialogItemInfo(kPopupItem));
    fPopup->ConnectMenu(fMenu.get());
    fPopup->SetSelectedIndex(1);
    fProgress = std::make_unique<CProgressBarView>(fValues.get(), GetDialogItemInfo(kProgressItem));
    fProgress->SetPos(400);
    fBusy = std::make_unique<CProgressBarView>(fValues.get(), GetDialogItemInfo(kBusyItem));
    fBusy->SetPos(kIndeterminate);

    fIcon = std::make_unique<CIconView>(root, GetDialogItemInfo(kIconItem));
    fIcon->SetIcon(CIconView::kStop);
    fEmblem = std::make_unique<CStaticBitmapView>(root, TBitmapID(kEmblemImageID));
    fEmblem->Position(&GetDialogItemInfo(kEmblemItem)->fRect);
    fNote = std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kNoteItem));
}

CControlsDialog::~CControlsDialog()
{
    fNote.reset();
    fEmblem.reset();
    fIcon.reset();
    fBusy.reset();
    fProgress.reset();
    fPopup.reset();
    fMenu.reset();
    fValues.reset();
    fRadioTwo.reset();
    fRadioOne.reset();
    fRadios.reset();
    fCheck.reset();
    fChoices.reset();
    fHeading.reset();
    fCancel.reset();
    fOK.reset();
}

void CControlsDialog::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    if (fOK->IsActionRequested() || fCancel->IsActionRequested())
        TryClosing();
    if (fCheck->GetRequestedChange())
        fCheck->Check(!fCheck->IsChecked());
    s16 position = 0;
    if (fRadios->GetRequestedChange(&position))
        fRadios->SetPos(position);
    s16 index = 0;
    if (fPopup->GetRequestedSelection(&index))
        fPopup->SetSelectedIndex(index);
}

void CControlsDialog::Idle()
{
    CModalDialog::Idle();
    // The modal loop leaves quit requests queued: the dialog steps aside for
    // them.
    NSPlatform::SEventRecord event;
    NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current();
    if (system != nullptr &&
        system->EventAvail(NSPlatform::EventMaskBit(NSPlatform::EEventKind::kHighLevel), event))
        TryClosing();
}
