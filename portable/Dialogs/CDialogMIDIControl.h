#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Patch/maps/MIDICtrl.h"

#include <array>
#include <memory>

class CCtrlMap;
class CUndoRedoPair;

namespace NSVostrane
{
class CListBoxView;
class CPushButtonView;
class CSolidColorGroupView;
class CStringMatrix;
} // namespace NSVostrane

// Picks the MIDI controller for one parameter of the top patch. It lists
// every controller the user may assign (MIDICtrl: valid and not reserved by
// the instrument, 109 of 0..119, ascending) with its name when it has a
// descriptive one, and the module and parameter each drives now in the top
// patch; it answers with the chosen controller and the button pressed. The
// dialog changes nothing itself: its callers (the control menu, the patch
// window's assignment key) turn the answer into one undoable edit of the
// patch's controller map.
//
// The layout is dialog resource 137; the list box is its user item 4. The
// caller makes the dialog, calls InitDialog with the map and its answer
// variables (which must outlive the run), then shows it at the centre and
// runs it (Run does all three). Main thread only.
class CDialogMIDIControl : public NSVostrane::CModalDialog
{
public:
    using TCtrl = MIDICtrl::TCtrl;

    // The answer: 2 is what the callers preset, so closing without a button
    // reads as cancel.
    enum EAction : NSVostrane::u8
    {
        kAssign = 1,
        kCancel = 2,
        kRemove = 3,
        kRemoveAll = 4
    };

    static constexpr NSVostrane::s16 kDialogID = 137;
    static constexpr NSVostrane::u32 kHelpID = 60;
    // No row selected.
    static constexpr NSVostrane::u16 kNoRow = 0xFFFF;
    // The table's columns: number, name, module, parameter.
    static constexpr NSVostrane::s16 kColumns = 4;
    // Widths of the first three columns; the parameter column takes the rest
    // of the list's inner width.
    static constexpr NSVostrane::s16 kColumnWidths[3] = {30, 80, 100};

    enum EItem : NSVostrane::s16
    {
        kAssignItem = 1,
        kCancelItem = 2,
        kRemoveItem = 3,
        kListItem = 4,
        kRemoveAllItem = 5
    };

    // Builds the dialog with one row per assignable controller, hidden and
    // centred; the module and parameter columns stay empty until InitDialog.
    CDialogMIDIControl();
    ~CDialogMIDIControl() override;

    // Fills in the assignments of the map that the top patch shows on a
    // panel control (an assignment of a controller without a row, or of a
    // parameter without a control, leaves nothing) and selects the row of
    // `current` (row 0 when it has none, as 120 for none). `current` and
    // `action` receive the answer when a button closes the dialog.
    void InitDialog(CCtrlMap const& map, TCtrl& current, EAction& action);

    // The whole run: made, filled from the map, shown at the centre and run
    // until it is gone. A failure before the run deletes the dialog and is
    // passed on.
    static void Run(CCtrlMap const& map, TCtrl& current, EAction& action);

    // What the callers propose for the parameter: its controller in the map,
    // else the lowest assignable one (MIDICtrl: valid and not reserved),
    // else 120 (none).
    static TCtrl Proposal(CCtrlMap const& map, NSFile_V7::CParamSpec const& spec);
    // The callers' edit for an answer, added to the pair: kAssign gives the
    // parameter the controller, kRemove takes its controller away, kRemoveAll
    // frees every controller but the reserved ones; kCancel adds nothing.
    // The map's failures pass on, the pair then emptied.
    static void AddAnswer(CUndoRedoPair& pair, CCtrlMap const& map,
                          NSFile_V7::CParamSpec const& spec, TCtrl ctrl, EAction action);

    // The controller a row shows; 120 (none) when no controller has that
    // row.
    TCtrl GetCtrlFromRow(NSVostrane::u16 row) const;
    NSVostrane::u16 GetSelectedRow() const { return fSelectedRow; }

    NSVostrane::u32 GetContextHelpID() override { return kHelpID; }
    // Shows the window; the keyboard focus goes where the dialog wants it
    // once the window is shown.
    void PrimeAtPos(const NSVostrane::CGlobalRect* frame) override;
    void HandleChangeRequests() override;
    void PositionSubViews() override;

    // The views and the table, for those who drive the dialog as a user
    // would.
    NSVostrane::CListBoxView& GetList() const { return *fList; }
    NSVostrane::CStringMatrix const& GetTable() const { return *fTable; }
    NSVostrane::CPushButtonView& GetButton(EItem item) const;

private:
    // Ends the run with the action; the controller becomes the selected
    // row's unless `keepCtrl`.
    void Answer(EAction action, bool keepCtrl);

    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    // The table outlives its list box.
    std::unique_ptr<NSVostrane::CStringMatrix> fTable;
    NSVostrane::u16 fSelectedRow = kNoRow;
    // InitDialog gives the list the keyboard focus, which it takes once the
    // window is shown; else the assign button has it.
    bool fListFocused = false;
    TCtrl* fCtrl = nullptr;
    EAction* fAction = nullptr;
    std::unique_ptr<NSVostrane::CListBoxView> fList;
    std::unique_ptr<NSVostrane::CPushButtonView> fAssign;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancel;
    std::unique_ptr<NSVostrane::CPushButtonView> fRemove;
    std::unique_ptr<NSVostrane::CPushButtonView> fRemoveAll;
    // The row of each controller 0..119, kNoRow for one the list leaves out.
    std::array<NSVostrane::u16, TCtrl::kNone> fRows{};
};
