#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// A thing the content names does not exist. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPDontExist : public XPatchError
{
public:
    enum EDontExist : std::int32_t
    {
        kModule = 0,
        kParameter = 2,
        kConnector = 3,
        kCable = 4
    };

    EDontExist fError;

    explicit XPDontExist(EDontExist error) : fError(error) {}

    std::string GetErrorString() const override;
};
