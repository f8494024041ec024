// Reading, converting and writing a large patch document: a version-12 patch
// with 120 voice-area and 60 FX-area modules of types that the conversion
// steps change, 9 parameter settings, morphs, knobs and controllers.
//
// BM_ReadConvertWrite is the whole cycle; its wire_ratio is the cycle's time
// over what the version-12 document's bytes take on the wire at 12 Mbit/s
// (at least one 1 ms USB frame): a document is opened no slower than it
// could arrive from the instrument. Writing the version-12 source back for
// the next cycle is not timed.
#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CPatchFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// At this rate one frame carries 12e6 * 0.001 / 8 = 1500 bytes, so a document of up to 1500 bytes
// counts as one full frame and the size matters only above that.
constexpr double kWireBitsPerSecond = 12e6;
constexpr double kUsbFrameSeconds = 0.001;

// Sixteen types, taken in turn by i % 16, so the 120 voice modules go through the table seven
// times and then use its first half once more.
const std::uint8_t kTypes[] = {3, 6, 9, 19, 24, 26, 58, 87, 94, 98, 102, 134, 152, 158, 177, 206};

std::unique_ptr<CPatchFile_12> MakeLargePatch()
{
    auto patch = std::make_unique<CPatchFile_12>();
    // Not set back between the areas: voice modules get ids 1 to 120, FX modules 121 to 180. The
    // knobs, morphs and controllers below count on these ranges, so a change of the module counts
    // must be carried into them.
    std::uint8_t id = 1;
    for (std::size_t area = 0; area < 2; ++area)
    {
        // The parameter data is indexed one higher than the module data; slot 0 is left as
        // constructed.
        auto& params = patch->fModuleParamData[area + 1];
        for (std::uint8_t s = 0; s < 9; ++s)
        {
            params.AddParamSetting(s);
        }
        const int count = area == 0 ? 120 : 60;
        for (int i = 0; i < count; ++i, ++id)
        {
            const std::uint8_t type = kTypes[i % std::size(kTypes)];
            patch->fModuleData[area].PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
                type, id, static_cast<std::uint8_t>(i % 16), static_cast<std::uint8_t>(i / 16),
                NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, std::vector<std::uint8_t>{4}));
            // Module and settings exist before SetParamValue names them; the 16 must match the
            // bound of the p loop.
            params.AddModule(id, 16);
            for (std::uint8_t s = 0; s < 9; ++s)
            {
                for (std::uint8_t p = 0; p < 16; ++p)
                {
                    // The sum is worked out as int and cut to 0..127 before the cast: module 180,
                    // parameter 15, setting 8 gives 1313 % 128 = 33.
                    params.SetParamValue(id, s, p,
                                         static_cast<std::uint8_t>((id * 7 + p * 3 + s) % 128));
                }
            }
        }
    }
    for (std::uint8_t s = 0; s < 9; ++s)
    {
        patch->fMorphMapData.AddParamSetting(s);
        // m takes 1, 4, ... 118, which is 40 morphs a setting. Since 3 and 40 share no factor, m %
        // 40 - 20 gives each amount from -20 to 19 once, for example -19 for m = 1 and 18 for m =
        // 118.
        for (std::uint8_t m = 1; m < 120; m += 3)
        {
            patch->fMorphMapData.AddMorph(s, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, m, 0),
                                          NSFile_V11::CMorphMapData_11::TMorphGroup(m % 8),
                                          static_cast<std::int8_t>(m % 40 - 20));
        }
    }
    for (unsigned short k = 0; k < 120; ++k)
    {
        // One knob for each voice module; k = 119 lands on module 120, parameter 7.
        patch->fKnobMapData.AddKnob(
            NSFile_V11::CBarbTargetSpec(NSFile_V7::CParamSpec(
                NSFile_V7::kVoiceArea, static_cast<unsigned char>(k + 1), k % 16)),
            NSFile_V11::TKnob(k));
    }
    for (unsigned char c = 0; c < 100; ++c)
    {
        // The quotient keeps the targets distinct when the modules repeat: c = 0 is module 121,
        // parameter 1, and c = 60 is module 121 again, parameter 2.
        patch->fCtrlMapData.AddCtrl(NSFile_V7::CParamSpec(NSFile_V7::kFXArea,
                                                          static_cast<unsigned char>(121 + c % 60),
                                                          static_cast<unsigned char>(c / 60 + 1)),
                                    c);
    }
    return patch;
}

// Owns a path, not an open file: nothing exists on disk until a benchmark writes to Spec(), and
// Bytes() throws before that. The path depends on the process id alone, so separate runs do not
// collide, but two objects alive in one process would share the file and the first one destroyed
// would delete it.
class CDocumentFile
{
public:
    CDocumentFile()
        : fPath((std::filesystem::temp_directory_path() /
                 ("q5bench-" + std::to_string(::getpid()) + ".vxp"))
                    .string())
    {
        CRC_Init();
    }
    ~CDocumentFile() { std::filesystem::remove(fPath); }
    std::uintmax_t Bytes() const { return std::filesystem::file_size(fPath); }
    NSVostrane::CFileSpec Spec() const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fPath);
        return NSVostrane::CFileSpec(&spec);
    }

private:
    std::string fPath;
};

// Takes the document over, so a caller that needs its source again must pass a copy.
std::unique_ptr<CFileData> Convert(std::unique_ptr<CFileData> data)
{
    CFileConverter converter(data, CFileData::kVersion23);
    return converter.GetConvertedFile();
}

void BM_ReadDocument(benchmark::State& state)
{
    const CDocumentFile file;
    CFileReader_Q5_1::WriteDataFile(file.Spec(), *MakeLargePatch());
    for (auto _ : state)
    {
        auto data = CFileReader_Q5_1().CreateDataFile(file.Spec());
        benchmark::DoNotOptimize(data.get());
    }
}
BENCHMARK(BM_ReadDocument);

void BM_ConvertVersion12To23(benchmark::State& state)
{
    const auto source = MakeLargePatch();
    for (auto _ : state)
    {
        // The copy is made inside the timed loop because Convert consumes its argument; the
        // reported time therefore holds copying the source and freeing the result as well as the
        // conversion.
        auto data = Convert(std::make_unique<CPatchFile_12>(*source));
        benchmark::DoNotOptimize(data.get());
    }
}
BENCHMARK(BM_ConvertVersion12To23);

void BM_WriteDocument(benchmark::State& state)
{
    const CDocumentFile file;
    const auto converted = Convert(MakeLargePatch());
    for (auto _ : state)
    {
        CFileReader_Q5_1::WriteDataFile(file.Spec(), *converted);
    }
}
BENCHMARK(BM_WriteDocument);

void BM_ReadConvertWrite(benchmark::State& state)
{
    const CDocumentFile file;
    const auto source = MakeLargePatch();
    CFileReader_Q5_1::WriteDataFile(file.Spec(), *source);
    // Taken while the file still holds the version-12 bytes. 3000 bytes give 2 ms; 1000 bytes
    // would give 0.67 ms and are raised to 1 ms.
    const double wireSeconds =
        std::max(kUsbFrameSeconds, static_cast<double>(file.Bytes()) * 8 / kWireBitsPerSecond);
    double seconds = 0;
    for (auto _ : state)
    {
        // A clock of its own, because wire_ratio is worked out inside the function. It stops
        // before converted is freed, which the library's timer does include.
        const auto start = std::chrono::steady_clock::now();
        auto converted = Convert(CFileReader_Q5_1().CreateDataFile(file.Spec()));
        CFileReader_Q5_1::WriteDataFile(file.Spec(), *converted);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        CFileReader_Q5_1::WriteDataFile(file.Spec(), *source); // back to version 12
        state.ResumeTiming();
    }
    state.counters["document_bytes"] = static_cast<double>(file.Bytes());
    // Mean cycle time over wire time: 100 cycles in 0.2 s are 2 ms each, and against 4 ms on the
    // wire the ratio is 0.5. Values up to 1 keep pace with the wire.
    state.counters["wire_ratio"] = seconds / static_cast<double>(state.iterations()) / wireSeconds;
}
BENCHMARK(BM_ReadConvertWrite);
} // namespace
