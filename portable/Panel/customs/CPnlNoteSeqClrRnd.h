#pragma once

#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlSeqClrRnd.h"

#include <random>
#include <vector>

// The "Clr" and "Rnd" buttons of the note sequencer, 21 x 30 pixels, for
// dependencies 0 to 15, the sixteen steps. "Clr" sets every step to 64;
// "Rnd" sets each step to a random note inside the window its step slider
// shows (the panel's CPnlSeqSlider of the step's parameter): from the
// slider's low limit, or from 0 when that is negative, up to the window's
// top. A step whose control is not a step slider keeps its value, and a
// window left empty by a negative low limit gives its lowest note. One edit,
// one undo step.
class CPnlNoteSeqClrRnd : public CPnlSeqClrRnd
{
public:
    static constexpr NSVostrane::u8 kNoteDependencies = 16;

    // At (x, y) on the panel, with room for kNoteDependencies dependencies.
    CPnlNoteSeqClrRnd(CPanel* panel, int x, int y);
    ~CPnlNoteSeqClrRnd() override;

    // Keeps the dependencies' parameter numbers to find the step sliders.
    void AddDependency(CDependencyItem const& dependency) override;
    // Only records the dependencies' values: the steps always clear to 64.
    void UpdateGraphics() override;

    // low + a uniform draw from 0 to range - 1, where a negative low is
    // raised to 0 and range shortened by as much; low when nothing is left.
    static NSVostrane::u8 RandomInWindow(int low, int range, std::mt19937& generator);

protected:
    NSVostrane::u8 RandomValue(NSVostrane::u8 dependency) override;

private:
    std::vector<CDependencyItem> fDependencyItems;
};
