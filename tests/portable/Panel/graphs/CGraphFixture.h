#pragma once

// A display graph on the panel of a module of a real patch, shown as the
// editor shows it: the patch's own window (opened through the patch) with its
// client area at kClient of the headless desktop, the module added to the
// voice area at column 0, row 0, its panel on the area's canvas. The graph is
// the one the type's layout makes (FindGraph), or one a test makes directly
// on that panel with the dependencies it gives (PlaceGraph).
//
// Dependency values change as the panel's own controls change them: a
// parameter through the patch's real-time bubble, a part selector through its
// user bubble; either runs the patch's set-up pass (the update pass of every
// window). Draw() then paints the window, and the pixels of the graph's inner
// area (the rectangle inside its one-pixel frame) are read relative to its
// top-left pixel.

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/PatchWindow/CPatchView.h"
#include "messages/CBubble.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMParamChange.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace NSGraphTest
{

class CGraphFixture : public NSTestSupport::CModelPatchTest
{
protected:
    // The module's id in the voice area.
    static constexpr NSVostrane::u8 kModuleId = 1;

    void SetUp() override
    {
        CModelPatchTest::SetUp();
        if (CPatchBkgBitmap::gPatchBkgBitmap == nullptr)
        {
            CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
            fOwnsBackground = true;
        }
        const NSVostrane::CGlobalRect client(40, 60, 640, 710);
        fPatch->OpenPatchView(nullptr);
        fWindow = fPatch->GetPatchView();
        ASSERT_NE(fWindow, nullptr);
        NSVostrane::CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->Position(&frame);
        Pump(2);
    }

    void TearDown() override
    {
        // The panel keeps its custom items listed until it goes: the window
        // (which walks them as it closes) goes before the placed graphs, the
        // module and its panel after them.
        fPanel = nullptr;
        fWindow = nullptr;
        fPatch->DestroyPatchView();
        fPlaced.clear();
        NSVostrane::CABCWindow::CloseAll();
        if (fOwnsBackground)
            CPatchBkgBitmap::gPatchBkgBitmap.reset();
        CModelPatchTest::TearDown();
    }

    // A module of the catalogue type in the voice area, its panel on the
    // canvas of the patch's window, drawn once.
    CPanel& ShowModule(NSVostrane::u8 type)
    {
        CModule& module = AddModule(NSFile_V7::kVoiceArea, type, kModuleId);
        fPanel = module.GetPanel();
        if (fPanel == nullptr)
            throw std::logic_error("the module has no panel");
        Update();
        Draw();
        return *fPanel;
    }

    // The index-th graph of the class among the panel's items, in the
    // order the layout made them; none when there are fewer.
    template <class TGraph> TGraph* FindGraph(std::size_t index = 0) const
    {
        for (std::size_t i = 0; fPanel != nullptr && i < fPanel->CountSubViews(); ++i)
            if (auto* graph = dynamic_cast<TGraph*>(fPanel->GetSubView(i)))
                if (index-- == 0)
                    return graph;
        return nullptr;
    }

    // A graph made directly on the module's panel at (x, y) of the panel, as
    // the layout reader would make it, with the dependencies in their order;
    // read once and drawn. The fixture owns it.
    template <class TGraph, class... TArgs>
    TGraph& PlaceGraph(int x, int y, std::vector<CDependencyItem> const& dependencies,
                       TArgs&&... args)
    {
        if (fPanel == nullptr)
            throw std::logic_error("ShowModule first");
        auto graph = std::make_unique<TGraph>(fPanel, x, y, std::forward<TArgs>(args)...);
        TGraph& placed = *graph;
        // A panel item lies at its panel's origin plus its own place.
        const NSVostrane::CLocalRect panel = fPanel->GetRect();
        NSVostrane::CLocalRect r = placed.GetRect();
        r.Offset(panel.fLeft, panel.fTop);
        placed.Position(&r);
        for (CDependencyItem const& d : dependencies)
            placed.AddDependency(d);
        fPlaced.push_back(std::move(graph));
        Update();
        Draw();
        return placed;
    }

    static CDependencyItem Param(int number)
    {
        return CDependencyItem(CDependencyItem::kParameter, number);
    }
    static CDependencyItem Selector(int number)
    {
        return CDependencyItem(CDependencyItem::kPartSelector, number);
    }

    // ---- The model, as the panel's controls change it
    // The parameter's value in the focused variation, through the patch's
    // real-time bubble (as a knob step sends it), with its set-up pass.
    void ChangeParam(NSVostrane::u8 param, NSVostrane::u8 value)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMParamChange>(
            NSFile_V7::kVoiceArea, kModuleId, param, value, fPatch->GetFocusedParamSetting()));
        fPatch->RealTimeBubbleOutput(bubble);
    }
    // Several parameters, one bubble each, in order.
    void ChangeParams(std::vector<std::pair<NSVostrane::u8, NSVostrane::u8>> const& values)
    {
        for (auto const& [param, value] : values)
            ChangeParam(param, value);
    }
    // The part selector's value through the patch's user bubble, as the
    // selector's menu sends it, with its set-up pass.
    void ChangeSelector(NSVostrane::u8 selector, NSVostrane::u8 value)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMDSPPartChange>(NSFile_V7::kVoiceArea, kModuleId, selector, value));
        fPatch->UserBubbleOutput(bubble);
    }

    // ---- Passes
    // The full set-up pass: every window reads its model again.
    void Update() { fApp->ForceSetup(); }
    // The window painted where it is invalid.
    void Draw() { fWindow->ForcePaint(); }

    // ---- Pixels of the window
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
    // The inner area of the graph: its rectangle less its one-pixel frame.
    static NSVostrane::CLocalRect InnerRect(CPnlGraphABC const& graph)
    {
        NSVostrane::CLocalRect r = graph.GetRect();
        return NSVostrane::CLocalRect(static_cast<NSVostrane::s16>(r.fLeft + 1),
                                      static_cast<NSVostrane::s16>(r.fTop + 1),
                                      static_cast<NSVostrane::s16>(r.fRight - 1),
                                      static_cast<NSVostrane::s16>(r.fBottom - 1));
    }
    // The pixel (x, y) of the graph's inner area, (0, 0) its top-left.
    NSPlatform::SColor Inner(CPnlGraphABC const& graph, int x, int y) const
    {
        const NSVostrane::CLocalRect r = InnerRect(graph);
        return Pixel(r.fLeft + x, r.fTop + y);
    }
    bool Is(CPnlGraphABC const& graph, int x, int y, NSVostrane::CRGBColor const& colour) const
    {
        return Inner(graph, x, y) == Of(colour);
    }
    // The pixels of the inner area's row (column) y (x) of the colour.
    int CountInRow(CPnlGraphABC const& graph, int y, NSVostrane::CRGBColor const& colour) const
    {
        int n = 0;
        for (int x = 0; x < InnerRect(graph).GetWidth(); ++x)
            n += Is(graph, x, y, colour) ? 1 : 0;
        return n;
    }
    int CountInColumn(CPnlGraphABC const& graph, int x, NSVostrane::CRGBColor const& colour) const
    {
        int n = 0;
        for (int y = 0; y < InnerRect(graph).GetHeight(); ++y)
            n += Is(graph, x, y, colour) ? 1 : 0;
        return n;
    }
    // The pixels of the whole inner area of the colour.
    int Count(CPnlGraphABC const& graph, NSVostrane::CRGBColor const& colour) const
    {
        int n = 0;
        for (int y = 0; y < InnerRect(graph).GetHeight(); ++y)
            n += CountInRow(graph, y, colour);
        return n;
    }

    // ---- What the window is to paint
    // The window's point (x, y) of the graph's inner area waits to be painted.
    bool IsPending(CPnlGraphABC const& graph, int x, int y) const
    {
        const NSVostrane::CLocalRect r = InnerRect(graph);
        return fWindow->GetNative()->UpdateRegion().ContainsPoint(r.fLeft + x, r.fTop + y);
    }
    void ClearPending()
    {
        fWindow->GetNative()->Validate(
            NSPlatform::CBandRegion(fWindow->GetNative()->Surface().Bounds()));
    }

    // The window's content as a PNG file in the build folder; its path.
    std::string WritePng(std::string const& leaf) const
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
        return path;
    }
    // The module's panel as it shows in the window, as a PNG file in the
    // build folder; its path.
    std::string WritePanelPng(std::string const& leaf) const
    {
        if (fPanel == nullptr)
            throw std::logic_error("ShowModule first");
        const NSVostrane::CLocalRect r = fPanel->GetRect();
        NSPlatform::CSurface picture(r.GetWidth(), r.GetHeight(), 32);
        for (int y = 0; y < r.GetHeight(); ++y)
            for (int x = 0; x < r.GetWidth(); ++x)
                picture.SetPixel(x, y, Pixel(r.fLeft + x, r.fTop + y));
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(picture, path);
        return path;
    }

    CPatchView* fWindow = nullptr;
    // The module's panel, owned by its module; none before ShowModule.
    CPanel* fPanel = nullptr;
    // The graphs made by PlaceGraph, let go after the window and before the
    // panel.
    std::vector<std::unique_ptr<CPnlCustom>> fPlaced;

private:
    bool fOwnsBackground = false;
};

} // namespace NSGraphTest
