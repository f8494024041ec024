#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "portable/Patch/performance/CPerformanceHeader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace NSVostrane
{
class CCheckBoxView;
class CGroupBoxView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSingleLineTextEditView;
class CStaticTextView;
class CUpDownButtonView;
} // namespace NSVostrane
class CPerformance;
class CSingleLineNumberEditView;

// The "Performance Settings" floater: the header of the top patch's
// performance, its name, master clock (rate 30..240 BPM, stop or run) and per
// slot A to D enabled, keyboard, hold and a keyboard range (notes 0..127,
// lower never above upper) used while "Keyboard Range" is on. Each change the
// user makes is written into a copy of the performance's header and handed to
// the performance, which sends it when the instrument allows; the floater
// then re-reads the header whenever it differs from the copy it shows, or
// when another performance comes on top. Without a performance the controls
// keep their last values and changes are not applied.
//
// At least one slot stays enabled and at least one keeps the keyboard: an
// attempt to drop the last one shows an alert and changes nothing.
//
// The floater is fixed at kWidth x kHeight; a window toggler that hides it
// keeps it (its open flag and frame in the preferences). While none of its
// fields has the keyboard focus, keys go to the top patch's window; while
// one has, they stay in the floater. Main thread only.
class CDialogPerformance : public NSVostrane::CFloaterWindow
{
public:
    static constexpr NSVostrane::s16 kWidth = 387;
    static constexpr NSVostrane::s16 kHeight = 225;
    static constexpr std::uint16_t kMinClockRate = 30;
    static constexpr std::uint16_t kMaxClockRate = 240;
    static constexpr std::uint8_t kMaxKey = 127;
    static constexpr std::size_t kSlots = 4;
    static constexpr NSVostrane::u32 kContextHelpID = 30;
    static constexpr char kSlotAlert[] = "[STOP]At least one slot must be active.[OK]";

    // The edited values of a header, as the floater keeps them.
    struct SValues
    {
        std::string fName;
        std::uint8_t fFocusedSlot = 0;
        std::uint16_t fClockRate = 120;
        std::uint8_t fClockRun = 0;
        bool fKeyboardRange = false;
        std::array<bool, kSlots> fEnabled{true, true, true, true};
        std::array<bool, kSlots> fKeyboard{true, true, true, true};
        std::array<bool, kSlots> fHold{};
        std::array<std::uint8_t, kSlots> fLower{};
        std::array<std::uint8_t, kSlots> fUpper{kMaxKey, kMaxKey, kMaxKey, kMaxKey};
    };

    // Builds the views and reads the top patch's performance header, or a
    // default header when there is none.
    CDialogPerformance();
    ~CDialogPerformance() override;

    // The top patch's performance; none without a top patch or for a patch
    // outside a performance.
    static CPerformance* GetPerformance();

    // The content rectangle kWidth x kHeight in the bottom-left corner of the
    // main screen.
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    NSVostrane::u32 GetContextHelpID() override { return kContextHelpID; }
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;

    // The header becomes the header shown and its values the edited values
    // (name cut to 16 characters, rate held to 30..240).
    void SetValues(CPerformanceHeader const& header);
    // Writes the edited values into the header; a slot's keyboard only while
    // the slot is enabled.
    void GetValues(CPerformanceHeader& header) const;
    SValues const& GetEditedValues() const { return fValues; }
    // The controls show the edited values.
    void SetControlValues();
    // Hands the edited values to the performance shown: a new name through
    // its name request, the rest through its header request, each only when
    // it changed. A failure closes the floater and raises the application's
    // deferred general error alert.
    void TrySendData();
    // The new enabled state of the slot, the focus and keyboard moved as
    // the rules say (see the class comment).
    bool ToggleSlot(std::size_t slot);
    // The new keyboard state of the slot.
    bool ToggleKeyb(std::size_t slot);
    // Holds the slot's keys to 0..127 and lower to at most upper.
    void ValidateKeyboardRange(std::size_t slot);
    void SetClockRate(long rate);

    // The views, for the user's scripted input.
    NSVostrane::CSingleLineTextEditView& NameEdit() const { return *fNameEdit; }
    CSingleLineNumberEditView& RateEdit() const { return *fRateEdit; }
    NSVostrane::CUpDownButtonView& RateStepper() const { return *fRateStepper; }
    NSVostrane::CRadioButtonGroupView& RunGroup() const { return *fRunGroup; }
    NSVostrane::CCheckBoxView& KeyboardRangeBox() const { return *fKeyboardRangeBox; }
    NSVostrane::CCheckBoxView& SlotBox(std::size_t slot) const { return *fRows.at(slot).fEnable; }
    NSVostrane::CCheckBoxView& KeybBox(std::size_t slot) const { return *fRows.at(slot).fKeyboard; }
    NSVostrane::CCheckBoxView& HoldBox(std::size_t slot) const { return *fRows.at(slot).fHold; }
    CSingleLineNumberEditView& LowerEdit(std::size_t slot) const { return *fRows.at(slot).fLower; }
    CSingleLineNumberEditView& UpperEdit(std::size_t slot) const { return *fRows.at(slot).fUpper; }
    NSVostrane::CStaticTextView& RangeText(std::size_t slot) const
    {
        return *fRows.at(slot).fRange;
    }

private:
    struct SSlotRow
    {
        std::unique_ptr<NSVostrane::CCheckBoxView> fEnable;
        std::unique_ptr<NSVostrane::CCheckBoxView> fKeyboard;
        std::unique_ptr<NSVostrane::CCheckBoxView> fHold;
        std::unique_ptr<CSingleLineNumberEditView> fLower;
        std::unique_ptr<CSingleLineNumberEditView> fUpper;
        std::unique_ptr<NSVostrane::CStaticTextView> fRange;
    };

    void BuildViews();
    // The slot's changes of this pass; true when any.
    bool HandleSlotRequests(std::size_t slot);
    // The performance shown follows the top patch's: a new one, or a header
    // that differs from the one shown, is read.
    void FollowTopPerformance();
    std::string RangeTextOf(std::size_t slot) const;

    SValues fValues;
    // Observed: always the top patch's performance of the last pass, or none.
    CPerformance* fPerformance = nullptr;
    CPerformanceHeader fHeader;

    // Group boxes first: their children leave them in their destructors.
    std::unique_ptr<NSVostrane::CGroupBoxView> fClockBox;
    std::unique_ptr<NSVostrane::CGroupBoxView> fSlotsBox;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fRunGroup;
    std::unique_ptr<NSVostrane::CStaticTextView> fNameLabel;
    std::unique_ptr<NSVostrane::CSingleLineTextEditView> fNameEdit;
    std::unique_ptr<NSVostrane::CStaticTextView> fRateLabel;
    std::unique_ptr<CSingleLineNumberEditView> fRateEdit;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fRateStepper;
    std::unique_ptr<NSVostrane::CRadioButtonView> fStopButton;
    std::unique_ptr<NSVostrane::CRadioButtonView> fRunButton;
    std::unique_ptr<NSVostrane::CCheckBoxView> fKeyboardRangeBox;
    std::array<std::unique_ptr<NSVostrane::CStaticTextView>, 5> fColumnHeads;
    std::array<SSlotRow, kSlots> fRows;
};
