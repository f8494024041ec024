// Drawing one framed panel button (a caption button of 40 x 14 pixels, up
// and down in turn, the face colour following the state) into a window of a
// headless desktop.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Panel/parts/CTextButtonGUI.h"
#include "tests/support/CRunningTestApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace NSVostrane;

// Times a button's state change and redraw together. CDesktop installs a headless clock and window
// system as the platform's current ones, describes one screen, starts the application and puts a
// backdrop into a window. The button hangs on that backdrop, so the desktop has to be built first
// and outlive it.
class CBenchWindow : public CDocumentWindow
{
public:
    CBenchWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Bench") {}
};

// The headless desktop, an application and one window with a backdrop, for
// the benchmark's lifetime.
class CDesktop
{
public:
    CDesktop() : fSystem(fClock)
    {
        NSPlatform::CClock::Install(&fClock);
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        fApp = NSTestSupport::CRunningTestApplication::Start("Bench");
        fWindow = CABCWindow::Adopt(std::make_unique<CBenchWindow>());
        // Left, top, right, bottom: 420 - 100 = 320 by 340 - 100 = 240, the size the backdrop gets
        // below in local coordinates.
        CGlobalRect client(100, 100, 420, 340);
        CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        const CLocalRect all(0, 0, 320, 240);
        fBackdrop->Position(&all);
    }
    // Takes things down in reverse: the backdrop goes before the window whose root view it was
    // built on, and the platform pointers are cleared while the clock and window system, both
    // members, still exist.
    ~CDesktop()
    {
        fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CPort::SetCurrent(nullptr);
        NSPlatform::CWindowSystem::Install(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }
    CDesktop(CDesktop const&) = delete;
    CDesktop& operator=(CDesktop const&) = delete;

    CGroupView* Backdrop() const { return fBackdrop.get(); }

private:
    // Declared before fSystem, whose constructor takes it; members are built in declaration order.
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem;
    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
    // Not owned here: Adopt took the unique_ptr, and CloseAll ends the window.
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
};

void FramedButton(benchmark::State& state)
{
    CDesktop desktop;
    CTextButtonGUI button(desktop.Backdrop(), "Active");
    button.SetMorphGroup(PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone));
    const CLocalRect rect(20, 20, 60, 34);
    bool up = true;
    for (auto _ : state)
    {
        // Inside the timed loop, so its cost counts along with the drawing.
        button.SetUpDownState(up);
        button.Draw(rect);
        up = !up;
    }
}
BENCHMARK(FramedButton);

} // namespace
