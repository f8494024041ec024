#pragma once

#include "messages/CMolecule.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/mutator/CModuleParamData.h"

#include <cstdint>

class CModuleReplacer;
class CMutaSynthData;

// One module's values and morph amounts in every individual of the mutator's
// population and storage: the undo side of a module deletion gives them
// back, the redo side of a replacement carries them to the new module. Kept
// in the editor: it writes nothing and is never sent.
class CMMutaParams : public CMolecule
{
public:
    // The module's present values and morphs in both boxes (a deletion).
    CMMutaParams(NSFile_V7::EContext context, std::uint8_t moduleId, CMutaSynthData const& data);
    // The old module's values and morphs carried to the new module through
    // the replacer's parameter map; every parameter of the new module
    // starts from its type's default (a replacement).
    CMMutaParams(NSFile_V7::EContext context, std::uint8_t oldId, std::uint8_t newId,
                 std::uint8_t newCount, CModuleReplacer const& replacer,
                 CMutaSynthData const& data);

    NSFile_V7::EContext GetContext() const { return fContext; }
    std::uint8_t GetModuleId() const { return fModuleId; }
    // 0 when neither box held the module.
    std::uint8_t GetParamCount() const { return fParamCount; }
    CModuleParamData<double> const& GetPopulationValues() const { return fPopulation; }
    CModuleParamData<double> const& GetStorageValues() const { return fStorage; }
    NSFile_V11::CMorphMapData_11 const& GetPopulationMorphs() const { return fPopulationMorphs; }
    NSFile_V11::CMorphMapData_11 const& GetStorageMorphs() const { return fStorageMorphs; }
    // The module's value in one individual; 0 where the message lacks it.
    double GetPopulationValue(std::uint8_t slot, std::uint8_t param) const;
    double GetGeneBankValue(std::uint8_t slot, std::uint8_t param) const;

    bool EditorOnly() const override { return true; }
    // CMutaSynthData::ReceiveMutaParamsMolecule on the patch's mutator data;
    // nothing without one.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::EContext fContext;
    std::uint8_t fModuleId;
    std::uint8_t fParamCount = 0;
    CModuleParamData<double> fPopulation;
    CModuleParamData<double> fStorage;
    NSFile_V11::CMorphMapData_11 fPopulationMorphs;
    NSFile_V11::CMorphMapData_11 fStorageMorphs;
};
