// Speed of the cable renderer on a patch's worth of cables: building them
// (a shake) and drawing them into one piece of the shared 1024 x 450
// off-screen buffer. The goal for either is well inside a quarter frame
// (4 ms).

#include "Vostrane/Core/images/CBitmap32.h"
#include "gui/PatchWindow/CCableRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace
{

constexpr int kWidth = 1024;
constexpr int kHeight = 450;
constexpr int kCables = 150;

// 150 cables between connectors spread over the piece, most of them tens
// to a few hundred pixels long as between neighbouring modules, some across
// the area; always the same set.
void AddPatchCables(CCableRenderer& renderer)
{
    std::mt19937 generator(150);
    std::uniform_int_distribution<int> x(4, kWidth - 4);
    std::uniform_int_distribution<int> y(4, kHeight - 4);
    std::uniform_int_distribution<int> reach(-220, 220);
    std::uniform_int_distribution<int> colour(0, 6);
    for (int i = 0; i < kCables; ++i)
    {
        const int x1 = x(generator);
        const int y1 = y(generator);
        int x2 = x(generator);
        int y2 = y(generator);
        if (i % 4 != 0)
        {
            x2 = std::clamp(x1 + reach(generator), 0, kWidth - 1);
            y2 = std::clamp(y1 + reach(generator) / 2, 0, kHeight - 1);
        }
        const auto module = static_cast<unsigned char>(i);
        renderer.Add(NSFile_V7::CConnector(module, 0, true),
                     TPixel{static_cast<short>(x1), static_cast<short>(y1)},
                     NSFile_V7::CConnector(module, 1, false),
                     TPixel{static_cast<short>(x2), static_cast<short>(y2)},
                     static_cast<NSFile_V11::ECableColor>(colour(generator)));
    }
}

void ShakeCurvedShadedCables(benchmark::State& state)
{
    CCableRenderer renderer;
    renderer.SetRenderStyle(CCableRenderer::kSnake3DStyle);
    AddPatchCables(renderer);
    for (auto _ : state)
    {
        renderer.Shake();
        benchmark::DoNotOptimize(&renderer.GetCable(0));
    }
    state.SetItemsProcessed(state.iterations() * kCables);
}
BENCHMARK(ShakeCurvedShadedCables)->Unit(benchmark::kMicrosecond);

// Argument: the render style, 0 straight shaded, 1 curved shaded, 2 straight
// slim, 3 curved slim.
void RenderCables(benchmark::State& state)
{
    CCableRenderer renderer;
    renderer.SetRenderStyle(static_cast<CCableRenderer::ERenderStyle>(state.range(0)));
    AddPatchCables(renderer);
    NSVostrane::CBitmap32 piece(kWidth, kHeight);
    piece.Erase(NSVostrane::CRGBColor::GetMetallicBackground());
    for (auto _ : state)
    {
        renderer.Render(piece.GetRect(), &piece);
        benchmark::DoNotOptimize(piece.GetPixelPtr());
    }
    state.SetItemsProcessed(state.iterations() * kCables);
}
BENCHMARK(RenderCables)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
