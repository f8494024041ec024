#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"

#include <memory>

namespace NSVostrane
{
class CCheckBoxView;
class CGroupBoxView;
class CIconView;
class CMenu;
class CNativeControlView;
class CPopupButtonView;
class CProgressBarView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSolidColorGroupView;
class CStaticBitmapView;
class CStaticTextView;
} // namespace NSVostrane

// The demonstration's modal dialog: one control of every kind the framework
// offers, laid out by the dialog resource 129. OK (the default button),
// Cancel, Return and Escape end it, and so does a quit request (SIGTERM,
// SIGINT or the desktop), which then reaches the program once the dialog is
// gone. Made on the heap: the window list owns it.
//
// The scroll bar, the little arrows and the two edit texts are the toolkit's
// controls in a small view of the demonstration's own: the arrows and page
// areas step the value, the edit texts show their text.
class CControlsDialog : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kLayoutID = 129;

    CControlsDialog();
    ~CControlsDialog() override;

    void HandleChangeRequests() override;
    void Idle() override;

private:
    // Paints the window's background behind every other view.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CPushButtonView> fOK;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancel;
    std::unique_ptr<NSVostrane::CStaticTextView> fHeading;
    std::unique_ptr<NSVostrane::CGroupBoxView> fChoices;
    std::unique_ptr<NSVostrane::CCheckBoxView> fCheck;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fRadios;
    std::unique_ptr<NSVostrane::CRadioButtonView> fRadioOne;
    std::unique_ptr<NSVostrane::CRadioButtonView> fRadioTwo;
    std::unique_ptr<NSVostrane::CGroupBoxView> fValues;
    std::unique_ptr<NSVostrane::CMenu> fMenu;
    std::unique_ptr<NSVostrane::CPopupButtonView> fPopup;
    std::unique_ptr<NSVostrane::CProgressBarView> fProgress;
    std::unique_ptr<NSVostrane::CProgressBarView> fBusy;
    std::unique_ptr<NSVostrane::CIconView> fIcon;
    std::unique_ptr<NSVostrane::CStaticBitmapView> fEmblem;
    std::unique_ptr<NSVostrane::CStaticTextView> fNote;
    std::unique_ptr<NSVostrane::CGroupBoxView> fInput;
    std::unique_ptr<NSVostrane::CNativeControlView> fEdit;
    std::unique_ptr<NSVostrane::CNativeControlView> fMultiEdit;
    std::unique_ptr<NSVostrane::CNativeControlView> fScrollBar;
    std::unique_ptr<NSVostrane::CNativeControlView> fArrows;
};

namespace NSFwdemo
{

// With the environment variable FWDEMO_SHOW_CONTROLS set, the first call in
// the running event loop shows the controls dialog until it ends; every
// other call does nothing. Main thread only.
void ShowControlsDialogOnce();

} // namespace NSFwdemo
