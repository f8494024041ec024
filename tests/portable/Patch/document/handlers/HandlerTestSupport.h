#pragma once

// The handler tests' patch: a real patch on the catalogue with a few modules
// of known types, and a comparable picture of everything a single-change
// handler may touch.

#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace NSHandlerTest
{
using NSVostrane::u8;

// Catalogue types: the attack/decay envelope (8 parameters, 3 outputs, no
// LEDs), the four and two output modules (3 parameters, 4 and 2 LEDs), an
// oscillator with B code and one part selector, an oscillator whose
// parameter 6 ("Shape") is of the timbre kind.
constexpr u8 kEnvType = 84;
constexpr u8 kEnvParams = 8;
constexpr u8 kOut4Type = 3;
constexpr u8 kOut2Type = 4;
constexpr u8 kOscType = 9;
constexpr u8 kTimbreType = 7;
constexpr u8 kTimbreParam = 6;

// Where AddStandardModules puts them; kMissing names no module.
constexpr u8 kEnvId = 1;
constexpr u8 kOut4Id = 2;
constexpr u8 kOscId = 3;
constexpr u8 kOut2Id = 1;   // in the FX area
constexpr u8 kTimbreId = 4; // in the FX area, when a test adds it
constexpr u8 kMissing = 99;

// One module as the handlers may change it.
struct SModuleState
{
    u8 fId, fColumn, fRow;
    std::string fName;
    int fColour, fBandWidth;
    bool fLocked;
    std::vector<u8> fSelectors;
    std::vector<u8> fValues;
    std::vector<int> fMorphs;

    friend bool operator==(SModuleState const&, SModuleState const&) = default;
};

struct SPatchState
{
    std::array<std::vector<SModuleState>, 3> fAreas;
    std::array<unsigned, 3> fCables{};
    unsigned fLoadModules = 0;
    unsigned fLoadCables = 0;
    std::array<SModuleResourceSpec, 3> fLoads{};
    std::map<NSFile_V11::CBarbTargetSpec, NSFile_V11::TKnob> fKnobs;
    std::map<NSFile_V7::CParamSpec, unsigned char> fControllers;
    std::array<std::size_t, CModule::kNoOfVariations> fMorphCounts{};
    std::array<unsigned, 2> fUntouchedModules{};
    u8 fVariation = 0;

    friend bool operator==(SPatchState const&, SPatchState const&) = default;
};

inline void PrintTo(SPatchState const&, std::ostream* out)
{
    *out << "<patch state>";
}

class PatchHandlerTest : public NSTestSupport::CModelPatchTest
{
protected:
    // Voice area: the envelope, the four-output module, the oscillator; FX
    // area: the two-output module. The patch is not edited afterwards.
    void AddStandardModules()
    {
        AddModule(NSFile_V7::kVoiceArea, kEnvType, kEnvId);
        AddModule(NSFile_V7::kVoiceArea, kOut4Type, kOut4Id);
        AddModule(NSFile_V7::kVoiceArea, kOscType, kOscId);
        AddModule(NSFile_V7::kFXArea, kOut2Type, kOut2Id);
        fPatch->ClearEditedFlag();
    }

    void SetModifier(CPatch::EGlobalModifier modifier, int m)
    {
        switch (modifier)
        {
        case CPatch::kAttack:
            return fPatch->SetGlobalAttackModifier(m);
        case CPatch::kDecay:
            return fPatch->SetGlobalDecayModifier(m);
        case CPatch::kSustain:
            return fPatch->SetGlobalSustainModifier(m);
        case CPatch::kRelease:
            return fPatch->SetGlobalReleaseModifier(m);
        case CPatch::kLfoRate:
            return fPatch->SetGlobalLfoRateModifier(m);
        case CPatch::kResonance:
            return fPatch->SetGlobalResonanceModifier(m);
        case CPatch::kTimbre:
            return fPatch->SetGlobalTimbreModifier(m);
        case CPatch::kEffect:
            return fPatch->SetGlobalEffectModifier(m);
        }
    }

    SPatchState Capture() const
    {
        SPatchState state;
        for (int c = 0; c < 3; ++c)
        {
            const auto context = static_cast<NSFile_V7::EContext>(c);
            CPatchData const& content = fPatch->GetPatchData(context);
            for (CModule const* m : content)
            {
                SModuleState s{
                    m->GetModuleID(),    m->GetColumn(), m->GetRow(), m->GetName(), m->GetColor(),
                    m->GetABCodeState(), m->IsLocked(),  {},          {},           {}};
                m->GetPartSelectorList(s.fSelectors);
                for (u8 p = 0; p < m->GetNoOfParams(); ++p)
                {
                    for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
                    {
                        s.fValues.push_back(m->GetParamValue(p, v));
                        for (u8 g = 0; g < CModule::kNoOfMorphGroups; ++g)
                        {
                            s.fMorphs.push_back(m->GetMorphDelta(p, v, CModule::TMorphGroup(g)));
                        }
                    }
                }
                state.fAreas[c].push_back(s);
            }
            state.fCables[c] = content.GetNoOfCableSegments();
            state.fLoads[c] = fPatch->GetPatchLoad().GetLocalLoad(context);
        }
        state.fLoadModules = fPatch->GetPatchLoad().GetModuleCount();
        state.fLoadCables = fPatch->GetPatchLoad().GetCableCount();
        state.fKnobs.insert(fPatch->GetKnobMap().begin(), fPatch->GetKnobMap().end());
        state.fControllers.insert(fPatch->GetCtrlMap().begin(), fPatch->GetCtrlMap().end());
        for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
        {
            state.fMorphCounts[v] = fPatch->GetMorphMap().GetNumberOfMorphs(v);
        }
        state.fUntouchedModules = {
            fPatch->GetUntouchedValues(NSFile_V7::kFXArea).GetNumberOfModules(),
            fPatch->GetUntouchedValues(NSFile_V7::kVoiceArea).GetNumberOfModules()};
        state.fVariation = fPatch->GetFocusedParamSetting();
        return state;
    }
};

} // namespace NSHandlerTest
