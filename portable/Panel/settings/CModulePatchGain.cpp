/*
 * Builds a panel from two member controls and gives both click handlers empty bodies, so they do
 * nothing when called.
 */
#include "portable/Panel/settings/CModulePatchGain.h"

CModulePatchGain::CModulePatchGain(CBuildModule const& builder)
    : CPanel(nullptr, builder, 0, 0), fLevel(this, 0, 1, true),
      fOnOff(this, 24, 9, 13, kSlimButtonHeight, kOnOffImage, true)
{
}

CModulePatchGain::~CModulePatchGain() = default;

void CModulePatchGain::PanelClick(short, short) {}

void CModulePatchGain::PanelSecondClick(short, short) {}
