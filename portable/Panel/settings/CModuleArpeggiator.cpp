/*
 * Builds the switch, two knobs with value texts and the octave buttons. Creation order matters,
 * because it matches controls to parameters.
 */
#include "portable/Panel/settings/CModuleArpeggiator.h"

#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlSmallKnob.h"

CModuleArpeggiator::CModuleArpeggiator(CBModuleToolbar const& builder) : CCommonPanel(builder, kID)
{
    AddVerticalRadio(1, 40, 2, 40, "Off,On");
    CPnlCustom* rate = AddTextField(1, 1, 112);
    // The knob is made within this call, as the dependency needs an existing control.
    rate->AddDependency(CDependencyItem(*AddSmallKnob(10, 17)));
    CPnlCustom* mode = AddTextField(51, 1, 113);
    mode->AddDependency(CDependencyItem(*AddSmallKnob(60, 17)));
    AddVerticalRadio(51, 40, 4, 40, "1 oct,2 oct,3 oct,4 oct");
}

CModuleArpeggiator::~CModuleArpeggiator() = default;
