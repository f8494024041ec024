/*
 * Builds a switch and then a knob with a value text that depends on it; swapping the two controls
 * would swap their parameters.
 */
#include "portable/Panel/settings/CModuleBend.h"

#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlSmallKnob.h"

CModuleBend::CModuleBend(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddVerticalRadio(1, 40, 2, 40, "Off,On");
    CPnlCustom* range = AddTextField(1, 1, 162);
    range->AddDependency(CDependencyItem(*AddSmallKnob(10, 17)));
}

CModuleBend::~CModuleBend() = default;
