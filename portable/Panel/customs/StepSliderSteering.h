#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <functional>
#include <vector>

class CCustomContainerInterface;
class CPnlSeqSlider;

// The note sequencer's zoom and octave controls set the window of the step
// sliders of their parameters. A parameter whose control is not a step
// slider, or that the panel does not show, is passed over.
namespace StepSliderSteering
{
// Calls `steer` with the step slider of each parameter, in order; nothing
// without a container.
void Steer(CCustomContainerInterface const* container, std::vector<NSVostrane::u8> const& params,
           std::function<void(CPnlSeqSlider&)> const& steer);
} // namespace StepSliderSteering
