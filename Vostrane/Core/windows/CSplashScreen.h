#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <memory>

// A frameless window that shows one bitmap, centred on the main screen,
// while the program starts, and stays for at least a minimum time: its
// destructor waits (handling no events) until that time has passed since
// construction. The bitmap's size is the window's content size. Life: made,
// opened, destroyed by the start-up code that made it and owns it; it is
// listed on the window list without being adopted, so the list never deletes
// it. Main thread only.
namespace NSVostrane
{

class CPalette;
class CStaticBitmapView;

class CSplashScreen : public CABCWindow
{
public:
    // minimumTicks: the least time on screen, in ticks (1/60 s) from
    // construction. The palette, when given, is observed, not owned. The
    // bitmap's loading failures pass on, nothing of the window left.
    CSplashScreen(TBitmapID bitmapID, s32 minimumTicks, CPalette* palette);
    ~CSplashScreen() override;

    void PositionSubViews() override;
    bool WantsToBeOnWindowsMenu() const override { return false; }

    // Shows and draws it at once, then looks at the event queue once (the
    // event stays there).
    void Open();
    // Gives up the focus; the window stays on screen until it is destroyed.
    void Close();

    u32 GetStartTick() const { return fStartTick; }
    s32 GetMinimumTicks() const { return fMinimumTicks; }
    const TBitmapID& GetBitmapID() const { return fBitmapID; }

private:
    u32 fStartTick;
    s32 fMinimumTicks;
    std::unique_ptr<CStaticBitmapView> fBitmapView;
    TBitmapID fBitmapID;
};

} // namespace NSVostrane
