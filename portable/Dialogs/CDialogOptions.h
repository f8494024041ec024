#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{
class CCheckBoxView;
class CUntitledGroupBoxView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSolidColorGroupView;
} // namespace NSVostrane

// The editor's options: the cable style, the knob mouse mode, whether patch
// windows open maximised, whether a drag after a second click on a panel
// control edits its morph, and the colour mode. The dialog keeps its own
// copy of the five values, read from the preferences (CPrefManager) when it
// is made; nothing is applied before OK. OK applies them (every open patch
// window takes the cable style, every knob the mouse mode, every panel
// control the second-click flag, every window is redrawn when the colour
// mode changed) and writes the preferences file; when the file cannot be
// written the user is told and the dialog stays open, the options applied
// staying applied. Cancel leaves everything as it was.
//
// The dialog does not block the program: the user keeps it open while
// editing, and the other windows, menus and commands stay usable. There is
// one at a time. It closes itself on OK or Cancel (Return and Escape push
// them while it has the keyboard).
//
// The layout is dialog resource 133: the radio buttons and check boxes are
// its items, the three group boxes user items. Made on the heap and handed
// to the window list (Run does both). Main thread only.
class CDialogOptions : public NSVostrane::CModalDialog
{
public:
    static constexpr NSVostrane::s16 kDialogID = 133;
    static constexpr NSVostrane::u32 kHelpID = 40;
    // Shown when the preferences file cannot be written.
    static constexpr const char* kSaveFailedAlert = "[STOP]Could not save the preferences.[OK]";

    // Items of the layout.
    enum EItem : NSVostrane::s16
    {
        kOKItem = 1,
        kCancelItem = 2,
        kCableGroupItem = 3,
        kCableStraight3DItem = 4,
        kCableSnake3DItem = 5,
        kCableStraightSlimItem = 6,
        kKnobGroupItem = 7,
        kKnobCircularItem = 8,
        kKnobHorizontalItem = 9,
        kKnobVerticalItem = 10,
        kMorphDragItem = 11,
        kCableSnakeSlimItem = 12,
        kMaximizeItem = 13,
        kColorGroupItem = 14,
        kColorStandardItem = 15,
        kColorGreyItem = 16
    };

    // Builds the dialog, hidden and centred, with the values of the
    // preferences (their defaults when the application has none).
    CDialogOptions();
    ~CDialogOptions() override;

    // Makes the dialog and shows it at the centre of the screen, then
    // returns: the event loop runs it. While one is open (and not closing)
    // it is brought to the front instead. A dialog that fails to show is
    // deleted and the failure passed on.
    static void Run();
    // The open dialog that is not closing, or null.
    static CDialogOptions* FindOpen();

    NSVostrane::u32 GetContextHelpID() override { return kHelpID; }
    // Shows the window; the keyboard focus goes where the dialog wants it
    // once the window is shown.
    void PrimeAtPos(const NSVostrane::CGlobalRect* frame) override;
    void HandleChangeRequests() override;

    // The radio positions and the check boxes show the dialog's values.
    void SetControls();
    // Applies the values through the preferences, which push them on, and
    // writes the preferences file; false when there are no preferences or
    // the file was not written.
    bool Save();

    // The views, for those who drive the dialog as a user would.
    NSVostrane::CPushButtonView& GetOK() const { return *fOK; }
    NSVostrane::CPushButtonView& GetCancel() const { return *fCancel; }
    NSVostrane::CRadioButtonGroupView& GetCableStyles() const { return *fCableRadios; }
    NSVostrane::CRadioButtonGroupView& GetKnobModes() const { return *fKnobRadios; }
    NSVostrane::CRadioButtonGroupView& GetColorModes() const { return *fColorRadios; }
    NSVostrane::CCheckBoxView& GetMaximize() const { return *fMaximize; }
    NSVostrane::CCheckBoxView& GetMorphDrag() const { return *fMorphDrag; }

private:
    // Radio buttons of one group, made in position order on the items.
    std::unique_ptr<NSVostrane::CRadioButtonView>
    MakeRadio(NSVostrane::CRadioButtonGroupView& group, EItem item);

    // Paints the window's background behind the controls: made first,
    // deleted last.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CPushButtonView> fOK;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancel;
    std::unique_ptr<NSVostrane::CUntitledGroupBoxView> fCableBox;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fCableRadios;
    std::unique_ptr<NSVostrane::CRadioButtonView> fCableButtons[4];
    std::unique_ptr<NSVostrane::CUntitledGroupBoxView> fKnobBox;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fKnobRadios;
    std::unique_ptr<NSVostrane::CRadioButtonView> fKnobButtons[3];
    std::unique_ptr<NSVostrane::CCheckBoxView> fMaximize;
    std::unique_ptr<NSVostrane::CCheckBoxView> fMorphDrag;
    std::unique_ptr<NSVostrane::CUntitledGroupBoxView> fColorBox;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fColorRadios;
    std::unique_ptr<NSVostrane::CRadioButtonView> fColorButtons[2];

    // The values, as the radio positions give them: cable style 0..3, knob
    // mode 0..2, colour mode 0..1.
    NSVostrane::u16 fCableStyle = 1;
    NSVostrane::u16 fKnobMode = 0;
    bool fMaximizeWindows = true;
    bool fSecondClickDrag = true;
    NSVostrane::u16 fColorMode = 0;
};
