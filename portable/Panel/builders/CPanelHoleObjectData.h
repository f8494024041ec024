#pragma once

#include "portable/Panel/builders/CPanelObjectData.h"

#include <string>

// One connector of a layout.
class CPanelHoleObjectData : public CPanelObjectData
{
public:
    static bool IsInput(std::string const& kind) { return kind == "Input"; }
    static bool IsOutput(std::string const& kind) { return kind == "Output"; }

    void ReadHoleData(CPropertyReader const& reader);

    std::string fType;     // "Audio", "Control" or "Logic"; empty when no block filled it
    bool fDynamic = false; // the rate follows the module's bandwidth
};
