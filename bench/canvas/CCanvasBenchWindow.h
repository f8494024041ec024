#pragma once

// The editor with one full-screen patch window (1920 x 1030 client pixels)
// whose voice canvas, laid over the window's own, holds 100 module panels
// and, by default, 150 curved shaded cables: the scene the canvas benchmarks
// share. The patch, its window and the canvas are the real ones.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/CBubble.h"
#include "messages/CMCableConnect.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/CPnlHole.h"
#include "portable/Panel/Graph.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchData.h"
#include "portable/Patch/CPatchManager.h"
#include "tests/support/CHeadlessEditorRig.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace NSCanvasBench
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;

constexpr s16 kWidth = 1920;
constexpr s16 kHeight = 1030;
constexpr int kModules = 100;
constexpr int kCables = 150;

// Oscillators (two inputs, an output; 7 rows), amplifiers (an input, an
// output; 2 rows) and four-input output modules (3 rows), in that mix.
constexpr u8 kOscType = 97;
constexpr u8 kAmpType = 81;
constexpr u8 kOut4Type = 3;
constexpr u8 kTypes[] = {kOscType, kAmpType, kOut4Type, kAmpType};

class CFrameWindow : public CDocumentWindow
{
public:
    CFrameWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Frame") {}
};

// The editor with one patch window whose voice canvas fills its client area.
class CCanvasWindow
{
public:
    explicit CCanvasWindow(int cables = kCables) : fRig(2560, 1440)
    {
        Graph::InitBitmaps();
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
        fPatch = fManager->CreateEmptyPatch(false);
        Fill(cables);

        // Document windows all have the same borders.
        CABCWindow* measure = CABCWindow::Adopt(std::make_unique<CFrameWindow>());
        const CGlobalRect client(10, 40, 10 + kWidth, 40 + kHeight);
        CGlobalRect frame;
        measure->ClientToFrame(&client, &frame);
        measure->MarkForClosing();
        CABCWindow::CloseAllMarkedForClosing();
        fPatch->OpenPatchView(&frame);
        fWindow = fPatch->GetPatchView();
        fCanvas = std::make_unique<CPatchBackground>(fPatch, kVoiceArea, 2021, 2022,
                                                     fWindow->GetRootView(), CRGBColor::kWhite);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fCanvas->Position(&all);
        fCanvas->SetCableStyle(CCableRenderer::kSnake3DStyle);
        Pass();
        if (fManager->GetTopPatch() != fPatch)
            throw std::runtime_error("the patch's window is not the top one");
    }

    ~CCanvasWindow()
    {
        fCanvas.reset();
        CABCWindow::CloseAll();
        CPatchManager::gManager = nullptr;
        fManager.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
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
        auto* system =
            dynamic_cast<NSPlatform::CHeadlessWindowSystem*>(NSPlatform::CWindowSystem::Current());
        if (system == nullptr)
            throw std::runtime_error("no headless window system");
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = NSPlatform::SPoint{v, h};
        in.modifiers = modifiers;
        system->Script(in);
    }

    CPnlHole& Hole(CConnector const& c)
    {
        CModule* module = fPatch->GetPatchData(kVoiceArea).GetModule(c.fModuleId);
        CPnlHole* hole = module != nullptr && module->GetPanel() != nullptr
                             ? module->GetPanel()->GetHole(NSFile_V11::CConnectorSpec(c))
                             : nullptr;
        if (hole == nullptr)
            throw std::runtime_error("no such connector");
        return *hole;
    }

private:
    // kModules panels in seven columns of 256 pixels, each column filled from
    // the top; then the cables, each from an output to a free input of
    // another module.
    void Fill(int cables)
    {
        std::vector<CConnector> outputs;
        std::vector<CConnector> inputs;
        const int perColumn = (kModules + 6) / 7;
        u8 row = 0;
        for (int i = 0; i < kModules; ++i)
        {
            if (i % perColumn == 0)
                row = 0;
            const u8 id = u8(i + 1);
            const u8 type = kTypes[i % 4];
            CModule& module = fPatch->InternalNewModule(kVoiceArea, type, id, u8(i / perColumn),
                                                        row, NSFile_V11::kModuleColor0,
                                                        NSFile_V11::kControlRate, {}, false);
            module.CleanAllDirtyFlags();
            const int inputCount = type == kOscType ? 2 : type == kAmpType ? 1 : 4;
            for (int n = 0; n < inputCount; ++n)
                inputs.emplace_back(id, u8(n), false);
            if (type != kOut4Type)
                outputs.emplace_back(id, 0, true);
            row = u8(row + (type == kOscType ? 7 : type == kAmpType ? 2 : 3) + 1);
        }
        CBubble bubble;
        std::size_t next = 0;
        for (int c = 0; c < cables && next < inputs.size(); ++c)
        {
            CConnector const& from = outputs[std::size_t(c) * 7 % outputs.size()];
            while (next < inputs.size() && inputs[next].fModuleId == from.fModuleId)
                ++next;
            if (next == inputs.size())
                break;
            bubble.fMolecules.push_back(std::make_unique<CMCableConnect>(
                kVoiceArea, from, inputs[next++], NSFile_V11::ECableColor(c % 7),
                CMCableABC::kSingleEdit));
        }
        fPatch->BubbleInput(bubble, kNoForceSetup);
        fPatch->ClearAllDirtyFlags();
        if (fPatch->GetPatchData(kVoiceArea).GetNoOfCableSegments() != std::size_t(cables))
            throw std::runtime_error("the patch did not take every cable");
    }

    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatchManager> fManager;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::unique_ptr<CPatchBackground> fCanvas;
};

} // namespace NSCanvasBench
