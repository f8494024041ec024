/*
 * Looks up the control of each parameter in the container and passes the step sliders among them
 * to the callback.
 */
#include "portable/Panel/customs/StepSliderSteering.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/items/CPnlSeqSlider.h"

void StepSliderSteering::Steer(CCustomContainerInterface const* container,
                               std::vector<NSVostrane::u8> const& params,
                               std::function<void(CPnlSeqSlider&)> const& steer)
{
    if (container == nullptr)
        return;
    // The cast gives null for a null control too, so one test covers both cases.
    for (NSVostrane::u8 param : params)
        if (auto* slider = dynamic_cast<CPnlSeqSlider*>(container->CustomGetControl(param)))
            steer(*slider);
}
