#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/mutator/CModuleParamData.h"

#include <array>
#include <cstdint>

// One box of the patch mutator: the values of the patch settings, voice area
// and FX area and the morphs of each individual (slot) it holds, and one
// redraw flag per slot for the box's view. A slot is held when the patch
// settings' table holds it; the operations keep the three tables and the
// morph map on the same slots.
class CPatchParams
{
public:
    using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

    // Slots that carry a redraw flag (the storage's 24; the population and
    // the variations use fewer).
    static constexpr std::uint8_t kMaxSlots = 24;

    CPatchParams() = default;

    // The table of context 2, 1 or 0; any other value gives the FX area's.
    CModuleParamData<double>& GetContext(NSFile_V7::EContext context);
    CModuleParamData<double> const& GetContext(NSFile_V7::EContext context) const;
    NSFile_V11::CMorphMapData_11& GetMorphMap() { return fMorphs; }
    NSFile_V11::CMorphMapData_11 const& GetMorphMap() const { return fMorphs; }

    bool DoesParamSettingExist(std::uint8_t slot) const;
    // Nothing for a slot past the flags.
    void SetVariationDirty(std::uint8_t slot, bool dirty);
    bool IsVariationDirty(std::uint8_t slot) const;

    // The slot leaves the three tables and the morph map; its flag is set.
    void EraseParamSetting(std::uint8_t slot);
    // Slot to is made a copy of slot from (tables and morphs); nothing when
    // from is absent or equals to.
    void CopyParamSetting(std::uint8_t from, std::uint8_t to);
    // The module leaves the context's table, and its morphs every slot.
    void RemoveModule(NSFile_V7::EContext context, std::uint8_t module);
    // A present morph takes a non-zero delta or goes at 0; a missing one is
    // added for a non-zero delta (in a slot the morph map holds).
    void SetMorphDelta(NSFile_V7::EContext context, std::uint8_t module, std::uint8_t slot,
                       std::uint8_t param, TMorphGroup group, std::int8_t delta);
    // Each slot of the dump that the box holds takes the dump's morphs.
    void ReceiveDumpMolecule(NSFile_V11::CMorphMapData_11 const& dump);

private:
    CModuleParamData<double> fPatchSettings{NSFile_V7::kPatchSettings};
    CModuleParamData<double> fVoice{NSFile_V7::kVoiceArea};
    CModuleParamData<double> fFx{NSFile_V7::kFXArea};
    NSFile_V11::CMorphMapData_11 fMorphs;
    std::array<bool, kMaxSlots> fDirty{};
};
