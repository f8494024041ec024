/*
 * Builds a panel of two horizontal radios in its constructor, one five-way, one off/on.
 */
#include "portable/Panel/settings/CModuleMisc.h"

CModuleMisc::CModuleMisc(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddHorizontalRadio(1, 40, 5, 15, "-2,-1,0,1,2");
    AddHorizontalRadio(1, 1, 2, 36, "off,on");
}

CModuleMisc::~CModuleMisc() = default;
