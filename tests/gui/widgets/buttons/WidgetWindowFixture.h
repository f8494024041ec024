#pragma once

// The editor's resource file as built, an editor test application on a
// headless desktop with its test clock, and one window holding a white
// backdrop and an owner view: the home of the widget tests. The owner runs
// the hooks the test gives it in its change-request and setup passes, as a
// widget's owner polls its requests and writes its state there. Widgets made
// with Make() are children of the owner and deleted before it.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace NSWidgetTest
{

using namespace NSVostrane;

class CWidgetsWindow : public CDocumentWindow
{
public:
    CWidgetsWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Widgets") {}
};

// The owner of the widgets: its hooks run in its change-request pass (the
// polls) and its setup pass (the state written back).
class COwnerView : public CGroupView
{
public:
    explicit COwnerView(CGroupView* parent) : CGroupView(parent) {}
    void HandleChangeRequests() override
    {
        ++fChangeRequestPasses;
        if (fPoll)
            fPoll();
        CGroupView::HandleChangeRequests();
    }
    void SetupState() override
    {
        if (fSetup)
            fSetup();
        CGroupView::SetupState();
    }
    std::function<void()> fPoll;
    std::function<void()> fSetup;
    int fChangeRequestPasses = 0;
};

class WidgetWindowFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override
    {
        StartEditor();
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CWidgetsWindow>(), 100, 100,
                                                kWidth, kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fOwner = std::make_unique<COwnerView>(fBackdrop.get());
        fOwner->Position(&all);
        Pump(3);
    }

    void TearDown() override
    {
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        CMouse::EndMouseTracking();
        fWidgets.clear();
        fOwner.reset();
        fBackdrop.reset();
        StopEditor();
    }

    // A widget of the owner, at the window-local point.
    template <class TWidget, class... TArgs> TWidget* Make(int x, int y, TArgs&&... args)
    {
        auto widget = std::make_unique<TWidget>(fOwner.get(), std::forward<TArgs>(args)...);
        widget->PositionXY(static_cast<s16>(x), static_cast<s16>(y));
        TWidget* made = widget.get();
        fWidgets.push_back(std::move(widget));
        return made;
    }

    // The modifier keys held from now on (NSPlatform::kInput... bits).
    void HoldModifiers(std::uint8_t modifiers)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = modifiers;
        fModifiers = modifiers;
        fSystem->Script(in);
        Pump();
    }
    // The left button pressed at the window-local point; one loop pass.
    void PressAt(int x, int y)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, static_cast<s16>(x),
                                                         static_cast<s16>(y), fModifiers));
        Pump();
    }
    // The left button up where the mouse is; one loop pass.
    void ReleaseButton()
    {
        fSystem->Script(
            NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition(), fModifiers));
        Pump();
    }
    void ClickAt(int x, int y)
    {
        PressAt(x, y);
        ReleaseButton();
    }
    // A right click (the desktop's context click) at the window-local point.
    void ContextClickAt(int x, int y)
    {
        NSPlatform::SInputEvent in = NSTestSupport::LeftButtonEventAt(
            *fWindow, true, static_cast<s16>(x), static_cast<s16>(y), fModifiers);
        in.button = NSPlatform::kInputRightButton;
        fSystem->Script(in);
        Pump();
        in.pressed = false;
        fSystem->Script(in);
        Pump();
    }

    // The setup pass and the graphics update of the application's cycle,
    // then the window drawn.
    void Update()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }
    void Redraw()
    {
        fBackdrop->Invalidate(false);
        Update();
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fWindow->GetNative()->Surface().GetPixel(x, y);
    }
    bool IsPending(int x, int y) const
    {
        return fWindow->GetNative()->UpdateRegion().ContainsPoint(x, y);
    }
    void ClearPending()
    {
        fWindow->GetNative()->Validate(
            NSPlatform::CBandRegion(fWindow->GetNative()->Surface().Bounds()));
    }
    static NSPlatform::SColor Of(CRGBColor const& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }

    std::uint8_t fModifiers = 0;
    CWidgetsWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<COwnerView> fOwner;
    std::vector<std::unique_ptr<CView>> fWidgets;
};

} // namespace NSWidgetTest
