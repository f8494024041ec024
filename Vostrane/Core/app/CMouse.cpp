/*
 * Keeps one class-wide record of the cursor shown and of a relative drag, and passes changes on to
 * the current window system. SetSystemCursor and SetUserShape compare against gMacCursor first, so
 * a shape already shown is not sent again. A drag runs from StartMouseTracking to
 * EndMouseTracking; in between, PushMouseDelta adds up motion and PopMouseDelta hands it out and
 * zeroes it. Watch and Unwatch nest through a shared count.
 */
#include "Vostrane/Core/app/CMouse.h"

#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/window/CWindowSystem.h"

namespace NSVostrane
{

s16 CMouse::gMacCursor = CMouse::kNoCursor;
s16 CMouse::gWatchCount = 0;
double CMouse::gGrabPosX = 0;
double CMouse::gGrabPosY = 0;
s16 CMouse::gMouseDeltaX = 0;
s16 CMouse::gMouseDeltaY = 0;
bool CMouse::gMouseTrackingActive = false;

namespace
{

NSPlatform::CWindowSystem* System()
{
    return NSPlatform::CWindowSystem::Current();
}

// The id under which the cursor shown is kept.
s16 CursorID(NSPlatform::EStandardCursor cursor)
{
    switch (cursor)
    {
    case NSPlatform::EStandardCursor::kArrow:
        return CMouse::kNoCursor;
    case NSPlatform::EStandardCursor::kIBeam:
        return CMouse::kIBeamCursorID;
    case NSPlatform::EStandardCursor::kWatch:
        return CMouse::kWatchCursorID;
    }
    throw XInternalError();
}

u16 BigEndianWord(const u8* p)
{
    // The first byte is the high one on any host: 0x12, 0x34 gives 0x1234.
    return static_cast<u16>((p[0] << 8) | p[1]);
}

} // namespace

void CMouse::SetArrowShape()
{
    // No id is compared here, so the arrow is sent even when gMacCursor already reads kNoCursor.
    if (System() != nullptr)
        System()->SetStandardCursor(NSPlatform::EStandardCursor::kArrow);
    gMacCursor = kNoCursor;
}

void CMouse::SetBusyShape()
{
    SetSystemCursor(NSPlatform::EStandardCursor::kWatch);
}

void CMouse::SetIBeamShape()
{
    SetSystemCursor(NSPlatform::EStandardCursor::kIBeam);
}

void CMouse::SetSystemCursor(NSPlatform::EStandardCursor cursor)
{
    const s16 id = CursorID(cursor);
    if (gMacCursor == id)
        return;
    if (System() != nullptr)
        System()->SetStandardCursor(cursor);
    gMacCursor = id;
}

void CMouse::SetUserShape(s16 id)
{
    // kNoCursor stands for the arrow in gMacCursor, so it cannot name a resource as well.
    if (gMacCursor == id || id == kNoCursor || System() == nullptr)
        return;
    const CLowLevelApplication* app = CLowLevelApplication::Get();
    if (app == nullptr || app->GetResourceFile() == nullptr)
        return;
    // A cursor resource: 16 data words, 16 mask words, hot spot v and h, all
    // big-endian.
    constexpr s32 kCursorSize = 68;
    u8 bytes[kCursorSize] = {};
    s32 count = 0;
    try
    {
        if (!app->GetResourceFile()->DoesExist("CURS", id))
            return;
        app->GetResourceFile()->Read("CURS", id, bytes, &count, kCursorSize);
    }
    catch (const XBase&)
    {
        return;
    }
    // The size is 32 bytes of data, 32 of mask and 4 of hot spot. With another count the cursor
    // and gMacCursor both stay as they were.
    if (count != kCursorSize)
        return;
    NSPlatform::CCursorImages::SCursorImage image{};
    for (int i = 0; i < 16; ++i)
    {
        image.data[i] = BigEndianWord(bytes + 2 * i);
        image.mask[i] = BigEndianWord(bytes + 32 + 2 * i);
    }
    const s16 hotY = static_cast<s16>(BigEndianWord(bytes + 64));
    const s16 hotX = static_cast<s16>(BigEndianWord(bytes + 66));
    // The hot spot must lie inside the 16 by 16 image, so -3 becomes 0 and 20 becomes 15.
    image.hotX = hotX < 0 ? 0 : (hotX > 15 ? 15 : hotX);
    image.hotY = hotY < 0 ? 0 : (hotY > 15 ? 15 : hotY);
    System()->SetCursorImage(image);
    // Recorded only once the image is set, so each early return above leaves the id of the cursor
    // still shown.
    gMacCursor = id;
}

void CMouse::Watch()
{
    ++gWatchCount;
    // Nested calls ask again: this costs nothing while the watch is up, and brings it back if
    // another shape was set meanwhile.
    if (gWatchCount >= 1)
        SetBusyShape();
}

void CMouse::Unwatch()
{
    --gWatchCount;
    // Only the call that balances the first Watch changes the cursor: from 2 to 1 the watch stays,
    // from 1 to 0 the arrow appears.
    if (gWatchCount == 0)
        SetArrowShape();
}

bool CMouse::IsDown()
{
    return System() != nullptr && System()->IsMouseButtonDown();
}

bool CMouse::IsStillDown()
{
    return IsDown();
}

u32 CMouse::GetDoubleClickTicks()
{
    return NSPlatform::CWindowSystem::kDoubleClickTicks;
}

CMouse::CGlobalState CMouse::GetState()
{
    CGlobalState state;
    if (System() != nullptr)
    {
        const NSPlatform::SPoint p = System()->MousePosition();
        state.fButtonDown = System()->IsMouseButtonDown();
        state.fX = p.h;
        state.fY = p.v;
    }
    return state;
}

void CMouse::StartMouseTracking()
{
    // The grab point is read before relative motion is turned on; PopMouseDelta sends the cursor
    // back to it.
    const CGlobalState state = GetState();
    gGrabPosX = state.fX;
    gGrabPosY = state.fY;
    gMouseDeltaX = 0;
    gMouseDeltaY = 0;
    if (System() != nullptr)
        System()->SetRelativeMotion(true);
    gMouseTrackingActive = true;
}

void CMouse::PushMouseDelta(s16 dx, s16 dy)
{
    if (!gMouseTrackingActive)
        return;
    gMouseDeltaX = static_cast<s16>(gMouseDeltaX + dx);
    gMouseDeltaY = static_cast<s16>(gMouseDeltaY + dy);
}

void CMouse::PopMouseDelta(s16* dx, s16* dy)
{
    *dx = gMouseDeltaX;
    *dy = gMouseDeltaY;
    gMouseDeltaX = 0;
    gMouseDeltaY = 0;
    // After EndMouseTracking the motion left over can still be popped, but the cursor is no longer
    // moved. The point takes its vertical part first.
    if (System() != nullptr && gMouseTrackingActive)
        System()->WarpMouse(
            NSPlatform::SPoint{static_cast<s16>(gGrabPosY), static_cast<s16>(gGrabPosX)});
}

void CMouse::EndMouseTracking()
{
    // The flag is tested so that an end without a start leaves the window system's motion mode
    // alone.
    if (System() != nullptr && gMouseTrackingActive)
        System()->SetRelativeMotion(false);
    gMouseTrackingActive = false;
}

} // namespace NSVostrane
