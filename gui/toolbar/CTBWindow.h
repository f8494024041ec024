#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "messages/NSFile_V11/EMIDIClockState.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Port/CPortManager.h"

#include <array>
#include <memory>

class CLoadMeter;
class CMorphContainer;
class CPerfButton;
class CSlotButton;
class CTextCheckButton;
class CTextPushButton;
class CColorButton;
class CTBTabsView;
class CTextView;
class CUndoRedoButton;
class CUpDownButton;

namespace NSVostrane
{
class CKeySpec;
}

// The editor's main toolbar: the frameless strip under the menu bar that
// lives from start-up to quit. Its top row (all that a 27-pixel toolbar
// shows) holds the top patch's performance name, the master clock with its
// stepper and Run button, and one row per connected instrument (slots A to
// D, the instrument's name and its performance-mode button) in the port
// manager's order by synth name. Below: New, Init 1 and Init 2, the
// undo/redo control, the four load meters of the top patch and the morph
// group strip.
//
// The toolbar reads everything it shows from the model in every set-up pass
// and changes the model only through the model's own operations, so it needs
// no notifications. It keeps only what it last showed of the clock and the
// focused morph group, which the patch model asks for (GetFocusedMorphGroup).
//
// Ownership: the window list owns the toolbar once the application has it
// (CApplication::SetToolbar); gToolbar observes the one made last. The
// toolbar owns its views; Dispose deletes them. Main thread only.
class CTBWindow : public NSVostrane::CApplicationToolbar
{
public:
    using TPort = CPortManager::TPortNumber;
    using TPortType = CPortManager::TPortType;
    using TSlot = CPortManager::TSlotNumber;

    // Fills the window's inner rectangle with the toolbar face; the parent of
    // every other view of the toolbar.
    class CTBBackView : public NSVostrane::CSolidColorGroupView
    {
    public:
        explicit CTBBackView(NSVostrane::CGroupView* parent);
        // A change of width redraws the old or new right-most 2 pixels, where
        // the right edge was drawn.
        void PositionChanged(NSVostrane::CLocalRect const* oldRect,
                             NSVostrane::CLocalRect const* newRect) override;
    };

    static constexpr NSVostrane::s16 kFullHeight = 96;
    static constexpr NSVostrane::s16 kFoldedHeight = 27;
    static constexpr int kRows = CPortManager::kPortCount;
    static constexpr int kSlots = 4;
    // The master clock's rate range (BPM).
    static constexpr int kMinClockRate = 30;
    static constexpr int kMaxClockRate = 240;
    // The load meters, in their order.
    enum EMeter
    {
        kPolyLoad = 0,
        kMonoLoad = 1,
        kPolyMemory = 2,
        kMonoMemory = 3,
        kMeters = 4
    };

    // The toolbar made last, until its Dispose; none before.
    static CTBWindow* gToolbar;

    // Builds the window, 96 pixels high, and its views. The module
    // catalogue (CModuleFactory::gFactory) must exist for the morph strip.
    // A failure disposes of what was built and passes on.
    CTBWindow();
    ~CTBWindow() override;

    // Deletes the views and clears gToolbar when it is this toolbar. Safe to
    // repeat.
    void Dispose();

    // ---- Operations of the window
    void Draw() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void UpdateGraphics() override;
    // The toolbar never becomes active; should it be activated all the same,
    // the top patch's window is brought forward.
    void Activate() override;
    void PositionSubViews() override;

    // The morph group that morph edits address; the strip's knobs draw its
    // knob focused.
    CPatch::TMorphGroup& GetFocusedMorphGroup() { return fFocusedMorphGroup; }
    // Whether the toolbar took the key: the patch windows offer it every key
    // before their own shortcuts.
    bool RouteKeySpec(NSVostrane::CKeySpec const* key);
    // The two meters of the area from the patch's load report: the load
    // limited to 255 (the bar is full from 100 on), the figure with one
    // decimal, red above 100 percent, green otherwise; "--" and 0 without a
    // report.
    void SetupLoadMeter(CPatch* patch, NSFile_V7::EContext area);
    // Asks the instrument on the port to switch performance mode, unless it
    // is not active or its synth is locked.
    void SetPerformanceMode(TPort port, bool on, bool shift);
    // Edit the top patch's performance's master clock (nothing without one);
    // not sent while the performance is locked. The rate is held to
    // 30..240 and does not change while the bound instrument's clock is
    // external.
    void SetClockState(NSFile_V11::EMIDIClockState state);
    void ChangeClockRate(char delta);

    // ---- Views, for the toolbar's partners and the tests
    CTBBackView* GetBackView() const { return fBackView.get(); }
    CTextView* GetPerformanceNameView() const { return fPerformanceName.get(); }
    CTextView* GetClockRateView() const { return fClockRate.get(); }
    CUpDownButton* GetClockStepper() const { return fClockStepper.get(); }
    CTextCheckButton* GetRunButton() const { return fRunButton.get(); }
    CTextView* GetSynthNameView(int row) const { return fSynthNames.at(row).get(); }
    CSlotButton* GetSlotButton(int row, int slot) const
    {
        return fSlotButtons.at(row).at(slot).get();
    }
    CPerfButton* GetPerfButton(int row) const { return fPerfButtons.at(row).get(); }
    CTBTabsView* GetModuleTabs() const { return fTabs.get(); }
    CUndoRedoButton* GetUndoRedoButton() const { return fUndoRedo.get(); }
    CColorButton* GetColorButton() const { return fColorButton.get(); }
    CMorphContainer* GetMorphStrip() const { return fMorphStrip.get(); }
    CLoadMeter* GetLoadMeter(EMeter meter) const { return fMeters.at(meter).get(); }
    // 0: New; 1 and 2: Init 1 and Init 2.
    CTextPushButton* GetPatchButton(int n) const { return fPatchButtons.at(n).get(); }

protected:
    // What the rows ask of a port; a test may answer for port kinds and
    // instrument models that the simulated instrument does not offer.
    virtual TPortType GetRowPortType(TPort port) const;
    virtual NSVostrane::u8 GetRowSlotCount(TPort port) const;

private:
    using TRowViews = std::array<std::unique_ptr<CSlotButton>, kSlots>;

    // ---- Building, in the order of the views
    void BuildViews();
    void BuildTopRow();
    void BuildRows();
    void BuildLowerViews();
    // One tab per module category of the catalogue, with a button per type
    // and a spacing where the catalogue leaves a gap.
    void FillModuleTabs();
    void PlaceBackView();

    // ---- Set-up
    void SetupRows();
    void SetupRow(int row, TPort port, bool severalPorts);
    void HideRow(int row);
    void SetupPerformanceAndClock();
    void ClearClock();

    // ---- Requests
    void HandleClockRequests();
    // Whether a patch button was handled.
    bool HandlePatchButtons();
    void HandleModuleTabs();
    void HandleMorphStrip();
    // False when a name dialog ran and the pass ends.
    bool HandleRow(int row, TPort port);
    void HandleSlotClick(TPort port, TSlot slot, bool shift, bool context);
    void ToggleSlotKeyboard(CSynth& synth, TSlot slot);
    void RunPerformanceNameDialog();
    void RunSynthNameDialog(int row, TPort port);

    // Views, made in this order and deleted in the reverse one.
    std::unique_ptr<CTBBackView> fBackView;
    std::unique_ptr<CTextView> fPerformanceName;
    std::unique_ptr<CTextView> fClockRate;
    std::unique_ptr<CUpDownButton> fClockStepper;
    std::unique_ptr<CTextCheckButton> fRunButton;
    std::array<std::unique_ptr<CTextView>, kRows> fSynthNames;
    std::array<TRowViews, kRows> fSlotButtons;
    std::array<std::unique_ptr<CPerfButton>, kRows> fPerfButtons;
    std::unique_ptr<CTBTabsView> fTabs;
    std::unique_ptr<CUndoRedoButton> fUndoRedo;
    std::unique_ptr<CColorButton> fColorButton;
    std::unique_ptr<CMorphContainer> fMorphStrip;
    std::array<std::unique_ptr<CLoadMeter>, kMeters> fMeters;
    std::array<std::unique_ptr<CTextPushButton>, 3> fPatchButtons;

    CPatch::TMorphGroup fFocusedMorphGroup{0};
    // What the clock view shows, so that it is written only on a change.
    NSVostrane::u16 fShownClockRate = 0;
    bool fShownClockExternal = false;
};
