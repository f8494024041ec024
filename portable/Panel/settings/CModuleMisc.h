#pragma once

#include "portable/Panel/settings/CCommonPanel.h"

// The octave shift (parameter 0, -2 to 2) and the sustain pedal switch (parameter 1) of the top
// patch.
class CModuleMisc : public CCommonPanel
{
public:
    // The module's index in the patch-settings area.
    static constexpr NSVostrane::u8 kID = 7;

    explicit CModuleMisc(CBModuleToolbar const& builder);
    ~CModuleMisc() override;
};
