#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CGroupView;
}
class CKnobFloaterKnobView;
class CKnobFloaterTextView;
class CKnobFloaterView;

// One knob of the parameter overview: its module label (55 x 15, left
// aligned) over its one-line name plate (52 x 14, 15 pixels lower), both
// children of the overview, and whether the knob is in use. A plain record:
// it owns the two views. Main thread only.
class CKnobFloaterOverviewGroup
{
public:
    static constexpr NSVostrane::s16 kLabelWidth = 55;
    static constexpr NSVostrane::s16 kLabelHeight = 15;
    static constexpr NSVostrane::s16 kShownLabelHeight = 13;
    static constexpr NSVostrane::s16 kPlateTop = 15;
    static constexpr NSVostrane::s16 kPlateWidth = 52;
    static constexpr NSVostrane::s16 kPlateHeight = 14;

    CKnobFloaterOverviewGroup(NSVostrane::CGroupView* parent, CKnobFloaterView& owner);
    ~CKnobFloaterOverviewGroup();

    // The label's top-left corner; the plate stands under it.
    void Position(NSVostrane::s16 x, NSVostrane::s16 y);
    // The label 55 x 13, or 110 x 13 reaching over the next group.
    void SetNormalModuleView();
    void SetDoubleModuleView();
    void SetModuleName(std::string const& name);
    void SetParamName(std::string const& name);
    void SetParamValue(std::string const& value);
    void SetAssigned() { fAssigned = true; }
    // Only while assigned: the texts emptied and the flag cleared.
    void SetDeAssigned();
    bool IsAssigned() const { return fAssigned; }

    CKnobFloaterTextView& ModuleLabel() const { return *fModuleName; }
    CKnobFloaterKnobView& Plate() const { return *fPlate; }

private:
    std::unique_ptr<CKnobFloaterTextView> fModuleName;
    std::unique_ptr<CKnobFloaterKnobView> fPlate;
    bool fAssigned = false;
};
