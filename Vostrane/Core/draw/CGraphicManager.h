#pragma once

#include "Vostrane/Core/draw/CMacSuperPort.h"
#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/images/CBitmapDest.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/windows/CScreenInfo.h"

#include <memory>

namespace NSVostrane
{

class CABCCanvas;

// The single graphics service of a program: the program-wide cache of the
// current port, the main screen's drawing target and the watch over the main
// screen's depth and palette. The application makes one, stores it in
// gGraphicMgr (which observes it) and deletes it when it is disposed. The
// screen queries are class-wide and work without a manager. Main thread only.
class CGraphicManager
{
public:
    // Reads the current port into the cache, records the main screen's seed
    // and builds the standard palette; no drawing target yet.
    CGraphicManager();
    ~CGraphicManager();
    CGraphicManager(const CGraphicManager&) = delete;
    CGraphicManager& operator=(const CGraphicManager&) = delete;

    static CGraphicManager* gGraphicMgr;

    // When the main screen's seed differs from the one recorded: records it
    // and rebuilds the drawing target.
    void MacPollForSeedChange();
    // Replaces the drawing target by a new one for the main screen and tells
    // the application (CApplication::ScreenBitmapDestChanged), which empties
    // its bitmap cache; swallows every failure (the manager then has no
    // target until the next change).
    void ScreenBitDepthOrPaletteChanged();
    static std::unique_ptr<CBitmapDest> CreateBitmapDestForMainScreen();
    const CBitmapDest* GetBitmapDestForMainScreen() const { return fBitmapDestForMainScreen.get(); }
    // A 236-step grey ramp in the framework's palette layout.
    const CPalette* GetStandardPalette() const { return fStandardPalette.get(); }
    void EnableDrawing() {}
    void DisableDrawing() {}

    // Make a port current unless the cache holds that port already (only
    // ports are compared, never devices).
    void MacSetSuperPort(const CMacSuperPort* port);
    void MacSetSuperPort(const CABCCanvas* canvas);
    const CMacSuperPort& MacGetSuperPort() const { return fMacCurrentSuperPort; }
    // Reads the platform's current port into the cache, for code that changed
    // it by other means.
    void MacSyncSuperPort();
    // Makes no port current, then re-reads the cache.
    void MacSetNoSuperPort();

    // Makes the port current through gGraphicMgr when there is one, else
    // directly.
    static void MakeCurrent(const CMacSuperPort& port);

    // Screens: active screen devices, counted in device-list order.
    static u16 CountScreens();
    // On the main screen the usable rectangle starts below the menu bar and,
    // while the application has a toolbar, below the toolbar. A default
    // record for an index beyond the active screens.
    static CScreenInfo GetScreenInfo(u16 index);
    static u16 GetMainScreenIndex();
    static u8 GetMainScreenBitDepth();
    static CGlobalRect GetMainScreenRect();
    static u32 MacGetMainDevicePaletteSeed();

private:
    std::unique_ptr<CPalette> fStandardPalette;
    CMacSuperPort fMacCurrentSuperPort;
    u32 fMacMainDeviceSeed = 0xFFFFFFFF;
    std::unique_ptr<CBitmapDest> fBitmapDestForMainScreen;
};

} // namespace NSVostrane
