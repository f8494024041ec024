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
#include "tests/portable/Panel/graphs/SGraphPicture.h"
#include "tests/portable/Panel/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace NSPopupsTest
{

using NSGraphTest::SGraphPicture;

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
        return SGraphPicture::Read(inner.GetWidth(), inner.GetHeight(),
                                   [&](int x, int y)
                                   { return Pixel(fWindow, inner.fLeft + x, inner.fTop + y); });
    }
};

} // namespace NSPopupsTest
