#pragma once

// A headless desktop with its test clock, the editor's resource file as
// built (Q5Edit.rsrc), an editor test application with the knob bitmaps, and one
// document window whose content is a white backdrop: the home of the tests
// that show module panels. A test makes its panels in the backdrop and
// deletes them before CloseWindow, which ends it all.

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CTestResourceFile.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSTestSupport
{

class CPanelWindowFixture : public CHeadlessDesktopTest
{
protected:
    class CPanelWindow : public NSVostrane::CDocumentWindow
    {
    public:
        CPanelWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Panels") {}
    };

    // The desktop, the resource file and the application, once.
    void StartApplication()
    {
        if (fApp != nullptr)
            return;
        InstallDesktop(22);
        fResources.OpenPath(BuiltResourceFilePath());
        ASSERT_NE(fResources.RefNum(), NSPlatform::CResourceManager::kNoFile)
            << "Q5Edit.rsrc is built before the tests";
        fApp = CRunningTestApplication::Start<CEditorTestApplication>("Panels");
        KnobGUI::InitBitmaps();
    }

    // width x height: the window's content. Starts the application first
    // when it is not running.
    void OpenWindow(int width, int height)
    {
        StartApplication();
        fWindow = OpenTestWindow(std::make_unique<CPanelWindow>(), 100, 100, width, height);
        fBackdrop = MakeWhiteBackdrop(*fWindow, width, height);
        Pump(3);
    }

    // Every panel of the test must be gone before.
    void CloseWindow()
    {
        if (fApp == nullptr)
            return;
        fBackdrop.reset();
        NSVostrane::CABCWindow::CloseAll();
        KnobGUI::DisposeBitmaps();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
    }

    // Loop passes: events, drawing and idle.
    void Pump(int passes = 1)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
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
    // The colour as the window's surface stores it.
    static NSPlatform::SColor Of(NSVostrane::CRGBColor const& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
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
    // The window's content as a PNG file in the build folder.
    std::string WritePng(std::string const& leaf) const
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
        return path;
    }

    // A click of the given kind at the window-local point, as the window
    // hands it to a view.
    static NSVostrane::CClickSpec ClickAt(short x, short y, bool twice = false)
    {
        return NSVostrane::CClickSpec(twice ? NSVostrane::CClickSpec::kDoubleClick
                                            : NSVostrane::CClickSpec::kClick,
                                      x, y, 0, NSVostrane::CModifierKeyStatus());
    }

    CTestResourceFile fResources;
    std::unique_ptr<CEditorTestApplication> fApp;
    NSVostrane::CABCWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
};

} // namespace NSTestSupport
