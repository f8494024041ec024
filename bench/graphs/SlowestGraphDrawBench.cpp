// The slowest Draw among the registered graphs, against the budget of a
// graph draw: 130 us, so that a patch window of 30 graphs redraws them
// within the quarter-frame goal of 4 ms. Every graph stands on the desk at
// once; each iteration draws each of them once, timed on its own, and the
// counter slowest_us is the mean draw of the slowest (its name the label).

#include "bench/graphs/CGraphBenches.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace NSGraphBench
{
namespace
{

void SlowestGraphDraw(benchmark::State& state)
{
    std::vector<CGraphBenches::SGraph> const& graphs = CGraphBenches::All();
    if (graphs.empty())
    {
        state.SkipWithError("no graph is registered");
        return;
    }
    CGraphDesk desk;
    std::vector<std::unique_ptr<CPnlCustom>> placed;
    for (CGraphBenches::SGraph const& graph : graphs)
        placed.push_back(desk.Place(graph, 20, 20));
    std::vector<std::chrono::nanoseconds> spent(placed.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < placed.size(); ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            placed[i]->Draw();
            spent[i] += std::chrono::steady_clock::now() - start;
        }
    std::size_t slowest = 0;
    for (std::size_t i = 1; i < spent.size(); ++i)
        if (spent[i] > spent[slowest])
            slowest = i;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["slowest_us"] =
        static_cast<double>(spent[slowest].count()) / 1000.0 / (iterations > 0 ? iterations : 1);
    state.counters["graphs"] = static_cast<double>(graphs.size());
    state.SetLabel(graphs[slowest].fName);
}
BENCHMARK(SlowestGraphDraw);

} // namespace
} // namespace NSGraphBench
