#include "Vostrane/Core/windows/CDocumentPlacement.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/window/CNativeWindow.h"

#include <algorithm>

namespace NSVostrane
{

CDocumentPlacement::CDocumentPlacement(const CGlobalRect& workArea,
                                       const std::optional<CGlobalRect>& mainFrame)
    : fWorkArea(workArea), fRoom(workArea)
{
    // Along the top: the main window's frame holds the work area's top edge
    // and overlaps it across.
    if (mainFrame && mainFrame->fTop <= workArea.fTop && mainFrame->fBottom > workArea.fTop &&
        mainFrame->fRight > workArea.fLeft && mainFrame->fLeft < workArea.fRight)
        fRoom.fTop = std::min(mainFrame->fBottom, workArea.fBottom);
    // A work area all but covered leaves a room of one pixel at its top.
    if (fRoom.fBottom <= fRoom.fTop)
        fRoom.fBottom = static_cast<s16>(fRoom.fTop + 1);
    if (fRoom.fRight <= fRoom.fLeft)
        fRoom.fRight = static_cast<s16>(fRoom.fLeft + 1);
}

CDocumentPlacement CDocumentPlacement::Current()
{
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    const NSPlatform::SPixelRect work = main != nullptr ? NSPlatform::CScreens::WorkArea(*main)
                                                        : NSPlatform::SPixelRect{0, 0, 1024, 768};
    std::optional<CGlobalRect> mainFrame;
    const CApplication* app = CApplication::Get();
    if (const CABCWindow* window = app != nullptr ? app->GetMainWindow() : nullptr;
        window != nullptr && window->IsShown())
    {
        // The frame as the window manager tells it now: the window hears of
        // a new frame only at its next event.
        const NSPlatform::SRect frame = window->GetNative()->FrameBounds();
        mainFrame = CGlobalRect(frame.left, frame.top, frame.right, frame.bottom);
    }
    return CDocumentPlacement(CGlobalRect(static_cast<s16>(work.left), static_cast<s16>(work.top),
                                          static_cast<s16>(work.right),
                                          static_cast<s16>(work.bottom)),
                              mainFrame);
}

CGlobalRect CDocumentPlacement::Hold(const CGlobalRect& frame) const
{
    CGlobalRect held = frame;
    held.LimitMaxSize(fRoom.GetWidth(), fRoom.GetHeight());
    held.MoveCompletelyInside(fRoom);
    return held;
}

} // namespace NSVostrane
