/*
 * Edits a private copy of five preferences and writes them back only when OK is pressed. The
 * constructor builds the controls and loads the copy from the preference manager. Each change pass
 * first moves the user's requests into the members, then sets the controls from them, so the
 * members and not the controls hold the current choice. Save applies the members to the preference
 * manager and the panel code and then writes the file; Cancel just closes. Run selects a dialog
 * that is already open, or else adopts and shows a new one.
 */
#include "portable/Dialogs/CDialogOptions.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CUntitledGroupBoxView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "portable/File/CPrefManager.h"
#include "portable/Panel/CPanel.h"

using NSVostrane::CCheckBoxView;
using NSVostrane::CPushButtonView;
using NSVostrane::CRadioButtonGroupView;
using NSVostrane::CRadioButtonView;
using NSVostrane::CUntitledGroupBoxView;
using NSVostrane::u16;

CDialogOptions::CDialogOptions()
    : CModalDialog(NSVostrane::CApplication::Get(), kMovableModalStyle, kDialogID)
{
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();

    fOK = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kOKItem));
    fCancel = std::make_unique<CPushButtonView>(root, GetDialogItemInfo(kCancelItem));

    fCableBox = std::make_unique<CUntitledGroupBoxView>(root, GetDialogItemInfo(kCableGroupItem));
    fCableRadios = std::make_unique<CRadioButtonGroupView>(fCableBox.get());
    // The order matters: the group's position is stored unchanged as the cable style, so
    // reordering the items would change which button a saved value selects. The same holds for the
    // knob and colour items below.
    const EItem cableItems[] = {kCableStraight3DItem, kCableSnake3DItem, kCableStraightSlimItem,
                                kCableSnakeSlimItem};
    for (int i = 0; i < 4; ++i)
        fCableButtons[i] = MakeRadio(*fCableRadios, cableItems[i]);

    fKnobBox = std::make_unique<CUntitledGroupBoxView>(root, GetDialogItemInfo(kKnobGroupItem));
    fKnobRadios = std::make_unique<CRadioButtonGroupView>(fKnobBox.get());
    const EItem knobItems[] = {kKnobCircularItem, kKnobHorizontalItem, kKnobVerticalItem};
    for (int i = 0; i < 3; ++i)
        fKnobButtons[i] = MakeRadio(*fKnobRadios, knobItems[i]);

    fMaximize = std::make_unique<CCheckBoxView>(root, GetDialogItemInfo(kMaximizeItem));
    fMorphDrag = std::make_unique<CCheckBoxView>(root, GetDialogItemInfo(kMorphDragItem));

    fColorBox = std::make_unique<CUntitledGroupBoxView>(root, GetDialogItemInfo(kColorGroupItem));
    fColorRadios = std::make_unique<CRadioButtonGroupView>(fColorBox.get());
    const EItem colorItems[] = {kColorStandardItem, kColorGreyItem};
    for (int i = 0; i < 2; ++i)
        fColorButtons[i] = MakeRadio(*fColorRadios, colorItems[i]);
    for (CRadioButtonGroupView* group : {fCableRadios.get(), fKnobRadios.get(), fColorRadios.get()})
        group->AutoPositionToSubViews();
    SetCenterPositionRecommendedByClass();

    fOK->AddToEndOfTabOrder();
    for (auto const& button : fCableButtons)
        button->AddToEndOfTabOrder();
    for (auto const& button : fKnobButtons)
        button->AddToEndOfTabOrder();
    fMaximize->AddToEndOfTabOrder();
    fMorphDrag->AddToEndOfTabOrder();
    for (auto const& button : fColorButtons)
        button->AddToEndOfTabOrder();
    fCancel->AddToEndOfTabOrder();
    SetDefaultItem(fOK.get());
    SetCancelItem(fCancel.get());

    // Copied by value, so choices made in the dialog reach the preferences only in Save; without a
    // preference manager the defaults of SPreferenceData are shown.
    CPrefManager::SPreferenceData const data = CPrefManager::gPrefManager != nullptr
                                                   ? CPrefManager::gPrefManager->fData
                                                   : CPrefManager::SPreferenceData();
    fCableStyle = static_cast<u16>(data.fCableStyle);
    fKnobMode = static_cast<u16>(data.fKnobMode);
    fMaximizeWindows = data.fMaximizePatchWindows;
    fSecondClickDrag = data.fSecondClickDrag;
    fColorMode = static_cast<u16>(data.fColorMode);
    SetControls();
}

CDialogOptions::~CDialogOptions()
{
    // The views go while the dialog is whole, and the window keeps no
    // pointer to them.
    SetDefaultItem(nullptr);
    SetCancelItem(nullptr);
    SetFocusViewPtr(nullptr);
    // Children go before their parents: buttons, then the group that holds them, then its box,
    // with the background last.
    for (auto& button : fColorButtons)
        button.reset();
    fColorRadios.reset();
    fColorBox.reset();
    fMorphDrag.reset();
    fMaximize.reset();
    for (auto& button : fKnobButtons)
        button.reset();
    fKnobRadios.reset();
    fKnobBox.reset();
    for (auto& button : fCableButtons)
        button.reset();
    fCableRadios.reset();
    fCableBox.reset();
    fCancel.reset();
    fOK.reset();
    fBackground.reset();
}

std::unique_ptr<CRadioButtonView> CDialogOptions::MakeRadio(CRadioButtonGroupView& group,
                                                            EItem item)
{
    return std::make_unique<CRadioButtonView>(&group, GetDialogItemInfo(item));
}

void CDialogOptions::Run()
{
    // An open dialog is selected with its unsaved choices intact; a second one would hold its own
    // copy, and the later Save would overwrite the earlier.
    if (CDialogOptions* open = FindOpen())
    {
        open->Select();
        return;
    }
    CDialogOptions* dialog = Adopt(std::make_unique<CDialogOptions>());
    // Declared before the guard that refers to it, so it still exists when the guard runs. If
    // PrimeAtCentre throws, it is false and the adopted dialog is taken back and destroyed; after
    // a normal return the guard does nothing.
    bool shown = false;
    const NSVostrane::CScopeExit drop(
        [&shown, dialog]
        {
            if (!shown)
                Take(dialog).reset();
        });
    dialog->PrimeAtCentre();
    shown = true;
}

CDialogOptions* CDialogOptions::FindOpen()
{
    for (NSVostrane::u16 i = 0; i < CountWindows(); ++i)
    {
        // The cast gives null for other kinds of window. A dialog already marked for closing is
        // passed over, so Run makes a new one rather than selecting one about to go.
        auto* dialog = dynamic_cast<CDialogOptions*>(GetEnumWindow(i));
        if (dialog != nullptr && !dialog->IsMarkedForClosing())
            return dialog;
    }
    return nullptr;
}

void CDialogOptions::PrimeAtPos(const NSVostrane::CGlobalRect* frame)
{
    CModalDialog::PrimeAtPos(frame);
    SetFocusView(fOK.get());
}

// Works one way, from the members to the controls, both at the start and in each change pass, so
// the controls show what Save would store.
void CDialogOptions::SetControls()
{
    fCableRadios->SetPos(static_cast<NSVostrane::s16>(fCableStyle));
    fKnobRadios->SetPos(static_cast<NSVostrane::s16>(fKnobMode));
    fMaximize->Check(fMaximizeWindows);
    fMorphDrag->Check(fSecondClickDrag);
    fColorRadios->SetPos(static_cast<NSVostrane::s16>(fColorMode));
}

void CDialogOptions::HandleChangeRequests()
{
    NSVostrane::s16 position = 0;
    if (fCableRadios->GetRequestedChange(&position))
        fCableStyle = static_cast<u16>(position);
    if (fKnobRadios->GetRequestedChange(&position))
        fKnobMode = static_cast<u16>(position);
    if (fColorRadios->GetRequestedChange(&position))
        fColorMode = static_cast<u16>(position);
    // A request says only that the box was clicked; IsChecked still gives the old state, so the
    // new value is its opposite. An unchecked box gives true, and SetControls then checks it.
    if (fMaximize->GetRequestedChange())
        fMaximizeWindows = !fMaximize->IsChecked();
    if (fMorphDrag->GetRequestedChange())
        fSecondClickDrag = !fMorphDrag->IsChecked();
    SetControls();
    // Looked at after the requests above, so a radio button clicked in the same pass is saved too.
    // The closing test keeps a second OK from saving again.
    if (fOK->IsActionRequested() && !IsMarkedForClosing())
    {
        // A file that was not written keeps the dialog open: the user may
        // try again or cancel; what was applied stays applied.
        if (Save())
            TryClosing();
        else
            NSVostrane::CAlertBox::DoDefaultAlert(kSaveFailedAlert);
    }
    else if (fCancel->IsActionRequested())
        TryClosing();
    CModalDialog::HandleChangeRequests();
}

bool CDialogOptions::Save()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    // Counts as a failed save, so OK then shows the alert and the dialog stays open.
    if (prefs == nullptr)
        return false;
    prefs->SetCableStyle(static_cast<unsigned long>(fCableStyle));
    prefs->SetKnobMode(static_cast<unsigned long>(fKnobMode));
    prefs->fData.fMaximizePatchWindows = fMaximizeWindows;
    prefs->fData.fSecondClickDrag = fSecondClickDrag;
    // The panel code is told directly, because the assignment to the preference field above is a
    // plain store that notifies nobody.
    CPanel::SetSecondClickDrag(fSecondClickDrag);
    prefs->SetColorMode(static_cast<unsigned long>(fColorMode));
    // Comes last so that the file gets all five new values.
    return prefs->SaveFile();
}
