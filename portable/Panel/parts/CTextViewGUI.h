#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

#include <string>

namespace NSVostrane
{
class CView;
}

// The drawing part of a one-line text field: a text on a coloured
// background, in a normal or a focused look. A plain object owned by the
// view that draws through it; the setters only store (the owner redraws).
// The colours are copied from the colour scheme when the part is built.
class CTextViewGUI
{
public:
    // owner: the view whose canvas and window are used; not owned.
    CTextViewGUI(NSVostrane::CView* owner, std::string const& text);
    // Not virtual: the part is held by value, never deleted through a base.
    ~CTextViewGUI() = default;
    CTextViewGUI(CTextViewGUI const&) = delete;
    CTextViewGUI& operator=(CTextViewGUI const&) = delete;

    void SetString(std::string const& text) { fText = text; }
    std::string const& GetString() const { return fText; }
    void SetTextColor(NSVostrane::CRGBColor const& normal, NSVostrane::CRGBColor const& focused);
    void SetBackgroundColor(NSVostrane::CRGBColor const& normal,
                            NSVostrane::CRGBColor const& focused);
    NSVostrane::CRGBColor const& GetTextColor() const { return fTextColor; }
    NSVostrane::CRGBColor const& GetFocusedTextColor() const { return fFocusedTextColor; }
    NSVostrane::CRGBColor const& GetBackgroundColor() const { return fBackColor; }
    NSVostrane::CRGBColor const& GetFocusedBackgroundColor() const { return fFocusedBackColor; }
    void SetFocused(bool focused) { fFocused = focused; }
    bool IsFocused() const { return fFocused; }

    // Nothing for an empty rectangle. The small font when the rectangle is
    // exactly 14 pixels high; the text is clipped to (L+2, T+1, R-1, B-1),
    // centred there, or only vertically when it is at least as wide.
    virtual void Draw(NSVostrane::CLocalRect const& rect);

private:
    NSVostrane::CRGBColor fTextColor;
    NSVostrane::CRGBColor fFocusedTextColor;
    NSVostrane::CRGBColor fBackColor;
    NSVostrane::CRGBColor fFocusedBackColor;
    NSVostrane::CView* fOwner;
    std::string fText;
    bool fFocused = false;
};
