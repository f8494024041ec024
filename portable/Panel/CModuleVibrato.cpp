/*
 * Lays out one module panel in its constructor: a three-position radio, a text field and two small
 * knobs, the text depending on the first knob only.
 */
#include "portable/Panel/CModuleVibrato.h"

#include "portable/Panel/CDependencyItem.h"
#include "portable/Panel/CPnlCustom.h"
#include "portable/Panel/CPnlSmallKnob.h"

CModuleVibrato::CModuleVibrato(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddVerticalRadio(1, 40, 3, 40, "Off,AfTouch,Wheel");
    CPnlCustom* amount = AddTextField(1, 1, 119);
    CPnlSmallKnob* amountKnob = AddSmallKnob(10, 17);
    AddSmallKnob(10, 94);
    amount->AddDependency(CDependencyItem(*amountKnob));
}

CModuleVibrato::~CModuleVibrato() = default;
