#pragma once

#include "gui/PatchWindow/CRenderSegmentLineABC.h"

// A curved cable: a cubic Bezier curve whose ends leave the connectors
// towards each other, each turned by up to 60 degrees by a twist that the
// shake seed and the sum of the end coordinates choose; the curve becomes a
// chain of straight parts from connector 2 to connector 1 when the shape is
// made. Arithmetic is single precision unless stated; "nearest" is
// floor(v + 0.5) taken as a 16-bit integer.
class CRenderSnakeABC : public CRenderSegmentLineABC
{
public:
    // Entries of the parameter list while building (at most 20 are used).
    static constexpr int kTListSize = 21;

    // a1: the direction from point 1 to point 2 in radians, y growing
    // downwards (-pi/2 straight up); a2: the direction back.
    void GetAngels(float& a1, float& a2) const;
    // a turned by a triangle wave of a + t with peaks of +-pi/3.
    static float TwistAngel(float a, float t);
    // The twist of the seed: 2 pi sin(seed + x1 + y1 + x2 + y2), the sine in
    // double precision. Of the positions only the sum counts.
    float GetTwist(unsigned char seed) const;
    void GetControlpoints(short& c1x, short& c1y, short& c2x, short& c2y, unsigned char seed) const;
    // The parameter list before snapping and thinning of a curve of that
    // length: between 5 and 20 entries crowding towards both ends, the last
    // one 1. Returns the count.
    static unsigned short MakeParameterList(float* list, float length);
    // The parameter list of the curve (snapped to pixels, thinned to points
    // at least 4 pixels apart, ending at 1) in list[0 .. count - 1], and
    // out = K1x, K2x, Ex, K1y, K2y, Ey: the control points and point 2
    // relative to point 1. list holds kTListSize entries, out 6.
    void BuildSegmentList(float* list, unsigned short& count, short* out, unsigned char seed) const;

protected:
    using CRenderSegmentLineABC::CRenderSegmentLineABC;

    // Builds the parts, shaded or slim, and the bounding box.
    void Build(unsigned char seed, bool shaded);

private:
    void BuildSegments(const float* list, unsigned short count, const short* out, bool shaded);
};
