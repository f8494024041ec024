#pragma once

#include "platform/controls/CControl.h"
#include "tests/support/ControlWindowFixture.h"

#include <memory>
#include <string>

// A headless desktop with one shown modal window whose content starts at
// global (kLeft, kTop), and a helper to make controls.
class ControlsFixture : public ControlWindowFixture
{
protected:
    ControlsFixture() : ControlWindowFixture(NSPlatform::EWindowKind::kModal, 300, 200) {}

    NSPlatform::CControl* Make(std::int16_t procID, NSPlatform::SRect bounds,
                               std::string title = "OK", std::int32_t value = 0,
                               std::int32_t minimum = 0, std::int32_t maximum = 1)
    {
        NSPlatform::SControlSpec spec;
        spec.procID = procID;
        spec.title = std::move(title);
        spec.bounds = bounds;
        spec.value = value;
        spec.minimum = minimum;
        spec.maximum = maximum;
        return Controls().NewControl(spec);
    }
};
