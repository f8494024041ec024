#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "platform/process/SAppleEvent.h"
#include "platform/window/SEventRecord.h"

// What a file dialog hands to the callbacks of its client (see
// CFileDialogWindow): the dialog, its custom area and preview area, and the
// event or item concerned. A plain value made by the dialog for one call;
// rectangles are in the dialog window's local coordinates.
namespace NSVostrane
{

class CFileDialogWindow;

struct SNavCBRec
{
    // Observed; the dialog lives for the whole call.
    CFileDialogWindow* fWindow = nullptr;
    // The custom area: proposed during the negotiation, agreed afterwards.
    CLocalRect fCustomRect;
    CLocalRect fPreviewRect;
    // The event of an event call (a mouse-down in the custom area, an update).
    NSPlatform::SEventRecord fEvent;
    // The item of a preview call: a file descriptor ('fss ').
    NSPlatform::SAEDesc fEventData;
};

} // namespace NSVostrane
