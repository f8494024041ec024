#pragma once

// A headless desktop (1024 x 768 main screen) with its test clock, the
// editor's resource file as built (Q5Edit.rsrc), an editor test application
// and one document window holding a white backdrop with the test container
// on it: the home of the part selector and popup tests. Mouse input is
// scripted in global coordinates on the headless window system.

#include "CTestContainer.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace NSPopupsTest
{

using namespace NSVostrane;

class CTestDocument : public CDocumentWindow
{
public:
    CTestDocument() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Popups") {}
};

// A global point, h across and v down.
struct SGlobal
{
    int h = 0;
    int v = 0;
};

class PopupsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    // The document's content area lies at (kLeft, top) on the screen.
    static constexpr int kLeft = 100;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override { Start(100); }

    void Start(int top)
    {
        InstallDesktop(22);
        fResources.OpenPath(NSTestSupport::BuiltResourceFilePath());
        ASSERT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
        fApp = NSTestSupport::CRunningTestApplication::Start<NSTestSupport::CEditorTestApplication>(
            "Popups");
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CTestDocument>(), kLeft, top,
                                                kWidth, kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fContainer = std::make_unique<CTestContainer>(fBackdrop.get());
        fContainer->Position(&all);
        Pump(3);
    }

    void TearDown() override
    {
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        CMouse::EndMouseTracking();
        fItems.clear();
        fContainer.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    // An item of the fixture, deleted before the container.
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

    SGlobal ToGlobal(CABCWindow const* window, int x, int y) const
    {
        s16 h = 0, v = 0;
        window->MacLocalToGlobal(static_cast<s16>(x), static_cast<s16>(y), &h, &v);
        return SGlobal{h, v};
    }

    void Button(bool pressed, SGlobal at)
    {
        fSystem->Script(NSTestSupport::LeftButtonEvent(
            pressed,
            NSPlatform::SPoint{static_cast<std::int16_t>(at.v), static_cast<std::int16_t>(at.h)}));
        Pump();
    }
    void Press(SGlobal at) { Button(true, at); }
    void Release(SGlobal at) { Button(false, at); }
    void Click(SGlobal at)
    {
        Press(at);
        Release(at);
    }
    // The mouse moved to the point (button state unchanged), then the pass
    // of the movement and an idle pass.
    void MoveTo(SGlobal at)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position =
            NSPlatform::SPoint{static_cast<std::int16_t>(at.v), static_cast<std::int16_t>(at.h)};
        fSystem->Script(in);
        Pump(2);
    }

    // A strip `width` wide with one band of `bandHeight` rows per colour, top
    // to bottom, and `extraRows` rows of the last colour below.
    static std::unique_ptr<CBitmap32>
    MakeStrip(int width, int bandHeight, std::vector<CRGBColor> const& bands, int extraRows = 0)
    {
        const int height = bandHeight * static_cast<int>(bands.size()) + extraRows;
        auto strip = std::make_unique<CBitmap32>(static_cast<s16>(width), static_cast<s16>(height));
        for (std::size_t i = 0; i < bands.size(); ++i)
        {
            const CLocalRect band(
                0, static_cast<s16>(i * bandHeight), static_cast<s16>(width),
                static_cast<s16>(std::min(height, int(i + 1) * bandHeight +
                                                      (i + 1 == bands.size() ? extraRows : 0))));
            strip->DrawRect(&band, bands[i]);
        }
        return strip;
    }

    static NSPlatform::SColor Pixel(CABCWindow const* window, int x, int y)
    {
        return window->GetNative()->Surface().GetPixel(x, y);
    }

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<NSTestSupport::CEditorTestApplication> fApp;
    CTestDocument* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CTestContainer> fContainer;
    std::vector<std::unique_ptr<CView>> fItems;
};

} // namespace NSPopupsTest
