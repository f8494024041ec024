#pragma once

// A real patch with a voice-area oscillator (1) and LFO (2) and an FX-area
// output module (1), made through molecules, whose mutator data the tests
// fill through the mutator's own messages; readable pictures of the
// mutator's molecules and of one individual.

#include "messages/patch/CMMutaClearIndivid.h"
#include "messages/patch/CMMutaLock.h"
#include "messages/patch/CMMutaParamDump.h"
#include "messages/patch/CMMutaParams.h"
#include "messages/patch/CMMutaParentCount.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/MutaRandom.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace NSMutaTest
{
using namespace NSModuleEditTest;

constexpr u8 kOsc = 1;
constexpr u8 kLfo = 2;
constexpr u8 kOut = 1; // in the FX area

constexpr CMutaBoxSpec Population(std::int32_t slot)
{
    return {kMutaBoxPopulation, slot};
}
constexpr CMutaBoxSpec Storage(std::int32_t slot)
{
    return {kMutaBoxStorage, slot};
}
constexpr CMutaBoxSpec Variation(std::int32_t slot)
{
    return {kMutaBoxVariations, slot};
}

inline std::string BoxName(CMutaBoxSpec const& box)
{
    if (box.fIndex < 0)
        return "none";
    const char* names[] = {"p", "s", "v"};
    return names[box.fType] + std::to_string(box.fIndex);
}

// The mutator's molecules: "dump t1 s10" (target, slots), "clear t1 3",
// "marker t1 10", "params v2 n8", "lock v2 1", "parents 2"; the others as
// the module edit tests write them ("focus 9").
inline std::string DescribeMuta(CMolecule const& molecule)
{
    if (auto const* m = dynamic_cast<CMMutaParamDump const*>(&molecule))
    {
        std::string line = "dump t" + std::to_string(m->GetTarget()) + " s";
        for (u8 slot : m->GetValues(NSFile_V7::kPatchSettings).GetParamSettings())
            line += std::to_string(slot);
        return line;
    }
    if (auto const* m = dynamic_cast<CMMutaClearIndivid const*>(&molecule))
        return "clear t" + std::to_string(m->GetTarget()) + " " + std::to_string(m->GetIndex());
    if (auto const* m = dynamic_cast<CMMutaSetMarker const*>(&molecule))
        return "marker t" + std::to_string(m->GetTarget()) + " " + std::to_string(m->GetIndex());
    if (auto const* m = dynamic_cast<CMMutaParams const*>(&molecule))
        return "params " + Area(m->GetContext()).substr(0, 1) + std::to_string(m->GetModuleId()) +
               " n" + std::to_string(m->GetParamCount());
    if (auto const* m = dynamic_cast<CMMutaLock const*>(&molecule))
        return "lock " + Area(m->GetContext()).substr(0, 1) + std::to_string(m->GetModuleId()) +
               " " + std::to_string(m->IsLocked());
    if (auto const* m = dynamic_cast<CMMutaParentCount const*>(&molecule))
        return "parents " + std::to_string(m->GetCount());
    return DescribeOne(molecule);
}

inline std::vector<std::string> DescribeMuta(CBubble const& bubble)
{
    std::vector<std::string> lines;
    for (auto const& molecule : bubble.fMolecules)
        lines.push_back(DescribeMuta(*molecule));
    return lines;
}

// Whether any molecule of the bubble is one of the mutator's.
inline bool HasMutaMolecule(CBubble const& bubble)
{
    return std::any_of(bubble.fMolecules.begin(), bubble.fMolecules.end(),
                       [](auto const& molecule)
                       { return DescribeMuta(*molecule) != DescribeOne(*molecule); });
}

class CMutaFixture : public CModuleEditFixture
{
protected:
    void SetUp() override
    {
        CModuleEditFixture::SetUp();
        // A fixed sequence: every random fraction is 0.375.
        fOldSource = MutaRandom::SetSource([] { return 805306368; });
        NewModule(NSFile_V7::kVoiceArea, kOscType, kOsc);
        NewModule(NSFile_V7::kVoiceArea, kLfoType, kLfo);
        NewModule(NSFile_V7::kFXArea, kOut4Type, kOut);
        fPatch->ClearSelection();
    }

    void TearDown() override
    {
        MutaRandom::SetSource(fOldSource);
        CModuleEditFixture::TearDown();
    }

    CMutaSynthData& Data() { return fPatch->GetMutaSynthData(); }

    // The modules of the two areas, in order: (context, id).
    static std::vector<std::pair<NSFile_V7::EContext, u8>> Modules()
    {
        return {{NSFile_V7::kVoiceArea, kOsc},
                {NSFile_V7::kVoiceArea, kLfo},
                {NSFile_V7::kFXArea, kOut}};
    }

    // A dump aimed at the box holding, in slot, an individual whose
    // parameter p of each module is base + p (held within the parameter's
    // range) plus 0.25.
    std::unique_ptr<CMMutaParamDump> Individual(CMutaBoxSpec const& box, u8 slot, double base)
    {
        auto dump = std::make_unique<CMMutaParamDump>(static_cast<CMMutaParamDump::ETarget>(
            box.fType == kMutaBoxVariations ? 2 : box.GetTarget()));
        for (NSFile_V7::EContext context :
             {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
            dump->GetValues(context).AddParamSetting(slot);
        dump->GetMorphMapDump().AddParamSetting(slot);
        for (auto const& [context, id] : Modules())
        {
            CModule const& module = *Module(context, id);
            CModuleParamData<double>& values = dump->GetValues(context);
            values.AddModule(id, module.GetNoOfParams());
            for (u8 p = 0; p < module.GetNoOfParams(); ++p)
                values.SetParamValue(id, slot, p,
                                     std::min(base + p, double(module.GetMaxParam(p))) + 0.25);
        }
        return dump;
    }

    // Fills the slot of the population or storage box through its message.
    void Fill(CMutaBoxSpec const& box, double base)
    {
        Data();
        Apply(Individual(box, static_cast<u8>(box.fIndex), base));
    }

    // The individual's values, module after module; empty when the box lacks
    // the slot.
    std::vector<double> Values(CMutaBoxSpec const& box)
    {
        std::vector<double> values;
        if (!Data().Exists(box))
            return values;
        CPatchParams const& params = Data().GetParams(box.fType);
        for (auto const& [context, id] : Modules())
            for (u8 p = 0; p < Module(context, id)->GetNoOfParams(); ++p)
                values.push_back(
                    params.GetContext(context).GetParamValue(id, static_cast<u8>(box.fIndex), p));
        return values;
    }

    // The patch's values of the variation, module after module.
    std::vector<double> PatchValues(u8 variation)
    {
        std::vector<double> values;
        for (auto const& [context, id] : Modules())
            for (u8 p = 0; p < Module(context, id)->GetNoOfParams(); ++p)
                values.push_back(Module(context, id)->GetParamValue(p, variation));
        return values;
    }

    // The molecules of the newest edit's redo and undo bubbles; empty
    // without an edit.
    std::vector<std::string> RedoLines() const
    {
        CUndoRedoPair const* pair = fPatch->GetUndoRedo().PeekUndo();
        return pair != nullptr ? DescribeMuta(pair->GetRedoBubble()) : std::vector<std::string>{};
    }
    std::vector<std::string> UndoLines() const
    {
        CUndoRedoPair const* pair = fPatch->GetUndoRedo().PeekUndo();
        return pair != nullptr ? DescribeMuta(pair->GetUndoBubble()) : std::vector<std::string>{};
    }

    static std::vector<double> Floored(std::vector<double> values)
    {
        for (double& value : values)
            value = static_cast<double>(static_cast<long>(value));
        return values;
    }

    MutaRandom::TSource fOldSource;
};

} // namespace NSMutaTest
