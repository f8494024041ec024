#pragma once

#include "portable/Panel/settings/CCommonPanel.h"

// The vibrato settings of the top patch: its source (parameter 0, "Off", aftertouch, wheel), its
// amount (parameter 1) with the amount as text, and its rate (parameter 2).
class CModuleVibrato : public CCommonPanel
{
public:
    // The module's index in the patch-settings area.
    static constexpr NSVostrane::u8 kID = 5;

    explicit CModuleVibrato(CBModuleToolbar const& builder);
    ~CModuleVibrato() override;
};
