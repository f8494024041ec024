#pragma once

// Graphs made directly on the panel of a module of a real patch in its
// window (the shared graph fixture), their dependencies parameters 0, 1, ...
// of a host type whose first sixteen parameters take every value from 0 to
// 127: values are set through the patch as a knob sets them, the graph reads
// them in the set-up pass and is drawn in the window, and the test reads the
// pixels of its inner area (the graph's rectangle less its one-pixel frame)
// as "#rrggbb" texts. Each graph of a test has a place of its own on the
// panel, so none covers another.

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NSPlacedGraphs
{

using namespace NSVostrane;

// The graph colours as the window shows them.
inline const std::string kBack = "#008080";
inline const std::string kCurve = "#00ff00";
inline const std::string kReference = "#c0c0c0";
inline const std::string kBorder = "#000000";
inline const std::string kFill = "#00ff80";
inline const std::string kFrame = "#000000";

// Where the graph is placed on the container.
inline constexpr int kGraphLeft = 20;
inline constexpr int kGraphTop = 30;

// A picture drawn by the test from the formulas, with the same lines the
// graphs draw: a bitmap as large as the scratch bitmap, so lines past the
// inner area are clipped alike, in the background colour.
class CExpectedPicture
{
public:
    CExpectedPicture()
        : fBitmap(std::make_unique<CBitmap32>(CPnlGraphABC::kScratchWidth,
                                              CPnlGraphABC::kScratchHeight))
    {
        const CLocalRect all(0, 0, CPnlGraphABC::kScratchWidth, CPnlGraphABC::kScratchHeight);
        fBitmap->DrawRect(&all, CPnlGraphABC::kGraphBackColor);
    }

    void MoveTo(int x, int y)
    {
        fX = x;
        fY = y;
    }
    void LineTo(int x, int y, CRGBColor const& colour)
    {
        fBitmap->DrawLine(static_cast<s16>(fX), static_cast<s16>(fY), static_cast<s16>(x),
                          static_cast<s16>(y), colour);
        MoveTo(x, y);
    }
    void Curve(int x, int y) { LineTo(x, y, CPnlGraphABC::kGraphSingleLineColor); }
    void Reference(int x, int y) { LineTo(x, y, CPnlGraphABC::kGraphBackLineColor); }

    // The top-left w x h pixels, row by row.
    std::vector<std::string> Pixels(int w, int h) const
    {
        std::vector<std::string> pixels;
        u8 const* base = fBitmap->GetPixelPtr();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                u8 const* p = base + std::size_t(y) * fBitmap->GetRowBytes() + std::size_t(x) * 4;
                char text[8];
                std::snprintf(text, sizeof text, "#%02x%02x%02x", p[1], p[2], p[3]);
                pixels.emplace_back(text);
            }
        return pixels;
    }

private:
    std::unique_ptr<CBitmap32> fBitmap;
    int fX = 0;
    int fY = 0;
};

// v + 0.5 truncated, and truncation, as the graphs round.
inline int Round(double v)
{
    return CPnlGraphABC::round(v);
}
inline int Trunc(double v)
{
    return CPnlGraphABC::trunc(v);
}

class PlacedGraphFixture : public NSGraphTest::CGraphFixture
{
protected:
    // The control sequencer: parameters 0 to 15 are its steps, 0 to 127 each.
    static constexpr u8 kHostType = 146;

    void SetUp() override
    {
        CGraphFixture::SetUp();
        ShowModule(kHostType);
    }

    // The graph at the next place of the panel (three a row, 70 pixels
    // apart), with parameter dependencies 0 .. count - 1.
    template <class TGraph> TGraph* Place(int dependencies)
    {
        std::vector<CDependencyItem> items;
        for (int i = 0; i < dependencies; ++i)
            items.push_back(Param(i));
        const int place = fPlacedCount++;
        return &PlaceGraph<TGraph>(4 + (place % 3) * 84, 20 + (place / 3) * 70, items);
    }
    // A graph too wide to share a row, at the next row's start.
    template <class TGraph> TGraph* PlaceWide(int dependencies)
    {
        fPlacedCount = (fPlacedCount + 2) / 3 * 3;
        TGraph* graph = Place<TGraph>(dependencies);
        fPlacedCount = (fPlacedCount + 2) / 3 * 3;
        return graph;
    }

    // Sets parameters 0, 1, ... to the values through the patch and draws the
    // window.
    void Show(CPnlGraphABC&, std::vector<int> const& values)
    {
        int param = 0;
        for (int v : values)
            ChangeParam(static_cast<u8>(param++), static_cast<u8>(v));
        Draw();
    }

    // The window's pixel at (x, y) of the graph's inner area.
    std::string At(CPnlGraphABC const& graph, int x, int y) const
    {
        return Hex(Inner(graph, x, y));
    }
    // The window's pixel at (x, y) of the graph's full rectangle.
    std::string AtFull(CPnlGraphABC const& graph, int x, int y) const
    {
        const CLocalRect r = graph.GetRect();
        return Hex(Pixel(r.fLeft + x, r.fTop + y));
    }

    // The rows of column x of the inner area in that colour, top first.
    std::vector<int> RowsOf(CPnlGraphABC const& graph, int x, std::string const& colour) const
    {
        std::vector<int> rows;
        for (int y = 0; y < graph.GetRect().GetHeight() - 2; ++y)
            if (At(graph, x, y) == colour)
                rows.push_back(y);
        return rows;
    }
    // The columns of row y of the inner area in that colour, left first.
    std::vector<int> ColumnsOf(CPnlGraphABC const& graph, int y, std::string const& colour) const
    {
        std::vector<int> columns;
        for (int x = 0; x < graph.GetRect().GetWidth() - 2; ++x)
            if (At(graph, x, y) == colour)
                columns.push_back(x);
        return columns;
    }
    // How many pixels of the inner area are in that colour.
    int Count(CPnlGraphABC const& graph, std::string const& colour) const
    {
        int n = 0;
        for (int y = 0; y < graph.GetRect().GetHeight() - 2; ++y)
            n += static_cast<int>(ColumnsOf(graph, y, colour).size());
        return n;
    }
    // The expected picture's part as large as the graph's inner area.
    std::vector<std::string> Expected(CPnlGraphABC const& graph,
                                      CExpectedPicture const& picture) const
    {
        return picture.Pixels(graph.GetRect().GetWidth() - 2, graph.GetRect().GetHeight() - 2);
    }
    // The whole inner area, row by row.
    std::vector<std::string> Picture(CPnlGraphABC const& graph) const
    {
        std::vector<std::string> pixels;
        for (int y = 0; y < graph.GetRect().GetHeight() - 2; ++y)
            for (int x = 0; x < graph.GetRect().GetWidth() - 2; ++x)
                pixels.push_back(At(graph, x, y));
        return pixels;
    }

    static std::string Hex(NSPlatform::SColor const& c)
    {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.RedByte(), c.GreenByte(), c.BlueByte());
        return text;
    }

private:
    int fPlacedCount = 0;
};

} // namespace NSPlacedGraphs
