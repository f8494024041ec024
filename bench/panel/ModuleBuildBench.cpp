// Building the modules of 100 catalogue types, each with its panel, its
// items and its tinted background picture, as opening a large patch does.
// Budget: 50 ms for the whole (opening a patch must feel instant). The
// modules are deleted outside the timing; the first build in a process also
// pays for the first touch of the memory the pictures take.

#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"

#include "tests/support/CHeadlessEditorRig.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

// The editor as far as modules need it: a headless desktop, the built
// resource file, the application and the catalogue.
class CEditor
{
public:
    CEditor() : fRig(1024, 768)
    {
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
    }
    ~CEditor() { fFactory.reset(); }
    CEditor(CEditor const&) = delete;
    CEditor& operator=(CEditor const&) = delete;

    CModuleFactory& Factory() { return *fFactory; }

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fFactory;
};

constexpr std::size_t kTypes = 100;

void BuildModulesAndPanelsOf100Types(benchmark::State& state)
{
    CEditor editor;
    std::vector<NSVostrane::u8> types;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (types.size() < kTypes)
            types.push_back(entry.type);
    // A colour, so that every picture is tinted as well as read.
    editor.Factory().SetCurrentModuleColor(NSFile_V11::EModuleColor(5));
    std::vector<std::unique_ptr<CModule>> modules;
    modules.reserve(kTypes);
    for (auto _ : state)
    {
        for (NSVostrane::u8 type : types)
            modules.push_back(editor.Factory().CreateModuleFromType(type));
        benchmark::DoNotOptimize(modules.back()->GetPanel());
        state.PauseTiming();
        modules.clear();
        state.ResumeTiming();
    }
    state.counters["types"] = static_cast<double>(types.size());
}
BENCHMARK(BuildModulesAndPanelsOf100Types)->Unit(benchmark::kMillisecond);

} // namespace
