/*
 * Builds the glide panel entirely in its constructor: a three-way radio, a text field and a small
 * knob that the text field is made dependent on.
 */
#include "portable/Panel/settings/CModuleGlide.h"

#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlSmallKnob.h"

CModuleGlide::CModuleGlide(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddVerticalRadio(1, 40, 3, 40, "Off,Normal,Auto");
    CPnlCustom* rate = AddTextField(1, 1, 115);
    rate->AddDependency(CDependencyItem(*AddSmallKnob(10, 17)));
}

CModuleGlide::~CModuleGlide() = default;
