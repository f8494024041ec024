#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// Content ends before all of its data was there. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPIncompleteData : public XPatchError
{
public:
    enum EIncompleteData : std::int32_t
    {
        kCustomData = 0,
        kParamData = 1
    };

    EIncompleteData fError;

    explicit XPIncompleteData(EIncompleteData error) : fError(error) {}

    std::string GetErrorString() const override;
};
