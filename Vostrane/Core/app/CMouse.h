#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/window/EStandardCursor.h"

// The mouse and cursor services of the views: cursor shapes, the mouse state,
// and relative tracking with the cursor hidden (knob and slider drags that
// go on past the screen's edges). Class-wide state, main thread only. Without
// an installed window system the cursor calls do nothing and the mouse reads
// as up at (0, 0).
namespace NSVostrane
{

class CMouse
{
public:
    struct CGlobalState
    {
        bool fButtonDown = false;
        s16 fX = 0; // screen coordinates
        s16 fY = 0;
    };
    struct CLocalState
    {
        bool fButtonDown = false;
        s16 fX = 0; // window-local coordinates
        s16 fY = 0;
    };

    // Cursor ids of the system shapes.
    static constexpr s16 kIBeamCursorID = 1;
    static constexpr s16 kWatchCursorID = 4;

    static void SetArrowShape();
    static void SetBusyShape();
    static void SetIBeamShape();
    // The cursor resource "CURS" of that id of the application's resource
    // file; skipped when it is missing or already shown.
    static void SetUserShape(s16 id);
    // One of the desktop's own cursors, unless it is the one shown already:
    // the arrow (what SetArrowShape shows), the I-beam (SetIBeamShape) or the
    // watch (SetBusyShape). The cursor shown then reads as that shape's id.
    static void SetSystemCursor(NSPlatform::EStandardCursor cursor);
    static void Watch();
    static void Unwatch();

    static bool IsDown();
    static bool IsStillDown();
    static u32 GetDoubleClickTicks();
    static CGlobalState GetState();

    static void StartMouseTracking();
    static void PushMouseDelta(s16 dx, s16 dy);
    // The motion since the last call; the cursor goes back to the grab point.
    static void PopMouseDelta(s16* dx, s16* dy);
    static void EndMouseTracking();

    static bool IsMouseTrackingActive() { return gMouseTrackingActive; }
    // The cursor shown: kNoCursor for the arrow, else the cursor id.
    static constexpr s16 kNoCursor = 0;
    static s16 GetCurrentCursorID() { return gMacCursor; }
    static s16 GetWatchCount() { return gWatchCount; }

private:
    static s16 gMacCursor;
    static s16 gWatchCount;
    static double gGrabPosX;
    static double gGrabPosY;
    static s16 gMouseDeltaX;
    static s16 gMouseDeltaY;
    static bool gMouseTrackingActive;
};

// Shows the busy cursor for the lifetime of a scope.
class CMouseWatcher
{
public:
    CMouseWatcher() { CMouse::Watch(); }
    ~CMouseWatcher() { CMouse::Unwatch(); }
    CMouseWatcher(const CMouseWatcher&) = delete;
    CMouseWatcher& operator=(const CMouseWatcher&) = delete;
};

} // namespace NSVostrane
