/*
 * Takes one module's values and morph amounts out of the mutator's population and storage boxes,
 * keyed by slot. Both constructors run CopyBox once for each box and differ only in the parameter
 * map and the starting values: a deletion maps each parameter to itself, a replacement asks the
 * replacer. Everything is stored under fModuleId, which the value getters use for lookup.
 * UseOnPatch later hands the whole message to the patch's mutator data.
 */
#include "messages/patch/CMMutaParams.h"

#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/CPatchParams.h"

namespace
{
using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// Slots a box may hold; a message walks all of them.
constexpr std::uint8_t kMaxSlots = 100;

// Copies one box's lists of the old module into the message's values and
// morphs under the new id, through map (old parameter -> new parameter, or
// false). defaults gives the new parameters' starting values. Returns the
// new count, or 0 when the box lacks the module.
template <class TMap, class TDefault>
std::uint8_t CopyBox(CPatchParams const& box, NSFile_V7::EContext context, std::uint8_t oldId,
                     std::uint8_t newId, std::uint8_t newCount, TMap map, TDefault defaults,
                     CModuleParamData<double>& values, NSFile_V11::CMorphMapData_11& morphs)
{
    CModuleParamData<double> const& table = box.GetContext(context);
    // Leaving here adds neither module nor slots, so the message stays empty for this box.
    if (!table.DoesModuleExist(oldId))
        return 0;
    const std::uint8_t oldCount = table.GetNumberOfParameters(oldId);
    values.AddModule(newId, newCount);
    for (std::uint8_t slot = 0; slot < kMaxSlots; ++slot)
    {
        // Slots are copied under their own numbers: a box with slots 0 and 5 gives a message with
        // slots 0 and 5.
        if (!table.DoesParamSettingExist(slot))
            continue;
        values.AddParamSetting(slot);
        morphs.AddParamSetting(slot);
        // Defaults go in before the mapped values, so a new parameter that no old one maps to
        // keeps its default. The other order would overwrite the carried values.
        for (std::uint8_t p = 0; p < newCount; ++p)
            values.SetParamValue(newId, slot, p, defaults(p));
        for (std::uint8_t p = 0; p < oldCount; ++p)
        {
            std::uint8_t target = 0;
            // An old parameter without a counterpart, or with one beyond the new module's count,
            // is dropped along with its morphs. With newCount 4, a target of 4 is already out of
            // range.
            if (!map(p, target) || target >= newCount)
                continue;
            // If two old parameters map to the same target, the higher-numbered one is written
            // last and its value stays.
            values.SetParamValue(newId, slot, target, table.GetParamValue(oldId, slot, p));
            const NSFile_V7::CParamSpec from{context, oldId, p};
            const NSFile_V7::CParamSpec to{context, newId, target};
            for (unsigned char g = 0; g < NSFile_V11::CMorphMapData_11::kNumberOfGroups; ++g)
            {
                // Each group is tested separately, because one parameter can be morphed in several
                // groups with a different amount in each.
                const TMorphGroup group{g};
                if (box.GetMorphMap().IsParamMorphed(slot, from, group))
                    morphs.AddMorph(slot, to, group,
                                    box.GetMorphMap().GetMorphDelta(slot, from, group));
            }
        }
    }
    return newCount;
}
} // namespace

CMMutaParams::CMMutaParams(NSFile_V7::EContext context, std::uint8_t moduleId,
                           CMutaSynthData const& data)
    : CMolecule(kDestinationPatch), fContext(context), fModuleId(moduleId), fPopulation(context),
      fStorage(context)
{
    // Identity map: every parameter keeps its number.
    const auto same = [](std::uint8_t p, std::uint8_t& target)
    {
        target = p;
        return true;
    };
    // These zeros do not survive in a copied slot, since the identity map then overwrites every
    // parameter.
    const auto zero = [](std::uint8_t) { return 0.0; };
    for (EMutaBoxType type : {kMutaBoxPopulation, kMutaBoxStorage})
    {
        CPatchParams const& box = data.GetParams(type);
        const std::uint8_t count = box.GetContext(context).GetNumberOfParameters(moduleId);
        const bool population = type == kMutaBoxPopulation;
        // Assigned only when something was copied, so a storage box without the module does not
        // reset the count found in the population. If both boxes hold it, the storage's count
        // stands.
        if (const std::uint8_t copied = CopyBox(box, context, moduleId, moduleId, count, same, zero,
                                                population ? fPopulation : fStorage,
                                                population ? fPopulationMorphs : fStorageMorphs))
            fParamCount = copied;
    }
}

CMMutaParams::CMMutaParams(NSFile_V7::EContext context, std::uint8_t oldId, std::uint8_t newId,
                           std::uint8_t newCount, CModuleReplacer const& replacer,
                           CMutaSynthData const& data)
    : CMolecule(kDestinationPatch), fContext(context), fModuleId(newId), fPopulation(context),
      fStorage(context)
{
    // The replacer is captured by reference, which suffices because the map is used only while
    // this constructor runs.
    const auto map = [&replacer](std::uint8_t p, std::uint8_t& target)
    { return replacer.MapSrcParam(p, &target); };
    const std::uint8_t newType = replacer.GetNewType();
    const auto defaults = [newType](std::uint8_t p)
    {
        // Without a module factory every new parameter starts at 0.
        return CModuleFactory::gFactory != nullptr
                   ? static_cast<double>(CModuleFactory::gFactory->GetDefaultParamValue(newType, p))
                   : 0.0;
    };
    for (EMutaBoxType type : {kMutaBoxPopulation, kMutaBoxStorage})
    {
        const bool population = type == kMutaBoxPopulation;
        // A non-zero result is always newCount, whichever box supplied it.
        if (const std::uint8_t copied =
                CopyBox(data.GetParams(type), context, oldId, newId, newCount, map, defaults,
                        population ? fPopulation : fStorage,
                        population ? fPopulationMorphs : fStorageMorphs))
            fParamCount = copied;
    }
}

double CMMutaParams::GetPopulationValue(std::uint8_t slot, std::uint8_t param) const
{
    return fPopulation.GetParamValue(fModuleId, slot, param);
}

double CMMutaParams::GetGeneBankValue(std::uint8_t slot, std::uint8_t param) const
{
    // The gene bank is the storage box, read under the same module id.
    return fStorage.GetParamValue(fModuleId, slot, param);
}

void CMMutaParams::UseOnPatch(CPatch& patch) const
{
    if (CMutaSynthData* data = patch.FindMutaSynthData())
        data->ReceiveMutaParamsMolecule(*this);
}
