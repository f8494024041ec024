/*
 * Connects eight knobs with the global modifiers of the top patch. A table indexed by EKnob holds
 * each knob's place and label, and a pair of switches maps the same index to the patch's setter
 * and getter. Changes flow one way through HandleChangeRequests, which takes the knobs' requests
 * and hands them to the patch, and come back through SetupState, which sets every knob from what
 * the patch then reports. Both look up the top patch for themselves, so no pointer to it is kept
 * between passes.
 */
#include "gui/floaters/adjuster/CGlobalModifiersBackground.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/widgets/CSmallKnob.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <iterator>

using NSVostrane::s16;

namespace
{

// One knob: where it stands and its label.
struct SKnobSpec
{
    s16 fKnobX;
    // Set for each label by itself, as a longer text starts further left of its knob: "Attack" 7
    // against 10, "Resonance" 273 against 290.
    s16 fLabelX;
    char const* fLabel;
};

// In the order of CGlobalModifiersBackground::EKnob; on screen timbre
// stands left of resonance.
constexpr SKnobSpec kSpecs[] = {
    {10, 7, "Attack"},       {50, 47, "Decay"},       {90, 83, "Sustain"},  {130, 123, "Release"},
    {190, 176, "Mod. Rate"}, {290, 273, "Resonance"}, {240, 235, "Timbre"}, {340, 333, "Effects"},
};
// Catches a missing or surplus row but not two rows in the wrong order, which would swap the
// places and labels of their knobs.
static_assert(std::size(kSpecs) == CGlobalModifiersBackground::kKnobCount);

using TKnob = CGlobalModifiersBackground::EKnob;

// The modifier is the signed value, −50..50 for knob positions 0..100, not the position itself.
void SetModifier(CPatch& patch, TKnob knob, int modifier)
{
    switch (knob)
    {
    case TKnob::kAttack:
        patch.SetGlobalAttackModifier(modifier);
        return;
    case TKnob::kDecay:
        patch.SetGlobalDecayModifier(modifier);
        return;
    case TKnob::kSustain:
        patch.SetGlobalSustainModifier(modifier);
        return;
    case TKnob::kRelease:
        patch.SetGlobalReleaseModifier(modifier);
        return;
    case TKnob::kLfoRate:
        patch.SetGlobalLfoRateModifier(modifier);
        return;
    case TKnob::kResonance:
        patch.SetGlobalResonanceModifier(modifier);
        return;
    case TKnob::kTimbre:
        patch.SetGlobalTimbreModifier(modifier);
        return;
    case TKnob::kEffect:
        patch.SetGlobalEffectModifier(modifier);
        return;
    // The count is no knob; it is listed so that the switch names each enumerator and needs no
    // default, which lets a compiler warn when a new knob is left out.
    case TKnob::kKnobCount:
        return;
    }
}

int GetModifier(CPatch const& patch, TKnob knob)
{
    switch (knob)
    {
    case TKnob::kAttack:
        return patch.GetGlobalAttackModifier();
    case TKnob::kDecay:
        return patch.GetGlobalDecayModifier();
    case TKnob::kSustain:
        return patch.GetGlobalSustainModifier();
    case TKnob::kRelease:
        return patch.GetGlobalReleaseModifier();
    case TKnob::kLfoRate:
        return patch.GetGlobalLfoRateModifier();
    case TKnob::kResonance:
        return patch.GetGlobalResonanceModifier();
    case TKnob::kTimbre:
        return patch.GetGlobalTimbreModifier();
    case TKnob::kEffect:
        return patch.GetGlobalEffectModifier();
    case TKnob::kKnobCount:
        break;
    }
    // Reached only for a value that is no knob; 0 is the modifier that shows as the centre
    // position.
    return 0;
}

} // namespace

CGlobalModifiersBackground::CGlobalModifiersBackground(NSVostrane::CGroupView* parent)
    : CSolidColorGroupView(parent)
{
    SetBackgroundColor(Color::kToolbarBack);
    // All knobs must exist before PositionSubViews runs, as it uses each one without a test for
    // null.
    for (auto& knob : fKnobs)
        knob = std::make_unique<CSmallKnob>(this, kMaximum, true);
    PositionSubViews();
}

CGlobalModifiersBackground::~CGlobalModifiersBackground() = default;

// The knob must be below kKnobCount: the table is indexed without a range check, unlike Knob(),
// which goes through at(). The same holds for LabelX and Label.
s16 CGlobalModifiersBackground::KnobX(EKnob knob)
{
    return kSpecs[knob].fKnobX;
}

s16 CGlobalModifiersBackground::LabelX(EKnob knob)
{
    return kSpecs[knob].fLabelX;
}

char const* CGlobalModifiersBackground::Label(EKnob knob)
{
    return kSpecs[knob].fLabel;
}

CPatch* CGlobalModifiersBackground::TopPatch()
{
    CPatchManager const* manager = CPatchManager::gManager;
    return manager != nullptr ? manager->GetTopPatch() : nullptr;
}

void CGlobalModifiersBackground::HandleChangeRequests()
{
    CSolidColorGroupView::HandleChangeRequests();
    CPatch* patch = TopPatch();
    for (std::size_t k = 0; k < kKnobCount; ++k)
    {
        // A request is taken even without a patch, so that it never reaches
        // a patch that comes on top later.
        unsigned requested = 0;
        // The order of the two tests matters: with the patch tested first, the || would skip
        // GetRequestedValue and leave the request waiting in the knob.
        if (!fKnobs[k]->GetRequestedValue(&requested) || patch == nullptr)
            continue;
        // Position 0 gives −50, 50 gives 0 and 75 gives 25. The cast comes before the subtraction,
        // since in unsigned arithmetic a position below the centre would wrap around.
        SetModifier(*patch, static_cast<EKnob>(k), static_cast<int>(requested) - kCentre);
    }
}

void CGlobalModifiersBackground::SetupState()
{
    CPatch const* patch = TopPatch();
    for (std::size_t k = 0; k < kKnobCount; ++k)
    {
        // A modifier of −20 is shown as position 30. The sum is cast to unsigned, so this relies
        // on the patch keeping its modifiers at −50 or above.
        const int modifier = patch != nullptr ? GetModifier(*patch, static_cast<EKnob>(k)) : 0;
        fKnobs[k]->SetValue(static_cast<unsigned>(modifier + kCentre));
    }
    // The base class's set-up runs after the loop, when the knobs already hold their new values.
    CSolidColorGroupView::SetupState();
}

void CGlobalModifiersBackground::PositionSubViews()
{
    CSolidColorGroupView::PositionSubViews();
    const NSVostrane::CLocalRect r = GetRect();
    // Places are relative to the view's own corner, so the knobs follow when the view moves; in a
    // view at 0, 0 the attack knob stands at 10, 5.
    for (std::size_t k = 0; k < kKnobCount; ++k)
        fKnobs[k]->PositionXY(static_cast<s16>(r.fLeft + kSpecs[k].fKnobX),
                              static_cast<s16>(r.fTop + kKnobTop));
}

void CGlobalModifiersBackground::DrawExceptSubViews()
{
    // The base class draws first, as the background colour would otherwise cover the labels.
    CSolidColorGroupView::DrawExceptSubViews();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const NSVostrane::CLocalRect r = GetRect();
    for (SKnobSpec const& spec : kSpecs)
        canvas.DrawText(static_cast<s16>(r.fLeft + spec.fLabelX),
                        static_cast<s16>(r.fTop + kLabelBaseline), spec.fLabel,
                        Font::kKnobFloaterParamName, NSVostrane::CRGBColor::kBlack);
}
