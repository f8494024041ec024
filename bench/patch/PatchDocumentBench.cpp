// Loading and saving documents through the file port with the patch model:
// a patch of 100 modules (70 in the voice area, 30 in the FX area, of the
// catalogue's types in turn, with names and a text) and a performance of four
// such patches of 25 modules. Loading is the port's detection, reading and
// conversion check followed by the patch's load through its dump molecules;
// saving is the patch's (performance's) document image written through the
// port's safe save. Beside each, the same document read and written by the
// port alone, without the model, for comparison with the records of
// bench/documents.

#include "Vostrane/Core/files/CFileSpec.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CTempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The editor as far as patches need it: a headless desktop, the built
// resource file, the application, the module catalogue, the molecule factory
// and the CRC table.
class CEditor
{
public:
    CEditor() : fRig(1024, 768)
    {
        CRC_Init();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
    }
    ~CEditor()
    {
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
    }
    CEditor(CEditor const&) = delete;
    CEditor& operator=(CEditor const&) = delete;

    CModuleFactory& Modules() { return *fModules; }

    NSVostrane::CFileSpec Spec(std::string const& name) const
    {
        NSPlatform::SFileSpec const spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return NSVostrane::CFileSpec(&spec);
    }

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fModules;
    CTempFolder fFolder;
};

// The catalogue's types that a voice area takes, in type order.
std::vector<NSVostrane::u8> AreaTypes(CEditor& editor, NSVostrane::u8 count)
{
    std::vector<NSVostrane::u8> types;
    CPatch probe(false, nullptr);
    probe.ClearAllDirtyFlags();
    NSVostrane::u8 id = 1;
    for (unsigned type = 1; type < 255 && types.size() < count; ++type)
    {
        if (editor.Modules().GetModuleBuilder(static_cast<NSVostrane::u8>(type)) == nullptr)
            continue;
        try
        {
            probe.InternalNewModule(NSFile_V7::kVoiceArea, static_cast<NSVostrane::u8>(type), id, 0,
                                    0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {},
                                    false);
            types.push_back(static_cast<NSVostrane::u8>(type));
            ++id;
        }
        catch (...)
        {
            // A type of the patch settings only: not placed in an area.
        }
    }
    return types;
}

// A clean local patch with `voice` and `fx` modules of the types in turn.
std::unique_ptr<CPatch> MakePatch(std::vector<NSVostrane::u8> const& types, NSVostrane::u8 voice,
                                  NSVostrane::u8 fx)
{
    auto patch = std::make_unique<CPatch>(false, nullptr);
    patch->ClearAllDirtyFlags();
    std::size_t next = 0;
    for (auto [context, count] :
         {std::pair{NSFile_V7::kVoiceArea, voice}, std::pair{NSFile_V7::kFXArea, fx}})
    {
        for (NSVostrane::u8 id = 1; id <= count; ++id, ++next)
        {
            CModule& module = patch->InternalNewModule(
                context, types[next % types.size()], id, static_cast<NSVostrane::u8>(id % 8),
                static_cast<NSVostrane::u8>(id / 8 * 6), NSFile_V11::kModuleColor0,
                NSFile_V11::kControlRate, {}, false);
            module.CleanAllDirtyFlags();
        }
    }
    patch->SetTextpadString("A patch of the benchmark");
    return patch;
}

void LoadPatchDocumentWithTheModel(benchmark::State& state)
{
    CEditor editor;
    std::unique_ptr<CPatch> source = MakePatch(AreaTypes(editor, 100), 70, 30);
    NSVostrane::CFileSpec const spec = editor.Spec("Large.vxp");
    source->SaveToFile(spec);
    for (auto _ : state)
    {
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->LoadFromFile(CPatchFileCurrent(*data), spec);
        benchmark::DoNotOptimize(patch.get());
        state.PauseTiming();
        patch.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadPatchDocumentWithTheModel)->Unit(benchmark::kMillisecond);

void SavePatchDocumentFromTheModel(benchmark::State& state)
{
    CEditor editor;
    std::unique_ptr<CPatch> patch = MakePatch(AreaTypes(editor, 100), 70, 30);
    NSVostrane::CFileSpec const spec = editor.Spec("Large.vxp");
    for (auto _ : state)
        benchmark::DoNotOptimize(patch->SaveToFile(spec));
}
BENCHMARK(SavePatchDocumentFromTheModel)->Unit(benchmark::kMillisecond);

void LoadAndSavePatchDocumentThroughThePortAlone(benchmark::State& state)
{
    CEditor editor;
    std::unique_ptr<CPatch> source = MakePatch(AreaTypes(editor, 100), 70, 30);
    NSVostrane::CFileSpec const spec = editor.Spec("Large.vxp");
    NSVostrane::CFileSpec const copy = editor.Spec("Copy.vxp");
    source->SaveToFile(spec);
    for (auto _ : state)
    {
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
        CPatchFilePort().SaveFromEditor(copy, CPatchFileCurrent(*data));
    }
}
BENCHMARK(LoadAndSavePatchDocumentThroughThePortAlone)->Unit(benchmark::kMillisecond);

// A local performance of four slot patches of 25 modules each, nothing left
// to ask for.
struct SPerformance
{
    std::array<std::unique_ptr<CPatch>, 4> fPatches;
    // Goes before its patches, which it disconnects.
    std::unique_ptr<CPerformance> fPerformance;

    explicit SPerformance(std::vector<NSVostrane::u8> const& types)
    {
        fPerformance = std::make_unique<CPerformance>();
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            fPatches[slot] = MakePatch(types, 18, 7);
            fPatches[slot]->ConnectPerformance(fPerformance.get(), CPatch::TSlot{slot});
        }
        fPerformance->ClearAllDirtyFlags();
    }
    ~SPerformance() { fPerformance.reset(); }
};

void SavePerformanceDocumentFromTheModel(benchmark::State& state)
{
    CEditor editor;
    SPerformance performance(AreaTypes(editor, 100));
    NSVostrane::CFileSpec const spec = editor.Spec("Four.vxf");
    for (auto _ : state)
        performance.fPerformance->SaveToFile(spec);
}
BENCHMARK(SavePerformanceDocumentFromTheModel)->Unit(benchmark::kMillisecond);

void LoadPerformanceDocumentWithTheModel(benchmark::State& state)
{
    CEditor editor;
    NSVostrane::CFileSpec const spec = editor.Spec("Four.vxf");
    {
        SPerformance source(AreaTypes(editor, 100));
        source.fPerformance->SaveToFile(spec);
    }
    for (auto _ : state)
    {
        // The slot patches as the performance's load makes them: one patch
        // per slot loaded from its part of the document under its name.
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
        CPerformanceFileCurrent const document(*data);
        std::array<std::unique_ptr<CPatch>, 4> patches;
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            patches[slot] = std::make_unique<CPatch>(false, nullptr);
            patches[slot]->LoadFromFile(CPatchFileCurrent(document.fPatch[slot]),
                                        document.fPerformanceHeader.GetPatchName(
                                            NSFile_V11::CPerformanceHeader_11::TSlot{slot}));
        }
        benchmark::DoNotOptimize(patches.data());
        state.PauseTiming();
        for (auto& patch : patches)
            patch.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadPerformanceDocumentWithTheModel)->Unit(benchmark::kMillisecond);

void LoadAndSavePerformanceDocumentThroughThePortAlone(benchmark::State& state)
{
    CEditor editor;
    NSVostrane::CFileSpec const spec = editor.Spec("Four.vxf");
    NSVostrane::CFileSpec const copy = editor.Spec("Copy.vxf");
    {
        SPerformance source(AreaTypes(editor, 100));
        source.fPerformance->SaveToFile(spec);
    }
    for (auto _ : state)
    {
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
        CPatchFilePort().SaveFromEditor(copy, CPerformanceFileCurrent(*data));
    }
}
BENCHMARK(LoadAndSavePerformanceDocumentThroughThePortAlone)->Unit(benchmark::kMillisecond);

} // namespace
