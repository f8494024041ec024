#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/items/CPnlRotateButtonABC.h"

#include <string>

// The button of a group of the parameter pages floater: the panel's
// click-to-step button over the linked parameter of the group's knob, with a
// caption its owner sets (the linked parameter's value or morph text).
// Without a parameter (kNoParam) the button does not light up under the
// mouse. It edits through the floater's container like the knob.
class CKnobFloaterButton : public CPnlRotateButtonABC
{
public:
    static constexpr NSVostrane::u8 kNoParam = 255;

    CKnobFloaterButton(NSVostrane::CGroupView* container, int x, int y);
    ~CKnobFloaterButton() override;

    // The linked parameter, kNoParam for none; the highlight under the mouse
    // follows.
    void SetParamNo(NSVostrane::u8 param);
    NSVostrane::u8 GetParamNo() const { return fParam; }
    // Stores the caption to show; invalidates only when it changes.
    void SetText(std::string const& text);
    std::string const& GetText() const { return fWantedCaption; }
    // The caption goes to the drawing part only when it changed.
    void UpdateGraphics() override;

private:
    NSVostrane::u8 fParam = kNoParam;
    std::string fWantedCaption;
    std::string fShownCaption;
};
