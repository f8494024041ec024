#include "Vostrane/Core/windows/CWindowTogglerPlacement.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentPlacement.h"

#include <algorithm>

namespace NSVostrane
{

bool CWindowTogglerPlacement::IsSavedRectUsable(const CGlobalRect& client,
                                                const CGlobalRect& screen, s16 minWidth,
                                                s16 minHeight, s16 maxWidth, s16 maxHeight,
                                                bool allowNegativeTop)
{
    const int width = client.fRight - client.fLeft;
    const int height = client.fBottom - client.fTop;
    return client.fTop < screen.fBottom && client.fLeft < screen.fRight &&
           (allowNegativeTop || client.fTop >= 0) && height >= minHeight && height <= maxHeight &&
           width >= minWidth && width <= maxWidth;
}

CGlobalRect CWindowTogglerPlacement::TitleBarInside(const CGlobalRect& frame, s16 titleHeight,
                                                    const CGlobalRect& workArea)
{
    CGlobalRect held = frame;
    const s16 bar = std::max<s16>(titleHeight, 1);
    const int lowest = std::max<int>(workArea.fBottom - bar, workArea.fTop);
    const int top = std::clamp<int>(held.fTop, workArea.fTop, lowest);
    const int middle = (held.fLeft + held.fRight) / 2;
    const int inside =
        std::clamp<int>(middle, workArea.fLeft, std::max<int>(workArea.fRight - 1, workArea.fLeft));
    held.Offset(static_cast<s16>(inside - middle), static_cast<s16>(top - held.fTop));
    return held;
}

CGlobalRect CWindowTogglerPlacement::ClearOfMainWindow(const CGlobalRect& frame,
                                                       const CGlobalRect& room, s16 minHeight)
{
    CGlobalRect held = frame;
    if (held.fTop >= room.fTop)
        return held;
    held.Offset(0, static_cast<s16>(room.fTop - held.fTop));
    if (held.fBottom > room.fBottom)
        held.fBottom = static_cast<s16>(std::max<int>(room.fBottom, held.fTop + minHeight));
    return held;
}

void CWindowTogglerPlacement::Place(CABCWindow* window, const CGlobalRect& savedFrame,
                                    const CGlobalRect& defaultClient, bool allowNegativeTop)
{
    CGlobalRect client;
    window->FrameToClient(&savedFrame, &client);
    s16 minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    window->GetMinMaxSize(&minWidth, &minHeight, &maxWidth, &maxHeight);
    if (!window->IsFrameKnown())
    {
        // Before the window manager tells the frame, the saved frame's
        // content is the saved frame less a frame of unknown widths: a
        // content larger than the limits is taken as large as they allow
        // (CABCWindow::PositionKeepingFrame takes it so).
        client.fRight = static_cast<s16>(client.fLeft + std::min<int>(client.GetWidth(), maxWidth));
        client.fBottom =
            static_cast<s16>(client.fTop + std::min<int>(client.GetHeight(), maxHeight));
    }
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    const CDocumentPlacement desktop = CDocumentPlacement::Current();
    CGlobalRect frame;
    if (IsSavedRectUsable(client, screen, minWidth, minHeight, maxWidth, maxHeight,
                          allowNegativeTop))
    {
        // The title bar's height: the frame's top above an empty content.
        const CGlobalRect empty(0, 0, 0, 0);
        CGlobalRect framed;
        window->ClientToFrame(&empty, &framed);
        frame = TitleBarInside(savedFrame, static_cast<s16>(-framed.fTop), desktop.WorkArea());
    }
    else
    {
        window->ClientToFrame(&defaultClient, &frame);
        const s16 minFrameHeight =
            static_cast<s16>(frame.GetHeight() - defaultClient.GetHeight() + minHeight);
        frame = ClearOfMainWindow(frame, desktop.Room(),
                                  std::min<s16>(minFrameHeight, frame.GetHeight()));
        // The default is the content's rectangle: until the window manager
        // tells the frame, `frame` is that content, and it frames the
        // content whole where the content is asked to be. A frame kept for
        // it would make the content smaller by the frame.
        window->SetPositionRecommendedByClass(&frame);
        return;
    }
    window->PositionKeepingFrame(&frame);
}

} // namespace NSVostrane
