#pragma once

#include "Vostrane/Core/views/CSolidColorGroupView.h"

#include <array>
#include <cstddef>
#include <memory>

class CPatch;
class CSmallKnob;

// The content of the patch adjuster: eight knobs, each turning one of the
// top patch's global modifiers (attack, decay, sustain, release, modulation
// rate, resonance, timbre, effects) with its label under it, on the
// toolbar's background colour.
//
// A knob's position 0..100 is the modifier −50..50 plus 50. A knob turned
// hands its modifier to the top patch (a real-time edit the patch refuses
// while it is locked); every set-up pass shows the top patch's modifiers
// again, so a refused change puts the knob back and another patch on top
// shows its own. Without a top patch every knob shows 50 and turning one does
// nothing. The view keeps no modifier of its own. Main thread only.
class CGlobalModifiersBackground : public NSVostrane::CSolidColorGroupView
{
public:
    // The knobs in the order their changes are handed to the patch.
    enum EKnob : std::size_t
    {
        kAttack,
        kDecay,
        kSustain,
        kRelease,
        kLfoRate,
        kResonance,
        kTimbre,
        kEffect,
        kKnobCount
    };

    static constexpr unsigned kMaximum = 100;
    static constexpr int kCentre = 50;
    // From the view's top-left corner: the knobs' top and the labels'
    // baseline.
    static constexpr NSVostrane::s16 kKnobTop = 5;
    static constexpr NSVostrane::s16 kLabelBaseline = 46;

    explicit CGlobalModifiersBackground(NSVostrane::CGroupView* parent);
    ~CGlobalModifiersBackground() override;

    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;

    CSmallKnob& Knob(EKnob knob) const { return *fKnobs.at(knob); }
    // The knob's left edge and its label's left edge, from the view's
    // left.
    static NSVostrane::s16 KnobX(EKnob knob);
    static NSVostrane::s16 LabelX(EKnob knob);
    static char const* Label(EKnob knob);

private:
    static CPatch* TopPatch();

    std::array<std::unique_ptr<CSmallKnob>, kKnobCount> fKnobs;
};
