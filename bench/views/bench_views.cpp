// A list box of 1,000 rows and 4 columns on a headless desktop, scrolled by
// one row and by a page: each iteration is the update pass (comparison,
// window scroll, invalidation) and the drawing of what it exposed. The goal
// is 4 ms per scroll.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/views/CListBoxView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CRunningTestApplication.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

using namespace NSVostrane;

// Holds everything one scroll benchmark needs. The library may call a benchmark function several
// times in one process, and each call builds its own desktop, so the destructor has to undo the
// process-wide clock and window system.
class CDesktop
{
public:
    CDesktop()
    {
        NSPlatform::CClock::Install(&fClock);
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        fApp = NSTestSupport::CRunningTestApplication::Start("Bench");
        fWindow = CABCWindow::Adopt(
            std::make_unique<CDocumentWindow>(CDocumentWindow::kGrowZoomDocumentStyle, "Bench"));
        const CGlobalRect client(100, 100, 500, 500);
        CGlobalRect frame;
        // The window is placed by its frame, so the 400 by 400 client area is converted first.
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        const CLocalRect all(0, 0, 400, 400);
        fBackdrop->Position(&all);
        fTable = std::make_unique<CStringMatrix>(4, 0);
        fTable->AppendRows(1000);
        for (s16 r = 0; r < 1000; ++r)
            for (s16 c = 0; c < 4; ++c)
                fTable->SetString(c, r, "row " + std::to_string(r) + " col " + std::to_string(c));
        fList = std::make_unique<CListBoxView>(fBackdrop.get(), fTable.get());
        const CLocalRect box(10, 10, 390, 390);
        fList->Position(&box);
        // The first full drawing is done here, so that no timed iteration pays for it.
        Pass();
    }
    ~CDesktop()
    {
        // The list was given plain pointers to the backdrop and the table, so it goes first; the
        // table, a member, outlives this body.
        fList.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CPort::SetCurrent(nullptr);
        // Both installed objects are members destroyed after this body, so the pointers are
        // cleared while they still exist.
        NSPlatform::CWindowSystem::Install(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }
    // The update pass and the drawing of what it left to draw.
    void Pass()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    NSPlatform::CHeadlessClock fClock;
    // Takes fClock, so it must stay declared after it.
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CStringMatrix> fTable;
    std::unique_ptr<CListBoxView> fList;
};

void Scroll(benchmark::State& state, bool byPage)
{
    CDesktop desktop;
    CListBoxGridView& grid = desktop.fList->GetGrid();
    // A page keeps one row of the previous view: with 20 rows in view the step is 19.
    const s16 step = byPage ? static_cast<s16>(grid.GetNumberOfRowsInView() - 1) : s16(1);
    s16 top = 0;
    for (auto _ : state)
    {
        top = static_cast<s16>(top + step);
        // With a maximum of 980 and a step of 19, the top after 969 would be 988, so it returns to
        // 0. That longer jump is timed too.
        if (top > grid.GetMaxTopRow())
            top = 0;
        grid.SetTopRow(top);
        desktop.Pass();
    }
}

void BM_ListBoxScrollOneRow(benchmark::State& state)
{
    Scroll(state, false);
}
void BM_ListBoxScrollOnePage(benchmark::State& state)
{
    Scroll(state, true);
}

// In this unit the 4 ms goal reads as 4,000.
BENCHMARK(BM_ListBoxScrollOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListBoxScrollOnePage)->Unit(benchmark::kMicrosecond);

} // namespace
