// One knob composed pixel by pixel with a morph arc, alone and with its
// transparent copy, on the editor's own generated images. Budget: 5 us a
// knob (800 knobs within a quarter frame, 4 ms).

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "portable/Panel/parts/KnobComposition.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace
{

std::unique_ptr<NSVostrane::CBitmap32> Image(NSEditorBitmaps::CImageSet const& set, int id)
{
    for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        if (image.fType == "CBMP" && image.fId == id)
        {
            const std::vector<std::uint8_t> bmp = image.fImage.ToBMP24();
            NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(bmp.size()));
            media.Write(static_cast<NSVostrane::TMediaPos>(bmp.size()), bmp.data());
            media.SetPos(0);
            return NSVostrane::CBMPUtils::UnpackBMPTo32Bit(&media);
        }
    throw std::runtime_error("no such image");
}

struct SBigKnob
{
    SBigKnob()
        : fSet(NSEditorBitmaps::MakeAllImages()), fStrip(Image(fSet, 200)), fKnob(Image(fSet, 199)),
          fBlank(std::make_unique<NSVostrane::CBitmap32>(23, 27)),
          fScratch(std::make_unique<NSVostrane::CTransparentBitmap>(fBlank.get(), 0, 0, 23, 27)),
          fWindow(std::make_unique<NSVostrane::CBitmap32>(64, 64))
    {
    }
    NSEditorBitmaps::CImageSet fSet;
    std::unique_ptr<NSVostrane::CBitmap32> fStrip;
    std::unique_ptr<NSVostrane::CBitmap32> fKnob;
    std::unique_ptr<NSVostrane::CBitmap32> fBlank;
    // As the knob's drawing part keeps it: composed into, masked, copied.
    std::unique_ptr<NSVostrane::CTransparentBitmap> fScratch;
    std::unique_ptr<NSVostrane::CBitmap32> fWindow;
};

// The big knob's layout; an arc from the lower left over the top, morph
// group 1.
constexpr KnobComposition::SLayout kBig{23, 0, 3, 4, 13, 10, 11, false};
const KnobComposition::SState kArc{10, 10, 50, PanelTypes::TMorphGroup(0), 4};

void ComposeBigKnobWithMorphArc(benchmark::State& state)
{
    SBigKnob knob;
    for (auto _ : state)
    {
        KnobComposition::Compose(kBig, kArc, *knob.fStrip, *knob.fKnob, *knob.fScratch->GetBitmap(),
                                 true);
        benchmark::DoNotOptimize(knob.fScratch->GetBitmap()->GetPixelPtr());
    }
}
BENCHMARK(ComposeBigKnobWithMorphArc);

void ComposeAndCopyBigKnobWithMorphArc(benchmark::State& state)
{
    SBigKnob knob;
    for (auto _ : state)
    {
        KnobComposition::Compose(kBig, kArc, *knob.fStrip, *knob.fKnob, *knob.fScratch->GetBitmap(),
                                 true);
        knob.fScratch->PrepareAndBuildMask();
        knob.fWindow->DrawTransparentBitmap(10, 10, knob.fScratch.get(), 0, 0, 23, 27);
        benchmark::DoNotOptimize(knob.fWindow->GetPixelPtr());
    }
}
BENCHMARK(ComposeAndCopyBigKnobWithMorphArc);

} // namespace
