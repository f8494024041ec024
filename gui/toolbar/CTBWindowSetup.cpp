// The toolbar's set-up pass: everything it shows, read from the model.

#include "gui/toolbar/CTBWindow.h"

#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Color.h"
#include "gui/Utils.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextView.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"

#include <algorithm>

using NSVostrane::CRGBColor;

namespace
{

// The meter's bar is full from 100 percent on; a larger figure is held to
// what the meter's byte takes rather than wrapped.
constexpr float kMeterMaxLoad = 255.0f;
constexpr float kFullLoad = 100.0f;
const CRGBColor kOverloadColor{0xFF00, 0, 0};
const CRGBColor kLoadColor{0, 0xFF00, 0};
constexpr char kNoPerformanceName[] = "-----";
constexpr char kNoClockRate[] = "---";
constexpr char kNoLoad[] = "--";

CPatch* TopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

// The text gets the figure as it is, the bar a limited one: at 300 percent the bar is set to 255
// while the text is still made from 300. The colour changes only above kFullLoad, so exactly 100
// keeps the normal one.
void ShowLoad(CLoadMeter& meter, float percent)
{
    meter.SetBarColor(percent > kFullLoad ? kOverloadColor : kLoadColor);
    meter.SetString(Utils::FloatToStr(percent, 1));
    // Limiting comes before the cast because converting a float outside the byte's range is
    // undefined in C++. The cast drops the fraction: 99.9 sets the bar to 99.
    const float held = std::clamp(percent, 0.0f, kMeterMaxLoad);
    meter.SetLoad(static_cast<unsigned char>(held));
}

} // namespace

// The counterpart of HandleChangeRequests: it copies the model's state into the controls. A
// request that the model refused therefore disappears from the display here.
void CTBWindow::SetupState()
{
    NSVostrane::CApplicationToolbar::SetupState();
    if (fBackView == nullptr)
        return;
    if (CPatch* top = TopPatch())
    {
        SetupLoadMeter(top, NSFile_V7::kVoiceArea);
        SetupLoadMeter(top, NSFile_V7::kFXArea);
    }
    else
    {
        for (auto& meter : fMeters)
        {
            meter->SetLoad(0);
            meter->SetString(kNoLoad);
        }
    }
    SetupRows();
    SetupPerformanceAndClock();
    fMorphStrip->SetActiveGroup(fFocusedMorphGroup.fValue);
}

// Each area feeds two meters: the voice area the poly pair, any other area the mono pair. The
// patch must not be null.
void CTBWindow::SetupLoadMeter(CPatch* patch, NSFile_V7::EContext area)
{
    const bool voices = area == NSFile_V7::kVoiceArea;
    CLoadMeter& load = *fMeters[voices ? kPolyLoad : kMonoLoad];
    CLoadMeter& memory = *fMeters[voices ? kPolyMemory : kMonoMemory];
    CPatchLoad const& record = patch->GetPatchLoad();
    // An area without a report shows dashes, which keeps an unknown load apart from a load of
    // zero.
    if (!record.IsLoadReported(area))
    {
        for (CLoadMeter* meter : {&load, &memory})
        {
            meter->SetString(kNoLoad);
            meter->SetLoad(0);
        }
        return;
    }
    ShowLoad(load, record.GetCycles(area));
    ShowLoad(memory, record.GetCriticalResource(area));
}

// ---- Rows

void CTBWindow::SetupRows()
{
    // The counter runs on from the first loop into the second, so the rows left over are hidden.
    // With two ports, rows 0 and 1 are filled and hiding starts at row 2; without a port manager
    // it starts at row 0.
    int row = 0;
    if (CPortManager::gManager != nullptr)
    {
        // The order HandleChangeRequests uses to find a row's port again; change both together.
        CPortManager::CIterator ports(*CPortManager::gManager, CPortManager::kPortSortByName);
        // Counts all ports, including those that get no row.
        const bool several = ports.GetCount() > 1;
        for (; !ports.IsAtEnd() && row < kRows; ++ports, ++row)
            SetupRow(row, *ports, several);
    }
    for (; row < kRows; ++row)
        HideRow(row);
}

void CTBWindow::HideRow(int row)
{
    fSynthNames[row]->Hide();
    for (auto& button : fSlotButtons[row])
        button->fHidden = true;
    fPerfButtons[row]->fHidden = true;
}

// Copes with a port that has no synth: the name is still shown, the performance button is
// unchecked and the slot buttons are hidden.
void CTBWindow::SetupRow(int row, TPort port, bool severalPorts)
{
    CPortManager const& ports = *CPortManager::gManager;
    CSynth const* synth = ports.GetSynth(port);
    CTextView& name = *fSynthNames[row];
    name.SetString(ports.GetSynthInfo(port));
    name.Show();

    CPerfButton& perf = *fPerfButtons[row];
    perf.fCheckState = synth != nullptr && synth->IsInPerformanceMode();
    perf.fHidden = GetRowPortType(port) == Port::kTurvik;

    const CPortManager::TSlotNumberOrNone focused = ports.GetFocusedSlot(port);
    if (severalPorts)
        name.SetFocused(ports.IsPortFocused(port));

    const NSVostrane::u8 slots = GetRowSlotCount(port);
    // Runs over all kSlots buttons, not just the port's own number, because the row may have shown
    // a port with more slots before. With one slot, button 0 is shown and the rest are hidden.
    for (int s = 0; s < kSlots; ++s)
    {
        CSlotButton& button = *fSlotButtons[row][s];
        const TSlot slot(static_cast<unsigned char>(s));
        if (s < slots && synth != nullptr)
        {
            button.fHidden = false;
            button.fCheckState = synth->IsSlotEnabled(slot);
            button.fIndicator = synth->GetPerformance() != nullptr &&
                                synth->GetPerformanceHeader().IsKeyboardEnabled(slot);
        }
        else
        {
            button.fHidden = true;
        }
        button.fFocused = focused.fValue == s;
    }
}

// ---- Performance name and master clock

void CTBWindow::SetupPerformanceAndClock()
{
    // The name and the clock have different conditions: the clock needs only a performance, the
    // name also needs the top patch to be a performance patch. So the name can show dashes beside
    // a valid clock rate.
    CPatch* top = TopPatch();
    CPerformance* performance = top != nullptr ? top->GetPerformance() : nullptr;
    fPerformanceName->SetString(top != nullptr && top->IsPerformancePatch() &&
                                        performance != nullptr
                                    ? performance->GetName()
                                    : kNoPerformanceName);
    if (performance == nullptr)
    {
        ClearClock();
        return;
    }
    CPerformanceHeader const& header = performance->GetPerformanceHeader();
    CSynth const* synth = performance->GetSynth();
    const bool external = synth != nullptr && synth->IsClockExternal();
    // The synth's own rate takes precedence; the header's rate stands in when the performance has
    // no synth.
    const NSVostrane::u16 rate = synth != nullptr
                                     ? synth->GetClockRate()
                                     : static_cast<NSVostrane::u16>(header.fMasterClockRate);
    // The two fShown fields remember what the rate view displays, so it is touched only on a
    // change. Whoever changes the view has to update them too, as ClearClock does.
    if (external != fShownClockExternal)
    {
        fClockRate->SetBackgroundColor(external ? CRGBColor::kRed : Color::kTextViewBackColor,
                                       Color::kTextViewFocusColor);
        fShownClockExternal = external;
    }
    if (rate != fShownClockRate)
    {
        fClockRate->SetString(Utils::IntToStr(rate));
        fShownClockRate = rate;
    }
    fRunButton->fCheckState = header.fMasterClockState == NSFile_V11::kMIDIClockRunning;
}

// Rate 0 without an external clock marks the cleared state, so repeated passes return early. After
// 120 was shown, the first call writes the dashes and sets the rate to 0; the next call only
// unchecks the run button. A later 120 differs from 0 and is written again.
void CTBWindow::ClearClock()
{
    fRunButton->fCheckState = false;
    if (fShownClockRate == 0 && !fShownClockExternal)
        return;
    fClockRate->SetBackgroundColor(Color::kTextViewBackColor, Color::kTextViewFocusColor);
    fClockRate->SetString(kNoClockRate);
    fShownClockRate = 0;
    fShownClockExternal = false;
}
