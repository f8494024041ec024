// The baseline the window's full redraw is measured against in the same
// run: a 1920 x 1080 surface of 32 bits filled with one colour and copied
// whole onto another, which bounds what any redraw of that surface costs in
// memory traffic alone.

#include "platform/draw/CCopyBits.h"
#include "platform/draw/CRaster.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{

using namespace NSPlatform;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void SurfaceFillAndCopy(benchmark::State& state)
{
    CSurface buffer(kWidth, kHeight, 32);
    CSurface window(kWidth, kHeight, 32);
    CPort bufferPort(&buffer);
    CPort windowPort(&window);
    std::uint16_t red = 0;
    for (auto _ : state)
    {
        bufferPort.SetForeColor(SColor{red, 0x8000, 0x4000});
        CRaster::FillRect(bufferPort, buffer.Bounds());
        CCopyBits::Copy(bufferPort, buffer.Bounds(), windowPort, window.Bounds());
        red = static_cast<std::uint16_t>(red + 0x100);
        benchmark::DoNotOptimize(window.Base());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 4 * 2);
}
BENCHMARK(SurfaceFillAndCopy)->Unit(benchmark::kMillisecond);

} // namespace
