/*
 * Steps a set of parameters through a table of drum presets and shows the name of the preset their
 * values match. A click goes to the child stepper, HandleChangeRequests turns its half into a new
 * table index, and Send asks the container to fetch the row, which GetRequestedChange hands out
 * one value at a time. When the parameters change, UpdateGraphics looks the values up in the
 * table, and SetupState shows the result. fPreset and fMatched carry the state between these
 * steps.
 */
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"

#include "Vostrane/Core/app/CApplication.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/customs/CustomControlClick.h"

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

constexpr s16 kTextWidth = 50;
constexpr s16 kTextHeight = 14;
constexpr s16 kTextTop = 3;
// Leaves 3 pixels between the name and the stepper: with the item at 100, the text spans 100 to
// 150 and the stepper starts at 153.
constexpr s16 kStepperLeft = 53;
constexpr u8 kLastPreset = CPnlDrumPresetSelector::kPresetCount - 1;

} // namespace

// Shares its index with fValues, so a preset added, removed or moved in one table needs the same
// in the other.
const std::array<char const*, CPnlDrumPresetSelector::kPresetCount> CPnlDrumPresetSelector::fNames =
    {"Kick 1",  "Kick 2",  "Kick 3", "Kick 4", "Kick 5", "Snare 1", "Snare 2", "Snare 3",
     "Snare 4", "Snare 5", "Tom1 1", "Tom1 2", "Tom1 3", "Tom2 1",  "Tom2 2",  "Tom2 3",
     "Tom3 1",  "Tom3 2",  "Tom3 3", "Cymb 1", "Cymb 2", "Cymb 3",  "Cymb 4",  "Cymb 5",
     "Perc 1",  "Perc 2",  "Perc 3", "Perc 4", "Perc 5", "Perc 6"};

// Column i is the value for dependency i, so the dependencies must be added in the order of the
// columns.
const std::array<CPnlDrumPresetSelector::TValues, CPnlDrumPresetSelector::kPresetCount>
    CPnlDrumPresetSelector::fValues = {{
        {42, 15, 46, 50, 120, 102, 57, 32, 39, 49, 1, 68, 61, 79, 115},
        {43, 26, 55, 53, 105, 94, 63, 18, 78, 36, 1, 76, 44, 25, 123},
        {31, 71, 45, 35, 127, 0, 90, 24, 71, 27, 0, 84, 42, 81, 112},
        {32, 61, 58, 42, 113, 110, 90, 0, 0, 27, 1, 37, 55, 90, 127},
        {36, 39, 50, 52, 104, 92, 111, 0, 40, 32, 0, 34, 68, 79, 69},
        {79, 55, 35, 43, 127, 42, 102, 46, 0, 37, 2, 2, 0, 127, 127},
        {68, 3, 48, 42, 84, 127, 55, 66, 63, 40, 2, 63, 37, 126, 122},
        {64, 23, 36, 44, 120, 84, 26, 0, 19, 44, 2, 24, 44, 127, 98},
        {68, 57, 47, 33, 105, 0, 91, 28, 42, 42, 0, 81, 44, 112, 127},
        {85, 107, 32, 23, 127, 94, 0, 0, 63, 45, 2, 39, 55, 102, 98},
        {80, 38, 56, 47, 102, 58, 98, 26, 27, 50, 0, 33, 69, 105, 97},
        {69, 38, 57, 52, 102, 58, 96, 26, 27, 51, 0, 33, 69, 105, 89},
        {56, 38, 58, 52, 102, 58, 93, 26, 27, 53, 0, 33, 69, 105, 89},
        {86, 2, 55, 44, 99, 0, 67, 0, 56, 56, 0, 86, 65, 81, 117},
        {69, 2, 56, 45, 99, 0, 67, 0, 56, 56, 0, 86, 65, 81, 117},
        {55, 2, 58, 49, 99, 0, 67, 0, 56, 57, 0, 86, 65, 81, 117},
        {70, 28, 45, 51, 113, 81, 102, 4, 12, 47, 0, 44, 46, 96, 97},
        {58, 28, 46, 53, 113, 81, 102, 4, 12, 47, 0, 44, 57, 93, 97},
        {48, 28, 52, 54, 108, 81, 102, 4, 12, 47, 0, 44, 66, 96, 103},
        {127, 93, 0, 0, 0, 102, 91, 0, 26, 46, 2, 127, 0, 0, 127},
        {127, 93, 0, 0, 0, 102, 91, 50, 16, 55, 2, 127, 0, 0, 127},
        {127, 127, 19, 0, 28, 58, 112, 60, 0, 50, 2, 0, 0, 81, 107},
        {127, 127, 0, 0, 0, 127, 102, 107, 0, 53, 2, 127, 0, 0, 127},
        {28, 111, 42, 64, 73, 28, 83, 57, 37, 71, 0, 83, 50, 109, 123},
        {77, 32, 31, 45, 117, 93, 32, 32, 40, 45, 2, 110, 126, 116, 30},
        {127, 99, 52, 48, 86, 71, 110, 120, 0, 45, 2, 47, 16, 49, 114},
        {96, 60, 36, 42, 127, 72, 32, 32, 40, 45, 2, 46, 24, 89, 46},
        {87, 60, 36, 42, 127, 72, 32, 32, 40, 45, 2, 46, 24, 89, 46},
        {110, 93, 58, 66, 92, 79, 92, 127, 0, 58, 0, 0, 0, 127, 89},
        {30, 45, 62, 46, 127, 127, 55, 127, 28, 41, 2, 81, 55, 80, 97},
    }};

CPnlDrumPresetSelector::CPnlDrumPresetSelector(CPanel* panel, int x, int y)
    : CPnlCustom(panel, x, y, kValueCount), fNameView(std::make_unique<CTextView>(this, "")),
      fStepper(std::make_unique<CUpDownButton>(this))
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlDrumPresetSelector::~CPnlDrumPresetSelector() = default;

// Does nothing until both children exist. The stepper keeps its own size and is only moved.
void CPnlDrumPresetSelector::PositionSubViews()
{
    if (!fNameView || !fStepper)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const auto textTop = static_cast<s16>(r.fTop + kTextTop);
    const NSVostrane::CLocalRect text(r.fLeft, textTop, static_cast<s16>(r.fLeft + kTextWidth),
                                      static_cast<s16>(textTop + kTextHeight));
    fNameView->Position(&text);
    const auto stepperLeft = static_cast<s16>(r.fLeft + kStepperLeft);
    const NSVostrane::CLocalRect stepper(
        stepperLeft, r.fTop, static_cast<s16>(stepperLeft + fStepper->GetRect().GetWidth()),
        static_cast<s16>(r.fTop + fStepper->GetRect().GetHeight()));
    fStepper->Position(&stepper);
}

// The click counts as taken wherever it lands in the item, even outside both children.
bool CPnlDrumPresetSelector::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

// A second click acts as a first one, so quick clicking keeps stepping.
bool CPnlDrumPresetSelector::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlDrumPresetSelector::HandleChangeRequests()
{
    PanelTypes::EClickedUpDown half = PanelTypes::kNotClicked;
    if (!fStepper->GetRequestedChange(half))
        return;
    fStepper->SetState(half);
    switch (half)
    {
    case PanelTypes::kClickedUp:
        if (fPreset < kLastPreset)
        {
            // Without a match, the up half sends the remembered preset again instead of stepping
            // past it. With fPreset at 4 it sends 4, or 5 when the values matched.
            if (fMatched != 0)
                ++fPreset;
            Send();
        }
        break;
    case PanelTypes::kClickedDown:
        // Stops at the first preset; there is no wrap to the other end of the table.
        if (fPreset > 0)
        {
            --fPreset;
            Send();
        }
        break;
    case PanelTypes::kNotClicked:
        break;
    }
}

void CPnlDrumPresetSelector::Send()
{
    // Set before the request, so that updates arriving while the values change do not compare a
    // half-applied row and lose the name.
    fSkipCompare = kSkipCount;
    if (CCustomContainerInterface* container = GetContainer())
    {
        // Opens the sequence of GetRequestedChange for the length of the container's call;
        // kValueCount closes it again, so later queries get nothing.
        fNextDependency = 0;
        container->CustomDependencyRequestChange();
        fNextDependency = kValueCount;
    }
    fMatched = 1;
    NSVostrane::CApplication::ForceSetupIfRunning();
}

// Only the dependency whose turn it is gets an answer. The base class asks from 0 on each call, so
// for preset 0 the first call gives 42 for dependency 0, and the next is refused at 0 and gives 15
// for dependency 1. Each value is thus handed out once, in order.
bool CPnlDrumPresetSelector::GetRequestedChange(u8 dependency, u8& value)
{
    if (dependency != fNextDependency || fNextDependency >= kValueCount)
        return false;
    value = fValues[fPreset][dependency];
    ++fNextDependency;
    return true;
}

void CPnlDrumPresetSelector::UpdateGraphics()
{
    if (fUpdateRequest || IsDirtyDependencies())
    {
        // The count drops only on updates that would otherwise have compared; until it reaches 0
        // the name of the sent preset stays.
        if (fSkipCompare > 0)
            --fSkipCompare;
        else
            Compare();
    }
    fUpdateRequest = false;
    CleanDirtyDependencies();
}

// All values must be equal; the first such row wins, and kPresetCount means none.
std::size_t CPnlDrumPresetSelector::FindPreset(TValues const& values,
                                               std::array<TValues, kPresetCount> const& table)
{
    for (std::size_t p = 0; p < table.size(); ++p)
        if (table[p] == values)
            return p;
    return kPresetCount;
}

void CPnlDrumPresetSelector::Compare()
{
    TValues values{};
    // A dependency that was never added reads as 0.
    for (u8 i = 0; i < kValueCount; ++i)
        values[i] = GetDependencyValue(i);
    const std::size_t found = FindPreset(values, fValues);
    if (found == kPresetCount)
    {
        // fPreset is kept, so the next step starts from the last known preset.
        fMatched = 0;
        return;
    }
    fPreset = static_cast<u8>(found);
    fMatched = 1;
}

// Compare and Send only change the state; the text reaches the name view here.
void CPnlDrumPresetSelector::SetupState()
{
    fNameView->SetString(fMatched != 0 ? fNames[fPreset] : "none");
    fNameView->UpdateGraphics();
}
