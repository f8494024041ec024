/*
 * Shows the settings of the performance behind the top patch and writes the user's edits back to
 * it. Data goes round in passes: SetupState follows the top performance and copies fValues into
 * the controls, while HandleChangeRequests follows it again, gathers requests into fValues and
 * calls TrySendData once. fHeader holds the header as last read, so a change made elsewhere is
 * noticed by comparison and replaces the shown values. fPerformance is borrowed, not owned, and
 * must be refreshed by FollowTopPerformance before it is used in a pass.
 */
#include "portable/Dialogs/CDialogPerformance.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentNames.h"
#include "portable/Modules/ParamTextFormat.h"
#include "portable/Modules/ParamTextNotesTempo.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"

#include <algorithm>

using namespace NSVostrane;

namespace
{

constexpr char kTitle[] = "Performance Settings";
// The three tables line up views of different heights on one row. For slot A the 16 high check box
// is centred at 104, the 26 high edit field at 103 and the 13 high range text near 101. Rows are
// 28 apart, so a moved row needs all three changed together.
constexpr s16 kRowTop[CDialogPerformance::kSlots] = {96, 124, 152, 180};
constexpr s16 kEditTop[CDialogPerformance::kSlots] = {90, 118, 146, 174};
constexpr s16 kRangeTop[CDialogPerformance::kSlots] = {95, 123, 151, 179};
constexpr char const* kSlotTitles[CDialogPerformance::kSlots] = {"Slot A", "Slot B", "Slot C",
                                                                 "Slot D"};

struct SPlace
{
    s16 fLeft, fTop, fWidth, fHeight;
};

// Turns a size into right and bottom edges: {11, 6, 35, 13} becomes a rectangle from 11, 6 to 46,
// 19.
void Place(CView& view, SPlace place)
{
    const CLocalRect rect(place.fLeft, place.fTop, static_cast<s16>(place.fLeft + place.fWidth),
                          static_cast<s16>(place.fTop + place.fHeight));
    view.Position(&rect);
}

// Keys and rates as the user types them, within their ranges.
std::uint8_t KeyOf(long typed)
{
    // The clamp comes before the narrowing cast. Cast first, a typed 300 would wrap to 44 and pass
    // as a valid key; a typed -5 becomes 0.
    return static_cast<std::uint8_t>(std::clamp<long>(typed, 0, CDialogPerformance::kMaxKey));
}

std::uint16_t RateOf(long typed)
{
    return static_cast<std::uint16_t>(std::clamp<long>(typed, CDialogPerformance::kMinClockRate,
                                                       CDialogPerformance::kMaxClockRate));
}

// Points into the preferences' own data, so writing through it changes them directly. It is null
// without a preference manager, and each caller tests for that.
CPrefManager::SPreferenceData::SWindowRecord* Record()
{
    CPrefManager* prefs = CPrefManager::gPrefManager;
    return prefs != nullptr ? &prefs->fData.fPerformanceDialog : nullptr;
}

} // namespace

CDialogPerformance::CDialogPerformance() : CFloaterWindow(kTitle, false)
{
    BuildViews();
    // Tab visits the views in the order of these calls. The keyboard, hold and range controls of
    // the slots are not added here.
    fNameEdit->AddToEndOfTabOrder();
    fRateEdit->AddToEndOfTabOrder();
    fRateStepper->AddToEndOfTabOrder();
    fRunGroup->AddToEndOfTabOrder();
    for (SSlotRow const& row : fRows)
        row.fEnable->AddToEndOfTabOrder();
    // Without a performance the controls show the values of a default header, so fValues is filled
    // before the first pass.
    fPerformance = GetPerformance();
    SetValues(fPerformance != nullptr ? fPerformance->GetPerformanceHeader()
                                      : CPerformanceHeader());
}

CDialogPerformance::~CDialogPerformance() = default;

// Parents are made before their children: the clock box before the run group, and that group
// before its two radio buttons. The views are positioned only once they all exist.
void CDialogPerformance::BuildViews()
{
    CGroupView* root = GetRootView();
    fClockBox = std::make_unique<CGroupBoxView>(root, "Master Clock");
    fSlotsBox = std::make_unique<CGroupBoxView>(root, "Slots");
    fRunGroup = std::make_unique<CRadioButtonGroupView>(fClockBox.get());
    // The labels keep the sizes of the layout; the theme's font of small
    // labels fits their words in them.
    const CFontSpec labels = CFontSpec::GetLabelFont();
    fNameLabel = std::make_unique<CStaticTextView>(root, "Name", labels);
    fNameEdit = std::make_unique<CSingleLineTextEditView>(
        root, static_cast<long>(CPerformanceHeader::kMaxPatchNameLength),
        CSingleLineTextEditView::kEnterDropsFocus);
    fRateLabel = std::make_unique<CStaticTextView>(fClockBox.get(), "Rate (BPM)", labels);
    fRateEdit = std::make_unique<CSingleLineNumberEditView>(
        fClockBox.get(), 3, CSingleLineTextEditView::kEnterDropsFocus);
    fRateStepper = std::make_unique<CUpDownButtonView>(fClockBox.get());
    // Stop is made before Run because fClockRun is used directly as the group's position: 0 is
    // stopped, 1 is running.
    fStopButton = std::make_unique<CRadioButtonView>(fRunGroup.get(), "Stop");
    fRunButton = std::make_unique<CRadioButtonView>(fRunGroup.get(), "Run");
    fKeyboardRangeBox = std::make_unique<CCheckBoxView>(fSlotsBox.get(), "Keyboard Range");
    const char* const heads[] = {"Enable", "Keyboard", "Hold", "Lower", "Upper"};
    for (std::size_t i = 0; i < fColumnHeads.size(); ++i)
        fColumnHeads[i] = std::make_unique<CStaticTextView>(fSlotsBox.get(), heads[i], labels);
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        SSlotRow& row = fRows[slot];
        row.fEnable = std::make_unique<CCheckBoxView>(fSlotsBox.get(), kSlotTitles[slot]);
        row.fKeyboard = std::make_unique<CCheckBoxView>(fSlotsBox.get(), "");
        row.fHold = std::make_unique<CCheckBoxView>(fSlotsBox.get(), "");
        row.fLower = std::make_unique<CSingleLineNumberEditView>(
            fSlotsBox.get(), 3, CSingleLineTextEditView::kEnterDropsFocus);
        row.fUpper = std::make_unique<CSingleLineNumberEditView>(
            fSlotsBox.get(), 3, CSingleLineTextEditView::kEnterDropsFocus);
        row.fRange = std::make_unique<CStaticTextView>(fSlotsBox.get(), "");
    }
    PositionSubViews();
}

void CDialogPerformance::PositionSubViews()
{
    CFloaterWindow::PositionSubViews();
    // The range text of the last row is the last view BuildViews makes. While it is null the set
    // is incomplete, and placing the views would dereference null pointers.
    if (fRows.back().fRange == nullptr)
        return;
    Place(*fNameLabel, {11, 6, 35, 13});
    Place(*fNameEdit, {11, 21, 125, 26});
    Place(*fClockBox, {145, 6, 230, 41});
    Place(*fRateLabel, {151, 24, 60, 13});
    Place(*fRateEdit, {217, 20, 38, 26});
    fRateStepper->PositionXY(258, 20);
    Place(*fStopButton, {275, 24, 49, 16});
    Place(*fRunButton, {325, 24, 45, 16});
    // The group takes its frame from its buttons, so both must be placed first.
    fRunGroup->AutoPositionToSubViews();
    Place(*fSlotsBox, {11, 45, 364, 159});
    Place(*fKeyboardRangeBox, {212, 60, 130, 16});
    const SPlace heads[] = {{18, 78, 40, 13},
                            {75, 78, 55, 13},
                            {153, 78, 30, 13},
                            {212, 78, 35, 13},
                            {266, 78, 35, 13}};
    for (std::size_t i = 0; i < fColumnHeads.size(); ++i)
        Place(*fColumnHeads[i], heads[i]);
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        SSlotRow& row = fRows[slot];
        Place(*row.fEnable, {18, kRowTop[slot], 60, 16});
        Place(*row.fKeyboard, {93, kRowTop[slot], 24, 16});
        Place(*row.fHold, {158, kRowTop[slot], 24, 16});
        Place(*row.fLower, {212, kEditTop[slot], 38, 26});
        Place(*row.fUpper, {266, kEditTop[slot], 38, 26});
        Place(*row.fRange, {310, kRangeTop[slot], 60, 13});
    }
}

// Null when there is no patch manager, no top patch or no performance in it. The result belongs to
// the patch and is asked for again on each pass.
CPerformance* CDialogPerformance::GetPerformance()
{
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    return patch != nullptr ? patch->GetPerformance() : nullptr;
}

CGlobalRect CDialogPerformance::GetDefaultPosition()
{
    // The window sits in the bottom left corner of the main screen, its top kHeight above the
    // screen's bottom edge.
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    return CGlobalRect(screen.fLeft, static_cast<s16>(screen.fBottom - kHeight),
                       static_cast<s16>(screen.fLeft + kWidth), screen.fBottom);
}

bool CDialogPerformance::ReadOpenOnStart()
{
    auto const* record = Record();
    return record != nullptr && record->fOpenOnStart;
}

void CDialogPerformance::WriteOpenOnStart(bool open)
{
    if (auto* record = Record())
        record->fOpenOnStart = open;
}

CGlobalRect CDialogPerformance::ReadOpenPosition()
{
    // Without preferences the result is a default rectangle, not the default position.
    auto const* record = Record();
    return record != nullptr ? record->fRect : CGlobalRect();
}

void CDialogPerformance::WriteClosePosition(CGlobalRect const& frame)
{
    if (auto* record = Record())
        record->fRect = frame;
}

// Equal minimum and maximum sizes keep the window at the fixed size its layout coordinates are
// written for.
void CDialogPerformance::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    *minWidth = *maxWidth = kWidth;
    *minHeight = *maxHeight = kHeight;
}

void CDialogPerformance::HandleKeyDownUp(CKeySpec const* key)
{
    // While one of its fields has the keyboard focus the keys are the
    // floater's: Tab moves along its tab order, and no key the field passes
    // up (Return, Escape) edits the patch behind.
    if (GetFocusView() != nullptr)
    {
        if (key->fState == CKeySpec::kDown && key->fVirtualKey == CKeySpec::kTab)
        {
            if (key->fModifiers.IsShiftKeyDown())
                PreviousFocusItem();
            else
                NextFocusItem();
        }
        return;
    }
    // With no focus in the floater, keys go to the top patch's view, so patch shortcuts work while
    // this window is in front. The base class gets them only when there is no such view.
    CPatchManager const* manager = CPatchManager::gManager;
    CPatch* patch = manager != nullptr ? manager->GetTopPatch() : nullptr;
    if (patch != nullptr && patch->GetPatchView() != nullptr)
        patch->GetPatchView()->HandleKeyDownUp(key);
    else
        CFloaterWindow::HandleKeyDownUp(key);
}

// ---- Values

void CDialogPerformance::SetValues(CPerformanceHeader const& header)
{
    // The header is kept exactly as read, while fValues gets a shortened name and a clamped rate.
    // FollowTopPerformance compares against this untouched copy; comparing against the adjusted
    // values could make it read the same header again on every pass.
    fHeader = header;
    fValues.fName = header.fName.substr(0, CPerformanceHeader::kMaxPatchNameLength);
    fValues.fFocusedSlot = header.fFocusedSlot.fValue;
    fValues.fKeyboardRange = header.fKeyboardRange;
    fValues.fClockRate = RateOf(header.fMasterClockRate);
    // Any state other than running is shown as stopped.
    fValues.fClockRun = header.fMasterClockState == NSFile_V11::kMIDIClockRunning ? 1 : 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        auto const& settings = header.fSlots[slot];
        fValues.fEnabled[slot] = settings.fEnabled;
        fValues.fKeyboard[slot] = settings.fKeyboard;
        fValues.fHold[slot] = settings.fHold;
        fValues.fLower[slot] = settings.fKbdRangeLower;
        fValues.fUpper[slot] = settings.fKbdRangeUpper;
    }
}

// Overwrites only the fields this window edits. The caller passes in a header that is already
// filled, and its other fields survive.
void CDialogPerformance::GetValues(CPerformanceHeader& header) const
{
    header.fName = fValues.fName;
    header.fFocusedSlot = CPerformanceHeader::TSlot(fValues.fFocusedSlot);
    header.fMasterClockRate = fValues.fClockRate;
    header.fMasterClockState =
        fValues.fClockRun != 0 ? NSFile_V11::kMIDIClockRunning : NSFile_V11::kMIDIClockStopped;
    header.fKeyboardRange = fValues.fKeyboardRange;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        auto& settings = header.fSlots[slot];
        settings.fEnabled = fValues.fEnabled[slot];
        // A disabled slot is never sent with the keyboard on, even if its flag is still set in
        // fValues.
        settings.fKeyboard = fValues.fEnabled[slot] && fValues.fKeyboard[slot];
        settings.fHold = fValues.fHold[slot];
        settings.fKbdRangeLower = fValues.fLower[slot];
        settings.fKbdRangeUpper = fValues.fUpper[slot];
    }
}

std::string CDialogPerformance::RangeTextOf(std::size_t slot) const
{
    // The text is empty while the keyboard range is off, since the limits then have no use and
    // their fields are disabled.
    if (!fValues.fKeyboardRange)
        return std::string();
    char lower[ParamText::kTextBufferSize] = {};
    char upper[ParamText::kTextBufferSize] = {};
    ParamText::Semitone(fValues.fLower[slot], lower);
    ParamText::Semitone(fValues.fUpper[slot], upper);
    return std::string(lower) + " - " + upper;
}

// Copies fValues into every control, including those the user has just changed. This also puts a
// check box back when its change was refused.
void CDialogPerformance::SetControlValues()
{
    fNameEdit->SetString(fValues.fName.c_str());
    fRateEdit->SetValue(fValues.fClockRate);
    fRunGroup->SetPos(static_cast<s16>(fValues.fClockRun));
    fKeyboardRangeBox->Check(fValues.fKeyboardRange);
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        SSlotRow& row = fRows[slot];
        row.fEnable->Check(fValues.fEnabled[slot]);
        row.fKeyboard->Check(fValues.fKeyboard[slot]);
        row.fHold->Check(fValues.fHold[slot]);
        row.fLower->SetValue(fValues.fLower[slot]);
        row.fUpper->SetValue(fValues.fUpper[slot]);
        row.fRange->SetString(RangeTextOf(slot).c_str());
    }
}

void CDialogPerformance::SetClockRate(long rate)
{
    // Typed and stepped rates both pass through here, so fClockRate stays within the allowed
    // range.
    fValues.fClockRate = RateOf(rate);
}

// The lower key gives way when the two cross. With an upper key of 60, typing 72 as lower gives 60
// and 60; with 48 to 72, typing 36 as upper gives 36 and 36. These examples assume keys within
// kMaxKey.
void CDialogPerformance::ValidateKeyboardRange(std::size_t slot)
{
    fValues.fLower[slot] = std::min(fValues.fLower[slot], kMaxKey);
    fValues.fUpper[slot] = std::min(fValues.fUpper[slot], kMaxKey);
    if (fValues.fLower[slot] > fValues.fUpper[slot])
        fValues.fLower[slot] = fValues.fUpper[slot];
}

// ---- Slot rules

bool CDialogPerformance::ToggleSlot(std::size_t slot)
{
    if (!fValues.fEnabled[slot])
    {
        fValues.fFocusedSlot = static_cast<std::uint8_t>(slot);
        return true;
    }
    // Looks for the first other enabled slot, from A to D. With A and C enabled, switching A off
    // stops at index 2: C takes the focus and, if A had the keyboard, the keyboard too.
    std::size_t other = 0;
    while (other < kSlots && (other == slot || !fValues.fEnabled[other]))
        ++other;
    // The last enabled slot cannot be switched off: the user is told, and true keeps it on.
    if (other == kSlots)
    {
        CAlertBox::DoDefaultAlert(kSlotAlert);
        return true;
    }
    fValues.fFocusedSlot = static_cast<std::uint8_t>(other);
    // The keyboard is handed over so that switching off the slot that played it does not leave the
    // performance without one.
    if (fValues.fKeyboard[slot])
    {
        fValues.fKeyboard[slot] = false;
        fValues.fKeyboard[other] = true;
    }
    return false;
}

// Returns the new keyboard flag for the slot. Switching on is always allowed; switching off needs
// another slot with the keyboard on, otherwise the alert is shown and the flag stays.
bool CDialogPerformance::ToggleKeyb(std::size_t slot)
{
    if (!fValues.fKeyboard[slot])
        return true;
    for (std::size_t other = 0; other < kSlots; ++other)
        if (other != slot && fValues.fKeyboard[other])
            return false;
    CAlertBox::DoDefaultAlert(kSlotAlert);
    return true;
}

// ---- Passes

void CDialogPerformance::FollowTopPerformance()
{
    // The stored pointer may be stale by now, so it is only compared here. The header is read
    // through the pointer just fetched.
    CPerformance* performance = GetPerformance();
    if (performance == nullptr)
    {
        // The shown values stay as they were, but with a null pointer HandleChangeRequests takes
        // no edits and TrySendData sends nothing.
        fPerformance = nullptr;
        return;
    }
    // A performance other than the one shown is read even when its header
    // equals the shown one: the one shown may be gone.
    if (performance != fPerformance || performance->GetPerformanceHeader() != fHeader)
    {
        fPerformance = performance;
        SetValues(performance->GetPerformanceHeader());
    }
}

void CDialogPerformance::SetupState()
{
    // Must come first: the synth is reached through fPerformance, and the controls below are
    // filled from the values this call may replace.
    FollowTopPerformance();
    CSynth const* synth = fPerformance != nullptr ? fPerformance->GetSynth() : nullptr;
    // The name can be edited only while the performance's synth is in performance mode; the other
    // controls do not depend on that mode.
    fNameEdit->SetEnabled(synth != nullptr && synth->IsInPerformanceMode());
    SetControlValues();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        SSlotRow& row = fRows[slot];
        row.fKeyboard->SetEnabled(fValues.fEnabled[slot]);
        row.fHold->SetEnabled(fValues.fEnabled[slot]);
        row.fLower->SetEnabled(fValues.fKeyboardRange);
        row.fUpper->SetEnabled(fValues.fKeyboardRange);
    }
    CFloaterWindow::SetupState();
}

// Returns true for any request, even one the slot rules refused. That does no harm, because
// TrySendData compares headers and sends nothing when they are equal.
bool CDialogPerformance::HandleSlotRequests(std::size_t slot)
{
    SSlotRow& row = fRows[slot];
    bool changed = false;
    if (row.fEnable->GetRequestedChange())
    {
        // ToggleSlot reads the old flag, so the flag is stored only after it returns.
        fValues.fEnabled[slot] = ToggleSlot(slot);
        changed = true;
    }
    // Handled after the enable box, so it works on the keyboard flags as ToggleSlot may have moved
    // them.
    if (row.fKeyboard->GetRequestedChange())
    {
        fValues.fKeyboard[slot] = ToggleKeyb(slot);
        changed = true;
    }
    if (row.fHold->GetRequestedChange())
    {
        fValues.fHold[slot] = !fValues.fHold[slot];
        changed = true;
    }
    if (row.fLower->GetRequestedChange())
    {
        fValues.fLower[slot] = KeyOf(row.fLower->GetValue());
        ValidateKeyboardRange(slot);
        changed = true;
    }
    if (row.fUpper->GetRequestedChange())
    {
        fValues.fUpper[slot] = KeyOf(row.fUpper->GetValue());
        ValidateKeyboardRange(slot);
        changed = true;
    }
    return changed;
}

void CDialogPerformance::HandleChangeRequests()
{
    // Edits must land on the performance that is on top now. If it changed since the last pass,
    // its values are read before any request is added to them.
    FollowTopPerformance();
    if (fPerformance == nullptr)
    {
        CFloaterWindow::HandleChangeRequests();
        return;
    }
    bool changed = false;
    if (fNameEdit->GetRequestedChange())
    {
        char typed[CSingleLineTextEditView::kMaxLength + 1] = {};
        fNameEdit->GetString(typed);
        std::string name(typed);
        // Characters are removed before the name is cut, so the length limit counts only those
        // that stay.
        Utils::RemoveNonVelorixChars(name);
        fValues.fName = name.substr(0, CPerformanceHeader::kMaxPatchNameLength);
        changed = true;
    }
    if (fRateEdit->GetRequestedChange())
    {
        SetClockRate(fRateEdit->GetValue());
        changed = true;
    }
    s16 step = 0;
    if (fRateStepper->GetRequestedChange(&step))
    {
        SetNoFocus();
        // The sum is made in a long so that a negative step cannot wrap the unsigned rate before
        // it is clamped. A rate typed in the same pass is already included.
        SetClockRate(static_cast<long>(fValues.fClockRate) + step);
        changed = true;
    }
    s16 run = 0;
    if (fRunGroup->GetRequestedChange(&run))
    {
        fValues.fClockRun = run != 0 ? 1 : 0;
        changed = true;
    }
    if (fKeyboardRangeBox->GetRequestedChange())
    {
        fValues.fKeyboardRange = !fValues.fKeyboardRange;
        changed = true;
    }
    // The call stands on the left of the || so that each slot is handled; the other way round, the
    // first change would skip the requests of the slots after it.
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        changed = HandleSlotRequests(slot) || changed;
    // All requests of one pass go out in a single send.
    if (changed)
        TrySendData();
    CFloaterWindow::HandleChangeRequests();
}

void CDialogPerformance::TrySendData()
{
    if (fPerformance == nullptr)
        return;
    try
    {
        // Starts from the performance's current header, so fields this window does not show are
        // written back unchanged.
        CPerformanceHeader copy = fPerformance->GetPerformanceHeader();
        GetValues(copy);
        // Nothing is sent when the result equals what the performance holds, as after a refused
        // toggle or a retyped value.
        if (copy == fPerformance->GetPerformanceHeader())
            return;
        // The name has its own call, made before the header is written. It is then read back, so
        // the header carries the name the performance has now. If nothing else differs, the second
        // comparison ends the work here.
        if (copy.fName != fPerformance->GetName())
        {
            fPerformance->SetPerformanceNameWhenPossible(copy.fName);
            copy.fName = fPerformance->GetName();
            if (copy == fPerformance->GetPerformanceHeader())
                return;
        }
        fPerformance->SetPerformanceHeaderWhenPossible(copy);
    }
    catch (...)
    {
        // The floater goes rather than show values the performance did not
        // take; the user hears of its cause once, from the application's
        // idle.
        ReportFailedEdit(std::current_exception());
        TryClosing();
    }
}
