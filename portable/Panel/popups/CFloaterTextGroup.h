#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"

#include <string>

namespace NSVostrane
{
class CCanvas;
}

// A text face for a popup item (the part selector's popup shows pictures
// only): a plain object that fills its rectangle grey, darker when
// highlighted, and writes its text in the small text-view font. Main thread
// only.
class CFloaterTextGroup
{
public:
    static constexpr short kTextWidth = 85;
    static constexpr short kTextHeight = 14;

    explicit CFloaterTextGroup(std::string text);

    void PositionXY(short dx, short dy);
    void Position(NSVostrane::CLocalRect const* rect);
    NSVostrane::CLocalRect GetRect() const { return fRect; }
    void SetSelected(bool selected) { fSelected = selected; }
    // The text starts 10 pixels right of and 11 pixels below the top-left
    // corner.
    void Draw(NSVostrane::CCanvas& canvas) const;

private:
    NSVostrane::CLocalRect fRect{0, 0, kTextWidth, kTextHeight};
    std::string fText;
    bool fSelected = false;
};
