/*
 * Keeps three boxes of sound variants, the population, the storage and the patch's variations, as
 * tables of fractional parameter values plus morph data. AddModule, RemoveModule, SetParamValue
 * and SetMorphDelta bring patch edits into the tables, and the Receive methods write the contents
 * of messages into them. User actions such as copy, move, clear and focus do not touch the tables:
 * they build a pair of redo and undo messages from the present state, and Commit hands it to the
 * patch. The marker of the auditioned individual holds only while the patch stays on the variation
 * recorded with it, so it is checked before use.
 */
#include "portable/Patch/mutator/CMutaSynthData.h"

#include "messages/patch/CMMutaClearIndivid.h"
#include "messages/patch/CMMutaParamDump.h"
#include "messages/patch/CMMutaParams.h"
#include "messages/patch/CMMutaParentCount.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/MutaCopy.h"
#include "portable/Patch/mutator/MutaRandom.h"

#include <algorithm>
#include <utility>
#include <vector>

using NSFile_V7::EContext;

namespace
{
// The constructor, the dump receiver and MakeDump walk these three, so a dump carries the patch
// settings along with both module areas.
constexpr EContext kContexts[] = {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea,
                                  NSFile_V7::kFXArea};
// Variations 8 and 9 are the patch's own; the mutator fills 0..7 only when a
// module comes.
constexpr std::uint8_t kFilledVariations = 8;
// Columns of a box row.
constexpr std::int32_t kColumns = 8;
constexpr std::uint8_t kGroups = NSFile_V11::CMorphMapData_11::kNumberOfGroups;

bool IsArea(EContext context)
{
    // The patch settings are no area, and SetParamValue uses this to leave the dirty flag alone
    // for them.
    return context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea;
}

// Valid slots run from 0 to one below this number. The variations case leaves the switch so that
// the function returns a value on every path.
std::int32_t SlotsOf(EMutaBoxType type)
{
    switch (type)
    {
    case kMutaBoxPopulation:
        return CMutaSynthData::kPopulationSlots;
    case kMutaBoxStorage:
        return CMutaSynthData::kStorageSlots;
    case kMutaBoxVariations:
        break;
    }
    return CMutaSynthData::kVariationSlots;
}

// The population row by columns: mother, children 0..5, father.
std::int32_t ColumnOfPopulationSlot(std::int32_t slot)
{
    // The parents stand at the ends of the row: slot 6 is column 0, slots 0 to 5 are columns 1 to
    // 6, and slot 7 is column 7.
    if (slot == 6)
        return 0;
    if (slot == 7)
        return 7;
    return slot + 1;
}

// The inverse of ColumnOfPopulationSlot: column 3 gives slot 2, which maps back to column 3.
// Along, Up and Down rely on the two agreeing.
std::int32_t PopulationSlotOfColumn(std::int32_t column)
{
    if (column == 0)
        return 6;
    if (column == 7)
        return 7;
    return column - 1;
}

// One step along a row, by delta columns, wrapping within the row.
CMutaBoxSpec Along(CMutaBoxSpec place, std::int32_t delta)
{
    // The remainder of a negative number is negative in C++, hence the added kColumns and the
    // second remainder: column 0 with delta -1 gives -1, then 7, and stays 7. Column 7 with delta
    // 1 gives 0.
    const auto wrap = [delta](std::int32_t column)
    { return ((column + delta) % kColumns + kColumns) % kColumns; };
    switch (place.fType)
    {
    case kMutaBoxPopulation:
        // The step is taken in columns, not slots: from the mother in slot 6, one step right is
        // column 1, which is slot 0, and one step left is column 7, the father.
        return {kMutaBoxPopulation,
                PopulationSlotOfColumn(wrap(ColumnOfPopulationSlot(place.fIndex)))};
    case kMutaBoxStorage:
        // The integer division keeps the row: slot 15 is row 1, column 7, and one step right gives
        // 8 + 0 = 8, not 16.
        return {kMutaBoxStorage,
                place.fIndex / kColumns * kColumns + wrap(place.fIndex % kColumns)};
    case kMutaBoxVariations:
        break;
    }
    return {kMutaBoxVariations, wrap(place.fIndex)};
}

// Up: population -> variations -> storage row 2 -> row 1 -> row 0 -> population.
CMutaBoxSpec Up(CMutaBoxSpec place)
{
    switch (place.fType)
    {
    case kMutaBoxPopulation:
        // The column is kept across boxes, so the population's slot 2 in column 3 leads to
        // variation 3.
        return {kMutaBoxVariations, ColumnOfPopulationSlot(place.fIndex)};
    case kMutaBoxStorage:
        // Slot 11 goes up to slot 3. Slots below 8 form the top row, where the index is also the
        // column, so slot 3 goes on to the population's slot 2.
        if (place.fIndex >= kColumns)
            return {kMutaBoxStorage, place.fIndex - kColumns};
        return {kMutaBoxPopulation, PopulationSlotOfColumn(place.fIndex)};
    case kMutaBoxVariations:
        break;
    }
    // Variation 3 enters the lowest storage row at 2 * 8 + 3 = 19.
    return {kMutaBoxStorage, 2 * kColumns + place.fIndex};
}

// Down: the opposite way.
CMutaBoxSpec Down(CMutaBoxSpec place)
{
    switch (place.fType)
    {
    case kMutaBoxPopulation:
        // The top storage row comes first on the way down: the population's slot 2 in column 3
        // leads to storage slot 3.
        return {kMutaBoxStorage, ColumnOfPopulationSlot(place.fIndex)};
    case kMutaBoxStorage:
        // Slot 11 goes down to 19; slot 19 is in the last row and leaves for variation 19 - 16 =
        // 3.
        if (place.fIndex < 2 * kColumns)
            return {kMutaBoxStorage, place.fIndex + kColumns};
        return {kMutaBoxVariations, place.fIndex - 2 * kColumns};
    case kMutaBoxVariations:
        break;
    }
    return {kMutaBoxPopulation, PopulationSlotOfColumn(place.fIndex)};
}

std::int32_t DumpTargetOf(EMutaBoxType type)
{
    // A box type other than the population gets the storage target. GetCopyIndividMolecules
    // handles a variation as destination before it asks here.
    return type == kMutaBoxPopulation ? CMMutaParamDump::kTargetPopulation
                                      : CMMutaParamDump::kTargetStorage;
}
} // namespace

CMutaSynthData::CMutaSynthData(CPatch& patch) : fPatch(patch)
{
    // Only the variations are loaded from the patch; nothing is put into the population or the
    // storage here. The random fraction leaves the integer part, and so the patch's own value,
    // unchanged.
    for (EContext context : kContexts)
        fVariations.GetContext(context).Load(patch.GetParamSettings(), patch.GetPatchData(context),
                                             true);
    // Load brings parameter values only, so the morph data of each variation is copied separately.
    for (std::uint8_t v = 0; v < kVariationSlots; ++v)
        CopyMorphs(patch.GetMorphMap(), v, fVariations.GetMorphMap(), v);
    // Starting from the patch's own focus keeps the first ValidateVariationFocus from seeing a
    // change that never happened.
    fFocusedVariation = patch.GetFocusedParamSetting();
    TakeNewId();
}

CPatchParams& CMutaSynthData::GetParams(EMutaBoxType type)
{
    // The choice of box is written once, in the const overload. The cast takes away just the const
    // that as_const added, since this object is not const here.
    return const_cast<CPatchParams&>(std::as_const(*this).GetParams(type));
}

CPatchParams const& CMutaSynthData::GetParams(EMutaBoxType type) const
{
    switch (type)
    {
    case kMutaBoxPopulation:
        return fPopulation;
    case kMutaBoxStorage:
        return fStorage;
    case kMutaBoxVariations:
        break;
    }
    return fVariations;
}

bool CMutaSynthData::Exists(CMutaBoxSpec const& box) const
{
    // The range is tested before the cast, which would otherwise fold a bad index onto a real slot
    // number: -1 would become 255 and 256 would become 0.
    return box.fIndex >= 0 && box.fIndex < SlotsOf(box.fType) &&
           GetParams(box.fType).DoesParamSettingExist(static_cast<std::uint8_t>(box.fIndex));
}

void CMutaSynthData::TakeNewId()
{
    // The constructor, AddModule and RemoveModule take a new id, while a change of value keeps the
    // old one. The id therefore marks a change of the mirrored modules, not of their values.
    fId = m_iNextId++;
}

// ---- Mirrors

void CMutaSynthData::AddModule(CModule const& module)
{
    const EContext context = module.GetContext();
    const std::uint8_t id = module.GetModuleID();
    const std::uint8_t count = module.GetNoOfParams();
    std::uint8_t const* defaults = module.GetBuilder().GetDefaultValues();
    const auto fill = [&](CPatchParams& box, std::uint8_t slots)
    {
        CModuleParamData<double>& table = box.GetContext(context);
        // The module has to be in the table before the loop, because SetParamValue ignores one it
        // lacks. This also gives zeros to the slots the loop does not reach, such as variations 8
        // and 9.
        table.AddModule(id, count);
        for (std::uint8_t slot = 0; slot < slots; ++slot)
        {
            if (!box.DoesParamSettingExist(slot))
                continue;
            // A default of 64 with a fraction of 0.25 is stored as 64.25. Without a table of
            // defaults the fraction stands alone, so the integer part is 0.
            for (std::uint8_t p = 0; p < count; ++p)
                table.SetParamValue(
                    id, slot, p, (defaults != nullptr ? defaults[p] : 0) + MutaRandom::Fraction());
        }
    };
    fill(fPopulation, kPopulationSlots);
    fill(fStorage, kStorageSlots);
    fill(fVariations, kFilledVariations);
    TakeNewId();
}

void CMutaSynthData::RemoveModule(CModule const& module)
{
    for (CPatchParams* box : {&fPopulation, &fStorage, &fVariations})
        box->RemoveModule(module.GetContext(), module.GetModuleID());
    TakeNewId();
}

void CMutaSynthData::SetParamValue(EContext context, std::uint8_t module, std::uint8_t variation,
                                   std::uint8_t param, std::uint8_t value)
{
    // Half a unit puts the value in the middle of its integer step: 64 becomes 64.5, which still
    // has 64 as its integer part.
    const double x = value + 0.5;
    const auto set = [&](CPatchParams& box, std::uint8_t slot)
    {
        box.GetContext(context).SetParamValue(module, slot, param, x);
        if (IsArea(context) && box.DoesParamSettingExist(slot))
            box.SetVariationDirty(slot, true);
    };
    set(fVariations, variation);
    // This must come before the test below. If the patch has moved to another variation, it clears
    // the marker, and the edit is then not written into an individual that is no longer
    // auditioned.
    ValidateVariationFocus();
    // While an individual is auditioned, an edit of the focused variation is also an edit of that
    // individual, so its own slot gets the same value and stays equal to what the patch has.
    if (variation == fFocusedVariation && Exists(fFocus))
        set(GetParams(fFocus.fType), static_cast<std::uint8_t>(fFocus.fIndex));
}

void CMutaSynthData::SetMorphDelta(EContext context, std::uint8_t module, std::uint8_t variation,
                                   std::uint8_t param, TMorphGroup group, std::int8_t delta)
{
    // Follows the path of SetParamValue: the variation first, then the focus check, then the
    // marked individual if this variation is its audition.
    fVariations.SetMorphDelta(context, module, variation, param, group, delta);
    ValidateVariationFocus();
    if (variation == fFocusedVariation && Exists(fFocus))
        GetParams(fFocus.fType)
            .SetMorphDelta(context, module, static_cast<std::uint8_t>(fFocus.fIndex), param, group,
                           delta);
}

// ---- Receivers

void CMutaSynthData::ReceiveMutaParamDumpMolecule(CMMutaParamDump const& molecule)
{
    // The target is a plain number: one the editor never builds is ignored.
    EMutaBoxType type = kMutaBoxVariations;
    if (molecule.GetTarget() == CMMutaParamDump::kTargetPopulation)
        type = kMutaBoxPopulation;
    else if (molecule.GetTarget() == CMMutaParamDump::kTargetStorage)
        type = kMutaBoxStorage;
    else if (molecule.GetTarget() != CMMutaParamDump::kTargetVariations)
        return;
    CPatchParams& box = GetParams(type);
    // The slots come from the patch settings table alone and are then used for all three contexts,
    // so a slot listed only for another context is not taken over.
    const std::vector<std::uint8_t> slots =
        molecule.GetValues(NSFile_V7::kPatchSettings).GetParamSettings();
    for (const std::uint8_t slot : slots)
    {
        // A dump may name a slot the target box does not have; that slot is skipped and the others
        // still count.
        if (slot >= SlotsOf(type))
            continue;
        for (EContext context : kContexts)
        {
            CModuleParamData<double> const& from = molecule.GetValues(context);
            CModuleParamData<double>& table = box.GetContext(context);
            // Removing and adding the slot sets its lists to zeros in every module of the table,
            // so a module the dump leaves out does not keep values of the individual that was here
            // before.
            table.RemoveParamSetting(slot);
            table.AddParamSetting(slot);
            for (CModuleParamData<double>::CModuleIdIterator m(from); !m.IsAtEnd(); ++m)
            {
                // A dump can outlive a module. One that is no longer in the patch is left out, so
                // that the box does not hold values for a module nobody has.
                CModule const* module = fPatch.GetPatchData(context).GetModule(*m);
                if (module == nullptr)
                    continue;
                const std::uint8_t own = module->GetNoOfParams();
                // The second test is for a module without parameters: an absent module also
                // reports 0, so the counts alone would look equal. AddModule resets the module in
                // every slot of the box, which is why it runs only when the module is absent or
                // its count differs.
                if (table.GetNumberOfParameters(*m) != own || !table.DoesModuleExist(*m))
                    table.AddModule(*m, own);
                // If the patch's module has 10 parameters and the dump carries 8, the first 8 are
                // copied and the last 2 keep their zeros. In the opposite case the surplus of the
                // dump is dropped.
                const std::uint8_t count = std::min(own, m.GetParamCount());
                for (std::uint8_t p = 0; p < count; ++p)
                    table.SetParamValue(*m, slot, p, from.GetParamValue(*m, slot, p));
            }
        }
        CopyMorphs(molecule.GetMorphMapDump(), slot, box.GetMorphMap(), slot);
        box.SetVariationDirty(slot, true);
    }
}

void CMutaSynthData::ReceiveMutaClearIndividMolecule(CMMutaClearIndivid const& molecule)
{
    // There is no way to clear a variation here: a target other than the population is taken as
    // the storage.
    const EMutaBoxType type = molecule.GetTarget() == CMMutaClearIndivid::kTargetPopulation
                                  ? kMutaBoxPopulation
                                  : kMutaBoxStorage;
    const CMutaBoxSpec box{type, molecule.GetIndex()};
    // Clearing an empty slot or an index outside the box changes nothing, so the message may
    // arrive twice.
    if (Exists(box))
        GetParams(type).EraseParamSetting(static_cast<std::uint8_t>(box.fIndex));
}

void CMutaSynthData::ReceiveMutaParentCountMolecule(CMMutaParentCount const& molecule)
{
    fParentCount = molecule.GetCount();
}

void CMutaSynthData::ReceiveMutaParamsMolecule(CMMutaParams const& molecule)
{
    // Puts the values and morphs of one module back into the population and the storage; the
    // variations are not touched. Each box must already have the module in its table, since a box
    // without it is skipped.
    const EContext context = molecule.GetContext();
    const std::uint8_t id = molecule.GetModuleId();
    const auto restore = [&](CPatchParams& box, std::uint8_t slots,
                             CModuleParamData<double> const& values,
                             NSFile_V11::CMorphMapData_11 const& morphs)
    {
        CModuleParamData<double>& table = box.GetContext(context);
        if (!table.DoesModuleExist(id))
            return;
        // The message and the table may disagree on the count; the smaller one keeps both the
        // reads and the writes within their lists.
        const std::uint8_t count =
            std::min(molecule.GetParamCount(), table.GetNumberOfParameters(id));
        for (std::uint8_t slot = 0; slot < slots; ++slot)
        {
            // The slot must exist now and in the message. An individual cleared since the message
            // was built is not brought back, and one created since keeps its values.
            if (!box.DoesParamSettingExist(slot) || !values.DoesParamSettingExistInModule(id, slot))
                continue;
            for (std::uint8_t p = 0; p < count; ++p)
            {
                table.SetParamValue(id, slot, p, values.GetParamValue(id, slot, p));
                const NSFile_V7::CParamSpec spec(context, id, p);
                for (std::uint8_t g = 0; g < kGroups; ++g)
                {
                    const TMorphGroup group{g};
                    // A parameter outside the group is written as 0 rather than skipped, so that a
                    // delta the box holds from before does not survive the restore.
                    const std::int8_t delta = morphs.IsParamMorphed(slot, spec, group)
                                                  ? morphs.GetMorphDelta(slot, spec, group)
                                                  : 0;
                    box.SetMorphDelta(context, id, slot, p, group, delta);
                }
            }
            box.SetVariationDirty(slot, true);
        }
    };
    restore(fPopulation, kPopulationSlots, molecule.GetPopulationValues(),
            molecule.GetPopulationMorphs());
    restore(fStorage, kStorageSlots, molecule.GetStorageValues(), molecule.GetStorageMorphs());
}

// ---- Builders

std::unique_ptr<CMMutaParamDump> CMutaSynthData::MakeDump(CPatchParams const& source,
                                                          std::uint8_t srcSlot,
                                                          std::uint8_t dstSlot,
                                                          std::int32_t target) const
{
    auto dump = std::make_unique<CMMutaParamDump>(static_cast<CMMutaParamDump::ETarget>(target));
    // An empty source slot gives a dump with its target set and no contents copied.
    if (!source.DoesParamSettingExist(srcSlot))
        return dump;
    for (EContext context : kContexts)
    {
        CModuleParamData<double>& values = dump->GetValues(context);
        // The slot is renumbered on the way: copying the population's slot 2 to storage slot 12
        // stores the values under 12, which is where the receiver puts them.
        CopyContext(source.GetContext(context), srcSlot, values, dstSlot);
        // Parameter maxima go along only with a dump for the variations; one for the population or
        // the storage carries just values and morphs.
        if (target != CMMutaParamDump::kTargetVariations)
            continue;
        for (CModuleParamData<double>::CModuleIdIterator m(values); !m.IsAtEnd(); ++m)
        {
            CModule const* module = fPatch.GetPatchData(context).GetModule(*m);
            if (module == nullptr)
                continue;
            // The position in the vector is the parameter number, so no parameter may be left out.
            std::vector<std::uint8_t> maxima;
            for (std::uint8_t p = 0; p < module->GetNoOfParams(); ++p)
                maxima.push_back(module->GetMaxParam(p));
            dump->SetParamMaxima(context, *m, std::move(maxima));
        }
    }
    CopyMorphs(source.GetMorphMap(), srcSlot, dump->GetMorphMapDump(), dstSlot);
    return dump;
}

std::unique_ptr<CMMutaParamDump> CMutaSynthData::CreateDumpMolecule(CPatchParams const& source,
                                                                    std::uint8_t srcSlot,
                                                                    std::uint8_t dstSlot) const
{
    return MakeDump(source, srcSlot, dstSlot, CMMutaParamDump::kTargetVariations);
}

void CMutaSynthData::GetCopyIndividMolecules(CUndoRedoPair& pair, CMutaBoxSpec const& from,
                                             CMutaBoxSpec const& to) const
{
    // The source must exist, but the destination only has to lie within its box, as copying into
    // an empty slot is allowed.
    if (!Exists(from) || to.fIndex < 0 || to.fIndex >= SlotsOf(to.fType))
        return;
    CPatchParams const& source = GetParams(from.fType);
    const auto src = static_cast<std::uint8_t>(from.fIndex);
    const auto dst = static_cast<std::uint8_t>(to.fIndex);
    if (to.fType == kMutaBoxVariations)
    {
        pair.PushRedoMolecule(CreateDumpMolecule(source, src, dst));
        // The undo half is read from the destination's present contents, so the pair has to be
        // built before the copy takes effect.
        pair.PushUndoMolecule(CreateDumpMolecule(fVariations, dst, dst));
        return;
    }
    const std::int32_t target = DumpTargetOf(to.fType);
    pair.PushRedoMolecule(MakeDump(source, src, dst, target));
    // Undo brings back what the destination held. If it was empty there is nothing to dump, and
    // undo clears the slot again.
    if (Exists(to))
        pair.PushUndoMolecule(MakeDump(GetParams(to.fType), dst, dst, target));
    else
        pair.PushUndoMolecule(std::make_unique<CMMutaClearIndivid>(to));
}

void CMutaSynthData::GetCopyIndividMolecules(CMutaBoxSpec const& from, CMutaBoxSpec const& to,
                                             bool focus)
{
    // A locked patch refuses the action before a pair is built. The move, clear and focus requests
    // further down do the same.
    if (!fPatch.IsLocked())
        Commit(MakeCopyPair(from, to, focus));
}

std::unique_ptr<CUndoRedoPair> CMutaSynthData::MakeCopyPair(CMutaBoxSpec const& from,
                                                            CMutaBoxSpec const& to, bool focus)
{
    if (!Exists(from))
        return nullptr;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    GetCopyIndividMolecules(*pair, from, to);
    if (focus)
    {
        // A variation is focused on the patch itself, so the marker is taken off. Any other
        // destination is auditioned instead, and there the values come from the source slot,
        // because the destination does not have them until the pair is carried out.
        if (to.fType == kMutaBoxVariations)
        {
            pair->PushRedoMolecule(
                std::make_unique<CMMutaSetMarker>(CMMutaSetMarker::kTargetNone, -1));
            pair->PushUndoMolecule(std::make_unique<CMMutaSetMarker>(GetFocus()));
            pair->PushRedoMolecule(
                std::make_unique<CMParamSettingFocus>(static_cast<std::uint8_t>(to.fIndex)));
            pair->PushUndoMolecule(
                std::make_unique<CMParamSettingFocus>(fPatch.GetFocusedParamSetting()));
        }
        else
            GetFocusIndividMolecules(*pair, GetParams(from.fType),
                                     static_cast<std::uint8_t>(from.fIndex), to);
    }
    return pair;
}

void CMutaSynthData::GetMoveIndividMolecules(CMutaBoxSpec const& from, CMutaBoxSpec const& to)
{
    if (!fPatch.IsLocked())
        Commit(MakeMovePair(from, to));
}

std::unique_ptr<CUndoRedoPair> CMutaSynthData::MakeMovePair(CMutaBoxSpec const& from,
                                                            CMutaBoxSpec const& to) const
{
    if (!Exists(from))
        return nullptr;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    // All three steps read the state before the move. The destination still has its old contents
    // at this point, so the focus step takes the individual from the source slot while marking the
    // destination.
    GetCopyIndividMolecules(*pair, from, to);
    GetClearIndividMolecules(*pair, from);
    GetFocusIndividMolecules(*pair, GetParams(from.fType), static_cast<std::uint8_t>(from.fIndex),
                             to);
    return pair;
}

void CMutaSynthData::GetClearIndividMolecules(CUndoRedoPair& pair, CMutaBoxSpec const& box) const
{
    if (!Exists(box))
        return;
    const auto slot = static_cast<std::uint8_t>(box.fIndex);
    pair.PushRedoMolecule(std::make_unique<CMMutaClearIndivid>(box));
    // Undo writes the individual back into the slot it came from, hence the same slot number as
    // source and destination.
    pair.PushUndoMolecule(MakeDump(GetParams(box.fType), slot, slot, DumpTargetOf(box.fType)));
}

void CMutaSynthData::GetClearIndividMolecules(CMutaBoxSpec const& box)
{
    if (!fPatch.IsLocked())
        Commit(MakeClearPair(box));
}

std::unique_ptr<CUndoRedoPair> CMutaSynthData::MakeClearPair(CMutaBoxSpec const& box)
{
    // Of the population only the two parents, slots 6 and 7, can be cleared. Children and
    // variations give no pair, and Commit then does nothing.
    const bool parent = box.fType == kMutaBoxPopulation && (box.fIndex == 6 || box.fIndex == 7);
    const bool stored = box.fType == kMutaBoxStorage && box.fIndex >= 0;
    if ((!parent && !stored) || !Exists(box))
        return nullptr;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    GetClearIndividMolecules(*pair, box);
    // Clearing the marked individual would leave the marker on an empty slot, so the pair takes it
    // off as well and undo sets it again.
    if (const CMutaBoxSpec focus = GetFocus(); focus == box)
    {
        pair->PushRedoMolecule(std::make_unique<CMMutaSetMarker>(CMMutaSetMarker::kTargetNone, -1));
        pair->PushUndoMolecule(std::make_unique<CMMutaSetMarker>(focus));
    }
    return pair;
}

void CMutaSynthData::GetFocusIndividMolecules(CUndoRedoPair& pair, CPatchParams const& source,
                                              std::uint8_t slot, CMutaBoxSpec const& box) const
{
    // Auditioning copies the individual into one fixed variation, sets the marker and focuses the
    // patch on that variation. What the variation held before is overwritten, so undo carries a
    // dump of it.
    pair.PushRedoMolecule(CreateDumpMolecule(source, slot, kAuditionVariation));
    pair.PushUndoMolecule(CreateDumpMolecule(fVariations, kAuditionVariation, kAuditionVariation));
    pair.PushRedoMolecule(std::make_unique<CMMutaSetMarker>(box));
    // The marker as the patch sees it: given up when the patch has left the
    // audition's variation.
    CMutaBoxSpec focus = fFocus;
    // GetFocus may clear the marker and cannot be called from a const method, so the same test is
    // made on a copy.
    if (fFocusedVariation != fPatch.GetFocusedParamSetting())
        focus.fIndex = -1;
    pair.PushUndoMolecule(std::make_unique<CMMutaSetMarker>(focus));
    pair.PushRedoMolecule(std::make_unique<CMParamSettingFocus>(kAuditionVariation));
    pair.PushUndoMolecule(std::make_unique<CMParamSettingFocus>(fPatch.GetFocusedParamSetting()));
}

void CMutaSynthData::GetFocusIndividMolecules(CMutaBoxSpec const& box)
{
    if (!fPatch.IsLocked())
        Commit(MakeFocusPair(box));
}

std::unique_ptr<CUndoRedoPair> CMutaSynthData::MakeFocusPair(CMutaBoxSpec const& box) const
{
    // A variation is focused on the patch, never auditioned: its marker
    // would land on the storage.
    if (box.fType == kMutaBoxVariations || !Exists(box))
        return nullptr;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    GetFocusIndividMolecules(*pair, GetParams(box.fType), static_cast<std::uint8_t>(box.fIndex),
                             box);
    return pair;
}

void CMutaSynthData::GetDeleteModuleMolecules(CUndoRedoPair& pair, EContext context,
                                              std::uint8_t module) const
{
    try
    {
        // The message is built from the mutator's present state, so this call belongs before
        // RemoveModule, which drops the module's values from the boxes.
        pair.PushUndoMolecule(std::make_unique<CMMutaParams>(context, module, *this));
    }
    catch (...)
    {
        // No half-filled pair may be committed.
        pair.Clear();
        // Passed on so that the caller stops too instead of going on with a pair that has been
        // emptied.
        throw;
    }
}

void CMutaSynthData::GetReplaceModuleMolecules(CUndoRedoPair& pair, EContext context,
                                               std::uint8_t oldId, std::uint8_t newId,
                                               std::uint8_t newCount,
                                               CModuleReplacer const& replacer) const
{
    try
    {
        // Built from the boxes while they still know the module under oldId; the new id and count
        // go along for the module that takes its place.
        pair.PushRedoMolecule(
            std::make_unique<CMMutaParams>(context, oldId, newId, newCount, replacer, *this));
    }
    catch (...)
    {
        // No half-filled pair may be committed.
        pair.Clear();
        throw;
    }
}

void CMutaSynthData::Commit(std::unique_ptr<CUndoRedoPair> pair)
{
    // The Make methods return null for a request they refuse, and then no undo step appears.
    // Otherwise the patch becomes the owner of the pair.
    if (pair != nullptr)
        fPatch.UndoUserBubbleOutput(std::move(pair));
}

// ---- Focus

void CMutaSynthData::ValidateVariationFocus()
{
    // A change of the patch's variation is noticed here by comparison, when somebody asks, and not
    // at the moment it happens. Code that relies on fFocus or fFocusedVariation therefore has to
    // come through here first.
    const std::uint8_t focused = fPatch.GetFocusedParamSetting();
    if (fFocusedVariation == focused)
        return;
    fFocusedVariation = focused;
    ClearFocus();
}

std::uint8_t CMutaSynthData::GetFocusedVariation()
{
    ValidateVariationFocus();
    return fFocusedVariation;
}

CMutaBoxSpec CMutaSynthData::GetFocus()
{
    ValidateVariationFocus();
    return fFocus;
}

void CMutaSynthData::SetFocus(CMutaBoxSpec const& box)
{
    if (box.fIndex < 0)
    {
        ClearFocus();
        return;
    }
    // A slot outside its box is never marked.
    if (box.fIndex >= SlotsOf(box.fType) || box == fFocus)
        return;
    // Reached only when the marker really moves; setting the same box again leaves the patch
    // alone.
    fPatch.ResetUntouchedData();
    // Recording the audition variation together with the marker is what lets
    // ValidateVariationFocus keep the marker for as long as the patch stays there.
    fFocusedVariation = kAuditionVariation;
    fFocus = box;
}

template <class TStep> void CMutaSynthData::Navigate(CMutaBoxSpec start, TStep step)
{
    // Every place of the boxes at most once around.
    constexpr int kPlaces = kPopulationSlots + kStorageSlots + kVariationSlots;
    CMutaBoxSpec place = start;
    // The bound ends the search when no place on the path is occupied. Along comes round after 8
    // steps, Up and Down after 5, so the start itself may be found again if it is the only one.
    for (int n = 0; n < kPlaces; ++n)
    {
        place = step(place);
        if (!Exists(place))
            continue;
        // A variation is already part of the patch and just gets the focus; an individual of
        // another box has to be auditioned.
        if (place.fType == kMutaBoxVariations)
            fPatch.InternalSetFocusedParamSetting(static_cast<std::uint8_t>(place.fIndex));
        else
            GetFocusIndividMolecules(place);
        return;
    }
}

void CMutaSynthData::InternalFocusNext()
{
    if (fPatch.IsLocked())
        return;
    if (const CMutaBoxSpec focus = GetFocus(); focus.IsValid())
    {
        Navigate(focus, [](CMutaBoxSpec place) { return Along(place, 1); });
        return;
    }
    // GetFocus above has already brought fFocusedVariation up to date. The steps run through 0 to
    // 7: 6 goes to 7, while 7, 8 and 9 go to 0.
    const std::uint8_t v = fFocusedVariation;
    fPatch.InternalSetFocusedParamSetting(static_cast<std::uint8_t>(v <= 6 ? v + 1 : 0));
}

void CMutaSynthData::InternalFocusPrev()
{
    if (fPatch.IsLocked())
        return;
    if (const CMutaBoxSpec focus = GetFocus(); focus.IsValid())
    {
        Navigate(focus, [](CMutaBoxSpec place) { return Along(place, -1); });
        return;
    }
    // The mirror of InternalFocusNext: 3 goes to 2, while 0, 8 and 9 go to 7.
    const std::uint8_t v = fFocusedVariation;
    fPatch.InternalSetFocusedParamSetting(static_cast<std::uint8_t>(v >= 1 && v <= 7 ? v - 1 : 7));
}

void CMutaSynthData::InternalFocusUp()
{
    if (fPatch.IsLocked())
        return;
    CMutaBoxSpec start = GetFocus();
    if (!start.IsValid())
    {
        // Variations 8 and 9 have no column in the grid of boxes, so there is nothing above them.
        // Variation 8 would otherwise lead to storage slot 16 + 8 = 24, past the third row.
        if (fFocusedVariation >= kFilledVariations)
            return;
        start = {kMutaBoxVariations, fFocusedVariation};
    }
    Navigate(start, Up);
}

void CMutaSynthData::InternalFocusDown()
{
    if (fPatch.IsLocked())
        return;
    CMutaBoxSpec start = GetFocus();
    // Without a marker the focused variation is the starting place, so going down from variation 3
    // tries the population's slot 2 first.
    if (!start.IsValid())
    {
        if (fFocusedVariation >= kFilledVariations)
            return;
        start = {kMutaBoxVariations, fFocusedVariation};
    }
    Navigate(start, Down);
}
