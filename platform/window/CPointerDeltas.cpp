/*
 * Turns reported pointer positions into movement steps and says when the pointer has to be warped
 * back. Start sets the reference point; Report then measures from the last position, except while
 * it waits for a warp to show.
 */
#include "platform/window/CPointerDeltas.h"

namespace NSPlatform
{

void CPointerDeltas::Start(SPoint grab, const SPixelRect& screen)
{
    fInner = screen.Inset(kEdge);
    fLast = grab;
    fHome = grab;
    if (!fInner.Contains(grab.h, grab.v))
        fHome = SPoint{static_cast<std::int16_t>((screen.top + screen.bottom) / 2),
                       static_cast<std::int16_t>((screen.left + screen.right) / 2)};
    fAwaited.reset();
    fSkipped = 0;
}

CPointerDeltas::SStep CPointerDeltas::Report(SPoint at)
{
    SStep step;
    if (fAwaited)
    {
        // After 32 reports left out, the 33rd becomes the new start, with no movement.
        if (!(at == *fAwaited) && ++fSkipped <= kMaxSkipped)
            return step;
        fAwaited.reset();
        fSkipped = 0;
        fLast = at;
        return step;
    }
    step.delta = SPoint{static_cast<std::int16_t>(at.v - fLast.v),
                        static_cast<std::int16_t>(at.h - fLast.h)};
    fLast = at;
    if (!fInner.IsEmpty() && !fInner.Contains(at.h, at.v))
    {
        step.warpTo = fHome;
        fAwaited = fHome;
    }
    return step;
}

} // namespace NSPlatform
