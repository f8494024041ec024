#include "Vostrane/Core/windows/CWindowTogglerPlacement.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CABCWindow.h"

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

void CWindowTogglerPlacement::Place(CABCWindow* window, const CGlobalRect& savedFrame,
                                    const CGlobalRect& defaultClient, bool allowNegativeTop)
{
    CGlobalRect client;
    window->FrameToClient(&savedFrame, &client);
    s16 minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    window->GetMinMaxSize(&minWidth, &minHeight, &maxWidth, &maxHeight);
    const CGlobalRect screen = CGraphicManager::GetMainScreenRect();
    if (!IsSavedRectUsable(client, screen, minWidth, minHeight, maxWidth, maxHeight,
                           allowNegativeTop))
        client = defaultClient;
    CGlobalRect frame;
    window->ClientToFrame(&client, &frame);
    window->SetPositionRecommendedByClass(&frame);
}

} // namespace NSVostrane
