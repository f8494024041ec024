#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

class CKnobFloaterButton;
class CKnobFloaterKnob;
class CKnobFloaterKnobView;
class CKnobFloaterTextView;
class CKnobFloaterView;

namespace NSVostrane
{
class CGroupView;
}

// One of the eight knob columns of the parameter pages floater: the module
// label, the knob's name plate, the knob, the linked parameter's label and
// the button that steps the linked parameter. The views are children of the
// floater's container; the group owns them and takes them out of the
// container when it goes. Assigned: the page position's knob is in use.
class CFloaterKnobGroup
{
public:
    static constexpr NSVostrane::s16 kWidth = 52;
    static constexpr NSVostrane::s16 kLabelHeight = 13;
    // The module label reaching over the next group.
    static constexpr NSVostrane::s16 kDoubleWidth = 100;

    // container: the parent of the views; owner: the plates' owner.
    CFloaterKnobGroup(NSVostrane::CGroupView* container, CKnobFloaterView& owner);
    ~CFloaterKnobGroup();

    CFloaterKnobGroup(CFloaterKnobGroup const&) = delete;
    CFloaterKnobGroup& operator=(CFloaterKnobGroup const&) = delete;

    // The views at (x, y) in the container's coordinates: label at (x, y),
    // plate 15 lower, knob at (x + 12, y + 42), linked label at y + 70,
    // button at y + 84.
    void Position(NSVostrane::s16 x, NSVostrane::s16 y);
    // The module label 52 x 13, or 100 x 13 reaching over the next group.
    void SetNormalModuleView();
    void SetDoubleModuleView();

    void SetModuleName(std::string const& name);
    void SetParamName(std::string const& name);
    void SetParamValue(std::string const& value);
    void SetLinkedParamName(std::string const& name);
    void SetLinkedParamValue(std::string const& value);
    // The button's parameter (CKnobFloaterButton::kNoParam: none).
    void SetLinkedParam(NSVostrane::u8 param);
    void SetMaxVal(NSVostrane::u8 max);
    void SetLinkedMaxVal(NSVostrane::u8 max);
    void SetAssigned() { fAssigned = true; }
    // Only while assigned: every text empty, no linked parameter, not
    // assigned.
    void SetDeAssigned();
    bool IsAssigned() const { return fAssigned; }

    CKnobFloaterTextView& ModuleLabel() const { return *fModuleName; }
    CKnobFloaterKnobView& Plate() const { return *fPlate; }
    CKnobFloaterKnob& Knob() const { return *fKnob; }
    CKnobFloaterTextView& LinkedLabel() const { return *fLinkedName; }
    CKnobFloaterButton& Button() const { return *fButton; }

private:
    std::unique_ptr<CKnobFloaterTextView> fModuleName;
    std::unique_ptr<CKnobFloaterKnobView> fPlate;
    std::unique_ptr<CKnobFloaterKnob> fKnob;
    std::unique_ptr<CKnobFloaterTextView> fLinkedName;
    std::unique_ptr<CKnobFloaterButton> fButton;
    bool fAssigned = false;
};
