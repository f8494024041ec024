#pragma once

#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/SModuleResourceSpec.h"

#include <memory>

// The type description of the name bar (type 126), a pseudo module one unit
// high that shows its panel's name and has no parameters. Made by the
// catalogue when it starts and kept until it ends; main thread only.
class CBModuleName : public CBuildModule
{
public:
    static constexpr NSVostrane::u8 kType = 126;
    static constexpr NSVostrane::s16 kBitmapId = 510;

    // The DSP resources of a name bar: 71 bytes of RAM, nothing else.
    static SModuleResourceSpec const kNameModuleSize;

    // Type 126, bitmap 510, hint "Name Bar", name "Name", height one unit,
    // no parameters, no replace button; the name-bar flag stays set.
    CBModuleName();
    ~CBModuleName() override;

    // A new module of the type with its panel.
    std::unique_ptr<CModule> BuildModule() const override;
    // A new CPanelName, in no view.
    std::unique_ptr<CPanel> BuildPanel() const override;
};
