/*
 * Builds the vibrato panel in its constructor: a three-way radio, a text field and two small
 * knobs, of which only the first feeds the text field's dependency.
 */
#include "portable/Panel/settings/CModuleVibrato.h"

#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlSmallKnob.h"

CModuleVibrato::CModuleVibrato(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddVerticalRadio(1, 40, 3, 40, "Off,AfTouch,Wheel");
    CPnlCustom* amount = AddTextField(1, 1, 119);
    CPnlSmallKnob* amountKnob = AddSmallKnob(10, 17);
    AddSmallKnob(10, 94);
    amount->AddDependency(CDependencyItem(*amountKnob));
}

CModuleVibrato::~CModuleVibrato() = default;
