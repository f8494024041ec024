#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// A map of the content is inconsistent. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPMapError : public XPatchError
{
public:
    enum EMapError : std::int32_t
    {
        kMorphMap = 0,
        kCtrlMap = 1,
        kKnobMap = 2,
        kPatchSettings = 3
    };

    EMapError fError;

    explicit XPMapError(EMapError error) : fError(error) {}

    std::string GetErrorString() const override;
};
