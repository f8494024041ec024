#pragma once

#include "Vostrane/Core/views/CView.h"

#include <string>

namespace NSVostrane
{
class CFontSpec;
}

// A one-line label of the knob floaters: black text in its font, shortened
// to fit the view (CCanvasEx), left-aligned or centred and clipped to the
// view, over whatever lies behind it (the view is all transparent). The font
// is observed and must outlive the view (the editor's fonts live for the
// program run). Main thread only.
class CKnobFloaterTextView : public NSVostrane::CView
{
public:
    CKnobFloaterTextView(NSVostrane::CGroupView* parent, NSVostrane::CFontSpec const& font,
                         bool centred);
    ~CKnobFloaterTextView() override;

    // Stores the text; invalidates only when it differs.
    void SetText(std::string const& text);
    std::string const& GetText() const { return fText; }
    bool IsCentred() const { return fCentred; }

    void Draw() override;

private:
    NSVostrane::CFontSpec const& fFont;
    bool fCentred;
    std::string fText;
};
