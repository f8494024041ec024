#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/patch/CMMorphMapDump.h"
#include "portable/Patch/mutator/CModuleParamData.h"

#include <cstdint>
#include <map>
#include <vector>

// Individuals of the patch mutator as one message: the values of the patch
// settings, voice and FX areas and the morphs for one or more slots, and the
// box they go into. Aimed at the patch's own variations (target 2) it reaches
// the instrument, written as three module parameter dumps (patch settings,
// voice area, FX area) and a morph map dump, each its own record chunk: no
// byte of its own. Aimed at the population or the storage it stays in the
// editor and writes nothing.
//
// On the wire and on the patch a value becomes its integer part, held within
// the parameter's range 0..max (a value of max + 0.999 gives max, a negative
// value 0), so the patch and the instrument hold the same value. The maxima
// travel with the message (SetParamMaxima); a module without them is held
// within the record's 7 bits (0..127).
class CMMutaParamDump : public CMolecule
{
public:
    enum ETarget : std::int32_t
    {
        kTargetPopulation = 0,
        kTargetStorage = 1,
        kTargetVariations = 2
    };

    explicit CMMutaParamDump(ETarget target);

    ETarget GetTarget() const { return fTarget; }
    // The values of context 2, 1 or 0 (any other value: the voice area's).
    CModuleParamData<double>& GetValues(NSFile_V7::EContext context);
    CModuleParamData<double> const& GetValues(NSFile_V7::EContext context) const;
    CMMorphMapDump& GetMorphMapDump() { return fMorphs; }
    CMMorphMapDump const& GetMorphMapDump() const { return fMorphs; }

    // The highest value of each parameter of one module, in parameter order.
    void SetParamMaxima(NSFile_V7::EContext context, std::uint8_t module,
                        std::vector<std::uint8_t> maxima);
    // The byte a value becomes: its integer part within 0..max.
    static std::uint8_t ToParamByte(double value, std::uint8_t max);
    // The byte of one value of the message, within the module's maxima.
    std::uint8_t GetParamByte(NSFile_V7::EContext context, std::uint8_t module, std::uint8_t slot,
                              std::uint8_t param) const;

    bool EditorOnly() const override { return fTarget != kTargetVariations; }
    // Target 2 only: the three module parameter dumps of slots 0..9 and the
    // morph map dump, each setting the stream's type and top-bit use to 0.
    void WriteStream(CMIDIOutStream& stream) const override;
    // Applied by CPatch::HandleMutaParamDumpMolecule.
    void UseOnPatch(CPatch& patch) const override;

private:
    ETarget fTarget;
    CModuleParamData<double> fPatchSettings{NSFile_V7::kPatchSettings};
    CModuleParamData<double> fVoice{NSFile_V7::kVoiceArea};
    CModuleParamData<double> fFx{NSFile_V7::kFXArea};
    CMMorphMapDump fMorphs;
    std::map<std::pair<NSFile_V7::EContext, std::uint8_t>, std::vector<std::uint8_t>> fMaxima;
};
