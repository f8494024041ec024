#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// A value of the content lies outside its range. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPOutOfRange : public XPatchError
{
public:
    enum EOutOfRange : std::int32_t
    {
        kParamValue = 0,
        kMorphDelta = 1,
        kMorphGroup = 2,
        kMIDICtrl = 3,
        kKnob = 4,
        kMorphKeyboard = 5,
        kContext = 6,
        kModuleType = 7,
        kModuleName = 8,
        kModulePosition = 9
    };

    EOutOfRange fError;

    explicit XPOutOfRange(EOutOfRange error) : fError(error) {}

    std::string GetErrorString() const override;
};
