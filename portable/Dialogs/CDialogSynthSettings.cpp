/*
 * Edits one synth's system settings in a modal dialog and sends changes to the instrument while
 * the dialog is open. A synth record is unpacked by SetValues into the working copy fValues, and
 * SetControlValues shows that copy in the views. The Handle methods turn user requests into
 * changes of fValues, and GetValues packs them back into a record. Sending happens in idle time:
 * TrySendData compares the packed record with fLastSent and sends it when they differ. Idle time
 * also picks up a newer record from the synth and closes the dialog when the port goes. OK and
 * Cancel merely ask for an exit, which waits until the last send has gone through.
 */
#include "portable/Dialogs/CDialogSynthSettings.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/support/ArithmeticHelpers.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/Utils.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "portable/File/ResourceText.h"
#include "portable/Modules/ParamTextFormat.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XDrovakBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

using NSVostrane::CCheckBoxView;
using NSVostrane::CSingleLineTextEditView;
using NSVostrane::CStaticTextView;
using NSVostrane::CUpDownButtonView;
using NSVostrane::s16;
using NSVostrane::s32;
using NSVostrane::u16;
using NSVostrane::u8;

// Printable ASCII without the backslash and the tilde. The set is applied twice: to each typed
// character and again by FilterName when the entry is finished.
const char kAllowedCharsInName[] = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ["
                                   "]^_`abcdefghijklmnopqrstuvwxyz{|}";

namespace
{

// The lengths count characters, so they must fit the longest text a field shows: "Off" or "All"
// for the global fields, "-6" for transpose and "-100" for tune.
constexpr long kGlobalLength = 3;
constexpr long kTransposeLength = 2;
constexpr long kTuneLength = 4;
constexpr int kMinChannel = 1;
constexpr int kMaxChannel = 16;
constexpr int kMaxTranspose = 6;
constexpr int kMaxTune = 100;
constexpr int kMaxPedalGain = 32;

// The search covers the text up to its terminator. A char outside ASCII matches nothing and is
// refused too.
bool IsAllowedInName(char c)
{
    return c != 0 && std::string_view(kAllowedCharsInName).find(c) != std::string_view::npos;
}

// A typed number limited in the field's wide type, so that no digit beyond
// 32 bits wraps it into the range.
s32 Limited(long value, int low, int high)
{
    return static_cast<s32>(std::clamp<long>(value, low, high));
}

// The global channel and the SysEx id wrap within 1 .. 17. The fields take
// three characters, so every typed number fits 32 bits; the clamp only keeps
// the narrowing exact.
u8 Wrapped(long value)
{
    // Half the s32 range leaves headroom, so adding or subtracting a small bound while wrapping
    // cannot overflow.
    const auto narrow = static_cast<s32>(std::clamp<long>(
        value, std::numeric_limits<s32>::min() / 2, std::numeric_limits<s32>::max() / 2));
    return static_cast<u8>(NSVostrane::WrapValue(narrow, 1, CDialogSynthSettings::kOffChannel + 1));
}

// A send/receive mode is two bits: this one is worth 2 and belongs to the Send boxes, the one in
// Flag1 is worth 1 and belongs to the Receive boxes. Mode 3 therefore ticks both, mode 2 Send
// alone.
bool Flag2(CSynthMap::ESndRecMode mode)
{
    return mode == 2 || mode == 3;
}

bool Flag1(CSynthMap::ESndRecMode mode)
{
    return mode == 1 || mode == 3;
}

// The inverse of Flag2 and Flag1 for modes 0 to 3: (true, false) gives 2, (false, true) gives 1.
// The argument order matters, since both are plain bools.
CSynthMap::ESndRecMode Mode(bool flag2, bool flag1)
{
    return static_cast<CSynthMap::ESndRecMode>((flag2 ? 2 : 0) + (flag1 ? 1 : 0));
}

// Stamps made here are compared in HasNewerRecord with those of the port manager, so both must
// count the same clock in the same unit.
NSVostrane::u32 Now()
{
    return static_cast<NSVostrane::u32>(NSVostrane::CTimer::GetSystemMS());
}

} // namespace

// Throws when a dialog item or the port manager is missing. The order matters: the views must
// exist before they are positioned, put in the tab order or filled.
CDialogSynthSettings::CDialogSynthSettings(NSVostrane::CApplication* application, TPortNumber port)
    : CModalDialog(application, kFixedModalStyle, kDialogID), fPort(port)
{
    BuildViews();
    const CPortManager* ports = CPortManager::gManager;
    if (ports == nullptr)
        throw XDrovakBase("no port manager");
    // This copy stays untouched for the life of the dialog; Cancel goes back to it even after
    // edits have been sent or a newer record was taken from the synth.
    fInitial = ports->GetSynthDataSystemInfo(fPort);
    fTimeStamp = ports->GetSynthDataSystemInfoTimeStamp(fPort);
    // Ports count from 0 inside and from 1 for the user, so port 0 is titled with "1".
    SetTitle((Utils::GetResourceString(kTitleTextID) + std::to_string(fPort.fValue + 1)).c_str());

    fSustain->AutoPositionToSubViews();
    SetMasterTune(0, 0);

    // The order of these calls is the order in which Tab visits the views, starting at OK and
    // ending at Cancel. A new control must be inserted at its place, not appended.
    fOK->AddToEndOfTabOrder();
    fName->AddToEndOfTabOrder();
    for (SSlotViews& slot : fSlotViews)
    {
        slot.fChannel->AddToEndOfTabOrder();
        slot.fArrows->AddToEndOfTabOrder();
    }
    fTranspose->AddToEndOfTabOrder();
    fTransposeArrows->AddToEndOfTabOrder();
    fTune->AddToEndOfTabOrder();
    fTuneArrows->AddToEndOfTabOrder();
    fLocalOn->AddToEndOfTabOrder();
    fSustainNormal->AddToEndOfTabOrder();
    fSustainInverted->AddToEndOfTabOrder();
    fCtrlSend->AddToEndOfTabOrder();
    fCtrlReceive->AddToEndOfTabOrder();
    fProgramChangeSend->AddToEndOfTabOrder();
    fProgramChangeReceive->AddToEndOfTabOrder();
    fCancel->AddToEndOfTabOrder();
    SetDefaultItem(fOK.get());
    SetCancelItem(fCancel.get());

    SetValues(fInitial);
    // Takes the record as already known to the synth. TrySendData measures changes against it and
    // also draws from it the fields this dialog does not edit.
    fLastSent = fInitial;
    SetControlValues();
    fOK->SetFocus();
    SetCenterPositionRecommendedByClass();
}

CDialogSynthSettings::~CDialogSynthSettings()
{
    // The views go while the dialog is whole; the window keeps no pointer to
    // the focused one.
    SetFocusViewPtr(nullptr);
}

// Creates each parent before its children, because a view takes its parent in the constructor.
// Positions and texts come from the dialog's item resources, so the item numbers here must match
// them.
void CDialogSynthSettings::BuildViews()
{
    using NSVostrane::CGroupBoxView;
    using NSVostrane::CRadioButtonView;
    // The one view placed directly under the window's root; the others hang below it, so they are
    // painted over its background colour.
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fBackground->Position(&inner);
    NSVostrane::CGroupView* root = fBackground.get();

    fOK = std::make_unique<NSVostrane::CPushButtonView>(root, Item(kOKItem));
    fCancel = std::make_unique<NSVostrane::CPushButtonView>(root, Item(kCancelItem));
    Label(root, kNameLabelItem);
    fName = std::make_unique<CSingleLineTextEditView>(root, kNameLength, Item(kNameItem),
                                                      CSingleLineTextEditView::kEnterPassesOn);

    fSlotGroup = std::make_unique<CGroupBoxView>(root, Item(kSlotGroupItem));
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        // Each slot owns four consecutive items: label, channel field, arrows and check box. Slot
        // 2 thus starts at kFirstSlotItem + 8, with its check box at + 11.
        const auto first = static_cast<s16>(kFirstSlotItem + 4 * i);
        Label(fSlotGroup.get(), first);
        SSlotViews& slot = fSlotViews[i];
        slot.fChannel = NumberField(fSlotGroup.get(), static_cast<s16>(first + 1), kChannelLength);
        slot.fArrows = std::make_unique<CUpDownButtonView>(fSlotGroup.get(),
                                                           Item(static_cast<s16>(first + 2)));
        slot.fMidiOn =
            std::make_unique<CCheckBoxView>(fSlotGroup.get(), Item(static_cast<s16>(first + 3)));
    }

    fMidiGroup = std::make_unique<CGroupBoxView>(root, Item(kMidiGroupItem));
    NSVostrane::CGroupView* midi = fMidiGroup.get();
    for (s16 item :
         {kGlobalChannelLabelItem, kSysExLabelItem, kCtrlLabelItem, kProgramChangeLabelItem})
        Label(midi, item);
    fGlobalChannel = NumberField(midi, kGlobalChannelItem, kGlobalLength);
    fGlobalArrows = std::make_unique<CUpDownButtonView>(midi, Item(kGlobalChannelArrowsItem));
    fSysEx = NumberField(midi, kSysExItem, kGlobalLength);
    fSysExArrows = std::make_unique<CUpDownButtonView>(midi, Item(kSysExArrowsItem));
    fSendClock = std::make_unique<CCheckBoxView>(midi, Item(kSendClockItem));
    fIgnoreExtClock = std::make_unique<CCheckBoxView>(midi, Item(kIgnoreExtClockItem));
    fCtrlSend = std::make_unique<CCheckBoxView>(midi, Item(kCtrlSendItem));
    fCtrlReceive = std::make_unique<CCheckBoxView>(midi, Item(kCtrlReceiveItem));
    fProgramChangeSend = std::make_unique<CCheckBoxView>(midi, Item(kProgramChangeSendItem));
    fProgramChangeReceive = std::make_unique<CCheckBoxView>(midi, Item(kProgramChangeReceiveItem));

    fTuningGroup = std::make_unique<CGroupBoxView>(root, Item(kTuningGroupItem));
    NSVostrane::CGroupView* tuning = fTuningGroup.get();
    for (s16 item : {kTransposeLabelItem, kTuneLabelItem, kPitchLabelItem})
        Label(tuning, item);
    fPitch = std::make_unique<CStaticTextView>(tuning, Item(kPitchItem));
    fTranspose = NumberField(tuning, kTransposeItem, kTransposeLength);
    fTransposeArrows = std::make_unique<CUpDownButtonView>(tuning, Item(kTransposeArrowsItem));
    fTune = NumberField(tuning, kTuneItem, kTuneLength);
    fTuneArrows = std::make_unique<CUpDownButtonView>(tuning, Item(kTuneArrowsItem));
    fOctShift = std::make_unique<CCheckBoxView>(tuning, Item(kOctShiftItem));
    fOctaves = std::make_unique<NSVostrane::CRadioButtonGroupView>(tuning);
    // The button index doubles as the octave position, so the item numbers must run without gaps
    // from the lowest shift to the highest.
    for (int i = 0; i < kOctavePositions; ++i)
        fOctaveButtons[std::size_t(i)] = std::make_unique<CRadioButtonView>(
            fOctaves.get(), Item(static_cast<s16>(kFirstOctaveItem + i)));
    // The radio group has no item of its own and takes its rectangle from its buttons, so this
    // must follow their creation. The sustain group gets the same call in the constructor.
    fOctaves->AutoPositionToSubViews();

    Label(root, kPedalGainLabelItem);
    fPedalGain = std::make_unique<CStaticTextView>(root, Item(kPedalGainItem));
    fPedalGainArrows = std::make_unique<CUpDownButtonView>(root, Item(kPedalGainArrowsItem));
    fMemoryProtectGroup = std::make_unique<CGroupBoxView>(root, Item(kMemoryProtectGroupItem));
    fMemoryProtect =
        std::make_unique<CCheckBoxView>(fMemoryProtectGroup.get(), Item(kMemoryProtectItem));
    fSustainGroup = std::make_unique<CGroupBoxView>(root, Item(kSustainGroupItem));
    fSustain = std::make_unique<NSVostrane::CRadioButtonGroupView>(fSustainGroup.get());
    fSustainNormal = std::make_unique<CRadioButtonView>(fSustain.get(), Item(kSustainNormalItem));
    fSustainInverted =
        std::make_unique<CRadioButtonView>(fSustain.get(), Item(kSustainInvertedItem));
    fLocalOn = std::make_unique<CCheckBoxView>(root, Item(kLocalOnItem));
    Label(root, kFreeFlashLabelItem);
    fFreeFlash = std::make_unique<CStaticTextView>(root, Item(kFreeFlashItem));
}

// Throws rather than returning null, so callers hand the result straight to a view's constructor.
const NSVostrane::CDialogItemInfo* CDialogSynthSettings::Item(s16 item) const
{
    const NSVostrane::CDialogItemInfo* info = GetDialogItemInfo(item);
    if (info == nullptr)
        throw XDrovakBase("the synth settings dialog lacks an item");
    return info;
}

// Labels are never addressed again after creation; the list just keeps them alive as long as the
// dialog.
void CDialogSynthSettings::Label(NSVostrane::CGroupView* parent, s16 item)
{
    fLabels.push_back(std::make_unique<CStaticTextView>(parent, Item(item)));
}

// The length limits the characters typed, sign included, not the value. The range is enforced
// later, when the change request is handled.
std::unique_ptr<CSingleLineNumberEditView>
CDialogSynthSettings::NumberField(NSVostrane::CGroupView* parent, s16 item, long length)
{
    return std::make_unique<CSingleLineNumberEditView>(parent, length, Item(item),
                                                       CSingleLineTextEditView::kEnterPassesOn);
}

NSVostrane::u32 CDialogSynthSettings::GetContextHelpID()
{
    return kHelpID;
}

// ---- Values

void CDialogSynthSettings::SetValues(const CSynthMap& record)
{
    // Channels and ids count from 0 in the record and from 1 in fValues: channel 15 in the record
    // is shown as 16. GetValues undoes the shift.
    fValues.fName = record.GetName();
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        const CSynthMap::TSlot slot(static_cast<unsigned char>(i));
        fValues.fMidiEnabled[i] = record.IsMidiEnabled(slot);
        // A disabled slot's channel is not read, so the working copy keeps the number it had and
        // shows that one.
        if (fValues.fMidiEnabled[i])
            fValues.fChannel[i] = static_cast<u16>(record.GetChannel(slot) + 1);
    }
    // A stored 16 becomes 17 here, one above the last real channel, and SetControlValues shows it
    // as a word instead of a number. The SysEx id works the same way.
    fValues.fGlobalChannel = static_cast<u8>(record.GetMIDIGlobalChannel() + 1);
    fValues.fSysExId = static_cast<u8>(record.GetMIDISysExId() + 1);
    fValues.fSendClock = record.IsMIDISendClock();
    fValues.fIgnoreExtClock = record.IsMIDIIgnoreExtClock();
    fValues.fCtrlFlag2 = Flag2(record.GetMIDICtrlMode());
    fValues.fCtrlFlag1 = Flag1(record.GetMIDICtrlMode());
    fValues.fProgramChangeFlag2 = Flag2(record.GetMIDIProgramChangeMode());
    fValues.fProgramChangeFlag1 = Flag1(record.GetMIDIProgramChangeMode());
    // Goes through the setter so that the limits are applied and the pitch text is recomputed with
    // the values.
    SetMasterTune(record.GetTranspose(), record.GetMasterTune());
    fValues.fOctShiftEnabled = record.IsOctShiftEnabled();
    // The instrument's byte is held to the five buttons there are.
    fValues.fOctShiftPos =
        static_cast<u16>(NSVostrane::ClipValue(record.GetOctShift() + 2, 0, kOctavePositions - 1));
    fValues.fPedalGain = record.GetControlPedalGain();
    fValues.fMemoryProtect = record.IsFileProtected();
    fValues.fLocalOn = record.IsMIDILocalOn();
    fValues.fSustainPos = record.GetSustainPolarity() ? 1 : 0;
}

// Overwrites the edited fields and leaves the rest of the record alone. The caller must therefore
// pass in a complete record, as TrySendData does with its copy of fLastSent.
void CDialogSynthSettings::GetValues(CSynthMap& record) const
{
    record.SetName(fValues.fName);
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        const CSynthMap::TSlot slot(static_cast<unsigned char>(i));
        record.SetMidiEnabled(slot, fValues.fMidiEnabled[i]);
        // The channel of a disabled slot is not written, which mirrors SetValues; a number changed
        // while the slot is off goes out once it is enabled.
        if (fValues.fMidiEnabled[i])
            record.SetChannel(slot, static_cast<u8>(fValues.fChannel[i] - 1));
    }
    record.SetMIDIGlobalChannel(static_cast<u8>(fValues.fGlobalChannel - 1));
    record.SetMIDISysExId(static_cast<u8>(fValues.fSysExId - 1));
    record.EnableMIDISendClock(fValues.fSendClock);
    record.SetMIDIIgnoreExtClock(fValues.fIgnoreExtClock);
    record.SetMIDICtrlMode(Mode(fValues.fCtrlFlag2, fValues.fCtrlFlag1));
    record.SetMIDIProgramChangeMode(Mode(fValues.fProgramChangeFlag2, fValues.fProgramChangeFlag1));
    record.SetTranspose(fValues.fTranspose);
    record.SetMasterTune(fValues.fMasterTune);
    record.EnableOctShift(fValues.fOctShiftEnabled);
    // Positions 0 to 4 stand for shifts of -2 to +2, so the middle button, position 2, stores 0.
    record.SetOctShift(static_cast<short>(fValues.fOctShiftPos - 2));
    record.SetControlPedalGain(fValues.fPedalGain);
    record.EnableFileProtect(fValues.fMemoryProtect);
    record.SetSustainPolarity(fValues.fSustainPos != 0);
    record.SetMIDILocalOn(fValues.fLocalOn);
}

// Transpose counts semitones and tune counts cents. Both are clamped here, so callers may pass a
// value one step too far. The pitch text always belongs to the clamped pair: 0 and 0 give 440 Hz,
// 0 and 100 give about 466.16 Hz, 6 and 100 about 659.26 Hz.
void CDialogSynthSettings::SetMasterTune(short transpose, short tune)
{
    fValues.fTranspose =
        static_cast<s16>(NSVostrane::ClipValue(transpose, -kMaxTranspose, kMaxTranspose));
    fValues.fMasterTune = static_cast<s16>(NSVostrane::ClipValue(tune, -kMaxTune, kMaxTune));
    const double pitch = 440.0 * std::pow(2.0, fValues.fTranspose / 12.0) *
                         std::pow(2.0, fValues.fMasterTune / 1200.0);
    fValues.fPitch = Utils::FloatToStr(pitch, 2) + "Hz";
}

void CDialogSynthSettings::GetChannelStr(int channel, std::string& text)
{
    text = std::to_string(channel);
}

// Refused characters are skipped and do not count towards the length, so "A~B" becomes "AB". Text
// past kNameLength is cut off.
std::string CDialogSynthSettings::FilterName(std::string_view name)
{
    std::string kept;
    for (char c : name)
        if (IsAllowedInName(c) && kept.size() < std::size_t(kNameLength))
            kept.push_back(c);
    return kept;
}

// ---- Controls

void CDialogSynthSettings::SetControlValues()
{
    // Copies in one direction, from fValues to the views. The handlers change fValues alone and
    // rely on SetupState calling this to bring the views into line.
    std::string text;
    fName->SetString(fValues.fName.c_str());
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        GetChannelStr(fValues.fChannel[i], text);
        fSlotViews[i].fChannel->SetString(text.c_str());
        fSlotViews[i].fMidiOn->Check(fValues.fMidiEnabled[i]);
    }
    GetChannelStr(fValues.fGlobalChannel, text);
    // Values above 16 have no channel number: 17 reads "Off" here and "All" for the SysEx id
    // below.
    fGlobalChannel->SetString(fValues.fGlobalChannel <= kMaxChannel ? text.c_str() : "Off");
    GetChannelStr(fValues.fSysExId, text);
    fSysEx->SetString(fValues.fSysExId <= kMaxChannel ? text.c_str() : "All");
    fSendClock->Check(fValues.fSendClock);
    fIgnoreExtClock->Check(fValues.fIgnoreExtClock);
    fCtrlSend->Check(fValues.fCtrlFlag2);
    fCtrlReceive->Check(fValues.fCtrlFlag1);
    fProgramChangeSend->Check(fValues.fProgramChangeFlag2);
    fProgramChangeReceive->Check(fValues.fProgramChangeFlag1);
    fPitch->SetString(fValues.fPitch.c_str());
    fTranspose->SetValue(fValues.fTranspose);
    fTune->SetValue(fValues.fMasterTune);
    fOctShift->Check(fValues.fOctShiftEnabled);
    fOctaves->SetPos(static_cast<s16>(fValues.fOctShiftPos));
    char gain[ParamText::kTextBufferSize] = {};
    ParamText::ControlPedalGain(fValues.fPedalGain, gain);
    fPedalGain->SetString(gain);
    fMemoryProtect->Check(fValues.fMemoryProtect);
    fSustain->SetPos(fValues.fSustainPos);
    fLocalOn->Check(fValues.fLocalOn);
}

// ---- Change requests

void CDialogSynthSettings::HandleChangeRequests()
{
    // The buttons come last, so that Cancel's restored values are not overwritten by another
    // request handled in the same pass.
    HandleNameChange();
    HandleSlotChanges();
    HandleMidiChanges();
    HandleTuningChanges();
    HandlePedalAndPanelChanges();
    HandleButtons();
    // Set without checking whether anything changed. TrySendData finds an unchanged record equal
    // to fLastSent and sends nothing.
    fSendPending = true;
    CModalDialog::HandleChangeRequests();
}

void CDialogSynthSettings::HandleNameChange()
{
    CSingleLineTextEditView::CChange change;
    if (!fName->GetRequestedChange(&change))
        return;
    switch (change.fKind)
    {
    case CSingleLineTextEditView::kCharChange:
        // Refused silently: the instrument cannot show the character.
        if (IsAllowedInName(change.fChar))
            fName->InsertChange(change);
        return;
    case CSingleLineTextEditView::kKeyChange:
        // Key changes are inserted unchecked, unlike characters; the finished text is filtered as
        // a whole below.
        fName->InsertChange(change);
        return;
    case CSingleLineTextEditView::kUserEntryFinished:
    {
        // One byte more than the longest text a field can hold, for the terminator.
        char text[CSingleLineTextEditView::kMaxLength + 1] = {};
        fName->GetString(text);
        // The name reaches fValues when the entry is finished, so a half-typed name is not sent.
        fValues.fName = FilterName(text);
        return;
    }
    case CSingleLineTextEditView::kNoChange:
        return;
    }
}

void CDialogSynthSettings::HandleSlotChanges()
{
    for (std::size_t i = 0; i < kSlots; ++i)
    {
        SSlotViews& slot = fSlotViews[i];
        s16 step = 0;
        if (slot.fArrows->GetRequestedChange(&step))
        {
            SetNoFocus();
            // Slot channels stop at the ends instead of wrapping: a step up from 16 stays at 16.
            fValues.fChannel[i] = static_cast<u16>(
                NSVostrane::ClipValue(fValues.fChannel[i] + step, kMinChannel, kMaxChannel));
        }
        // A typed number is pulled to the nearest limit: 0 becomes 1 and 99 becomes 16.
        if (slot.fChannel->GetRequestedChange())
            fValues.fChannel[i] =
                static_cast<u16>(Limited(slot.fChannel->GetValue(), kMinChannel, kMaxChannel));
        if (slot.fMidiOn->GetRequestedChange())
            fValues.fMidiEnabled[i] = !fValues.fMidiEnabled[i];
    }
}

void CDialogSynthSettings::HandleMidiChanges()
{
    s16 step = 0;
    if (fGlobalChannel->GetRequestedChange())
        fValues.fGlobalChannel = Wrapped(fGlobalChannel->GetValue());
    if (fGlobalArrows->GetRequestedChange(&step))
    {
        SetNoFocus();
        // Steps run round the ends: up from 17 ("Off") leads to 1, and down from 1 leads back to
        // 17.
        fValues.fGlobalChannel = Wrapped(fValues.fGlobalChannel + step);
    }
    if (fSysEx->GetRequestedChange())
        fValues.fSysExId = Wrapped(fSysEx->GetValue());
    if (fSysExArrows->GetRequestedChange(&step))
    {
        SetNoFocus();
        fValues.fSysExId = Wrapped(fValues.fSysExId + step);
    }
    // The request arrives while the box still shows its old state, so the new value is the
    // opposite of what it shows. The box itself follows in SetControlValues.
    const auto toggle = [](CCheckBoxView& box, bool& value)
    {
        if (box.GetRequestedChange())
            value = !box.IsChecked();
    };
    toggle(*fSendClock, fValues.fSendClock);
    toggle(*fIgnoreExtClock, fValues.fIgnoreExtClock);
    toggle(*fCtrlSend, fValues.fCtrlFlag2);
    toggle(*fCtrlReceive, fValues.fCtrlFlag1);
    toggle(*fProgramChangeSend, fValues.fProgramChangeFlag2);
    toggle(*fProgramChangeReceive, fValues.fProgramChangeFlag1);
}

void CDialogSynthSettings::HandleTuningChanges()
{
    s16 step = 0;
    // Limited before the cast to short, since narrowing first could fold a large number into the
    // valid range. The other half of the pair is passed on unchanged.
    if (fTranspose->GetRequestedChange())
        SetMasterTune(
            static_cast<short>(Limited(fTranspose->GetValue(), -kMaxTranspose, kMaxTranspose)),
            fValues.fMasterTune);
    if (fTransposeArrows->GetRequestedChange(&step))
    {
        SetNoFocus();
        // A step beyond the range is harmless, as SetMasterTune clamps it: 6 plus 1 stays 6.
        SetMasterTune(static_cast<short>(fValues.fTranspose + step), fValues.fMasterTune);
    }
    if (fTune->GetRequestedChange())
        SetMasterTune(fValues.fTranspose,
                      static_cast<short>(Limited(fTune->GetValue(), -kMaxTune, kMaxTune)));
    if (fTuneArrows->GetRequestedChange(&step))
    {
        SetNoFocus();
        SetMasterTune(fValues.fTranspose, static_cast<short>(fValues.fMasterTune + step));
    }
    if (fOctShift->GetRequestedChange())
        fValues.fOctShiftEnabled = !fValues.fOctShiftEnabled;
    s16 position = 0;
    if (fOctaves->GetRequestedChange(&position))
        fValues.fOctShiftPos = static_cast<u16>(position);
}

void CDialogSynthSettings::HandlePedalAndPanelChanges()
{
    s16 step = 0;
    if (fPedalGainArrows->GetRequestedChange(&step))
    {
        SetNoFocus();
        // Clipped to 0 to 32 while still an int, so a step down from 0 cannot wrap round in the
        // unsigned byte.
        fValues.fPedalGain =
            static_cast<u8>(NSVostrane::ClipValue(fValues.fPedalGain + step, 0, kMaxPedalGain));
    }
    if (fMemoryProtect->GetRequestedChange())
        fValues.fMemoryProtect = !fValues.fMemoryProtect;
    s16 position = 0;
    if (fSustain->GetRequestedChange(&position))
        fValues.fSustainPos = static_cast<u8>(position);
    if (fLocalOn->GetRequestedChange())
        fValues.fLocalOn = !fValues.fLocalOn;
}

void CDialogSynthSettings::HandleButtons()
{
    if (fOK->IsActionRequested())
    {
        SetNoFocus();
        // Does not close the dialog. ServeIdle sends what is outstanding first and closes once
        // that has succeeded.
        fExitRequested = true;
    }
    if (fCancel->IsActionRequested())
    {
        // The edit in progress is finished first, so that it cannot change
        // the restored values.
        SetNoFocus();
        // The restored values leave by the same route as an edit. If edits were already sent, the
        // record differs from fLastSent and the opening values go out again; if nothing differs,
        // the dialog closes without sending.
        SetValues(fInitial);
        fExitRequested = true;
    }
}

// ---- Sending

bool CDialogSynthSettings::IsPortActive() const
{
    // No port manager counts as an inactive port. The methods that use gManager unchecked rely on
    // this having returned true earlier in the same pass.
    return CPortManager::gManager != nullptr && CPortManager::gManager->IsPortActive(fPort);
}

// Returns true when the synth needs nothing more, either because the record was sent or because
// nothing differed. False means not sent; the callers then leave their flags set, so the next idle
// pass tries again.
bool CDialogSynthSettings::TrySendData()
{
    // Starting from the last known record keeps the fields that GetValues does not write; an empty
    // record would send blanks for them.
    CSynthMap record = fLastSent;
    GetValues(record);
    // Checked before the port, so an exit with nothing to send needs no answer from the synth.
    if (record == fLastSent)
        return true;
    if (!IsPortActive())
        return false;
    try
    {
        if (!CPortManager::gManager->TrySendingSynthDataSystemInfo(fPort, record))
            return false;
    }
    catch (...)
    {
        // What went out stays in the synth; the dialog cannot go on.
        TryClosing();
        return false;
    }
    // Stamping the send with the present time keeps HasNewerRecord from taking an older record for
    // news. Both lines run after success alone, so a refused record still counts as unsent.
    fTimeStamp = Now();
    fLastSent = record;
    return true;
}

// Strictly later: a record with the same stamp is regarded as known. Needs a port manager, which
// ServeIdle has established before calling.
bool CDialogSynthSettings::HasNewerRecord() const
{
    return CPortManager::gManager->GetSynthDataSystemInfoTimeStamp(fPort) > fTimeStamp;
}

// The synth's record wins over edits not yet sent. Ending the edit in progress comes before
// SetValues, since an entry finished afterwards could overwrite the new values.
void CDialogSynthSettings::TakeSynthRecord()
{
    fTimeStamp = Now();
    SetNoFocus();
    fLastSent = CPortManager::gManager->GetSynthDataSystemInfo(fPort);
    SetValues(fLastSent);
    SetControlValues();
    if (NSVostrane::CApplication* app = NSVostrane::CApplication::Get())
        app->ForceSetup();
    // The working copy now comes from the synth's own record, so an earlier request to send is
    // void.
    fSendPending = false;
}

void CDialogSynthSettings::Idle()
{
    // A dialog marked for closing sends nothing more.
    if (!IsMarkedForClosing())
        ServeIdle();
    CModalDialog::Idle();
}

// Does at most one thing per pass, in order of priority. A lost port ends the dialog at once, and
// a requested exit comes before a newer record, so that the user's OK or Cancel is not replaced by
// values arriving from the synth.
void CDialogSynthSettings::ServeIdle()
{
    if (!IsPortActive())
        TryClosing();
    else if (fExitRequested)
    {
        // On failure the exit request stays set and the dialog stays open until a later pass gets
        // the record through.
        if (TrySendData())
        {
            fExitRequested = false;
            TryClosing();
        }
    }
    else if (HasNewerRecord())
        TakeSynthRecord();
    else if (fSendPending && TrySendData())
        fSendPending = false;
}

void CDialogSynthSettings::SetupState()
{
    if (IsPortActive())
    {
        SetControlValues();
        const CSynth* synth = CPortManager::gManager->GetSynth(fPort);
        // Usage counts in tenths of a percent with 1000 as full: a usage of 253 leaves 74.7
        // percent free.
        const double free = (1000.0 - synth->GetFlashUsage()) / 10.0;
        fFreeFlash->SetString((Utils::FloatToStr(free, 1) + "%").c_str());
        // With the octave shift off the buttons are greyed, but the chosen position is kept in
        // fValues and still written to the record.
        for (auto& button : fOctaveButtons)
            button->SetEnabled(fValues.fOctShiftEnabled);
    }
    else
        TryClosing();
    CModalDialog::SetupState();
}

// ---- Controls for tests and pictures

CSingleLineTextEditView& CDialogSynthSettings::GetNameField() const
{
    return *fName;
}

// Here and in the accessors below, at() throws std::out_of_range for an index beyond the last
// slot.
CSingleLineNumberEditView& CDialogSynthSettings::GetChannelField(std::size_t slot) const
{
    return *fSlotViews.at(slot).fChannel;
}

CUpDownButtonView& CDialogSynthSettings::GetChannelArrows(std::size_t slot) const
{
    return *fSlotViews.at(slot).fArrows;
}

CCheckBoxView& CDialogSynthSettings::GetMidiOnBox(std::size_t slot) const
{
    return *fSlotViews.at(slot).fMidiOn;
}

NSVostrane::CRadioButtonView& CDialogSynthSettings::GetOctaveButton(int position) const
{
    // A negative position turns into a huge unsigned index, so at() rejects it as well.
    return *fOctaveButtons.at(std::size_t(position));
}
