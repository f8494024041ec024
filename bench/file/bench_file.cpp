// A 100-module patch body (70 voice-area and 30 FX-area modules of 12
// parameters in 9 settings, cables, morphs, knobs and controllers):
// copied section by section through the stream parser, without tasks and
// with a filter that removes, reorders and rescales, beside reading it
// into the records.
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamO.h"
#include "portable/File/Format_11/CStreamFilter.h"
#include "portable/File/Format_11/CStreamParser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using TBytes = std::vector<std::uint8_t>;
using NSFile_V7::CParamSpec;

// CBenchFilter names types 3, 6, 9, 19 and 24 from this table; replacing one of them would leave
// its task without modules to work on.
const std::uint8_t kTypes[] = {3, 6, 9, 19, 24, 26, 58, 87};

std::unique_ptr<CPatchFile_13> MakePatch()
{
    auto patch = std::make_unique<CPatchFile_13>();
    // Runs on through both areas: voice modules are 1 to 70, FX modules 71 to 100, as the targets
    // further down assume.
    std::uint8_t id = 1;
    for (std::size_t area = 0; area < 2; ++area)
    {
        auto& params = patch->fModuleParamData[area + 1];
        for (std::uint8_t s = 0; s < 9; ++s)
        {
            params.AddParamSetting(s);
        }
        const int count = area == 0 ? 70 : 30;
        for (int i = 0; i < count; ++i, ++id)
        {
            patch->fModuleData[area].PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
                kTypes[i % std::size(kTypes)], id, static_cast<std::uint8_t>(i % 16),
                static_cast<std::uint8_t>(i / 16), NSFile_V11::kModuleColor0,
                NSFile_V11::kControlRate, std::vector<std::uint8_t>{4, 2}));
            params.AddModule(id, 12);
            for (std::uint8_t s = 0; s < 9; ++s)
            {
                for (std::uint8_t p = 0; p < 12; ++p)
                {
                    // Stays within 0..127: module 100, parameter 11, setting 8 gives 741 % 128 =
                    // 101.
                    params.SetParamValue(id, s, p,
                                         static_cast<std::uint8_t>((id * 7 + p * 3 + s) % 128));
                }
            }
            // Each module but an area's first is fed by the one before it, which makes 69 voice
            // and 29 FX cables. Without the test, FX module 71 would name module 70, which lies in
            // the voice area.
            if (i > 0)
            {
                patch->fCableData[area].PushBack(NSFile_V11::CCableSegmentSpec(
                    NSFile_V7::CConnector(static_cast<std::uint8_t>(id - 1), 0, true),
                    NSFile_V7::CConnector(id, 1, false), NSFile_V11::kCableColor0));
            }
            patch->fModuleNameData[area].AddName(id, "Module");
        }
    }
    for (std::uint8_t s = 0; s < 9; ++s)
    {
        patch->fMorphMapData.AddParamSetting(s);
        // 23 morphs a setting, on modules 1, 4, ... 67, with amounts from -20 (m = 40) to 17 (m =
        // 37).
        for (std::uint8_t m = 1; m < 70; m += 3)
        {
            patch->fMorphMapData.AddMorph(s, CParamSpec(NSFile_V7::kVoiceArea, m, 2),
                                          NSFile_V11::CMorphMapData_11::TMorphGroup(m % 8),
                                          static_cast<std::int8_t>(m % 40 - 20));
        }
    }
    for (unsigned short k = 0; k < 100; ++k)
    {
        // Knobs 70 to 99 return to modules 1 to 30 but hit other parameters, as 70 is no multiple
        // of 12: knob 0 is module 1, parameter 0, and knob 70 is module 1, parameter 10.
        patch->fKnobMapData.AddKnob(
            NSFile_V11::CBarbTargetSpec(
                CParamSpec(NSFile_V7::kVoiceArea, static_cast<unsigned char>(k % 70 + 1), k % 12)),
            NSFile_V11::TKnob(k));
    }
    for (unsigned char c = 0; c < 100; ++c)
    {
        // Parameters 0 to 3 over the 30 FX modules; c = 99 is module 80, parameter 3.
        patch->fCtrlMapData.AddCtrl(
            CParamSpec(NSFile_V7::kFXArea, static_cast<unsigned char>(71 + c % 30), c / 30), c);
    }
    return patch;
}

// Writes the patch's sections to a stream and reads them back byte by byte, giving the plain bytes
// that both the parser and the record benchmarks start from.
TBytes Body(const CPatchFile_13& patch)
{
    auto stream = std::make_unique<CFileByteStream>();
    patch.WriteMolecules(*stream);
    const std::uint32_t used = stream->GetUsedBytes();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
    {
        bytes.push_back(stream->GetUByte());
    }
    return bytes;
}

// With tasks false nothing is registered and the parser has only copying to do; with true the
// constructor registers the edits once, and the same filter then serves every pass.
class CBenchFilter : public Format_11::CStreamFilter
{
public:
    explicit CBenchFilter(bool tasks)
    {
        if (!tasks)
        {
            return;
        }
        // Type 9 sits at i = 2, 10, 18 and so on, which is 9 voice and 4 FX modules, all of them
        // within the cable chain.
        Module_Remove(9);
        // Entries 1 and 3 to 10 equal their own index; index 0 holds kNew and index 2 holds 0.
        const std::uint8_t map[] = {kNew, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10};
        Param_Reorder(3, map);
        Param_Scale(6, 2, 127);
        Param_Scale(3, 2, 127);
        // Every cable of MakePatch enters input 1, so exchanging inputs 0 and 1 affects the cables
        // that lead to type 19.
        const std::uint8_t inputs[] = {1, 0};
        Input_Reorder(19, inputs);
        Ctrl_Remove(24, 1);
    }
    std::uint8_t ScaleParamValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                 std::uint8_t, std::uint8_t value) override
    {
        // Whole-number halving: 127 becomes 63 and 1 becomes 0.
        return static_cast<std::uint8_t>(value / 2);
    }
    std::uint8_t ScaleSelectorValue(std::uint8_t, NSFile_V7::EContext, std::uint8_t, std::uint8_t,
                                    std::uint8_t value) override
    {
        return value;
    }
    void SetupPatch() override {}
};

void Copy(benchmark::State& state, bool tasks)
{
    const TBytes body = Body(*MakePatch());
    // Twice the body's size, as a filtered copy need not have the length of its source.
    TBytes output(body.size() * 2);
    CBenchFilter filter(tasks);
    for (auto _ : state)
    {
        // Streams and parser are made anew in each pass, so that each one starts at the first bit
        // of body and of output.
        CBitStreamI in(body);
        CBitStreamO out(output);
        Format_11::CStreamParser parser(in, out, filter);
        if (!parser.ParsePatch())
        {
            state.SkipWithError("copy failed");
            // SkipWithError only marks the run as failed; leaving the loop takes the break.
            break;
        }
        benchmark::DoNotOptimize(output.data());
    }
    // Counts the bytes read, not those written, so the rates of both copies and of BM_RecordsRead
    // share one base.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}

void BM_StreamCopyWithoutTasks(benchmark::State& state)
{
    Copy(state, false);
}
BENCHMARK(BM_StreamCopyWithoutTasks);

void BM_StreamCopyFiltered(benchmark::State& state)
{
    Copy(state, true);
}
BENCHMARK(BM_StreamCopyFiltered);

void BM_RecordsRead(benchmark::State& state)
{
    const TBytes body = Body(*MakePatch());
    auto stream = std::make_unique<CFileByteStream>();
    for (const std::uint8_t b : body)
    {
        stream->PutUByte(b);
    }
    stream->SetWritePosAsSize();
    for (auto _ : state)
    {
        // Back to the start, or the second pass would find the body already consumed. The fresh
        // patch keeps records from piling up; building and freeing it is timed too.
        stream->ResetIndex();
        CPatchFile_13 patch;
        patch.ReadMolecules(*stream);
        benchmark::DoNotOptimize(&patch);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_RecordsRead);
} // namespace
