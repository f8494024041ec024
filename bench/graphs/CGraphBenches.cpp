/*
 * Collects graphs into one registry while static objects are being constructed, gives each its own
 * Google Benchmark entry, and supplies the headless desk they are drawn on. Constructing a CAdd
 * stores the graph's maker and dependencies and registers a benchmark. When that runs, it builds a
 * CGraphDesk, has Place make and update the graph against faked panel values, then times Draw
 * alone. The faked values are global state, so Place puts them back before returning.
 */
#include "bench/graphs/CGraphBenches.h"

#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "portable/Panel/graphs/Graph.h"
#include "tests/support/CRecordingPanel.h"
#include "tests/support/OpenTestWindow.h"

#include <benchmark/benchmark.h>

namespace NSGraphBench
{

using NSVostrane::u8;

namespace
{

class CDeskWindow : public NSVostrane::CDocumentWindow
{
public:
    CDeskWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Graphs") {}
};

constexpr int kWidth = 400;
constexpr int kHeight = 200;

void DrawOne(benchmark::State& state, CGraphBenches::SGraph const& graph)
{
    CGraphDesk desk;
    std::unique_ptr<CPnlCustom> placed = desk.Place(graph, 20, 20);
    for (auto _ : state)
        placed->Draw();
}

} // namespace

std::vector<CGraphBenches::SGraph>& CGraphBenches::Registry()
{
    // Built on the first call, because CAdd objects in several source files register during static
    // initialisation, whose order between files is unspecified.
    static std::vector<SGraph> graphs;
    return graphs;
}

std::vector<CGraphBenches::SGraph> const& CGraphBenches::All()
{
    return Registry();
}

CGraphBenches::CAdd::CAdd(std::string const& name, TMake make,
                          std::vector<SDependency> dependencies)
{
    Registry().push_back(SGraph{name, std::move(make), std::move(dependencies)});
    // A copy, not a reference: later registrations can reallocate the vector before the benchmark
    // runs.
    SGraph const graph = Registry().back();
    benchmark::RegisterBenchmark(("GraphDraw/" + name).c_str(),
                                 [graph](benchmark::State& state) { DrawOne(state, graph); });
}

std::vector<CGraphBenches::SDependency> CGraphBenches::Params(std::vector<u8> const& values)
{
    std::vector<SDependency> dependencies;
    for (std::size_t i = 0; i < values.size(); ++i)
        dependencies.push_back(SDependency{
            CDependencyItem(CDependencyItem::kParameter, static_cast<int>(i)), values[i]});
    return dependencies;
}

CGraphDesk::CGraphDesk() : fRig(1024, 768)
{
    Graph::InitBitmaps();
    NSRecordingPanel::Reset();
    fWindow =
        NSTestSupport::OpenTestWindow(std::make_unique<CDeskWindow>(), 40, 60, kWidth, kHeight);
    fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
    const NSVostrane::CLocalRect all(0, 0, kWidth, kHeight);
    fPanel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
    fPanel->Position(&all);
    fWindow->ForcePaint();
}

CGraphDesk::~CGraphDesk()
{
    // The panel was built on the backdrop's pointer, so it goes first; the bitmaps go once the
    // windows are closed.
    fPanel.reset();
    fBackdrop.reset();
    NSVostrane::CABCWindow::CloseAll();
    Graph::DisposeBitmaps();
}

std::unique_ptr<CPnlCustom> CGraphDesk::Place(CGraphBenches::SGraph const& graph, int x, int y)
{
    std::unique_ptr<CPnlCustom> placed = graph.fMake(fPanel.get(), x, y);
    NSRecordingPanel::SFake& fake = NSRecordingPanel::gFake;
    // Saved so that graphs sharing a desk, which reuse the same parameter numbers, don't inherit
    // each other's values.
    const auto params = fake.fParamValues;
    const auto selectors = fake.fSelectorValues;
    for (CGraphBenches::SDependency const& d : graph.fDependencies)
    {
        const auto number = static_cast<u8>(d.fItem.fNumber);
        switch (d.fItem.fType)
        {
        case CDependencyItem::kParameter:
            fake.fParamValues[number] = d.fValue;
            break;
        case CDependencyItem::kPartSelector:
            fake.fSelectorValues[number] = d.fValue;
            break;
        }
        placed->AddDependency(d.fItem);
    }
    // Must run before the restore below, while the fake still answers with this graph's values.
    placed->UpdateGraphics();
    fake.fParamValues = params;
    fake.fSelectorValues = selectors;
    return placed;
}

} // namespace NSGraphBench
