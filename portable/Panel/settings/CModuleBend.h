#pragma once

#include "portable/Panel/settings/CCommonPanel.h"

// The pitch bend settings of the top patch: bend off or on (parameter 0) and its range (parameter
// 1) with the range as text.
class CModuleBend : public CCommonPanel
{
public:
    // The module's index in the patch-settings area.
    static constexpr NSVostrane::u8 kID = 4;

    explicit CModuleBend(CBModuleToolbar const& builder);
    ~CModuleBend() override;
};
