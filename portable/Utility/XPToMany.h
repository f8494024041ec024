#pragma once

#include "portable/Utility/XPatchError.h"

#include <cstdint>
#include <string>

// The content holds more than the patch can take. Made without a dump type; the
// value may be any number, and numbers without a text of their own give a
// general one.
class XPToMany : public XPatchError
{
public:
    enum EToMany : std::int32_t
    {
        kModules = 0,
        kMorphs = 1
    };

    EToMany fError;

    explicit XPToMany(EToMany error) : fError(error) {}

    std::string GetErrorString() const override;
};
