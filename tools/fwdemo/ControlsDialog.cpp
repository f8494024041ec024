#include "tools/fwdemo/ControlsDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticBitmapView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/controls/CEditTextControl.h"
#include "platform/controls/ControlTypes.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/SEventRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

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
    kNoteItem,
    kInputItem,
    kEditItem,
    kMultiEditItem,
    kScrollBarItem,
    kArrowsItem
};

constexpr u32 kEmblemImageID = 130;
// The progress bar's value that shows the indeterminate bar.
constexpr u16 kIndeterminate = 6666;
constexpr s16 kPageStep = 10;

// A control of the toolkit at its dialog item, for the kinds the framework
// has no view of its own for here. Arrows step the value by 1 and page
// areas by kPageStep (the toolkit leaves them to the program); the thumb
// and the edit texts look after themselves.
class CDemoControlView : public CNativeControlView
{
public:
    CDemoControlView(CGroupView* parent, const CDialogItemInfo* item, s16 procID, s16 value,
                     s16 maximum)
        : CNativeControlView(parent, item)
    {
        SetTransparentMode(kViewRectAllOpaque);
        CreateNative(procID, "", GetRect(), value, 0, maximum);
    }

    void UpdateGraphics() override { MacUpdateGraphics(MacGetValue(GetNativeControl())); }
    void PositionChanged(const CLocalRect*, const CLocalRect* newRect) override
    {
        PositionNative(*newRect);
    }
    void MacActionCallback(s16 part) override
    {
        s16 step = 0;
        if (part == NSPlatform::kControlUpButtonPart)
            step = -1;
        else if (part == NSPlatform::kControlDownButtonPart)
            step = 1;
        else if (part == NSPlatform::kControlPageUpPart)
            step = -kPageStep;
        else if (part == NSPlatform::kControlPageDownPart)
            step = kPageStep;
        if (step == 0)
            return;
        TNativeControl control = GetNativeControl();
        CMacControlState state(this);
        MacSetValue(control, static_cast<s16>(MacGetValue(control) + step));
    }
};

// An edit text of one or many lines showing the item's text.
std::unique_ptr<CNativeControlView> MakeEditText(CGroupView* parent, const CDialogItemInfo* item,
                                                 bool singleLine)
{
    auto view =
        std::make_unique<CDemoControlView>(parent, item, CNativeControlView::kEditTextProc, 0, 0);
    const u8 single = singleLine ? 1 : 0;
    CNativeControlView::MacSetData(view->GetNativeControl(), &single, 1,
                                   NSPlatform::kControlEditTextSingleLineTag);
    CNativeControlView::MacSetData(view->GetNativeControl(), item->fString,
                                   static_cast<s32>(std::strlen(item->fString)),
                                   NSPlatform::kControlEditTextTextTag);
    return view;
}

} // namespace

CControlsDialog::CControlsDialog()
    : CModalDialog(CApplication::Get(), kMovableModalStyle, kLayoutID)
{
    // The root view paints no background: a group paints it behind the
    // controls, its children, so that what lies behind a transparent view is
    // repainted when the view changes. Made first, deleted last.
    fBackground = std::make_unique<CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    CGroupView* root = fBackground.get();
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

    fInput = std::make_unique<CGroupBoxView>(root, GetDialogItemInfo(kInputItem));
    fEdit = MakeEditText(fInput.get(), GetDialogItemInfo(kEditItem), true);
    fMultiEdit = MakeEditText(fInput.get(), GetDialogItemInfo(kMultiEditItem), false);
    fScrollBar = std::make_unique<CDemoControlView>(fInput.get(), GetDialogItemInfo(kScrollBarItem),
                                                    CNativeControlView::kScrollBarProc, 30, 100);
    fArrows = std::make_unique<CDemoControlView>(fInput.get(), GetDialogItemInfo(kArrowsItem),
                                                 CNativeControlView::kLittleArrowsProc, 5, 10);
}

CControlsDialog::~CControlsDialog()
{
    fArrows.reset();
    fScrollBar.reset();
    fMultiEdit.reset();
    fEdit.reset();
    fInput.reset();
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
    fBackground.reset();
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

namespace NSFwdemo
{

namespace
{
bool gControlsShown = false;

// Makes the dialog, shows it at the top-left of the screen (clear of the
// centred document window) and runs it until it ends.
void ShowControlsDialog()
{
    CControlsDialog* dialog = CABCWindow::Adopt(std::make_unique<CControlsDialog>());
    CGlobalRect client;
    dialog->GetClientRect(&client);
    const CGlobalRect at(16, 40, static_cast<s16>(16 + client.GetWidth()),
                         static_cast<s16>(40 + client.GetHeight()));
    CGlobalRect frame;
    dialog->ClientToFrame(&at, &frame);
    dialog->PrimeAtPos(&frame);
    CModalDialog::DoModalDialog(dialog);
}
} // namespace

void ShowControlsDialogOnce()
{
    const CApplication* app = CApplication::Get();
    if (gControlsShown || std::getenv("FWDEMO_SHOW_CONTROLS") == nullptr || app == nullptr ||
        !app->IsRunningEventLoop())
        return;
    // Set first: the dialog's own loop runs idle passes that call here again.
    gControlsShown = true;
    try
    {
        ShowControlsDialog();
    }
    catch (const std::exception&)
    {
        std::fprintf(stderr, "fwdemo: the controls dialog could not be shown\n");
    }
}

} // namespace NSFwdemo
