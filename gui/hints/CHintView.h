#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <string>

namespace NSVostrane
{
class CABCCanvas;
class CGroupView;
} // namespace NSVostrane

// One hint: a framed box of text lines ("\n" between them) over a canvas,
// in window coordinates. Its time stamp is 0 for a hint that stays until it
// is removed, else the system tick at which a hint that times out was shown
// or last refreshed.
class CHintView
{
public:
    // A static hint with the text's box centred on x, y, measured on a
    // canvas of the owner.
    CHintView(NSVostrane::CGroupView* owner, std::string const& text, NSVostrane::s16 x,
              NSVostrane::s16 y);

    // The box for the text centred on x, y (halves rounded toward zero): the
    // widest line + 10 wide, the default font's line height times the lines
    // + 5 high.
    NSVostrane::CLocalRect GetTextRect(NSVostrane::CABCCanvas& canvas, std::string const& text,
                                       NSVostrane::s16 x, NSVostrane::s16 y) const;
    // A new text; the box grows to take in the new text's box centred where
    // the old box is centred, and never shrinks.
    void SetHintText(NSVostrane::CABCCanvas& canvas, std::string const& text);
    // A black frame, a white one inside it, the metallic background, and
    // each line centred in its band of the rest, in black.
    void DrawHint(NSVostrane::CABCCanvas& canvas) const;
    void Invalidate(NSVostrane::CGroupView* owner) const;

    NSVostrane::CLocalRect const& GetRect() const { return fRect; }
    std::string const& GetText() const { return fText; }
    NSVostrane::u32 GetTimeStamp() const { return fTimeStamp; }
    void SetTimeStamp(NSVostrane::u32 stamp) { fTimeStamp = stamp; }
    void Offset(NSVostrane::s16 dx, NSVostrane::s16 dy) { fRect.Offset(dx, dy); }
    void MoveDown(NSVostrane::s16 n) { fRect.MoveDown(n); }

private:
    NSVostrane::CLocalRect fRect;
    std::string fText;
    NSVostrane::u32 fTimeStamp = 0;
};
