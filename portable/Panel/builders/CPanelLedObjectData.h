#pragma once

#include "portable/Panel/builders/CPanelObjectData.h"

#include <string>

// One LED or meter of a layout.
class CPanelLedObjectData : public CPanelObjectData
{
public:
    static bool IsLed(std::string const& kind) { return kind == "Led" || kind == "MiniVU"; }

    // `kind` is the block's kind: a "MiniVU" block is always of type "MiniVU".
    void ReadLedData(CPropertyReader const& reader, std::string const& kind);

    std::string fType; // "Yellow", "Red", "Green", "Sequencer", "MiniVU"; empty for a gap
    int fGroup = -1;
};
