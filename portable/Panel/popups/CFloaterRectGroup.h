#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{
class CBitmap32;
class CCanvas;
} // namespace NSVostrane

// The face of one item of a picture popup: a plain object that fills its
// rectangle (highlighted or not) and draws either a picture it observes,
// with transparency, or a framework image by id, opaque, at the rectangle's
// top-left corner. Main thread only.
class CFloaterRectGroup
{
public:
    // The picture's size; the picture is not owned and must outlive the face.
    explicit CFloaterRectGroup(NSVostrane::CBitmap32 const* picture);
    // A framework image (owner 0) in a face of width x height pixels.
    CFloaterRectGroup(NSVostrane::u32 bitmapID, NSVostrane::s16 width, NSVostrane::s16 height);

    void PositionXY(short dx, short dy);
    void Position(NSVostrane::CLocalRect const* rect);
    NSVostrane::CLocalRect GetRect() const { return fRect; }
    void SetSelected(bool selected) { fSelected = selected; }
    bool IsSelected() const { return fSelected; }
    // The face keeps its own colours.
    void SetColor(NSVostrane::CRGBColor const&) {}
    void Draw(NSVostrane::CCanvas& canvas) const;

private:
    bool fSelected = false;
    NSVostrane::u32 fBitmapID = 0;
    NSVostrane::CBitmap32 const* fPicture = nullptr;
    NSVostrane::CLocalRect fRect;
};
