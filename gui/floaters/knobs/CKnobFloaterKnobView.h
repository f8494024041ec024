#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CView.h"

#include <string>

class CKnobFloaterView;

// The name plate of one knob in a knob floater: the bound parameter's name
// and, in the two-line display, its value text, centred on the text field
// colours. The plate stands for a knob of its owner floater, which answers
// its knob number (GetKnobIdFromView); the owner handles the clicks, drags
// and the plate menu of its plates. The owner is observed and outlives the
// plate. Main thread only.
class CKnobFloaterKnobView : public NSVostrane::CView
{
public:
    enum EDisplay
    {
        kTwoLines = 0, // the name in the top 11 pixel rows, the value in the next 11
        kNameOnly = 1  // the name centred in the whole plate
    };
    // The height of one text line of the two-line display.
    static constexpr NSVostrane::s16 kLineHeight = 11;

    // parent: the group the plate lies in (usually the owner).
    CKnobFloaterKnobView(NSVostrane::CGroupView* parent, CKnobFloaterView& owner, EDisplay display);
    ~CKnobFloaterKnobView() override;

    // Each invalidates only when its text changes.
    void SetParamName(std::string const& name);
    void SetParamValue(std::string const& value);
    std::string const& GetParamName() const { return fParamName; }
    std::string const& GetParamValue() const { return fParamValue; }
    EDisplay GetDisplay() const { return fDisplay; }
    // A different display redraws the plate.
    void SetDisplay(EDisplay display);

    // The owner's knob number for this plate (120: none).
    NSVostrane::u16 GetKnobId() const;
    CKnobFloaterView& GetOwner() const { return fOwner; }

    void Draw() override;

private:
    std::string fParamName;
    std::string fParamValue;
    CKnobFloaterView& fOwner;
    EDisplay fDisplay;
};
