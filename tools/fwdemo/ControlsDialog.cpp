/*
 * Builds a modal dialog full of controls and keeps what they show in step with what the user does.
 * The constructor makes each view under its parent, from the layout's items where it can. From
 * then on HandleChangeRequests collects what the controls ask for and applies it, SetupState
 * derives both scroll bars' thumbs from the stored positions, and Idle watches for a quit request.
 * ShowControlsDialogOnce is the way in: it checks its conditions, then hands a new dialog to the
 * window list and runs it modally.
 */
#include "tools/fwdemo/ControlsDialog.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/controls/CProgressBarView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/CStringList.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CListBoxView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticBitmapView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CStringMatrix.h"
#include "Vostrane/Core/views/CTerminalView.h"
#include "Vostrane/Core/views/CToolbarSeparatorView.h"
#include "Vostrane/Core/views/CToolbarSpaceView.h"
#include "Vostrane/Core/views/CToolbarView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/SEventRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using namespace NSVostrane;

namespace
{

// Items of the layout.
enum EItem : s16
{
    // The enumerators count up from 1 to 23 and must match the item numbers in the layout
    // resource; one inserted in the middle shifts all that follow.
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
    kArrowsItem,
    kToolbarItem,
    kListItem,
    kTerminalItem,
    kTerminalBarItem
};

constexpr u32 kEmblemImageID = 130;
// The progress bar's value that shows the indeterminate bar.
constexpr u16 kIndeterminate = 6666;
// The positions the input scroll bar stands for, and its page.
constexpr s32 kScrollItems = 101;
constexpr s32 kPageStep = 10;
constexpr s16 kTableRows = 40;
constexpr int kTerminalLines = 60;

} // namespace

// Parents are made before their children, and tables and the menu before the views that show them.
// The two scroll bars get no position here; SetupState gives them one.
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
    // The group was made without an item, so it takes its place from its two buttons, which must
    // both exist by now.
    fRadios->AutoPositionToSubViews();
    fRadios->SetPos(0);

    fValues = std::make_unique<CGroupBoxView>(root, GetDialogItemInfo(kValuesItem));
    fMenu = std::make_unique<CMenu>("Choices", 0, 0);
    fMenu->AppendItem("First choice", 1);
    fMenu->AppendItem("Second choice", 2);
    fMenu->AppendItem("Third choice", 3);
    fPopup = std::make_unique<CPopupButtonView>(fValues.get(), GetDialogItemInfo(kPopupItem));
    // The popup gets a plain pointer while fMenu keeps ownership, so the menu has to be deleted
    // after the popup.
    fPopup->ConnectMenu(fMenu.get());
    fPopup->SetSelectedIndex(1);
    fProgress = std::make_unique<CProgressBarView>(fValues.get(), GetDialogItemInfo(kProgressItem));
    fProgress->SetPos(400);
    fBusy = std::make_unique<CProgressBarView>(fValues.get(), GetDialogItemInfo(kBusyItem));
    fBusy->SetPos(kIndeterminate);

    fIcon = std::make_unique<CIconView>(root, GetDialogItemInfo(kIconItem));
    fIcon->SetIcon(CIconView::kStop);
    fEmblem = std::make_unique<CStaticBitmapView>(root, TBitmapID(kEmblemImageID));
    // Made from a bitmap ID instead of an item, the emblem has to be given its item's rectangle
    // separately.
    fEmblem->Position(&GetDialogItemInfo(kEmblemItem)->fRect);
    fNote = std::make_unique<CStaticTextView>(root, GetDialogItemInfo(kNoteItem));

    fInput = std::make_unique<CGroupBoxView>(root, GetDialogItemInfo(kInputItem));
    // The fields sit at their items: the view's frame lies outside.
    CDialogItemInfo edit = *GetDialogItemInfo(kEditItem);
    // Changes a copy, so the dialog's own item keeps its rectangle.
    edit.fRect.ShrinkHorizontal(2);
    fEdit = std::make_unique<CSingleLineTextEditView>(fInput.get(), 40, &edit,
                                                      CSingleLineTextEditView::kEnterNextField);
    CDialogItemInfo second = *GetDialogItemInfo(kMultiEditItem);
    // Keeps the item's left, top and right edges but fixes the height at 16: an item reaching from
    // 100 down to 160 yields a field from 100 to 116.
    second.fRect = CLocalRect(second.fRect.fLeft, second.fRect.fTop, second.fRect.fRight,
                              static_cast<s16>(second.fRect.fTop + 16));
    second.fRect.ShrinkHorizontal(2);
    fSecondEdit = std::make_unique<CSingleLineTextEditView>(
        fInput.get(), 60, &second, CSingleLineTextEditView::kEnterNextField);
    fEdit->AddToEndOfTabOrder();
    fSecondEdit->AddToEndOfTabOrder();
    fScrollBar = std::make_unique<CScrollBarView>(fInput.get(), GetDialogItemInfo(kScrollBarItem),
                                                  CScrollBarView::kHorizontal);
    fArrows = std::make_unique<CUpDownButtonView>(fInput.get(), GetDialogItemInfo(kArrowsItem));

    fToolbar = std::make_unique<CToolbarView>(root, GetDialogItemInfo(kToolbarItem));
    fToolbar->SetBackgroundColor(CRGBColor::GetMetallicShadow());
    fToolOne = std::make_unique<CPushButtonView>(fToolbar.get(), "New");
    fToolOne->SetSize(60, 20);
    fToolGap = std::make_unique<CToolbarSpaceView>(fToolbar.get(), 5);
    fToolSeparator = std::make_unique<CToolbarSeparatorView>(fToolbar.get());
    fToolTwo = std::make_unique<CPushButtonView>(fToolbar.get(), "Open");
    fToolTwo->SetSize(60, 20);
    // Comes after all four children exist and both buttons have their 60 x 20 size, so that the
    // layout can take them into account.
    fToolbar->PositionSubViews();

    fTable = std::make_unique<CStringMatrix>(3, 0);
    fTable->SetColumnTitle(0, "#");
    fTable->SetColumnTitle(1, "Module");
    fTable->SetColumnTitle(2, "Value");
    fTable->AppendRows(kTableRows);
    static const char* const kModules[] = {"Oscillator", "Filter", "Envelope", "Mixer", "LFO"};
    for (s16 row = 0; row < kTableRows; ++row)
    {
        fTable->SetString(0, row, std::to_string(row + 1));
        fTable->SetString(1, row, kModules[row % 5]);
        // Gives varied but repeatable values from 0 to 127. Row 4, for example, reads "5", "LFO",
        // "20", since 4 * 37 = 148 and 148 % 128 = 20.
        fTable->SetString(2, row, std::to_string((row * 37) % 128));
    }
    fList = std::make_unique<CListBoxView>(root, GetDialogItemInfo(kListItem), fTable.get());
    fList->SetColumnWidth(0, 30);
    fList->SetColumnWidth(1, 90);
    fList->SelectRow(2);

    fLines = std::make_unique<CStringList>(kTerminalLines, 60);
    for (int i = 1; i <= kTerminalLines; ++i)
        fLines->AddString(("Bank transfer: patch " + std::to_string(i) + " sent").c_str());
    fTerminal = std::make_unique<CTerminalView>(root, fLines.get());
    fTerminal->Position(&GetDialogItemInfo(kTerminalItem)->fRect);
    // Starts at the end of the text. The furthest position is asked for only once the list has its
    // lines and the view its rectangle.
    fTerminal->SetScrollPos(fTerminal->GetMaxScrollPos());
    fTerminalBar = std::make_unique<CScrollBarView>(root, GetDialogItemInfo(kTerminalBarItem),
                                                    CScrollBarView::kVertical);
}

// Undoes the constructor in reverse, so that children go before parents and views before the
// table, lines or menu they show. A view left out here would be deleted only after this body, when
// its parent is already gone.
CControlsDialog::~CControlsDialog()
{
    fTerminalBar.reset();
    fTerminal.reset();
    fLines.reset();
    fList.reset();
    fTable.reset();
    fToolTwo.reset();
    fToolSeparator.reset();
    fToolGap.reset();
    fToolOne.reset();
    fToolbar.reset();
    fArrows.reset();
    fScrollBar.reset();
    fSecondEdit.reset();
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
    // Both buttons end the dialog the same way; no record is kept of which one was pressed.
    if (fOK->IsActionRequested() || fCancel->IsActionRequested())
        TryClosing();
    // The check box only reports the click; its state changes here. The radio buttons, popup and
    // list follow the same pattern.
    if (fCheck->GetRequestedChange())
        fCheck->Check(!fCheck->IsChecked());
    s16 position = 0;
    if (fRadios->GetRequestedChange(&position))
        fRadios->SetPos(position);
    s16 index = 0;
    if (fPopup->GetRequestedSelection(&index))
        fPopup->SetSelectedIndex(index);
    // Everything typed is taken.
    fEdit->GetRequestedChange();
    fSecondEdit->GetRequestedChange();
    s16 step = 0;
    // The clamp holds the position within 0 to 100: at 99, a step of 5 ends at 100.
    if (fArrows->GetRequestedChange(&step))
        fScrollPosition = std::clamp<s32>(fScrollPosition + step, 0, kScrollItems - 1);
    s32 item = 0;
    s16 thumb = 0;
    CScrollBarView::CChange change;
    // Starts from the position the arrows may just have changed, so both inputs count in one pass.
    // ChangeToPos runs only when a change was reported. Its thumb result goes unused, because
    // SetupState computes the thumb from fScrollPosition.
    if (fScrollBar->GetRequestedChange(&change) &&
        CScrollBarView::ChangeToPos(&change, fScrollPosition, 1, kPageStep, kScrollItems, &item,
                                    &thumb))
        fScrollPosition = item;
    s16 row = 0;
    if (fList->GetRequestedSelection(&row))
        fList->SelectRow(row);
    // A page is one line less than fits, which keeps a line of context in view: 12 visible lines
    // scroll by 11. Positions run from 0 to the maximum inclusive, hence the + 1 for their count.
    if (fTerminalBar->GetRequestedChange(&change) &&
        CScrollBarView::ChangeToPos(&change, fTerminal->GetScrollPos(), 1,
                                    fTerminal->CalcLinesThatFitInView() - 1,
                                    fTerminal->GetMaxScrollPos() + 1, &item, &thumb))
        fTerminal->SetScrollPos(item);
}

void CControlsDialog::SetupState()
{
    // Scales 0 to 100 onto 0 to kTotalRange - 1, so position 100 lands exactly on the last thumb
    // value. Multiplying first matters: in integers, dividing first would give 0 for every
    // position below 100.
    fScrollBar->SetPos(
        static_cast<s16>(fScrollPosition * (CScrollBarView::kTotalRange - 1) / (kScrollItems - 1)));
    const long max = fTerminal->GetMaxScrollPos();
    // When there is nothing to scroll, max is 0: the bar is disabled and the division by max below
    // is skipped.
    fTerminalBar->SetEnabled(max > 0);
    fTerminalBar->SetPos(max > 0 ? static_cast<s16>(fTerminal->GetScrollPos() *
                                                    (CScrollBarView::kTotalRange - 1) / max)
                                 : s16(0));
    CModalDialog::SetupState();
}

void CControlsDialog::Idle()
{
    CModalDialog::Idle();
    // The modal loop leaves quit requests queued: the dialog steps aside for
    // them.
    NSPlatform::SEventRecord event;
    NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current();
    // Looks for a waiting quit request without taking it from the queue, so the application's own
    // loop still receives it after the dialog has closed.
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
    // Ownership passes to the window list; this pointer is for use only until the dialog closes.
    CControlsDialog* dialog = CABCWindow::Adopt(std::make_unique<CControlsDialog>());
    CGlobalRect client;
    dialog->GetClientRect(&client);
    // Keeps the client size the layout gave and moves its corner to (16, 40): a 400 x 300 client
    // area would span 16 to 416 and 40 to 340.
    const CGlobalRect at(16, 40, static_cast<s16>(16 + client.GetWidth()),
                         static_cast<s16>(40 + client.GetHeight()));
    CGlobalRect frame;
    // PrimeAtPos is given the outer frame, so the client rectangle is converted first.
    dialog->ClientToFrame(&at, &frame);
    dialog->PrimeAtPos(&frame);
    // Returns when the dialog has ended, after which the pointer must not be used.
    CModalDialog::DoModalDialog(dialog);
}
} // namespace

void ShowControlsDialogOnce()
{
    const CApplication* app = CApplication::Get();
    // These tests come before the flag is set, so a call made before the event loop runs does not
    // use up the one showing.
    if (gControlsShown || std::getenv("FWDEMO_SHOW_CONTROLS") == nullptr || app == nullptr ||
        !app->IsRunningEventLoop())
        return;
    // Set first: the dialog's own loop runs idle passes that call here again.
    gControlsShown = true;
    // A failure is reported and goes no further, so the program runs on. The flag stays set, so
    // later idle passes do not try again.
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
