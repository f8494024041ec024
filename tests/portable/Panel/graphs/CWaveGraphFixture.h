#pragma once

// The home of the waveform graph tests: the popup tests' window and test
// container standing in for a module panel, with the graphs' scratch
// bitmap. A graph is placed on the container with parameter dependencies
// 0, 1, ... in the order its layout gives them, shown with parameter values,
// and its inner area read back from the window as a picture of characters.

#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/Graph.h"
#include "tests/portable/Panel/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace NSPopupsTest
{

// The inner area of a graph, one character a pixel: '#' the single-line
// colour (the curves), '-' the back-line colour (reference lines), '.' the
// background and '?' anything else. Rows grow downward.
struct SGraphPicture
{
    std::vector<std::string> rows;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    // '.' outside the area, so that a point off the picture is never a curve.
    char At(int x, int y) const
    {
        return x < 0 || y < 0 || y >= Height() || x >= Width()
                   ? '.'
                   : rows[std::size_t(y)][std::size_t(x)];
    }
    int Count(char c) const
    {
        int n = 0;
        for (std::string const& row : rows)
            for (char p : row)
                n += p == c ? 1 : 0;
        return n;
    }
    // The pixels of one kind, as a picture with the others blank.
    SGraphPicture Only(char c) const
    {
        SGraphPicture only = *this;
        for (std::string& row : only.rows)
            for (char& p : row)
                p = p == c ? c : '.';
        return only;
    }
    // The smallest and largest row holding c, and the first column where
    // each is reached; -1 when there is none.
    int TopRow(char c) const
    {
        for (int y = 0; y < Height(); ++y)
            if (rows[std::size_t(y)].find(c) != std::string::npos)
                return y;
        return -1;
    }
    int BottomRow(char c) const
    {
        for (int y = Height() - 1; y >= 0; --y)
            if (rows[std::size_t(y)].find(c) != std::string::npos)
                return y;
        return -1;
    }
    int FirstColumnIn(int y, char c) const
    {
        if (y < 0 || y >= Height())
            return -1;
        const std::size_t x = rows[std::size_t(y)].find(c);
        return x == std::string::npos ? -1 : static_cast<int>(x);
    }
    // Rows y0..y1 of column x all hold c.
    bool FullColumn(int x, int y0, int y1, char c) const
    {
        for (int y = y0; y <= y1; ++y)
            if (At(x, y) != c)
                return false;
        return true;
    }
    std::string Dump() const
    {
        std::string text = "\n";
        for (std::string const& row : rows)
            text += row + "\n";
        return text;
    }
    friend bool operator==(SGraphPicture const&, SGraphPicture const&) = default;
};

class CWaveGraphFixture : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Graph::InitBitmaps();
    }
    void TearDown() override
    {
        Graph::DisposeBitmaps();
        PopupsFixture::TearDown();
    }

    // A graph made without a panel, put on the test container at (20, 20)
    // with `dependencies` parameter dependencies numbered from 0.
    template <class TGraph> TGraph* Place(int dependencies)
    {
        auto* graph = Make<TGraph>(nullptr, 0, 0);
        fContainer->AddSubView(graph);
        graph->PositionXY(20, 20);
        for (int i = 0; i < dependencies; ++i)
            graph->AddDependency(CDependencyItem(CDependencyItem::kParameter, static_cast<u8>(i)));
        return graph;
    }

    // The parameters take the values, the graph updates and the window
    // paints; the picture of the graph's inner area.
    SGraphPicture Show(CPnlGraphABC& graph, std::vector<int> const& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            fContainer->fParams[static_cast<u8>(i)] = static_cast<u8>(values[i]);
        graph.UpdateGraphics();
        fWindow->ForcePaint();
        return Read(graph);
    }
    // The graph drawn again without a change of its values.
    SGraphPicture Redraw(CPnlGraphABC& graph)
    {
        graph.Invalidate(true);
        fWindow->ForcePaint();
        return Read(graph);
    }

    SGraphPicture Read(CPnlGraphABC const& graph) const
    {
        CLocalRect inner = graph.GetRect();
        inner.Shrink(1);
        SGraphPicture picture;
        for (int y = inner.fTop; y < inner.fBottom; ++y)
        {
            std::string row;
            for (int x = inner.fLeft; x < inner.fRight; ++x)
                row += Kind(Pixel(fWindow, x, y));
            picture.rows.push_back(row);
        }
        return picture;
    }

private:
    static char Kind(NSPlatform::SColor const& p)
    {
        const auto is = [&](CRGBColor const& c)
        {
            const NSPlatform::SColor w = c.MacGetRGBColor();
            return (p.red >> 8) == (w.red >> 8) && (p.green >> 8) == (w.green >> 8) &&
                   (p.blue >> 8) == (w.blue >> 8);
        };
        if (is(CPnlGraphABC::kGraphSingleLineColor))
            return '#';
        if (is(CPnlGraphABC::kGraphBackLineColor))
            return '-';
        if (is(CPnlGraphABC::kGraphBackColor))
            return '.';
        return '?';
    }
};

} // namespace NSPopupsTest
