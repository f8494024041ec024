/*
 * Draws a plate of one or two text lines from the strings and display mode that its setters store.
 * A setter given a new value asks for a redraw, and Draw then paints the whole plate from the
 * stored state. The plate holds no knob number of its own and asks its owner for it.
 */
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"

#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "gui/widgets/CCanvasEx.h"

#include <optional>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CKnobFloaterKnobView::CKnobFloaterKnobView(NSVostrane::CGroupView* parent, CKnobFloaterView& owner,
                                           EDisplay display)
    : NSVostrane::CView(parent), fOwner(owner), fDisplay(display)
{
}

CKnobFloaterKnobView::~CKnobFloaterKnobView()
{
    // A plate still lying in a group takes itself out first, so the group is not left holding a
    // deleted view.
    if (GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

void CKnobFloaterKnobView::SetParamName(std::string const& name)
{
    if (name == fParamName)
        return;
    fParamName = name;
    Invalidate(true);
}

void CKnobFloaterKnobView::SetParamValue(std::string const& value)
{
    if (value == fParamValue)
        return;
    fParamValue = value;
    Invalidate(true);
}

void CKnobFloaterKnobView::SetDisplay(EDisplay display)
{
    if (display == fDisplay)
        return;
    fDisplay = display;
    Invalidate(true);
}

NSVostrane::u16 CKnobFloaterKnobView::GetKnobId() const
{
    return fOwner.GetKnobIdFromView(this);
}

void CKnobFloaterKnobView::Draw()
{
    const CLocalRect r = GetRect();
    if (r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    // The optional keeps the clip in force until Draw returns; without a window the clip is left
    // out.
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = GetMotherWindow())
        clip.emplace(window, r);
    CCanvasEx canvas(GetCanvasSpec());
    canvas.DrawRect(&r, Color::kTextViewBackColor);
    if (fDisplay == kNameOnly)
    {
        canvas.DrawCentredAbbreviatedText(r, fParamName, Font::kKnobFloaterParamName,
                                          Color::kTextViewTextColor);
        return;
    }
    // With fTop at 0 the name gets 0 to 11 and the value 11 to 22; anything lower shows just the
    // background.
    const CLocalRect name(r.fLeft, r.fTop, r.fRight, static_cast<s16>(r.fTop + kLineHeight));
    const CLocalRect value(r.fLeft, name.fBottom, r.fRight,
                           static_cast<s16>(name.fBottom + kLineHeight));
    canvas.DrawCentredAbbreviatedText(name, fParamName, Font::kKnobFloaterParamName,
                                      Color::kTextViewTextColor);
    canvas.DrawCentredAbbreviatedText(value, fParamValue, Font::kKnobFloaterParamName,
                                      Color::kTextViewTextColor);
}
