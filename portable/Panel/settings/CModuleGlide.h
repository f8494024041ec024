#pragma once

#include "portable/Panel/settings/CCommonPanel.h"

// The glide settings of the top patch: the glide mode (parameter 0, "Off", "Normal", "Auto") and
// its rate (parameter 1) with the rate as text.
class CModuleGlide : public CCommonPanel
{
public:
    // The module's index in the patch-settings area.
    static constexpr NSVostrane::u8 kID = 3;

    explicit CModuleGlide(CBModuleToolbar const& builder);
    ~CModuleGlide() override;
};
