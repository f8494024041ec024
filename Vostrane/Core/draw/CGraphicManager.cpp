/*
 * Keeps one cached record of the current port, so that a switch to the port already cached costs
 * no platform call, and answers questions about the active screens from the platform's device
 * list. Polling compares the main screen's seed with the recorded one; a change replaces the
 * drawing target and passes it on to the application. Code that sets the platform's port directly
 * must call MacSyncSuperPort afterwards, or a later switch may be skipped on a stale cache.
 */
#include "Vostrane/Core/draw/CGraphicManager.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"

#include <algorithm>
#include <vector>

namespace NSVostrane
{

CGraphicManager* CGraphicManager::gGraphicMgr = nullptr;

CGraphicManager::CGraphicManager()
{
    MacSyncSuperPort();
    fMacMainDeviceSeed = MacGetMainDevicePaletteSeed();
    std::vector<CRGBColor> greys(CPalette::kGivenColors);
    for (u32 i = 0; i < greys.size(); ++i)
    {
        // Steps run from 0 over 277 at index 1 to 65257 at index 235, so the ramp stops short of
        // full white.
        const auto v = static_cast<u16>(i * 65535u / 236u);
        greys[i] = CRGBColor(v, v, v);
    }
    fStandardPalette = std::make_unique<CPalette>(greys.data());
}

CGraphicManager::~CGraphicManager()
{
    // Only the cache is cleared; the platform keeps its current port.
    fMacCurrentSuperPort = CMacSuperPort();
}

void CGraphicManager::MacPollForSeedChange()
{
    const u32 seed = MacGetMainDevicePaletteSeed();
    if (seed == fMacMainDeviceSeed)
        return;
    // Recorded before the rebuild, so a rebuild that fails is not tried again until the seed
    // changes once more.
    fMacMainDeviceSeed = seed;
    ScreenBitDepthOrPaletteChanged();
}

void CGraphicManager::ScreenBitDepthOrPaletteChanged()
{
    try
    {
        // Freed first, so a failure in the next line leaves no target instead of an outdated one.
        fBitmapDestForMainScreen.reset();
        fBitmapDestForMainScreen = CreateBitmapDestForMainScreen();
        // Bitmaps decoded for the old target are stale: the application
        // empties its cache. No application object (a tool, a test): nothing.
        if (auto* application = dynamic_cast<CApplication*>(CLowLevelApplication::Get()))
            application->ScreenBitmapDestChanged(fBitmapDestForMainScreen.get());
    }
    catch (...)
    {
        // The manager stays without a target until the next change.
    }
}

std::unique_ptr<CBitmapDest> CGraphicManager::CreateBitmapDestForMainScreen()
{
    return std::make_unique<CBitmapDest>();
}

void CGraphicManager::MacSetSuperPort(const CMacSuperPort* port)
{
    if (port->IsEqual(&fMacCurrentSuperPort))
        return;
    NSPlatform::CPort::SetCurrent(port->GetPort());
    fMacCurrentSuperPort = *port;
}

void CGraphicManager::MacSetSuperPort(const CABCCanvas* canvas)
{
    // A canvas without a proxy leaves the current port as it is.
    if (const CCanvasAttributeProxy* proxy = canvas->GetProxy())
        MacSetSuperPort(&proxy->GetSuperPort());
}

void CGraphicManager::MacSyncSuperPort()
{
    NSPlatform::CPort* port = NSPlatform::CPort::Current();
    fMacCurrentSuperPort = CMacSuperPort(port, port ? NSPlatform::CScreens::Main() : nullptr);
}

void CGraphicManager::MacSetNoSuperPort()
{
    NSPlatform::CPort::SetCurrent(nullptr);
    MacSyncSuperPort();
}

void CGraphicManager::MakeCurrent(const CMacSuperPort& port)
{
    if (gGraphicMgr)
        gGraphicMgr->MacSetSuperPort(&port);
    else
        NSPlatform::CPort::SetCurrent(port.GetPort());
}

u16 CGraphicManager::CountScreens()
{
    u16 count = 0;
    for (const NSPlatform::SScreenDevice& d : NSPlatform::CScreens::Devices())
        if (d.isScreen && d.active)
            ++count;
    return count;
}

CScreenInfo CGraphicManager::GetScreenInfo(u16 index)
{
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    u16 seen = 0;
    for (const NSPlatform::SScreenDevice& d : NSPlatform::CScreens::Devices())
    {
        if (!d.isScreen || !d.active)
            continue;
        // Only active screens advance the count: with an inactive device followed by screens A and
        // B, index 1 finds B.
        if (seen++ != index)
            continue;
        CScreenInfo info;
        const CGlobalRect bounds(static_cast<s16>(d.bounds.left), static_cast<s16>(d.bounds.top),
                                 static_cast<s16>(d.bounds.right),
                                 static_cast<s16>(d.bounds.bottom));
        const NSPlatform::SPixelRect work = NSPlatform::CScreens::WorkArea(d);
        info.fScreenRect = bounds;
        info.fUsableRect = CGlobalRect(static_cast<s16>(work.left), static_cast<s16>(work.top),
                                       static_cast<s16>(work.right), static_cast<s16>(work.bottom));
        info.fBitDepth = static_cast<u8>(d.depth);
        // The main screen is told by its address, so the loop must refer to the devices and not
        // copy them.
        if (&d == main)
        {
            // The menu bar and the toolbar are strips of the main window:
            // the usable rectangle leaves out that window where it lies
            // along the top of the work area.
            info.fIsMainScreen = true;
            info.fHasMenuBar = true;
            info.fMenuBarHeight = static_cast<s16>(NSPlatform::CScreens::MenuBarHeight());
            const CApplication* app = CApplication::Get();
            if (const CApplicationToolbar* toolbar = app ? app->GetToolbar() : nullptr)
            {
                CGlobalRect frame;
                toolbar->GetFrameRect(&frame);
                info.fHasToolbar = true;
                info.fToolbarHeight = static_cast<s16>(frame.GetHeight() - 1);
            }
            // The minimum keeps the rectangle from turning over: a window bottom of 720 over a
            // work area ending at 700 gives top 700 and no height.
            if (CGlobalRect frame; app != nullptr && app->MacGetMainWindowAlongTop(&frame))
                info.fUsableRect.fTop = std::min(frame.fBottom, info.fUsableRect.fBottom);
        }
        return info;
    }
    return CScreenInfo();
}

u16 CGraphicManager::GetMainScreenIndex()
{
    const u16 count = CountScreens();
    for (u16 i = 0; i < count; ++i)
        if (GetScreenInfo(i).fIsMainScreen)
            return i;
    // Without a main screen the callers get screen 0, or a default record if no screen is active.
    return 0;
}

u8 CGraphicManager::GetMainScreenBitDepth()
{
    return GetScreenInfo(GetMainScreenIndex()).fBitDepth;
}

CGlobalRect CGraphicManager::GetMainScreenRect()
{
    return GetScreenInfo(GetMainScreenIndex()).fScreenRect;
}

u32 CGraphicManager::MacGetMainDevicePaletteSeed()
{
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    // 0 stands for no main device, so a main screen that appears later with another seed counts as
    // a change.
    return main ? main->seed : 0;
}

} // namespace NSVostrane
