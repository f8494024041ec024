#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "portable/Port/CPortManager.h"

#include <array>
#include <memory>
#include <string>

namespace NSVostrane
{
class CGroupBoxView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSolidColorGroupView;
class CStaticTextView;
} // namespace NSVostrane

// The modal "Slot Selection" dialog: where a patch goes, one slot of one of
// the connected synths or "Local" (no synth). It lays itself out in code
// from the active ports: one framed group per port, titled with the port
// number and the port's information text, holding a radio button per slot
// and the name of the patch the slot holds now; then "Local"; then OK,
// Cancel and, when the caller asks for it, Upload. While it is open it
// follows the synths: a port that comes or goes, or changes its number of
// slots, rebuilds the layout, keeping the selection where its button still
// exists and falling back to "Local" otherwise.
//
// The caller describes the request and reads the answer through a
// CDialogSlotInfo it owns and keeps alive while the dialog runs; the dialog
// writes it when it ends. The caller adopts the dialog into the window
// list, primes it at the screen's centre and runs it with
// CModalDialog::DoModalDialog. Main thread only.
class CDialogSlot : public NSVostrane::CModalDialog
{
public:
    using TPort = CPortManager::TPortNumber;
    using TPortOrLocal = CPortManager::TPortNumberOrNone;
    using TSlot = CPortManager::TSlotNumber;

    static constexpr std::size_t kPortCount = 4;
    static constexpr std::size_t kSlotCount = 4;
    // The dialog's width; the buttons are placed from its right edge.
    static constexpr NSVostrane::s16 kWidth = 283;

    enum EExitButton : NSVostrane::u32
    {
        kExitOK = 0,
        kExitCancel = 1,
        kExitUpload = 2,
        kNotEnded = 3,
    };

    // The request and the answer. The port is 0..3, or "Local" (none).
    class CDialogSlotInfo
    {
    public:
        // Not ended, slot 0, "Local".
        CDialogSlotInfo(std::string title, bool uploadable)
            : fTitle(std::move(title)), fUploadable(uploadable)
        {
        }

        void SetUploadable(bool uploadable) { fUploadable = uploadable; }
        // For callers that skip the dialog: ended as OK.
        void SetNotCancel() { fExitButton = kExitOK; }
        void SetLocalSelected()
        {
            fPort = TPortOrLocal(TPortOrLocal::kNone);
            fSlot = TSlot(0);
        }
        void SetSelected(TPort port, TSlot slot)
        {
            fPort = TPortOrLocal(port.fValue);
            fSlot = slot;
        }

        const std::string& GetTitle() const { return fTitle; }
        bool IsUploadable() const { return fUploadable; }
        EExitButton GetExitButton() const { return fExitButton; }
        bool IsCancel() const { return fExitButton == kExitCancel; }
        bool IsLocalSelected() const { return fPort.fValue == TPortOrLocal::kNone; }
        TSlot GetSelectedSlot() const { return fSlot; }
        // The chosen port; port 0 when "Local" is chosen.
        TPort GetSelectedPort() const { return TPort(IsLocalSelected() ? 0 : fPort.fValue); }
        TPortOrLocal GetSelectedPortOrLocal() const { return fPort; }

    private:
        friend class CDialogSlot;

        std::string fTitle;
        EExitButton fExitButton = kNotEnded;
        TSlot fSlot{0};
        TPortOrLocal fPort{TPortOrLocal::kNone};
        bool fUploadable;
    };

    // Throws (and leaves nothing behind) when the layout cannot be built.
    explicit CDialogSlot(CDialogSlotInfo& info);
    ~CDialogSlot() override;

    void HandleChangeRequests() override;
    void SetupState() override;

    // Writes the button into the info and, unless it is Cancel, the
    // selection; then closes the dialog. After Cancel the info keeps the
    // port and slot it had.
    void ExitDialog(EExitButton button);

    // The whole layout from the active ports; the dialog's size follows.
    void BuildLayout();
    // Rebuilds the layout when a port's number of slots (0 when inactive)
    // changed since the last build; a failed rebuild ends the dialog as
    // Cancel.
    void UpdateLayout();
    // The groups' titles and the patch names from the ports.
    void SetNames();
    // The selected index from the selected port and slot: "Local" when no
    // slot button matches.
    void CalcSelectedButton();
    // The selected port and slot from the selected index: "Local" when the
    // index lies beyond the slot buttons.
    void CalcSelectedPortAndSlot();
    // Deletes every slot button, patch name, group and the "Local" button.
    void DisposeButtonsAndGroups();

    // ---- What the dialog shows
    NSVostrane::s16 GetSelectedIndex() const { return fSelectedIndex; }
    TPortOrLocal GetSelectedPort() const { return fSelectedPort; }
    TSlot GetSelectedSlot() const { return fSelectedSlot; }
    NSVostrane::u8 GetSlotCount(TPort port) const { return fSlotCounts[port.fValue]; }
    NSVostrane::CRadioButtonGroupView& GetRadioGroup() const { return *fRadioGroup; }
    // None for an inactive port or a slot beyond the port's count.
    NSVostrane::CGroupBoxView* GetPortGroup(TPort port) const;
    NSVostrane::CRadioButtonView* GetSlotButton(TPort port, TSlot slot) const;
    NSVostrane::CStaticTextView* GetPatchName(TPort port, TSlot slot) const;
    NSVostrane::CRadioButtonView& GetLocalButton() const { return *fLocalButton; }
    NSVostrane::CPushButtonView& GetOKButton() const { return *fOKButton; }
    NSVostrane::CPushButtonView& GetCancelButton() const { return *fCancelButton; }
    // None unless the info is uploadable.
    NSVostrane::CPushButtonView* GetUploadButton() const { return fUploadButton.get(); }
    // The dialog's rectangle as the last layout made it.
    NSVostrane::CGlobalRect GetLayoutRect() const { return fLayoutRect; }

private:
    CDialogSlotInfo* fInfo;
    // Paints the dialog's background behind the views (the root view paints
    // none); parent of every other view of the dialog.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fRadioGroup;
    std::array<std::unique_ptr<NSVostrane::CGroupBoxView>, kPortCount> fPortGroups;
    std::array<std::array<std::unique_ptr<NSVostrane::CRadioButtonView>, kSlotCount>, kPortCount>
        fSlotButtons;
    std::unique_ptr<NSVostrane::CRadioButtonView> fLocalButton;
    std::array<std::array<std::unique_ptr<NSVostrane::CStaticTextView>, kSlotCount>, kPortCount>
        fPatchNames;
    std::array<NSVostrane::u8, kPortCount> fSlotCounts{};
    NSVostrane::s16 fSelectedIndex = 0;
    TPortOrLocal fSelectedPort;
    TSlot fSelectedSlot;
    std::unique_ptr<NSVostrane::CPushButtonView> fOKButton;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancelButton;
    std::unique_ptr<NSVostrane::CPushButtonView> fUploadButton;
    NSVostrane::CGlobalRect fLayoutRect;
};
