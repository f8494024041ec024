#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynthMap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NSVostrane
{
class CCheckBoxView;
class CDialogItemInfo;
class CGroupBoxView;
class CGroupView;
class CPushButtonView;
class CRadioButtonGroupView;
class CRadioButtonView;
class CSingleLineTextEditView;
class CSolidColorGroupView;
class CStaticTextView;
class CUpDownButtonView;
} // namespace NSVostrane

class CSingleLineNumberEditView;

// The characters a synth's name may hold: the blank and the printable
// characters from '!' to '}' but the backslash (93 characters).
extern const char kAllowedCharsInName[];

// The modal dialog that edits the global settings of the synth on one port
// (dialog 132): its name, each slot's MIDI channel and whether the slot
// listens to MIDI, the global MIDI channel and SysEx id, the clock and the
// controller and program change modes, transpose and master tune with the
// pitch of A they give, octave shift, control pedal gain, memory protection,
// sustain polarity and local control; it shows the free flash memory.
//
// It edits its own values, apart from the controls, and sends them while
// the user works: a change marks a send, and the next idle pass sends the
// whole record as one settings message when it differs from the one sent
// last (a synth that still awaits an answer refuses it, and the next pass
// tries again). A record the synth reports while the dialog is open wins
// over the dialog's values, sent or not. OK closes once the last change has
// gone out; Cancel sends the record the synth had when the dialog opened,
// then closes. The dialog closes by itself when the port goes.
//
// Typed numbers take effect when their field loses the keyboard focus (Tab,
// an arrow button, OK or Cancel); out-of-range input is limited before it
// reaches a record. The caller adopts the dialog into the window list, shows
// it and runs it (CModalDialog::DoModalDialog). Main thread only.
class CDialogSynthSettings : public NSVostrane::CModalDialog
{
public:
    using TPortNumber = CPortManager::TPortNumber;

    static constexpr NSVostrane::s16 kDialogID = 132;
    static constexpr long kTitleTextID = 400128070;
    static constexpr NSVostrane::u32 kHelpID = 30;

    // The items of dialog 132 the dialog reads.
    enum EItem : NSVostrane::s16
    {
        kOKItem = 1,
        kCancelItem = 2,
        kNameLabelItem = 3,
        kNameItem = 4,
        kMidiGroupItem = 5,
        kGlobalChannelLabelItem = 6,
        kGlobalChannelItem = 7,
        kGlobalChannelArrowsItem = 8,
        kSysExLabelItem = 9,
        kSysExItem = 10,
        kSysExArrowsItem = 11,
        kTuningGroupItem = 12,
        kTuneItem = 13,
        kTuneArrowsItem = 14,
        kPitchLabelItem = 15,
        kPitchItem = 16,
        kLocalOnItem = 17,
        kSustainGroupItem = 18,
        kSustainNormalItem = 19,
        kSustainInvertedItem = 20,
        kCtrlSendItem = 21,
        kCtrlReceiveItem = 22,
        kCtrlLabelItem = 23,
        kProgramChangeLabelItem = 24,
        kSlotGroupItem = 25,
        kFirstSlotItem = 26, // label, channel, arrows, MIDI on; four items a slot
        kTransposeItem = 42,
        kTransposeArrowsItem = 43,
        kTuneLabelItem = 44,
        kProgramChangeSendItem = 45,
        kProgramChangeReceiveItem = 46,
        kTransposeLabelItem = 47,
        kPedalGainArrowsItem = 48,
        kIgnoreExtClockItem = 49,
        kSendClockItem = 50,
        kOctShiftItem = 51,
        kFirstOctaveItem = 52, // -2 .. +2
        kPedalGainItem = 57,
        kPedalGainLabelItem = 58,
        kFreeFlashItem = 59,
        kFreeFlashLabelItem = 60,
        kMemoryProtectItem = 61,
        kMemoryProtectGroupItem = 62
    };

    static constexpr std::size_t kSlots = CSynthMap::kMaxSlots;
    static constexpr int kOctavePositions = 5;
    static constexpr long kNameLength = CSynthMap::kMaxNameLength;
    // The most characters a slot's channel field takes.
    static constexpr long kChannelLength = 28;
    // The global channel and the SysEx id: 17 stands for off and all.
    static constexpr int kOffChannel = 17;

    // The values the dialog edits, apart from the controls.
    struct SValues
    {
        std::string fName;
        std::array<NSVostrane::u16, kSlots> fChannel{1, 2, 3, 4}; // 1 .. 16
        std::array<bool, kSlots> fMidiEnabled{true, true, true, true};
        NSVostrane::u8 fGlobalChannel = 1; // 1 .. 17
        NSVostrane::u8 fSysExId = 0;       // 1 .. 17 once read
        bool fSendClock = true;
        bool fIgnoreExtClock = true;
        bool fCtrlFlag2 = true;
        bool fCtrlFlag1 = true;
        bool fProgramChangeFlag2 = true;
        bool fProgramChangeFlag1 = true;
        NSVostrane::s16 fTranspose = 0;  // -6 .. +6
        NSVostrane::s16 fMasterTune = 0; // -100 .. +100 cents
        std::string fPitch;
        bool fOctShiftEnabled = false;
        NSVostrane::u16 fOctShiftPos = 2; // 0 .. 4 for -2 .. +2
        NSVostrane::u8 fPedalGain = 0;    // 0 .. 32
        bool fMemoryProtect = true;
        NSVostrane::u8 fSustainPos = 0; // 1 inverted
        bool fLocalOn = true;
    };

    // The synth on the port must be active: XDrovakBase otherwise.
    CDialogSynthSettings(NSVostrane::CApplication* application, TPortNumber port);
    ~CDialogSynthSettings() override;

    NSVostrane::u32 GetContextHelpID() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void Idle() override;

    // The dialog's values from a record, and into one. A slot whose MIDI is
    // off keeps the channel it showed and leaves the record's as it was.
    void SetValues(const CSynthMap& record);
    void GetValues(CSynthMap& record) const;
    // Every control from the dialog's values (a field being typed in keeps
    // its text).
    void SetControlValues();
    // Stores both limited (-6 .. +6, -100 .. +100) and makes the pitch text.
    void SetMasterTune(short transpose, short tune);
    // Sends the values when they differ from the last sent record; true when
    // nothing needed sending or the synth took them.
    bool TrySendData();
    static void GetChannelStr(int channel, std::string& text);

    // A name as the synth keeps it: characters outside kAllowedCharsInName
    // dropped, cut to kNameLength characters.
    static std::string FilterName(std::string_view name);

    const SValues& GetEditedValues() const { return fValues; }

    // The controls, for what shows them and for tests.
    NSVostrane::CSingleLineTextEditView& GetNameField() const;
    CSingleLineNumberEditView& GetChannelField(std::size_t slot) const;
    NSVostrane::CUpDownButtonView& GetChannelArrows(std::size_t slot) const;
    NSVostrane::CCheckBoxView& GetMidiOnBox(std::size_t slot) const;
    CSingleLineNumberEditView& GetGlobalChannelField() const { return *fGlobalChannel; }
    NSVostrane::CUpDownButtonView& GetGlobalChannelArrows() const { return *fGlobalArrows; }
    CSingleLineNumberEditView& GetSysExField() const { return *fSysEx; }
    CSingleLineNumberEditView& GetTransposeField() const { return *fTranspose; }
    NSVostrane::CUpDownButtonView& GetTransposeArrows() const { return *fTransposeArrows; }
    CSingleLineNumberEditView& GetTuneField() const { return *fTune; }
    NSVostrane::CStaticTextView& GetPitchText() const { return *fPitch; }
    NSVostrane::CCheckBoxView& GetOctShiftBox() const { return *fOctShift; }
    NSVostrane::CRadioButtonView& GetOctaveButton(int position) const;
    NSVostrane::CRadioButtonGroupView& GetOctaveGroup() const { return *fOctaves; }
    NSVostrane::CStaticTextView& GetPedalGainText() const { return *fPedalGain; }
    NSVostrane::CUpDownButtonView& GetPedalGainArrows() const { return *fPedalGainArrows; }
    NSVostrane::CStaticTextView& GetFreeFlashText() const { return *fFreeFlash; }
    NSVostrane::CCheckBoxView& GetSendClockBox() const { return *fSendClock; }
    NSVostrane::CCheckBoxView& GetLocalOnBox() const { return *fLocalOn; }
    NSVostrane::CUpDownButtonView& GetTuneArrows() const { return *fTuneArrows; }
    NSVostrane::CPushButtonView& GetOKButton() const { return *fOK; }
    NSVostrane::CPushButtonView& GetCancelButton() const { return *fCancel; }

private:
    struct SSlotViews
    {
        std::unique_ptr<CSingleLineNumberEditView> fChannel;
        std::unique_ptr<NSVostrane::CUpDownButtonView> fArrows;
        std::unique_ptr<NSVostrane::CCheckBoxView> fMidiOn;
    };

    void BuildViews();
    const NSVostrane::CDialogItemInfo* Item(NSVostrane::s16 item) const;
    void Label(NSVostrane::CGroupView* parent, NSVostrane::s16 item);
    std::unique_ptr<CSingleLineNumberEditView> NumberField(NSVostrane::CGroupView* parent,
                                                           NSVostrane::s16 item, long length);
    void HandleNameChange();
    void HandleSlotChanges();
    void HandleMidiChanges();
    void HandleTuningChanges();
    void HandlePedalAndPanelChanges();
    void HandleButtons();
    // The synth's record is newer than the one the dialog last took or sent.
    bool HasNewerRecord() const;
    void TakeSynthRecord();
    // One idle pass's closing, sending or taking of the synth's record.
    void ServeIdle();
    bool IsPortActive() const;

    // Views, parents before their children: they go in the reverse order.
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackground;
    std::unique_ptr<NSVostrane::CPushButtonView> fOK;
    std::unique_ptr<NSVostrane::CPushButtonView> fCancel;
    std::unique_ptr<NSVostrane::CSingleLineTextEditView> fName;
    std::unique_ptr<NSVostrane::CGroupBoxView> fSlotGroup;
    std::array<SSlotViews, kSlots> fSlotViews;
    std::unique_ptr<NSVostrane::CGroupBoxView> fMidiGroup;
    std::unique_ptr<CSingleLineNumberEditView> fGlobalChannel;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fGlobalArrows;
    std::unique_ptr<CSingleLineNumberEditView> fSysEx;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fSysExArrows;
    std::unique_ptr<NSVostrane::CCheckBoxView> fSendClock;
    std::unique_ptr<NSVostrane::CCheckBoxView> fIgnoreExtClock;
    std::unique_ptr<NSVostrane::CCheckBoxView> fCtrlSend;
    std::unique_ptr<NSVostrane::CCheckBoxView> fCtrlReceive;
    std::unique_ptr<NSVostrane::CCheckBoxView> fProgramChangeSend;
    std::unique_ptr<NSVostrane::CCheckBoxView> fProgramChangeReceive;
    std::unique_ptr<NSVostrane::CGroupBoxView> fTuningGroup;
    std::unique_ptr<NSVostrane::CStaticTextView> fPitch;
    std::unique_ptr<CSingleLineNumberEditView> fTranspose;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fTransposeArrows;
    std::unique_ptr<CSingleLineNumberEditView> fTune;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fTuneArrows;
    std::unique_ptr<NSVostrane::CCheckBoxView> fOctShift;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fOctaves;
    std::array<std::unique_ptr<NSVostrane::CRadioButtonView>, kOctavePositions> fOctaveButtons;
    std::unique_ptr<NSVostrane::CStaticTextView> fPedalGain;
    std::unique_ptr<NSVostrane::CUpDownButtonView> fPedalGainArrows;
    std::unique_ptr<NSVostrane::CGroupBoxView> fMemoryProtectGroup;
    std::unique_ptr<NSVostrane::CCheckBoxView> fMemoryProtect;
    std::unique_ptr<NSVostrane::CGroupBoxView> fSustainGroup;
    std::unique_ptr<NSVostrane::CRadioButtonGroupView> fSustain;
    std::unique_ptr<NSVostrane::CRadioButtonView> fSustainNormal;
    std::unique_ptr<NSVostrane::CRadioButtonView> fSustainInverted;
    std::unique_ptr<NSVostrane::CCheckBoxView> fLocalOn;
    std::unique_ptr<NSVostrane::CStaticTextView> fFreeFlash;
    // The labels, children of the views above.
    std::vector<std::unique_ptr<NSVostrane::CStaticTextView>> fLabels;

    SValues fValues;
    TPortNumber fPort;
    CSynthMap fInitial;  // as the synth had it when the dialog opened
    CSynthMap fLastSent; // or last taken from the synth
    bool fExitRequested = false;
    bool fSendPending = false;
    // CTimer::GetSystemMS of the record last taken or sent.
    NSVostrane::u32 fTimeStamp = 0;
};
