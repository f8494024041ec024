#include "Vostrane/Core/windows/CSplashScreen.h"

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/views/CStaticBitmapView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/window/CWindowSystem.h"
#include "platform/window/SEventRecord.h"

namespace NSVostrane
{

namespace
{

// Drops the bitmap from the application's cache; without an application
// there is no cache and nothing to drop.
void DropBitmap(const TBitmapID& id) noexcept
{
    try
    {
        CABCCanvas::FlushBitmap(id);
    }
    catch (...)
    {
        // Called while a failed construction unwinds: a second exception would terminate.
    }
}

} // namespace

CSplashScreen::CSplashScreen(TBitmapID bitmapID, s32 minimumTicks, CPalette* palette)
    : fStartTick(CTimer::GetSystemTick()), fMinimumTicks(minimumTicks), fBitmapID(bitmapID)
{
    try
    {
        MacCreateNativeWindow2(kPlainDialogProc, "", false);
        fBitmapView = std::make_unique<CStaticBitmapView>(GetRootView(), fBitmapID);
        s16 width = 0;
        s16 height = 0;
        CABCCanvas::GetBitmapSize(fBitmapID, &width, &height);
        const CGlobalRect frame = SuggestCenterPositionClient(width, height);
        SetPositionRecommendedByClass(&frame);
        if (palette != nullptr)
            SetPalette(palette);
        AddWindow();
    }
    catch (...)
    {
        fBitmapView.reset();
        Dispose();
        DropBitmap(fBitmapID);
        throw;
    }
}

CSplashScreen::~CSplashScreen()
{
    // Differences on the wrapping tick count: the time still to show.
    const s32 shown = static_cast<s32>(CTimer::GetSystemTick() - fStartTick);
    if (shown < fMinimumTicks)
        CTimer::WaitForTicks(fMinimumTicks - shown);
    DropBitmap(fBitmapID);
    fBitmapView.reset();
}

void CSplashScreen::PositionSubViews()
{
    CABCWindow::PositionSubViews();
    if (!fBitmapView)
        return;
    const CLocalRect inner = GetInnerRect();
    fBitmapView->Position(&inner);
}

void CSplashScreen::Open()
{
    Prime();
    DrawComplete();
    if (NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current())
    {
        NSPlatform::SEventRecord event;
        system->EventAvail(NSPlatform::kEveryEventMask, event);
    }
}

void CSplashScreen::Close()
{
    UnPrime();
}

} // namespace NSVostrane
