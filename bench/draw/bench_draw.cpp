// Speed of the software renderer on a window-sized 32-bit surface.

#include "platform/draw/CCopyBits.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace NSPlatform;

namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 450;

void FillSurface(benchmark::State& state)
{
    CSurface surface(kWidth, kHeight, 32);
    CPort port(&surface);
    std::uint16_t v = 0;
    for (auto _ : state)
    {
        port.SetForeColor(SColor{v, 0x8000, 0x4000});
        CRaster::FillRect(port, surface.Bounds());
        // Red wraps at 16 bits, so the colours repeat after 256 fills and neighbouring fills
        // differ.
        v = static_cast<std::uint16_t>(v + 0x100);
        benchmark::DoNotOptimize(surface.Base());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 4);
}
BENCHMARK(FillSurface);

void CopySurface(benchmark::State& state)
{
    CSurface from(kWidth, kHeight, 32), to(kWidth, kHeight, 32);
    CPort src(&from), dst(&to);
    for (auto _ : state)
    {
        CCopyBits::Copy(src, from.Bounds(), dst, to.Bounds());
        benchmark::DoNotOptimize(to.Base());
    }
    // Each copied byte counts once, not as a read and a write: 1024 * 450 * 4 = 1,843,200 bytes a
    // pass.
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 4);
}
BENCHMARK(CopySurface);

// Same pixel count as CopySurface, but each copy must also widen the pixels from 16 to 32 bits;
// the two are compared by time per pass.
void CopySurface16To32(benchmark::State& state)
{
    CSurface from(kWidth, kHeight, 16), to(kWidth, kHeight, 32);
    CPort src(&from), dst(&to);
    for (auto _ : state)
    {
        CCopyBits::Copy(src, from.Bounds(), dst, to.Bounds());
        benchmark::DoNotOptimize(to.Base());
    }
}
BENCHMARK(CopySurface16To32);

void DrawThousandTexts(benchmark::State& state)
{
    CSurface surface(kWidth, kHeight, 32);
    CPort port(&surface);
    port.SetFont(CFontTable::NumberForName("Geneva"));
    port.SetTextSize(9);
    const std::string texts[] = {"Osc A", "Cutoff 12.5 kHz", "LFO Rate", "Env 2", "Mix -6 dB"};
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
            CText::Draw(port, (i % 10) * 100, 12 + (i / 10) * 4 % kHeight, texts[i % 5]);
        benchmark::DoNotOptimize(surface.Base());
    }
    // An item is one text, so the rate reads as texts a second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(DrawThousandTexts);
} // namespace
