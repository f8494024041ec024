/*
 * Wraps the platform's handle heap, resource manager, menus and bell, turning null results and
 * error codes into exceptions. A handle made by MacNewHandle goes back through
 * MacDeletePossiblyLockedHandle, one from MacGet1Resource through MacReleaseResource. Both of
 * these take the address of the caller's handle so that they can clear it, and both undo a lock
 * first.
 */
#include "Vostrane/Core/support/ToolboxHelpers.h"

#include "Vostrane/Core/support/Exceptions.h"
#include "platform/memory/CHandleHeap.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceManager.h"
#include "platform/window/CWindowSystem.h"

#include <algorithm>
#include <limits>
#include <new>

namespace NSVostrane
{

using NSPlatform::CHandleHeap;
using NSPlatform::CResourceManager;
using NSPlatform::EResourceError;

Handle MacNewHandle(s32 size)
{
    // Tested before the cast, which would turn a negative size into a huge unsigned one.
    if (size < 0)
        throw std::bad_alloc();
    Handle handle = CHandleHeap::New(static_cast<std::size_t>(size));
    if (handle == nullptr)
        throw std::bad_alloc();
    return handle;
}

Handle MacNewLockedHandle(s32 size)
{
    Handle handle = MacNewHandle(size);
    CHandleHeap::Lock(handle);
    return handle;
}

s32 MacGetHandleSize(Handle handle)
{
    // A block of size 0 is an error here, although MacNewHandle lets a size of 0 through its own
    // test.
    const std::size_t size = CHandleHeap::Size(handle);
    if (size < 1)
        throw XBase();
    // Sizes beyond the s32 range are reported as its maximum instead of turning negative in the
    // cast.
    return static_cast<s32>(std::min<std::size_t>(size, std::numeric_limits<s32>::max()));
}

bool MacIsHandleLocked(Handle handle)
{
    return CHandleHeap::IsLocked(handle);
}

void MacLockHandle(Handle handle)
{
    CHandleHeap::Lock(handle);
}

void MacUnlockHandle(Handle handle)
{
    CHandleHeap::Unlock(handle);
}

void MacDeletePossiblyLockedHandle(Handle* handle)
{
    // Only the handle may be null; the pointer to it is dereferenced without a test.
    if (*handle == nullptr)
        return;
    if (MacIsHandleLocked(*handle))
        MacUnlockHandle(*handle);
    CHandleHeap::Dispose(*handle);
    *handle = nullptr;
}

s32 MacPreflightMemory(s32 size)
{
    const std::size_t largest = CHandleHeap::LargestFreeBlock();
    // The sign is tested first, so the cast on the right only sees sizes of 0 and above.
    if (size < 0 || largest < static_cast<std::size_t>(size))
        throw std::bad_alloc();
    return static_cast<s32>(std::min<std::size_t>(largest, std::numeric_limits<s32>::max()));
}

Handle MacGet1Resource(const char* type, s16 id)
{
    Handle handle = CResourceManager::Get1(NSPlatform::ResourceTypeFromText(type), id);
    if (handle != nullptr)
        return handle;
    // The error code is read straight after the failed lookup, before another resource call can
    // replace it. A null handle with kNoError counts as a missing resource.
    switch (CResourceManager::Error())
    {
    case EResourceError::kNoError:
    case EResourceError::kResourceNotFound:
        throw XNotFound();
    case EResourceError::kFileNotFound:
        throw XFileNotFound();
    case EResourceError::kMemoryFull:
        throw std::bad_alloc();
    case EResourceError::kBadFile:
        throw XBase();
    }
    // Reached for an error value that has no case above.
    throw XBase();
}

void MacReleaseResource(Handle* handle)
{
    if (*handle == nullptr)
        return;
    if (MacIsHandleLocked(*handle))
        MacUnlockHandle(*handle);
    CResourceManager::Release(*handle);
    *handle = nullptr;
    // Tested only after the handle is cleared, so the caller holds no released handle even when
    // this throws.
    if (CResourceManager::Error() != EResourceError::kNoError)
        throw XInternalError();
}

bool MacDoesResourceExist(const char* type, s16 id)
{
    // The test really fetches the resource and then gives it back. A failed lookup of whatever
    // cause returns false, but the release can still throw XInternalError.
    Handle handle = CResourceManager::Get1(NSPlatform::ResourceTypeFromText(type), id);
    if (handle == nullptr)
        return false;
    MacReleaseResource(&handle);
    return true;
}

void MacSetupRect(NSPlatform::SRect* rect, s16 left, s16 top, s16 width, s16 height)
{
    rect->top = top;
    rect->left = left;
    rect->bottom = static_cast<s16>(top + height);
    rect->right = static_cast<s16>(left + width);
}

NSPlatform::SPoint MacCoordsToPoint(s16 h, s16 v)
{
    NSPlatform::SPoint point;
    point.h = h;
    point.v = v;
    return point;
}

void MacSetMenuItemEnable(NSPlatform::CNativeMenu* menu, u16 item, bool enable)
{
    if (menu == nullptr)
        return;
    // Item 0 switches the menu itself and leaves the flags of its items to the platform menu.
    if (item == 0)
        menu->SetEnabled(enable);
    else
        menu->SetItemEnabled(item, enable);
}

void SystemBeep()
{
    if (NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current())
        system->Beep();
}

} // namespace NSVostrane
