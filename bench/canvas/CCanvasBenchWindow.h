#pragma once

// The editor with one full-screen patch window (1920 x 1030 client pixels)
// whose voice canvas, laid over the window's own, holds 100 module panels
// and, by default, 150 curved shaded cables: the scene the canvas benchmarks
// share. The patch, its window and the canvas are the real ones.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "bench/canvas/CanvasBenchScene.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace NSCanvasBench
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;

constexpr s16 kWidth = 1920;
constexpr s16 kHeight = 1030;
constexpr int kModules = 100;
constexpr int kCables = 150;

// The editor with one patch window whose voice canvas fills its client area.
class CCanvasWindow
{
public:
    explicit CCanvasWindow(int cables = kCables) : fRig(2560, 1440)
    {
        Graph::InitBitmaps();
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        FillArea(*fPatch, kVoiceArea, kModules, cables);
        fPatch->ClearAllDirtyFlags();
        fWindow = &fHost->OpenAtClient(*fPatch, CGlobalRect(10, 40, 10 + kWidth, 40 + kHeight));
        fCanvas = std::make_unique<CPatchBackground>(fPatch, kVoiceArea, 2021, 2022,
                                                     fWindow->GetRootView(), CRGBColor::kWhite);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fCanvas->Position(&all);
        fCanvas->SetCableStyle(CCableRenderer::kSnake3DStyle);
        Pass();
        if (fHost->Manager().GetTopPatch() != fPatch)
            throw std::runtime_error("the patch's window is not the top one");
    }

    ~CCanvasWindow()
    {
        fCanvas.reset();
        fHost.reset();
        Graph::DisposeBitmaps();
    }

    CCanvasWindow(CCanvasWindow const&) = delete;
    CCanvasWindow& operator=(CCanvasWindow const&) = delete;

    CPatchBackground& Canvas() { return *fCanvas; }
    CPatchView& Window() { return *fWindow; }
    // One loop pass: events, change requests, drawing, idle.
    void Pass() { fRig.Application().DriveCompleteEventLoop(); }

    // The mouse to the window-local point with the modifier keys held
    // (kInput... bits); it arrives with the next pass.
    void MoveMouse(s16 x, s16 y, std::uint8_t modifiers = 0)
    {
        NSCanvasBench::MoveMouse(*fWindow, x, y, modifiers);
    }

    CPnlHole& Hole(CConnector const& c) { return NSCanvasBench::Hole(*fPatch, kVoiceArea, c); }

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::unique_ptr<CPatchBackground> fCanvas;
};

} // namespace NSCanvasBench
