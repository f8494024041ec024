#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/draw/CRGBColor.h"

// A line or block of text shown by the platform's static-text control. The
// owner sets the text at any time; the control gets it at the next update
// pass (a text set several times in between is handed over once). Texts
// hold at most kMaxStringLength characters: longer ones are cut. The view is
// transparent: what lies behind it is drawn first. Built without a dialog
// item it first sits at (-100, -16, 0, 0) until its owner positions it.
namespace NSVostrane
{

class CStaticTextView : public CNativeControlView
{
public:
    static constexpr int kMaxStringLength = 1000;

    // The canvas's default font unless a font is given.
    CStaticTextView(CGroupView* parent, const char* text);
    CStaticTextView(CGroupView* parent, const char* text, const CFontSpec& font);
    // The text of that text id.
    CStaticTextView(CGroupView* parent, long textID);
    CStaticTextView(CGroupView* parent, long textID, const CFontSpec& font);
    // The item's rectangle and text.
    CStaticTextView(CGroupView* parent, const CDialogItemInfo* item);
    CStaticTextView(CGroupView* parent, const CDialogItemInfo* item, const CFontSpec& font);
    ~CStaticTextView() override;

    // Shown at the next update pass.
    void SetString(const char* text);
    void SetString(long textID);
    // Copies the wanted text into a buffer of at least kMaxStringLength + 1
    // bytes.
    void GetString(char* text) const;
    // Kept, not drawn: the control draws in the theme's text colour.
    void SetColor(const CRGBColor& colour) { fColor = colour; }
    // Puts the text into the control at once.
    void MacSetText(const char* text);

    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;

private:
    void Build(const CFontSpec& font);

    char fShownString[kMaxStringLength + 1] = {};
    char fString[kMaxStringLength + 1] = {};
    CRGBColor fColor = CRGBColor::kBlack;
    CRGBColor fDrawnColor = CRGBColor::kBlack;
};

} // namespace NSVostrane
