// The note sequencer's zoom faces, "CBMP" 877: three faces of 11 x 91 side
// by side, zoom 2 at the left, zoom 0 at the right. Each face is framed and
// holds a bar centred on row 45 whose height shows the window of notes the
// zoom shows: 2 x 37 + 1 rows (zoom 0), 2 x 25 + 1 (zoom 1), 2 x 13 + 1
// (zoom 2), in columns 3 to 7.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kFaceWidth = 11;
constexpr int kFaceHeight = 91;
constexpr int kCentre = 45;

CImage ZoomFaces()
{
    CImage faces(3 * kFaceWidth, kFaceHeight, SRgb{232, 232, 232});
    const int halfHeights[3] = {13, 25, 37}; // left to right: zoom 2, 1, 0
    for (int face = 0; face < 3; ++face)
    {
        const int left = face * kFaceWidth;
        faces.FrameRect(left, 0, left + kFaceWidth, kFaceHeight, SRgb{96, 96, 96});
        faces.FillRect(left + 3, kCentre - halfHeights[face], left + 8,
                       kCentre + halfHeights[face] + 1, SRgb{40, 40, 40});
    }
    return faces;
}

} // namespace

void AddNoteSeqZoomImages(CImageSet& set)
{
    set.Add("CBMP", 877, "note sequencer zoom faces", ZoomFaces());
}

} // namespace NSEditorBitmaps
