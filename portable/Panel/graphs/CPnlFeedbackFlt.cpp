/*
 * Draws a row of teeth as one continuous outline: an entry curve from beyond the left edge, two
 * curves for each tooth, and an exit curve that ends beyond the right. The count and the spacing
 * set the columns, while the mode and the feedback set the rows of tips, joins and ends. Each
 * piece starts at the pen the one before left, so their order matters, and the fill comes last
 * because it looks for the finished outline.
 */
#include "portable/Panel/graphs/CPnlFeedbackFlt.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/GraphStandardFrame.h"
#include "portable/Panel/parts/CGraphGUI.h"
#include "portable/Patch/content/TPixel.h"

#include <algorithm>

using NSVostrane::s16;

namespace
{

// round() of a value converted to a float first, held to the 16-bit range
// before the conversion (which changes nothing inside it).
s16 Round(double v)
{
    return static_cast<s16>(
        CPnlGraphABC::round(static_cast<float>(std::clamp(v, -32768.0, 32767.0))));
}

// The tooth table by teeth count: a and b scale the tooth's flanks and
// width, x0 is the start column. Counts above 5 take the last row.
struct STooth
{
    int a;
    int b;
    int x0;
};
// Indexed by the count itself, 0 to 6; the last row's zero a and b are what collapse the teeth
// onto one column.
constexpr STooth kTeeth[] = {{6, 10, -11}, {5, 9, -11}, {4, 8, -13}, {3, 7, -16},
                             {2, 6, -18},  {1, 5, -21}, {0, 0, -11}};

} // namespace

CPnlFeedbackFlt::CPnlFeedbackFlt(CPanel* panel, int x, int y, unsigned char reserve)
    : CPnlGraphABC(panel, x, y, reserve)
{
    SetSize(kWidth, kHeight);
}

void CPnlFeedbackFlt::EndUpdate()
{
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlFeedbackFlt::Draw()
{
    DrawInStandardFrame(
        *this, fGraphGUI,
        [this](float W, float H)
        {
            const float mid = (H - 2) * 0.5f;
            const s16 ym = Round(mid);
            const int f = fSpacing;
            const int fb = fFeedback;
            const int n = fTeethCount;
            // Feedback as a signed fraction: 0 gives -1, 64 gives 0 and 127 gives 63/64, so 15 * t
            // spans about 15 rows either way.
            const float t = static_cast<float>((fb - 64) * 0.015625);
            const STooth tooth = kTeeth[std::min(n, 6)];
            // Half a tooth's pitch. Four teeth at spacing 120 give 6 * 120 / 127 = 5.67, and with
            // W = 52 the first tooth starts at xm = 9.
            const float d = static_cast<float>(tooth.b) * f / 127;
            const float e = static_cast<float>(tooth.a) * f / 127 * 0.8125f;
            const s16 xm = Round(((W - 5) - (n + 1) * d) * 0.5);
            const double g = 0.8125 * (25 - (20 * f) / 127);
            const double x0 = tooth.x0;

            // u: the tips' offset from the middle row, v: the joins', z:
            // the tip handles' extra offset, ys: the row at both ends.
            double u = 0;
            double v = 0;
            double z = 0;
            s16 ys = ym;
            const double shift = -15.0 * t;
            const s16 shifted = Round(mid - 15.0 * t);
            // Rows grow downwards. Mode 0 moves the tips or the joins down, mode 1 moves them up,
            // and mode 2 moves both, in opposite directions.
            if (fMode == 0)
            {
                u = fb <= 63 ? shift : 0;
                v = fb <= 63 ? 0 : 15.0 * t;
                ys = fb <= 63 ? shifted : ym;
            }
            else if (fMode == 1)
            {
                u = fb > 63 ? shift : 0;
                v = fb > 63 ? 0 : 15.0 * t;
                ys = fb > 63 ? shifted : ym;
            }
            else if (fMode == 2)
            {
                u = shift;
                v = 15.0 * t;
                ys = fb > 63 ? shifted : ym;
            }
            else if (fb <= 76)
            {
                // Integer steps: feedback 38 gives u = 7 and z = 0, and 76 gives 15 and -5, where
                // the next branch takes over with v still 0.
                u = (15 * fb) / 76;
                z = 5 - (10 * fb) / 76;
            }
            else
            {
                u = 15;
                v = (760 - 10 * fb) / 50;
                z = -5;
            }

            MoveTo(0, ym);
            BackLineTo(static_cast<s16>(trunc(W)), ym);

            const s16 yj = Round(mid + v);
            MoveTo(static_cast<s16>(trunc(x0)), ys);
            const TPixel entry[3] = {TPixel{Round(x0 + g), ym},
                                     TPixel{Round(xm - 3), Round(mid + v * 0.5)}, TPixel{xm, yj}};
            BorderPolyBezierTo(entry, 3);

            const s16 yb = Round(mid + u + z);
            const s16 yc = Round(mid + u);
            for (int i = 0; i < n; ++i)
            {
                const double xi = 2.0 * i * d + xm;
                // Two curves that meet at the tip (xi + d, yc); both handles there share the tip's
                // column, so z decides how pointed or round it looks. The last point is the next
                // tooth's starting join.
                const TPixel teeth[6] = {
                    TPixel{Round(xi + e), ym},         TPixel{Round(xi + d), yb},
                    TPixel{Round(xi + d), yc},         TPixel{Round(xi + d), yb},
                    TPixel{Round(xi + 2 * d - e), ym}, TPixel{Round(xi + 2 * d), yj}};
                BorderPolyBezierTo(teeth, 6);
            }

            // The end column and the last handle mirror those of the entry curve about the middle
            // of W - 2.
            const TPixel exit[3] = {TPixel{Round((W - 2) - xm + 3), Round(mid + v / 3)},
                                    TPixel{Round((W - 2) - x0 - g), ym},
                                    TPixel{Round((W - 2) - x0), ys}};
            BorderPolyBezierTo(exit, 3);
            FillUnderGraph(static_cast<unsigned short>(W - 2), static_cast<unsigned short>(H - 2));
        });
}
