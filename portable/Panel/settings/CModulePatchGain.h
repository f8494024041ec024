#pragma once

#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlSmallKnob.h"

// The patch gain panel that a patch window's toolbar shows for its own
// patch: the level knob (parameter 0) and the on/off button (parameter 1),
// members of the panel. A click on the panel outside them does nothing.
// Its ID and context are those of its module. Main thread only.
class CModulePatchGain : public CPanel
{
public:
    // The button's image: the on/off face of the editor's own bitmaps.
    static constexpr NSVostrane::u32 kOnOffImage = 539;

    // In no view. The builder outlives the panel.
    explicit CModulePatchGain(CBuildModule const& builder);
    ~CModulePatchGain() override;

    void PanelClick(short x, short y) override;
    void PanelSecondClick(short x, short y) override;

    CPnlSmallKnob const& GetLevelKnob() const { return fLevel; }
    CPnlCheckBitmapButton const& GetOnOffButton() const { return fOnOff; }

private:
    CPnlSmallKnob fLevel;
    CPnlCheckBitmapButton fOnOff;
};
