/*
 * Pairs a module label with a name plate, so that the overview can move and fill both as one knob.
 * The plate has a fixed size, while the label's width changes with the neighbouring knobs and is
 * kept in the label view itself. The assigned flag is separate from the texts: a caller that sets
 * texts must also call SetAssigned, or SetDeAssigned will not empty them.
 */
#include "gui/floaters/overview/CKnobFloaterOverviewGroup.h"

#include "gui/Font.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterTextView.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{
void Place(NSVostrane::CView& view, s16 x, s16 y, s16 width, s16 height)
{
    const CLocalRect r(x, y, static_cast<s16>(x + width), static_cast<s16>(y + height));
    view.Position(&r);
}

// Keeps the top-left corner, so a change of label width leaves the layout alone.
void Resize(NSVostrane::CView& view, s16 width, s16 height)
{
    const CLocalRect r = view.GetRect();
    Place(view, r.fLeft, r.fTop, width, height);
}
} // namespace

CKnobFloaterOverviewGroup::CKnobFloaterOverviewGroup(NSVostrane::CGroupView* parent,
                                                     CKnobFloaterView& owner)
    : fModuleName(
          std::make_unique<CKnobFloaterTextView>(parent, Font::kKnobFloaterModuleName, false)),
      fPlate(std::make_unique<CKnobFloaterKnobView>(parent, owner, CKnobFloaterKnobView::kNameOnly))
{
    Place(*fModuleName, 0, 0, kLabelWidth, kLabelHeight);
    Place(*fPlate, 0, kPlateTop, kPlateWidth, kPlateHeight);
}

CKnobFloaterOverviewGroup::~CKnobFloaterOverviewGroup() = default;

void CKnobFloaterOverviewGroup::Position(s16 x, s16 y)
{
    // Reads the size back from the view, so a label widened to 110 stays wide when the overview is
    // laid out again.
    const CLocalRect label = fModuleName->GetRect();
    Place(*fModuleName, x, y, label.GetWidth(), label.GetHeight());
    Place(*fPlate, x, static_cast<s16>(y + kPlateTop), kPlateWidth, kPlateHeight);
}

void CKnobFloaterOverviewGroup::SetNormalModuleView()
{
    Resize(*fModuleName, kLabelWidth, kShownLabelHeight);
}

void CKnobFloaterOverviewGroup::SetDoubleModuleView()
{
    Resize(*fModuleName, static_cast<s16>(2 * kLabelWidth), kShownLabelHeight);
}

void CKnobFloaterOverviewGroup::SetModuleName(std::string const& name)
{
    fModuleName->SetText(name);
}

void CKnobFloaterOverviewGroup::SetParamName(std::string const& name)
{
    fPlate->SetParamName(name);
}

void CKnobFloaterOverviewGroup::SetParamValue(std::string const& value)
{
    fPlate->SetParamValue(value);
}

void CKnobFloaterOverviewGroup::SetDeAssigned()
{
    // Set-up passes call this for every free knob each time; the test spares the views that are
    // already empty.
    if (!fAssigned)
        return;
    fModuleName->SetText("");
    fPlate->SetParamName("");
    fPlate->SetParamValue("");
    fAssigned = false;
}
