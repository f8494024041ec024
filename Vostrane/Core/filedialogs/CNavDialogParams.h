#pragma once

#include "Vostrane/Core/filedialogs/SNavCBRec.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

// What a file dialog hands back to every callback of the framework's client
// (see CFileDialogWindow and NavCallbacks.h): the custom area the client
// wants and the one agreed, the dialog while it runs, and the caller's
// preview function. The base has no custom area (width and height 0).
//
// Life: made on the stack of a dialog operation for the length of the
// dialog; between the start and the terminate notification it knows the
// dialog's window (observed). Main thread only.
namespace NSVostrane
{

class CABCCanvas;
class CFileDialogWindow;
class CFileSpec;
class CUnknownFileType;

class CNavDialogParams
{
public:
    // Draws a preview of the file into the rectangle; true when it drew.
    using TPreviewFunction = bool (*)(CABCCanvas& canvas, CLocalRect rect, const CFileSpec& file,
                                      const CUnknownFileType& type);

    CNavDialogParams() = default;
    CNavDialogParams(s16 customWidth, s16 customHeight, TPreviewFunction preview);
    CNavDialogParams(const CNavDialogParams&) = delete;
    CNavDialogParams& operator=(const CNavDialogParams&) = delete;
    // Re-synchronises the graphic manager's current port.
    virtual ~CNavDialogParams();

    // ---- Virtual operations (the base does nothing but DrawPreview)
    virtual void DialogPositionChanged(const CLocalRect&) {}
    // h and v in window coordinates.
    virtual void HandleClickInCustomArea(s16, s16) {}
    // The preview function's answer, or false without one.
    virtual bool DrawPreview(CABCCanvas& canvas, CLocalRect rect, const CFileSpec& file,
                             const CUnknownFileType& type);
    virtual void CreateCustomControls(SNavCBRec*) {}
    virtual void DisposeCustomControls() {}

    // ---- The callbacks' work
    // Dispatches by selector: 0 event, 1 customise, 2 start, 3 terminate,
    // 4 adjust rectangle; others do nothing. The start's failures pass on.
    void EventProc(s32 selector, SNavCBRec* rec);
    // Answers the dialog's proposal of a custom area in rec->fCustomRect.
    void HandleNavCBCustomizeEvent(SNavCBRec* rec);
    void HandleNavCBStart(SNavCBRec* rec);
    void HandleNavCBTerminate(SNavCBRec* rec);
    void HandleNavCBAdjustRectEvent(SNavCBRec* rec);
    // A mouse-down is handed to HandleClickInCustomArea, an update to the
    // application; failures are dropped.
    void HandleNavCBEvent(SNavCBRec* rec);
    // Whether a preview was drawn for the record's item; any failure: false.
    bool PreviewProc(SNavCBRec* rec);

    bool IsStarted() const { return fStarted; }
    CFileDialogWindow* GetWindow() const { return fWindow; }
    CLocalRect GetCustomRect() const { return fCustomRect; }
    s16 GetCustomWidth() const { return fCustomWidth; }
    s16 GetCustomHeight() const { return fCustomHeight; }

protected:
    // Puts the dialog's custom rectangle, changed or not, into the params
    // and tells DialogPositionChanged when started.
    void HackPollForDialogResize(SNavCBRec* rec);
    static void SyncPort();

private:
    s16 fLastRight = 0;
    s16 fLastBottom = 0;
    s16 fCustomWidth = 0;
    s16 fCustomHeight = 0;
    CLocalRect fCustomRect;
    CFileDialogWindow* fWindow = nullptr;
    bool fStarted = false;
    TPreviewFunction fPreviewFunction = nullptr;
};

} // namespace NSVostrane
