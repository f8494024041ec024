/*
 * Puts the question about unsaved work and turns a pushed button into a number in the caller's
 * variable. The constructor makes the views from the dialog resource, files each button under its
 * answer and, at the end, records the alert in fSaveAlert. PrimeAtPos then shows it, and
 * HandleChangeRequests looks for a pushed button on each pass, writes its index through fAnswer
 * and asks the alert to close. The destructor takes the mark back.
 */
#include "gui/PatchWindow/CPatchViewSavePatchAlert.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"

using NSVostrane::CDialogItemInfo;
using NSVostrane::s16;

namespace
{

// The dialog's items.
constexpr s16 kSaveItem = 1;
constexpr s16 kCancelItem = 2;
constexpr s16 kFourthItem = 3;
constexpr s16 kDontSaveItem = 4;
constexpr s16 kTextItem = 5;
constexpr s16 kIconItem = 6;

// The button items in their keyboard tab order.
constexpr s16 kTabOrder[] = {kSaveItem, kDontSaveItem, kFourthItem, kCancelItem};

// Item numbers and answers run in different orders: item 2 is answer 3 (cancel) and item 4 is
// answer 1 (don't save). An unknown item falls to cancel, the choice that neither saves nor
// discards.
CPatchView::CSavePatchAlert::EAnswer AnswerOf(s16 item)
{
    using EAnswer = CPatchView::CSavePatchAlert::EAnswer;
    switch (item)
    {
    case kSaveItem:
        return EAnswer::kSave;
    case kDontSaveItem:
        return EAnswer::kDontSave;
    case kFourthItem:
        return EAnswer::kFourth;
    default:
        return EAnswer::kCancel;
    }
}

// Lists the known values to turn the resource's plain number into the enum, so an unknown number
// shows no icon instead of reaching SetIcon as an invalid value.
NSVostrane::CIconView::EIcon IconOf(s16 id)
{
    using NSVostrane::CIconView;
    switch (id)
    {
    case CIconView::kStop:
        return CIconView::kStop;
    case CIconView::kNote:
        return CIconView::kNote;
    case CIconView::kCaution:
        return CIconView::kCaution;
    default:
        return CIconView::kNone;
    }
}

} // namespace

CPatchView::CSavePatchAlert::CSavePatchAlert(std::string const& name, bool allowFourth, s16* answer,
                                             EDocumentKind kind)
    : CModalDialog(NSVostrane::CApplication::Get(), kMovableModalStyle, kDialogID), fName(name),
      fAnswer(answer)
{
    // Every item must be there: a damaged resource must not leave a button
    // without its answer.
    auto item = [this](s16 number) -> CDialogItemInfo const*
    {
        CDialogItemInfo const* info = GetDialogItemInfo(number);
        if (info == nullptr)
            throw NSVostrane::XBadFormat();
        return info;
    };
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();
    for (const s16 number : kTabOrder)
    {
        auto button = std::make_unique<NSVostrane::CPushButtonView>(root, item(number));
        button->SetCanHaveFocus(true);
        button->AddToEndOfTabOrder();
        // Filed by answer, not by item: the loop meets items 1, 4, 3, 2, which land in slots 0, 1,
        // 2, 3. GetButton and HandleChangeRequests rely on all four slots being filled.
        fButtons[static_cast<std::size_t>(AnswerOf(number))] = std::move(button);
    }
    GetButton(kFourth)->SetEnabled(allowFourth);
    SetDefaultItem(GetButton(kSave));
    SetCancelItem(GetButton(kCancel));
    fText = std::make_unique<NSVostrane::CStaticTextView>(root, item(kTextItem));
    const char* const document = kind == kPerformanceDocument ? "Performance" : "Patch";
    fText->SetString((std::string(document) + "    " + name + "    not Saved!").c_str());
    fIcon = std::make_unique<NSVostrane::CIconView>(root, item(kIconItem));
    fIcon->SetIcon(IconOf(item(kIconItem)->fContentsResourceID));
    // Last: a failure above leaves no mark behind.
    fSaveAlert = this;
}

CPatchView::CSavePatchAlert::~CSavePatchAlert()
{
    // Only the alert that holds the mark may clear it; a mark since taken by another alert stays.
    if (fSaveAlert == this)
        fSaveAlert = nullptr;
    // The buttons go before the dialog that names them.
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
}

void CPatchView::CSavePatchAlert::PrimeAtPos(NSVostrane::CGlobalRect const* frame)
{
    CModalDialog::PrimeAtPos(frame);
    SetFocusView(GetButton(kSave));
}

void CPatchView::CSavePatchAlert::HandleChangeRequests()
{
    CModalDialog::HandleChangeRequests();
    // With Save and Cancel both pushed in one pass, Save at index 0 is met first and writes 0.
    // Once the alert is marked for closing, Cancel's request is still read but cannot overwrite
    // that answer.
    for (std::size_t answer = 0; answer < fButtons.size(); ++answer)
    {
        // Each request is read, so that none is left over for a later pass.
        if (!fButtons[answer]->IsActionRequested() || IsMarkedForClosing())
            continue;
        *fAnswer = static_cast<s16>(answer);
        TryClosing();
    }
}

NSVostrane::CPushButtonView* CPatchView::CSavePatchAlert::GetButton(EAnswer answer) const
{
    return fButtons[static_cast<std::size_t>(answer)].get();
}
