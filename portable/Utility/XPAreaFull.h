#pragma once

#include "portable/Utility/XPatchError.h"

#include <string>

// An edit would place a module outside its area's grid: the instrument and
// the documents keep a module's column and row in seven bits, so an area
// has columns and rows 0 to kLastGridPlace and no module may start beyond
// them. Thrown by the builders of an edit before anything is applied.
class XPAreaFull : public XPatchError
{
public:
    static constexpr int kLastGridPlace = 127;

    XPAreaFull() = default;

    std::string GetErrorString() const override;
};
