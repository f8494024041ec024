/*
 * Builds and places the five views of one knob column and passes texts, ranges and the linked
 * parameter on to them. The constructor gives the views their sizes at the origin; Position then
 * moves them as a block. Texts go to the label, plate or button that shows them. The setters do
 * not touch the assigned flag, so whoever fills a group also calls SetAssigned, without which
 * SetDeAssigned clears nothing.
 */
#include "gui/floaters/knobs/CFloaterKnobGroup.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/Font.h"
#include "gui/floaters/knobs/CKnobFloaterButton.h"
#include "gui/floaters/knobs/CKnobFloaterKnob.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterTextView.h"

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{
constexpr s16 kPlateWidth = 50;
constexpr s16 kPlateHeight = 25;
constexpr s16 kButtonHeight = 14;
constexpr s16 kModuleLabelHeight = 15;

void Place(NSVostrane::CView& view, s16 x, s16 y, s16 width, s16 height)
{
    const NSVostrane::CLocalRect r(x, y, static_cast<s16>(x + width), static_cast<s16>(y + height));
    view.Position(&r);
}

// Keeps the top-left corner, so the label's width can change before or after Position.
void Resize(NSVostrane::CView& view, s16 width, s16 height)
{
    const NSVostrane::CLocalRect r = view.GetRect();
    Place(view, r.fLeft, r.fTop, width, height);
}
} // namespace

// The container becomes the parent of all five views and must be there before them; the owner goes
// to the plate alone.
CFloaterKnobGroup::CFloaterKnobGroup(NSVostrane::CGroupView* container, CKnobFloaterView& owner)
    : fModuleName(
          std::make_unique<CKnobFloaterTextView>(container, Font::kKnobFloaterModuleName, false)),
      fPlate(std::make_unique<CKnobFloaterKnobView>(container, owner,
                                                    CKnobFloaterKnobView::kTwoLines)),
      fKnob(std::make_unique<CKnobFloaterKnob>(container, 0, 0)),
      fLinkedName(
          std::make_unique<CKnobFloaterTextView>(container, Font::kKnobFloaterParamName, true)),
      fButton(std::make_unique<CKnobFloaterButton>(container, 0, 0))
{
    // The label starts 15 high, which reaches exactly to the plate; the two module view setters
    // make it 13 high.
    Place(*fModuleName, 0, 0, kWidth, kModuleLabelHeight);
    Place(*fPlate, 0, 0, kPlateWidth, kPlateHeight);
    fKnob->SetMaxVal(127);
    Place(*fLinkedName, 0, 0, kWidth, kLabelHeight);
    Place(*fButton, 0, 0, kPlateWidth, kButtonHeight);
}

// Defined here, where the view classes are complete, as unique_ptr needs that to delete them.
CFloaterKnobGroup::~CFloaterKnobGroup() = default;

void CFloaterKnobGroup::Position(s16 x, s16 y)
{
    // The label's present size is read back, so a double-width label stays 100 wide when the group
    // moves. The knob also keeps its own size, which this class does not set.
    const NSVostrane::CLocalRect label = fModuleName->GetRect();
    Place(*fModuleName, x, y, label.GetWidth(), label.GetHeight());
    // For a group at (10, 5) the plate spans y 20 to 45, the knob starts at (22, 47), the linked
    // label spans 75 to 88 and the button 89 to 103.
    Place(*fPlate, x, static_cast<s16>(y + 15), kPlateWidth, kPlateHeight);
    const NSVostrane::CLocalRect knob = fKnob->GetRect();
    Place(*fKnob, static_cast<s16>(x + 12), static_cast<s16>(y + 42), knob.GetWidth(),
          knob.GetHeight());
    Place(*fLinkedName, x, static_cast<s16>(y + 70), kWidth, kLabelHeight);
    Place(*fButton, x, static_cast<s16>(y + 84), kPlateWidth, kButtonHeight);
}

void CFloaterKnobGroup::SetNormalModuleView()
{
    Resize(*fModuleName, kWidth, kLabelHeight);
}

void CFloaterKnobGroup::SetDoubleModuleView()
{
    Resize(*fModuleName, kDoubleWidth, kLabelHeight);
}

void CFloaterKnobGroup::SetModuleName(std::string const& name)
{
    fModuleName->SetText(name);
}

void CFloaterKnobGroup::SetParamName(std::string const& name)
{
    fPlate->SetParamName(name);
}

void CFloaterKnobGroup::SetParamValue(std::string const& value)
{
    fPlate->SetParamValue(value);
}

void CFloaterKnobGroup::SetLinkedParamName(std::string const& name)
{
    fLinkedName->SetText(name);
}

void CFloaterKnobGroup::SetLinkedParamValue(std::string const& value)
{
    fButton->SetText(value);
}

void CFloaterKnobGroup::SetLinkedParam(u8 param)
{
    fButton->SetParamNo(param);
}

void CFloaterKnobGroup::SetMaxVal(u8 max)
{
    fKnob->SetMaxVal(max);
}

void CFloaterKnobGroup::SetLinkedMaxVal(u8 max)
{
    fButton->SetMaxVal(max);
}

void CFloaterKnobGroup::SetDeAssigned()
{
    // Makes repeated calls cheap: a group already cleared does not touch its views again.
    if (!fAssigned)
        return;
    fModuleName->SetText("");
    fPlate->SetParamName("");
    fPlate->SetParamValue("");
    fLinkedName->SetText("");
    fButton->SetText("");
    // The button must lose its parameter along with its text, or it would still refer to the old
    // one. The ranges and the label's width stay as they are until set anew.
    fButton->SetParamNo(CKnobFloaterButton::kNoParam);
    fAssigned = false;
}
