#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{
class CABCCanvas;
}

// A small icon of the application's resource file by id; 0 is none. The
// colour icon "cicn" is a 16 x 16 24-bit BMP whose bottom-left pixel's
// colour marks the pixels not drawn; the black-and-white "ICN#" is 16 data
// and 16 mask rows of 16 bits (big-endian, leftmost pixel in the top bit):
// a pixel is black where its data bit is set, white where only its mask bit
// is, and not drawn elsewhere. A value type.
class CResourceIcon
{
public:
    static constexpr NSVostrane::s16 kSize = 16;

    CResourceIcon() = default;
    explicit CResourceIcon(NSVostrane::s16 id) : fID(id) {}

    NSVostrane::s16 GetID() const { return fID; }
    void SetID(NSVostrane::s16 id) { fID = id; }

    // The colour icon of the id from the rectangle's top-left corner, cut to
    // the rectangle and to 16 x 16; else, when there is none or it does not
    // read as a BMP, the black-and-white icon of the id; else nothing.
    // Selected, every drawn colour is darkened to half. Nothing for id 0 or
    // without an application.
    void DrawIcon(NSVostrane::CABCCanvas& canvas, const NSVostrane::CLocalRect& rect,
                  bool selected) const;

private:
    bool DrawColourIcon(NSVostrane::CABCCanvas& canvas, const NSVostrane::CLocalRect& rect,
                        bool selected) const;
    void DrawBlackAndWhiteIcon(NSVostrane::CABCCanvas& canvas, const NSVostrane::CLocalRect& rect,
                               bool selected) const;

    NSVostrane::s16 fID = 0;
};
