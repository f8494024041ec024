/*
 * Turns a click on an arrow pair into a jump of the tuning to the neighbouring harmonic ratio.
 * OnClick passes the click to the stepper; HandleChangeRequests later collects the half that was
 * hit, finds the target with NextRatio and tells the container that a change is wanted.
 * GetRequestedChange then hands out the coarse and the fine value one after the other. fTarget and
 * fNextDependency carry the state between these two methods and count only while that request
 * runs.
 */
#include "portable/Panel/items/CPnlPartialIncDecABC.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/customs/CustomControlClick.h"

#include <cmath>

using NSVostrane::u8;

namespace
{

constexpr int kMaxRatio = 32;
// Fine steps in a semitone: a fine step is 50/64 cent.
constexpr int kFinePerSemitone = 128;

// The tuning as fine steps from the centre.
int Steps(CPnlPartialIncDecABC::STuning t)
{
    // Puts both controls on one scale so that tunings can be compared: coarse 76, fine 65 is 12 *
    // 128 + 1 = 1537.
    return (t.coarse - 64) * kFinePerSemitone + (t.fine - 64);
}

} // namespace

CPnlPartialIncDecABC::CPnlPartialIncDecABC(CPanel* panel, int x, int y) : CPnlCustom(panel, x, y, 2)
{
    SetInvalidateMode(kInvalidateNothing);
}

CPnlPartialIncDecABC::~CPnlPartialIncDecABC() = default;

// The item takes its size from the stepper's own rectangle, so the stepper must not be null and
// must have its size already.
void CPnlPartialIncDecABC::SetStepper(std::unique_ptr<CIncDecButtonABC> stepper)
{
    fStepper = std::move(stepper);
    const NSVostrane::CLocalRect r = fStepper->GetRect();
    SetSize(r.GetWidth(), r.GetHeight());
    PositionSubViews();
}

void CPnlPartialIncDecABC::PositionSubViews()
{
    if (!fStepper)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    fStepper->Position(&r);
}

bool CPnlPartialIncDecABC::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlPartialIncDecABC::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlPartialIncDecABC::HandleChangeRequests()
{
    PanelTypes::EClickedUpDown half = PanelTypes::kNotClicked;
    if (!fStepper || !fStepper->GetRequestedChange(half))
        return;
    fStepper->SetState(half);
    bool up = false;
    switch (half)
    {
    case PanelTypes::kClickedUp:
        up = true;
        break;
    case PanelTypes::kClickedDown:
        break;
    case PanelTypes::kNotClicked:
        return;
    }
    CCustomContainerInterface* container = GetContainer();
    const STuning from{GetDependencyValue(0), GetDependencyValue(1)};
    // At the last ratio in the wanted direction NextRatio finds nothing, and the click ends
    // without a request.
    if (container == nullptr || !NextRatio(from, up, fTarget))
        return;
    // The 0 opens the handout of fTarget for the length of the call below; the 2 after it makes
    // GetRequestedChange refuse at any other time.
    fNextDependency = 0;
    container->CustomDependencyRequestChange();
    fNextDependency = 2;
}

bool CPnlPartialIncDecABC::GetRequestedChange(u8 dependency, u8& value)
{
    // The values go out in order, 0 and then 1, each once per request; a query out of turn gets
    // false and leaves value untouched.
    if (dependency != fNextDependency || fNextDependency >= 2)
        return false;
    value = dependency == 0 ? fTarget.coarse : fTarget.fine;
    ++fNextDependency;
    return true;
}

// Converts the ratio to cents, then to fine steps, and splits these. For n = 3 up, 1901.955 cents
// are 2435 steps: 19 semitones and 3 steps, so coarse 83, fine 67; down gives 45 and 61. At n = 32
// coarse is 124 or 4, so the results fit a byte.
CPnlPartialIncDecABC::STuning CPnlPartialIncDecABC::RatioTuning(int n, bool up)
{
    const double cents = 1200.0 * std::log2(static_cast<double>(n));
    const auto steps = static_cast<int>(std::lround(cents * kFinePerSemitone / 100.0));
    const int signedSteps = up ? steps : -steps;
    // Coarse to the nearest semitone, fine the rest: -64 to +63 steps.
    const int semitones = static_cast<int>(
        std::floor(static_cast<double>(signedSteps + kFinePerSemitone / 2) / kFinePerSemitone));
    return {static_cast<u8>(64 + semitones),
            static_cast<u8>(64 + signedSteps - semitones * kFinePerSemitone)};
}

bool CPnlPartialIncDecABC::NextRatio(STuning from, bool up, STuning& to)
{
    const int at = Steps(from);
    bool found = false;
    for (int n = 1; n <= kMaxRatio; ++n)
        for (bool above : {true, false})
        {
            const STuning candidate = RatioTuning(n, above);
            const int steps = Steps(candidate);
            // The strict comparison drops the ratio the tuning already sits on; otherwise a
            // repeated click would stay there.
            if (up ? steps <= at : steps >= at)
                continue;
            // The caller's content of to is not read before a first candidate has been stored, and
            // it stays as it was when none is found.
            if (!found || (up ? steps < Steps(to) : steps > Steps(to)))
                to = candidate;
            found = true;
        }
    return found;
}
