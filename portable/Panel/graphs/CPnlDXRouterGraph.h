#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The picture of the selected FM algorithm, 139 x 67 pixels: the editor's
// picture "VMTB" 993 holds one 137 x 65 picture per algorithm, stacked every
// 66 rows, and the graph copies the algorithm's one straight onto its inner
// area. An algorithm past the last picture selects rows below the picture,
// which the copy skips: only the frame shows. Without the picture the copy
// draws nothing either. Dependency 0 is the algorithm, 0 until read.
class CPnlDXRouterGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 139;
    static constexpr NSVostrane::s16 kHeight = 67;
    // The picture's resource id (an application picture, owner 1), and the
    // size and pitch of one algorithm's picture in it.
    static constexpr NSVostrane::u32 kPictureId = 993;
    static constexpr NSVostrane::s16 kPictureWidth = 137;
    static constexpr NSVostrane::s16 kPictureHeight = 65;
    static constexpr NSVostrane::s16 kPicturePitch = 66;

    CPnlDXRouterGraph(CPanel* panel, int x, int y);

    // The top row of the algorithm's picture; every 8-bit algorithm's row
    // fits the 16 bits of a source row.
    static NSVostrane::s16 SourceRow(NSVostrane::u8 algorithm);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fAlgorithm = 0;
};
