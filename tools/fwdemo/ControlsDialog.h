#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"

#include <memory>

namespace NSVostrane
{
class CCheckBoxView;
class CGroupBoxView;
class CIconView;
class CListBoxView;
class CMenu;
class CPopupButtonView;
class CProgressBarView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CScrollBarView;
class CSingleLineTextEditView;
class CSolidColorGroupView;
class CStaticBitmapView;
class CStaticTextView;
class CStringList;
class CStringMatrix;
class CTerminalView;
class CToolbarSeparatorView;
class CToolbarSpaceView;
class CToolbarView;
class CUpDownButtonView;
} // namespace NSVostrane

// The demonstration's modal dialog: one control of every kind the framework
// offers, laid out by the dialog resource 129. OK (the default button),
// Cancel, Return and Escape end it, and so does a quit request (SIGTERM,
// SIGINT or the desktop), which then reaches the program once the dialog is
// gone. Made on the heap: the window list owns it.
//
// The dialog owns what its views show: the fields take what is typed, the
// little arrows step the scroll bar, the list box selects the row clicked,
// and the terminal view's scroll bar scrolls its lines.
class CControlsDialog : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kLayoutID = 129;

    CControlsDialog();
    ~CControlsDialog() override;

    void HandleChangeRequests() override;
    void SetupState() override;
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
    std::unique_ptr<NSVostrane::CSingleLineTextEditView> fEdit;
    std::unique_ptr<NSVostrane::CSingleLineTextEditView> fSecondEdit;
    std::unique_ptr<NSVostrane::CScrollBarView> fScrollBar;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fArrows;
    std::unique_ptr<NSVostrane::CToolbarView> fToolbar;
    std::unique_ptr<NSVostrane::CPushButtonView> fToolOne;
    std::unique_ptr<NSVostrane::CToolbarSpaceView> fToolGap;
    std::unique_ptr<NSVostrane::CToolbarSeparatorView> fToolSeparator;
    std::unique_ptr<NSVostrane::CPushButtonView> fToolTwo;
    // The tables outlive their views.
    std::unique_ptr<NSVostrane::CStringMatrix> fTable;
    std::unique_ptr<NSVostrane::CListBoxView> fList;
    std::unique_ptr<NSVostrane::CStringList> fLines;
    std::unique_ptr<NSVostrane::CTerminalView> fTerminal;
    std::unique_ptr<NSVostrane::CScrollBarView> fTerminalBar;
    // The scroll bar's position, 0 to kScrollItems - 1.
    NSVostrane::s32 fScrollPosition = 30;
};

namespace NSFwdemo
{

// With the environment variable FWDEMO_SHOW_CONTROLS set, the first call in
// the running event loop shows the controls dialog until it ends; every
// other call does nothing. Main thread only.
void ShowControlsDialogOnce();

} // namespace NSFwdemo
