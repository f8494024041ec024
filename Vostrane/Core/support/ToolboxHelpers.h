#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/Geometry/SPoint.h"
#include "platform/Geometry/SRect.h"

namespace NSPlatform
{
class CNativeMenu;
}

// Handles, resource lookups with the framework's failure classes, and small
// rectangle helpers. They keep no state. Handles come from and go back to the
// platform's handle heap; the handle functions never return null (a failed
// allocation throws std::bad_alloc). Resource types are four-character texts.
// Main thread only.
namespace NSVostrane
{

using Handle = char**;

// A zero-filled block.
Handle MacNewHandle(s32 size);
// The same, locked.
Handle MacNewLockedHandle(s32 size);
// The block's size; XBase for a size below 1.
s32 MacGetHandleSize(Handle handle);
bool MacIsHandleLocked(Handle handle);
void MacLockHandle(Handle handle);
void MacUnlockHandle(Handle handle);
// Nothing for null; else unlocks, frees and sets the handle to null.
void MacDeletePossiblyLockedHandle(Handle* handle);
// The memory that can still be had at once; std::bad_alloc when it is below
// the size.
s32 MacPreflightMemory(s32 size);

// The resource of the current resource file only; the caller releases it
// with MacReleaseResource. XNotFound when the file lacks it, XFileNotFound
// when there is no current file, std::bad_alloc without memory, else XBase.
Handle MacGet1Resource(const char* type, s16 id);
// Nothing for null; else unlocks, releases and sets the handle to null.
void MacReleaseResource(Handle* handle);
// Whether the current resource file holds the resource.
bool MacDoesResourceExist(const char* type, s16 id);

// left, top, width, height -> top, left, top + height, left + width.
void MacSetupRect(NSPlatform::SRect* rect, s16 left, s16 top, s16 width, s16 height);
// horizontal, vertical.
NSPlatform::SPoint MacCoordsToPoint(s16 h, s16 v);

// Enables or disables the item (numbered from 1) of the platform menu; item
// 0 is the menu as a whole. Nothing for a null menu or an item it lacks.
void MacSetMenuItemEnable(NSPlatform::CNativeMenu* menu, u16 item, bool enable);

// Rings the desktop's bell once (the window system's bell); nothing without a
// window system.
void SystemBeep();

} // namespace NSVostrane
