#pragma once

#include "portable/Panel/items/CPnlSmallKnob.h"

class CPanel;

// A knob of the toolbar's morph strip: a small knob bound to one morph
// group's amount parameter, drawn without an arc in the colour that says
// whether its group is the focused one. Its name is the morph group's name.
class CPnlMorphKnob : public CPnlSmallKnob
{
public:
    // The width of the name dialog's client area, whose right edge groups 4
    // to 7 put at the knob's right edge.
    static constexpr NSVostrane::s16 kNameDialogWidth = 150;

    // container: the morph strip's panel; group 0..7.
    CPnlMorphKnob(CPanel* container, NSVostrane::u8 group, int x, int y);

    void UpdateGraphics() override;
    bool CanChangeName() const override { return true; }
    // Asks the morph group's new name through the strip's AskParamName, at
    // the knob's left edge for groups 0 to 3 and ending at its right edge
    // for groups 4 to 7; a confirmed, different name becomes the module's
    // name for the group and goes out as the strip's custom data. A dialog
    // that cannot be shown changes nothing.
    void DoChangeName(NSVostrane::CLocalPoint const& point) override;

    NSVostrane::u8 GetMorphGroup() const { return fMorphGroup; }
    CPanel* GetMorphContainer() const { return fMorphContainer; }

private:
    CPanel* fMorphContainer;
    NSVostrane::u8 fMorphGroup;
};
