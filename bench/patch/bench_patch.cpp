// Writing and reading the complete dump of a patch with 100 modules (70 in the
// voice area, 30 in the FX area) and 150 cables (105 and 45), 10 parameter
// settings of 16 values per module, names, custom data, morphs, knobs and
// controllers: every message one after the other in one buffer, as the
// instrument sends them and the editor parses them through the molecule
// factory. Beside it the same records written and read as a document body.
#include "messages/CMoleculeFactory.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/stream/CBitStream.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using TMolecules = std::vector<std::unique_ptr<CMolecule>>;
using NSFile_V7::CConnector;

constexpr std::uint8_t kSettings = 10;
constexpr std::uint8_t kParams = 16;
// Both writers take this constant, not the vector's size, as the room they may fill, so a buffer
// passed to them must hold at least 1,048,576 bytes.
constexpr std::uint32_t kBufferSize = 1 << 20;

// Fills five molecules side by side for one area and appends them together at the end. Module ids
// run from 1 to `modules`, which must lie between 1 and 254: zero would divide by zero in the
// cable loop, and 255 would keep the 8-bit counter from ever passing the limit.
void AddArea(TMolecules& dump, NSFile_V7::EContext context, std::uint8_t modules,
             std::uint16_t cables)
{
    auto moduleDump = std::make_unique<CMModuleDump>(context);
    auto params = std::make_unique<CMModuleParamDump>(context);
    auto names = std::make_unique<CMModuleNameDump>(context);
    auto custom = std::make_unique<CMModuleCustomDataDump>(context);
    // The setting indexes 0 to 9 are declared before any module is added, so they exist by the
    // time SetParamValue refers to them.
    for (std::uint8_t s = 0; s < kSettings; ++s)
    {
        params->AddParamSetting(s);
    }
    for (std::uint8_t id = 1; id <= modules; ++id)
    {
        // The remainder and quotient by 16 give each module a pair of its own: id 70 gets 6 and 4,
        // id 16 gets 0 and 1.
        moduleDump->PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
            38, id, static_cast<std::uint8_t>(id % 16), static_cast<std::uint8_t>(id / 16),
            NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, std::vector<std::uint8_t>{1}));
        params->AddModule(id, kParams);
        for (std::uint8_t s = 0; s < kSettings; ++s)
        {
            for (std::uint8_t p = 0; p < kParams; ++p)
            {
                // The remainder keeps values within 0 to 127 while varying them by module, setting
                // and parameter: module 20, setting 3, parameter 5 gives 140 + 15 + 3 = 158,
                // stored as 30.
                params->SetParamValue(id, s, p,
                                      static_cast<std::uint8_t>((id * 7 + p * 3 + s) % 128));
            }
        }
        names->AddName(id, "Module " + std::to_string(id));
        // Only ids divisible by ten carry custom data, so 70 modules yield seven blocks and 30
        // yield three. Each block is 20 consecutive byte values starting at the id, 70 to 89 for
        // module 70.
        if (id % 10 == 0)
        {
            auto data = std::make_unique<NSFile_V7::CCustomData>();
            for (int b = 0; b < 20; ++b)
            {
                data->WriteCustomData(static_cast<unsigned char>(id + b));
            }
            custom->AddCustomData(id, std::move(data));
        }
    }
    auto cableDump = std::make_unique<CMCableDump>(context);
    for (std::uint16_t c = 0; c < cables; ++c)
    {
        // The cables form a ring through the modules, and the remainder keeps both ends on
        // existing ids. With 70 modules, cable 69 runs from module 70 back to module 1.
        const auto from = static_cast<unsigned char>(1 + c % modules);
        const auto to = static_cast<unsigned char>(1 + (c + 1) % modules);
        // The second connector's index is the lap around the ring, so no two cables share a
        // target. With 70 modules, cables 0 and 70 both go from module 1 to module 2, but to
        // connectors 0 and 1, leaving from connectors 0 and 2.
        cableDump->PushBack(NSFile_V11::CCableSegmentSpec(
            CConnector(from, static_cast<unsigned char>(c % 4), true),
            CConnector(to, static_cast<unsigned char>(c / modules), false),
            static_cast<NSFile_V11::ECableColor>(c % 7)));
    }
    // Ownership passes to the dump only now that the loops are done, since the local pointers are
    // empty afterwards. The order of these calls is the order in which the records are written.
    dump.push_back(std::move(moduleDump));
    dump.push_back(std::move(cableDump));
    dump.push_back(std::move(params));
    dump.push_back(std::move(names));
    dump.push_back(std::move(custom));
}

// Builds 17 molecules: two for the patch, five for each area and five more after them. The name
// dump must stay second, because the document benchmarks remove it by position.
TMolecules CompleteDump()
{
    TMolecules dump;
    dump.push_back(std::make_unique<CMPatchHeaderDump>());
    dump.push_back(std::make_unique<CMPatchNameDump>("Benchmark"));
    AddArea(dump, NSFile_V7::kVoiceArea, 70, 105);
    AddArea(dump, NSFile_V7::kFXArea, 30, 45);
    auto morphs = std::make_unique<CMMorphMapDump>();
    auto knobs = std::make_unique<CMKnobMapDump>();
    auto ctrls = std::make_unique<CMCtrlMapDump>();
    for (std::uint8_t s = 0; s < kSettings; ++s)
    {
        morphs->AddParamSetting(s);
        for (std::uint8_t m = 1; m <= 70; m += 3)
        {
            // The step of three gives 24 morphs per setting, 240 in all. Groups stay within 0 to 7
            // and amounts within -20 to 19; module 70 gets group 6 and amount 10. None of the ids
            // visited gives an amount of zero.
            morphs->AddMorph(s, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, m, 0),
                             NSFile_V11::CMorphMapData_11::TMorphGroup(m % 8),
                             static_cast<std::int8_t>(m % 40 - 20));
        }
    }
    for (unsigned short k = 0; k < 70; ++k)
    {
        // Knob indexes start at 0 but module ids at 1, so knob 69 lands on module 70, the last one
        // in the voice area. Raising the knob count alone would point at modules that the dump
        // does not contain.
        knobs->AddKnob(NSFile_V11::CBarbTargetSpec(NSFile_V7::CParamSpec(
                           NSFile_V7::kVoiceArea, static_cast<unsigned char>(k + 1), 2)),
                       NSFile_V11::TKnob(k));
    }
    for (unsigned char c = 0; c < 30; ++c)
    {
        // The same shift applies here: controllers 0 to 29 cover FX modules 1 to 30.
        ctrls->AddCtrl(
            NSFile_V7::CParamSpec(NSFile_V7::kFXArea, static_cast<unsigned char>(c + 1), 1), c);
    }
    dump.push_back(std::move(morphs));
    dump.push_back(std::move(knobs));
    dump.push_back(std::move(ctrls));
    dump.push_back(std::make_unique<CMCurrentNotesDump>());
    dump.push_back(std::make_unique<CMNotePadDump>(NSFile_V11::CTextpadData_11("Notes")));
    return dump;
}

// The messages one after the other; returns the bytes used.
std::uint32_t WriteMessages(const TMolecules& dump, std::vector<unsigned char>& buffer)
{
    std::uint32_t used = 0;
    for (const auto& molecule : dump)
    {
        // Each message gets a fresh stream over the space still free, so its used bytes count that
        // message alone and have to be added up.
        CMIDIOutStream stream(kBufferSize - used, buffer.data() + used);
        molecule->WriteStream(stream);
        used += stream.GetUsedBytes();
    }
    return used;
}

// The parse loop: the factory's molecule for each command byte reads itself.
TMolecules ReadMessages(const CMoleculeFactory& factory, std::vector<unsigned char>& buffer,
                        std::uint32_t size)
{
    TMolecules read;
    std::uint32_t used = 0;
    while (used < size)
    {
        // The command byte is looked at without advancing, because the molecule's own stream
        // starts on that same byte.
        std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(buffer[used]);
        CMIDIInStream stream(size - used, buffer.data() + used);
        molecule->ReadStream(stream);
        // The next command byte is found only through this count, so each molecule must read
        // exactly as many bytes as it wrote. One that stopped short would make the loop take a
        // data byte for a command.
        used += stream.GetUsedBytes();
        read.push_back(std::move(molecule));
    }
    return read;
}

// The document form: the records' chunks in one bit stream (the name is a
// header line of a document, not a chunk).
std::uint32_t WriteBody(const TMolecules& dump, std::vector<unsigned char>& buffer)
{
    CBitStream stream(kBufferSize, buffer.data());
    for (const auto& molecule : dump)
    {
        molecule->WriteStream(stream);
    }
    // One stream spans all records, so its count is already the total, unlike the per-message
    // counts in WriteMessages.
    return stream.GetUsedBytes();
}

TMolecules ReadBody(const CMoleculeFactory& factory, std::vector<unsigned char>& buffer,
                    std::uint32_t size)
{
    TMolecules read;
    CBitStream stream(size, buffer.data());
    while (stream.GetUsedBytes() < size)
    {
        // Peeking leaves the byte in the shared stream for ReadStream, which starts at the
        // record's beginning.
        std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(stream.PeekUByte());
        molecule->ReadStream(stream);
        read.push_back(std::move(molecule));
    }
    return read;
}

void BM_WriteCompleteDump(benchmark::State& state)
{
    // The dump and the buffer are made before the loop, so only the writing is timed. Each pass
    // overwrites the same bytes from the start.
    const TMolecules dump = CompleteDump();
    std::vector<unsigned char> buffer(kBufferSize);
    std::uint32_t size = 0;
    for (auto _ : state)
    {
        size = WriteMessages(dump, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = size;
}
BENCHMARK(BM_WriteCompleteDump);

void BM_ReadCompleteDump(benchmark::State& state)
{
    const CMoleculeFactory factory;
    std::vector<unsigned char> buffer(kBufferSize);
    // The size written bounds the parsing; the rest of the 1 MiB buffer holds only zeros and must
    // not be read as messages.
    const std::uint32_t size = WriteMessages(CompleteDump(), buffer);
    std::size_t messages = 0;
    for (auto _ : state)
    {
        // The molecules are destroyed at the end of each pass, so the measured time covers
        // creating, reading and freeing them.
        TMolecules read = ReadMessages(factory, buffer, size);
        messages = read.size();
        benchmark::DoNotOptimize(read.data());
    }
    state.counters["bytes"] = size;
    state.counters["messages"] = static_cast<double>(messages);
}
BENCHMARK(BM_ReadCompleteDump);

void BM_WriteDocumentBody(benchmark::State& state)
{
    TMolecules dump = CompleteDump();
    // Removal goes by index, so reordering CompleteDump would drop another record here without any
    // error. Sixteen molecules remain.
    dump.erase(dump.begin() + 1); // the name dump
    std::vector<unsigned char> buffer(kBufferSize);
    std::uint32_t size = 0;
    for (auto _ : state)
    {
        size = WriteBody(dump, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["bytes"] = size;
}
BENCHMARK(BM_WriteDocumentBody);

void BM_ReadDocumentBody(benchmark::State& state)
{
    const CMoleculeFactory factory;
    TMolecules dump = CompleteDump();
    // The name is taken out before the body is written, so ReadBody meets only records that belong
    // in a document.
    dump.erase(dump.begin() + 1);
    std::vector<unsigned char> buffer(kBufferSize);
    const std::uint32_t size = WriteBody(dump, buffer);
    std::size_t messages = 0;
    for (auto _ : state)
    {
        TMolecules read = ReadBody(factory, buffer, size);
        messages = read.size();
        benchmark::DoNotOptimize(read.data());
    }
    state.counters["bytes"] = size;
    state.counters["messages"] = static_cast<double>(messages);
}
BENCHMARK(BM_ReadDocumentBody);
} // namespace
