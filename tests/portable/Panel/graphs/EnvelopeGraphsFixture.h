#pragma once

// Envelope and oscillator shape graphs made directly and shown on the test
// container of the popup tests, which stands in for the module panel: the
// graph depends on parameters 0, 1, ... with the values a case gives, is
// updated and drawn on the headless window, and its pixels are read back in
// the coordinates its drawing uses (scratch pixels: the inner area starts at
// (1, 1) for the envelope graphs, at (0, 0) for the others).

#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/Graph.h"
#include "tests/portable/Panel/popups/PopupsFixture.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace NSPopupsTest
{

template <class TGraph> std::unique_ptr<CPnlGraphABC> MakeGraph()
{
    return std::make_unique<TGraph>(nullptr, 0, 0);
}
using TGraphMaker = std::unique_ptr<CPnlGraphABC> (*)();

// Every pixel of columns x0..x1 and rows y0..y1, both ends included, shows
// the colour.
struct SArea
{
    int x0, y0, x1, y1;
    CRGBColor colour;
};

// A pixel shows the colour.
inline SArea At(int x, int y, CRGBColor const& colour)
{
    return SArea{x, y, x, y, colour};
}

class EnvelopeGraphsFixture : public PopupsFixture
{
protected:
    static constexpr s16 kX = 30;
    static constexpr s16 kY = 40;

    static inline CRGBColor const& kBack = CPnlGraphABC::kGraphBackColor;
    static inline CRGBColor const& kCurve = CPnlGraphABC::kGraphSingleLineColor;
    static inline CRGBColor const& kSustain = CPnlGraphABC::kGraphSustainColor;
    static inline CRGBColor const& kZero = CPnlGraphABC::kGraphBackLineColor;
    static inline CRGBColor const& kFill = CPnlGraphABC::kGraphEnvFillColor;
    static inline CRGBColor const& kBase = CPnlGraphABC::kGraphBaseLineColor;

    void SetUp() override
    {
        PopupsFixture::SetUp();
        Graph::InitBitmaps();
    }
    void TearDown() override
    {
        fGraph.reset();
        Graph::DisposeBitmaps();
        PopupsFixture::TearDown();
    }

    // The graph (replacing the one before) with one parameter dependency per
    // value, updated and drawn. offset: the scratch pixel shown at the inner
    // area's top-left corner is (offset, offset).
    CPnlGraphABC& Show(TGraphMaker make, std::vector<int> const& values, int offset)
    {
        fGraph.reset();
        fGraph = make();
        fContainer->AddSubView(fGraph.get());
        fGraph->PositionXY(kX, kY);
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            fGraph->AddDependency(CDependencyItem(CDependencyItem::kParameter, static_cast<u8>(i)));
            fContainer->fParams[static_cast<u8>(i)] = static_cast<u8>(values[i]);
        }
        fGraph->UpdateGraphics();
        fWindow->Invalidate();
        fWindow->ForcePaint();
        fOffset = offset;
        return *fGraph;
    }

    // The pixel shown for scratch pixel (x, y), which must lie in the inner
    // area.
    NSPlatform::SColor Shown(int x, int y) const
    {
        CLocalRect inner = fGraph->GetRect();
        inner.Shrink(1);
        EXPECT_TRUE(x - fOffset >= 0 && x - fOffset < inner.GetWidth() && y - fOffset >= 0 &&
                    y - fOffset < inner.GetHeight())
            << "(" << x << ", " << y << ") lies outside the inner area";
        return Pixel(fWindow, inner.fLeft + x - fOffset, inner.fTop + y - fOffset);
    }

    static bool Same(NSPlatform::SColor const& p, CRGBColor const& c)
    {
        const NSPlatform::SColor w = c.MacGetRGBColor();
        return (p.red >> 8) == (w.red >> 8) && (p.green >> 8) == (w.green >> 8) &&
               (p.blue >> 8) == (w.blue >> 8);
    }

    // The pixels of the area that do not show its colour: their count and
    // the first few, as "(x, y) rrggbb" texts.
    std::string Misses(SArea const& area) const
    {
        std::string first;
        int count = 0;
        for (int y = area.y0; y <= area.y1; ++y)
            for (int x = area.x0; x <= area.x1; ++x)
            {
                const NSPlatform::SColor p = Shown(x, y);
                if (Same(p, area.colour))
                    continue;
                if (++count <= 4)
                {
                    char text[40];
                    std::snprintf(text, sizeof text, " (%d, %d) %02x%02x%02x", x, y, p.red >> 8,
                                  p.green >> 8, p.blue >> 8);
                    first += text;
                }
            }
        return count == 0 ? std::string() : std::to_string(count) + " pixels:" + first;
    }

    void ExpectAreas(std::vector<SArea> const& areas) const
    {
        for (SArea const& area : areas)
            EXPECT_EQ(Misses(area), "") << "area (" << area.x0 << ", " << area.y0 << ")-("
                                        << area.x1 << ", " << area.y1 << ")";
    }

    std::unique_ptr<CPnlGraphABC> fGraph;
    int fOffset = 0;
};

} // namespace NSPopupsTest
