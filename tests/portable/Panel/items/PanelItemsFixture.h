#pragma once

// A headless desktop with its test clock, the editor's resource file as
// built (Q5Edit.rsrc), an editor test application and one window holding a
// white backdrop with a fake panel on it: the home of the panel item tests.
// Items made with Make() are deleted before the panel. Modifier keys and raw
// mouse movement are scripted on the headless window system.

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRecordingPanel.h"
#include "tests/support/CTestModuleBuilder.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSPanelItemsTest
{

using namespace NSVostrane;

class CItemsWindow : public CDocumentWindow
{
public:
    CItemsWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Items") {}
};

class PanelItemsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        NSRecordingPanel::Reset();
        ResetControlStatics();
        fResources.OpenPath(NSTestSupport::BuiltResourceFilePath());
        ASSERT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Items");
        KnobGUI::InitBitmaps();
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CItemsWindow>(), 100, 100, 320, 240);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, 320, 240);
        fPanel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
        Pump(3);
    }

    void TearDown() override
    {
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        CMouse::EndMouseTracking();
        fItems.clear();
        fPanel.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        KnobGUI::DisposeBitmaps();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
        ResetControlStatics();
    }

    static void ResetControlStatics()
    {
        CControlGesture::Running().reset();
        CPnlControl::gSecondClickDrag = true;
    }

    // The running gesture, which the test expects to be there.
    static CControlGesture& Running()
    {
        std::optional<CControlGesture>& running = CControlGesture::Running();
        EXPECT_TRUE(running.has_value());
        if (!running)
            running.emplace(nullptr);
        return *running;
    }
    static bool IsGestureRunning() { return CControlGesture::Running().has_value(); }

    // An item of the fixture, deleted before the panel.
    template <class TItem, class... TArgs> TItem* Make(TArgs&&... args)
    {
        auto item = std::make_unique<TItem>(std::forward<TArgs>(args)...);
        TItem* shown = item.get();
        fItems.push_back(std::move(item));
        return shown;
    }

    // Loop passes: events, drawing and idle.
    void Pump(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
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

    // The left button pressed at the window-local point, as the panel sees
    // it before it hands the click to an item; the loop ends a mouse capture
    // (the item's Release) once the button is up again.
    void PressAt(short x, short y) { ScriptButton(true, x, y); }
    void ReleaseButton()
    {
        fSystem->Script(
            NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition(), fModifiers));
        Pump();
    }

    // Raw mouse movement (rightwards and downwards positive) of one loop
    // pass, then the idle of the view holding the capture.
    void Move(std::int16_t dx, std::int16_t dy)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.motion = NSPlatform::SPoint{dy, dx};
        in.position = fSystem->MousePosition();
        in.modifiers = fModifiers;
        fSystem->Script(in);
        Pump();
        if (CView* owner = CView::GetMouseCaptureOwner())
            owner->Idle();
    }

    void ScriptButton(bool pressed, short x, short y)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, pressed, x, y, fModifiers));
        Pump();
    }

    // The update pass of the setup cycle, then the window drawn.
    void Update()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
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

    // The modifier keys held, carried by every scripted event.
    std::uint8_t fModifiers = 0;
    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
    CItemsWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    NSTestSupport::CTestModuleBuilder fBuilder;
    std::unique_ptr<CPanel> fPanel;
    std::vector<std::unique_ptr<CView>> fItems;
};

} // namespace NSPanelItemsTest
