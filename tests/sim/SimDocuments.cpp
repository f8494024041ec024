/*
 * Builds patches whose content follows entirely from a module count and a seed, and turns
 * documents into byte strings that can be compared. Fill divides the modules between the two areas
 * and FillArea creates, sets and cables them; WritePatchDocument saves the result. PatchBody
 * converts a patch to a document and passes it through DocumentBody, so both sides of a comparison
 * are serialised by the same path.
 */
#include "tests/sim/SimDocuments.h"

#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMParamChange.h"
#include "portable/File/CFileByteStream.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/sim/SimMolecules.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace NSSimDocuments
{
namespace
{
constexpr NSVostrane::u8 kOscType = 9;
constexpr NSVostrane::u8 kEnvType = 84;
constexpr NSVostrane::u8 kOut2Type = 4;

// One area: modules in rows of three (oscillator, envelope, output),
// numbered from 1, each row's envelope cabled to its output (the FX area:
// its oscillator), each oscillator's first parameter set.
void FillArea(CPatch& patch, NSFile_V7::EContext context, int modules, int seed)
{
    static constexpr NSVostrane::u8 kTypes[] = {kOscType, kEnvType, kOut2Type};
    for (int i = 0; i < modules; ++i)
    {
        const auto id = static_cast<NSVostrane::u8>(i + 1);
        const auto type = kTypes[i % 3];
        const auto column = static_cast<NSVostrane::u8>(i % 3);
        // The integer division comes first, so the three modules of a row share one value: i = 6,
        // 7 and 8 all give 12, in columns 0, 1 and 2.
        const auto row = static_cast<NSVostrane::u8>(i / 3 * 6);
        patch.InternalNewModule(context, type, id, column, row, NSFile_V11::kModuleColor0,
                                NSFile_V11::kControlRate, {}, false);
        // The remainder keeps the value within 0 to 127: seed 20 and i = 3 give 143, which becomes
        // 15.
        if (type == kOscType)
            CMParamChange(context, id, 0, static_cast<unsigned char>((seed * 7 + i) % 128), 0)
                .UseOnPatch(patch);
        // Cables are made only on reaching an output, the last of its row, so both possible
        // sources exist already. An incomplete last row gets no cable.
        if (type != kOut2Type)
            continue;
        // For the output with id 6 the source is envelope 5 in the voice area, or oscillator 4 in
        // the FX area.
        const auto from =
            static_cast<NSVostrane::u8>(context == NSFile_V7::kFXArea ? id - 2 : id - 1);
        CMCableConnect(context, NSFile_V7::CConnector(from, 0, true),
                       NSFile_V7::CConnector(id, 0, false), NSFile_V11::kCableColor0,
                       CMCableABC::kSingleEdit)
            .UseOnPatch(patch);
    }
}

} // namespace

void Fill(CPatch& patch, int modules, int seed)
{
    if (modules < 1)
        throw std::invalid_argument("a document holds at least one module");
    // Ten modules give 2 for FX and 8 for voice; three give 1 and 2, since the quarter rounds down
    // to 0 and is raised to 1. A single module stays in the voice area.
    const int fx = modules >= 2 ? std::max(1, modules / 4) : 0;
    FillArea(patch, NSFile_V7::kVoiceArea, modules - fx, seed);
    // The shifted seed makes the areas differ: with seed 5 their first oscillators get 35 and 42.
    FillArea(patch, NSFile_V7::kFXArea, fx, seed + 1);
    patch.SetTextpadString("Sim " + std::to_string(modules) + "/" + std::to_string(seed));
    // The editor made the content: nothing of it is to be fetched.
    patch.ClearAllDirtyFlags();
}

void WritePatchDocument(const NSVostrane::CFileSpec& file, int modules, int seed)
{
    auto patch = std::make_unique<CPatch>(false, nullptr);
    Fill(*patch, modules, seed);
    if (!patch->SaveToFile(file))
        throw std::runtime_error("the patch document could not be written");
}

std::string PatchBody(const CPatch& patch, const CPatchFileCurrent& document)
{
    // The ids are collected from entry 1 of the document's parameter data and decide which
    // variations PatchToFile writes, so a patch is not compared on variations the document lacks.
    CPatchParamSetting variations;
    for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator it(document.fModuleParamData[1]);
         !it.IsAtEnd(); ++it)
        variations.AddParamSetting(*it);
    auto file = std::make_unique<CPatchFileCurrent>();
    patch.PatchToFile(file.get(), variations);
    return DocumentBody(*file);
}

std::string DocumentBody(const CPatchFileCurrent& document)
{
    auto stream = std::make_unique<CFileByteStream>();
    document.WriteMolecules(*stream);
    // The size is taken while the stream still stands at the end of what was written, before
    // ResetIndex goes back to the start for reading.
    const std::uint32_t size = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    std::string body(size, '\0');
    for (char& byte : body)
        byte = static_cast<char>(stream->GetUByte());
    return body;
}
} // namespace NSSimDocuments
