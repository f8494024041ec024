#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// Something is assigned twice. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPDoubleAssignment : public XPatchError
{
public:
    enum EDoubleAssignment : std::int32_t
    {
        kParamToKnob = 1,
        kParamToMorph = 2,
        kMIDICtrl = 3,
        kKnob = 4,
        kModule = 5
    };

    EDoubleAssignment fError;

    explicit XPDoubleAssignment(EDoubleAssignment error) : fError(error) {}

    std::string GetErrorString() const override;
};
