#pragma once

#include "portable/Modules/CBuildModule.h"

#include <memory>

// The hand-built type description of the drum synthesizer (type 58), with
// the hand-built panel CPanelDrum. The catalogue does not register it (it
// registers type 58 as a generic type with its layout); the pair exists
// beside that. The parameter, default and edit-order tables are the type's
// catalogue record's. Main thread only.
class CBModuleDrum : public CBuildModule
{
public:
    static constexpr NSVostrane::u8 kType = 58;
    static constexpr NSVostrane::s16 kBitmapId = 395;
    static constexpr NSVostrane::u8 kParamCount = 16;

    // Type 58, bitmap 395, hint "Drum Synthesizer", name "DrumSynth", height
    // 9 units, 3 inputs, 1 output, 16 parameters; texts connected directly
    // for parameters 0, 1, 10, 15, 6 and the four decay times 12, 9, 2, 3.
    CBModuleDrum();
    ~CBModuleDrum() override;

    // A new module of the type with its panel.
    std::unique_ptr<CModule> BuildModule() const override;
    // A new CPanelDrum, in no view.
    std::unique_ptr<CPanel> BuildPanel() const override;
};
