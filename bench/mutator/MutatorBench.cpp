// The patch mutator's two heaviest generators on a local patch of 100
// modules (70 in the voice area, 30 in the FX area, of the catalogue's
// types in turn), every parameter class allowed and every allowed parameter
// mutated: Mutate of variation 0, and Cross of variations 0 and 1. Each call
// builds the pair and commits it, which applies the children and auditions
// child 0; undo between calls keeps every call the first. The figure is the
// slower generator's median call, beside the budget of one display frame.

#include "bench/support/CBenchEditor.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using NSVostrane::u8;

constexpr u8 kVoiceModules = 70;
constexpr u8 kFxModules = 30;

// The catalogue's types that an area takes, in type order.
std::vector<u8> AreaTypes(NSBenchSupport::CBenchEditor& editor)
{
    std::vector<u8> types;
    CPatch probe(false, nullptr);
    probe.ClearAllDirtyFlags();
    u8 id = 1;
    for (unsigned type = 1; type < 255 && id < 120; ++type)
    {
        if (editor.Modules().GetModuleBuilder(static_cast<u8>(type)) == nullptr)
            continue;
        try
        {
            probe.InternalNewModule(NSFile_V7::kVoiceArea, static_cast<u8>(type), id, 0, 0,
                                    NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}, false);
            types.push_back(static_cast<u8>(type));
            ++id;
        }
        catch (...)
        {
            // A type of the patch settings only: not placed in an area.
        }
    }
    return types;
}

std::unique_ptr<CPatch> MakePatch(std::vector<u8> const& types)
{
    auto patch = std::make_unique<CPatch>(false, nullptr);
    patch->ClearAllDirtyFlags();
    std::size_t next = 0;
    for (auto [context, count] : {std::pair{NSFile_V7::kVoiceArea, kVoiceModules},
                                  std::pair{NSFile_V7::kFXArea, kFxModules}})
        for (u8 id = 1; id <= count; ++id, ++next)
            patch
                ->InternalNewModule(context, types[next % types.size()], id,
                                    static_cast<u8>(id % 8), static_cast<u8>(id / 8 * 6),
                                    NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}, false)
                .CleanAllDirtyFlags();
    return patch;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void MutateAndCrossHundredModules(benchmark::State& state)
{
    NSBenchSupport::CBenchEditor editor;
    std::unique_ptr<CPatch> patch = MakePatch(AreaTypes(editor));
    CMutaSynthData& data = patch->GetMutaSynthData();
    data.SetLockMask(255);
    data.SetMutationProbability(1.0);
    const CMutaBoxSpec first{kMutaBoxVariations, 0};
    const CMutaBoxSpec second{kMutaBoxVariations, 1};
    const std::vector<std::function<void()>> generators = {
        [&] { data.GetMutatedChildrenMolecules(first); },
        [&] { data.GetRecombinedChildrenMolecules(first, second); }};
    // Each generator must commit a pair, or there is nothing to measure.
    for (auto const& generator : generators)
    {
        generator();
        if (!patch->AnyUndo())
        {
            state.SkipWithError("a generator committed no pair");
            return;
        }
        patch->Undo();
    }
    std::vector<std::vector<double>> times(generators.size());
    for (auto _ : state)
        for (std::size_t g = 0; g < generators.size(); ++g)
        {
            const auto start = std::chrono::steady_clock::now();
            generators[g]();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            times[g].push_back(took.count());
            patch->Undo();
        }
    const double mutate = Median(times[0]);
    const double cross = Median(times[1]);
    state.counters["mutate_ms"] = mutate;
    state.counters["cross_ms"] = cross;
    state.counters["slowest_ms"] = std::max(mutate, cross);
    state.counters["modules"] = kVoiceModules + kFxModules;
}
BENCHMARK(MutateAndCrossHundredModules)->Unit(benchmark::kMillisecond);

} // namespace
