/*
 * Answers a file dialog's callbacks and keeps what they share: the custom rectangle, the window
 * and whether the dialog has started. EventProc routes each known selector to a handler: customise
 * agrees on the area, start makes the controls, adjust and event keep the rectangle current, and
 * terminate undoes the start. PreviewProc stands apart and draws one item.
 */
#include "Vostrane/Core/filedialogs/CNavDialogParams.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/filedialogs/CFileDialogWindow.h"
#include "Vostrane/Core/filedialogs/CNavCanvas.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/services/CAEDescList.h"
#include "platform/draw/CPort.h"

#include <vector>

namespace NSVostrane
{

CNavDialogParams::CNavDialogParams(s16 customWidth, s16 customHeight, TPreviewFunction preview)
    : fCustomWidth(customWidth), fCustomHeight(customHeight), fPreviewFunction(preview)
{
}

CNavDialogParams::~CNavDialogParams()
{
    SyncPort();
}

void CNavDialogParams::SyncPort()
{
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
}

bool CNavDialogParams::DrawPreview(CABCCanvas& canvas, CLocalRect rect, const CFileSpec& file,
                                   const CUnknownFileType& type)
{
    return fPreviewFunction != nullptr && fPreviewFunction(canvas, rect, file, type);
}

void CNavDialogParams::EventProc(s32 selector, SNavCBRec* rec)
{
    switch (selector)
    {
    case CFileDialogWindow::kNavCBEvent:
        HandleNavCBEvent(rec);
        return;
    case CFileDialogWindow::kNavCBCustomize:
        HandleNavCBCustomizeEvent(rec);
        return;
    case CFileDialogWindow::kNavCBStart:
        HandleNavCBStart(rec);
        return;
    case CFileDialogWindow::kNavCBTerminate:
        HandleNavCBTerminate(rec);
        return;
    case CFileDialogWindow::kNavCBAdjustRect:
        HandleNavCBAdjustRectEvent(rec);
        return;
    }
}

void CNavDialogParams::HandleNavCBCustomizeEvent(SNavCBRec* rec)
{
    // Zero in either dimension means no custom area; the proposal goes back as it came.
    if (fCustomWidth == 0 || fCustomHeight == 0)
        return;
    CLocalRect& r = rec->fCustomRect;
    // Signed 16-bit arithmetic, as the rectangles have.
    const s16 wantedRight = static_cast<s16>(r.fLeft + fCustomWidth);
    const s16 wantedBottom = static_cast<s16>(r.fTop + fCustomHeight);
    // A proposal without right and bottom is filled in whole: with left 10, top 20 and a wish of
    // 400 by 40, the answer is right 410, bottom 60.
    if (r.fRight == 0 && r.fBottom == 0)
    {
        r.fRight = wantedRight;
        r.fBottom = wantedBottom;
    }
    else
    {
        // An edge equal to the last answer is accepted even if it is now too small; any other is
        // raised to the wanted edge if it falls short. With 410 answered last and 420 wanted, a
        // proposed 410 stays, 300 becomes 420 and 500 stays.
        if (r.fRight != fLastRight && r.fRight < wantedRight)
            r.fRight = wantedRight;
        if (r.fBottom != fLastBottom && r.fBottom < wantedBottom)
            r.fBottom = wantedBottom;
    }
    fLastRight = r.fRight;
    fLastBottom = r.fBottom;
}

void CNavDialogParams::HandleNavCBStart(SNavCBRec* rec)
{
    // Set before CreateCustomControls, so that an override can use GetWindow. If that call throws,
    // fStarted stays false and no position is announced.
    fWindow = rec->fWindow;
    SyncPort();
    CreateCustomControls(rec);
    fStarted = true;
    fCustomRect = rec->fCustomRect;
    DialogPositionChanged(fCustomRect);
}

void CNavDialogParams::HandleNavCBTerminate(SNavCBRec*)
{
    // Cleared first, so that a callback arriving during the disposal announces no position for
    // controls that are going.
    fStarted = false;
    SyncPort();
    DisposeCustomControls();
    fWindow = nullptr;
}

void CNavDialogParams::HandleNavCBAdjustRectEvent(SNavCBRec* rec)
{
    if (!fStarted)
        return;
    SyncPort();
    fCustomRect = rec->fCustomRect;
    DialogPositionChanged(fCustomRect);
}

void CNavDialogParams::HackPollForDialogResize(SNavCBRec* rec)
{
    // Only a changed rectangle goes further. Before the start it is stored without telling
    // DialogPositionChanged, as the controls are not ready yet.
    if (rec->fCustomRect.IsEqual(fCustomRect))
        return;
    fCustomRect = rec->fCustomRect;
    if (fStarted)
        DialogPositionChanged(fCustomRect);
}

void CNavDialogParams::HandleNavCBEvent(SNavCBRec* rec)
{
    try
    {
        // Comes before the click, so that hit-testing in the custom area meets controls already
        // moved to the present rectangle.
        HackPollForDialogResize(rec);
        const NSPlatform::SEventRecord& event = rec->fEvent;
        if (event.what == NSPlatform::EEventKind::kMouseDown)
        {
            SyncPort();
            // The event's point is global; it stands unconverted when the record has no window.
            s16 h = event.where.h, v = event.where.v;
            if (rec->fWindow != nullptr)
                rec->fWindow->MacGlobalToLocal(event.where.h, event.where.v, &h, &v);
            HandleClickInCustomArea(h, v);
        }
        else if (event.what == NSPlatform::EEventKind::kUpdate)
        {
            SyncPort();
            // The application's drawing of the update: the window of the
            // event paints what it needs.
            NSPlatform::CPort* saved = NSPlatform::CPort::Current();
            if (CABCWindow* window = CABCWindow::FromNative(event.window))
                window->ForcePaint();
            NSPlatform::CPort::SetCurrent(saved);
        }
        // Other events are not the params' business.
    }
    catch (...)
    {
        // A callback of the dialog's: nothing of the event handling may unwind into it.
    }
}

bool CNavDialogParams::PreviewProc(SNavCBRec* rec)
{
    try
    {
        if (rec->fWindow == nullptr || !rec->fWindow->IsPreviewShowing())
            return false;
        // The record's one descriptor becomes a one-item list, so index 0 is the item. An
        // exception from here on ends as false below.
        const std::vector<NSPlatform::SAEDesc> items{rec->fEventData};
        const CAEDescList list(&items, false);
        NSPlatform::SFileSpec spec;
        list.GetIndexAsFileSpec(0, spec);
        const CFileSpec file(&spec);
        SyncPort();
        CNavCanvas canvas(rec->fWindow);
        return DrawPreview(canvas, rec->fPreviewRect, file, file.GetFileType());
    }
    catch (...)
    {
        // A callback of the dialog's: a preview that cannot be drawn is no preview.
        return false;
    }
}

} // namespace NSVostrane
