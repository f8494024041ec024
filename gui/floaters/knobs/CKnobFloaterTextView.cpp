/*
 * Paints one line of text and no background of its own. SetText stores the string and asks for a
 * redraw when it changes; Draw then chooses the centred or the left-aligned form by the flag given
 * at construction.
 */
#include "gui/floaters/knobs/CKnobFloaterTextView.h"

#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "gui/widgets/CCanvasEx.h"

#include <optional>

CKnobFloaterTextView::CKnobFloaterTextView(NSVostrane::CGroupView* parent,
                                           NSVostrane::CFontSpec const& font, bool centred)
    : NSVostrane::CView(parent), fFont(font), fCentred(centred)
{
    SetTransparentMode(kViewRectAllTransparent);
}

CKnobFloaterTextView::~CKnobFloaterTextView()
{
    if (GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

void CKnobFloaterTextView::SetText(std::string const& text)
{
    if (text == fText)
        return;
    fText = text;
    Invalidate(true);
}

void CKnobFloaterTextView::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    // An empty text or rectangle ends the draw before a clip or canvas is set up.
    if (fText.empty() || r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    // Declared outside the if, so that the clip lasts for the text drawing below.
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = GetMotherWindow())
        clip.emplace(window, r);
    CCanvasEx canvas(GetCanvasSpec());
    if (fCentred)
        canvas.DrawCentredAbbreviatedText(r, fText, fFont, CKnobFloaterView::kTextFace);
    else
        canvas.DrawLeftAbbreviatedText(r, fText, fFont, CKnobFloaterView::kTextFace);
}
