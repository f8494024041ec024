/*
 * Builds undo/redo steps for morph assignments, and copies morph data from a dump or between
 * settings. Each step is a pair of CMMorphChange molecules made by AddStep, where an amount of 0
 * stands for no morph. Assigning goes through AssignInParamSetting, which joins RemoveOne and
 * AssignOne; deassigning uses RemoveOne alone, and the module builders call AddStep directly. The
 * builders are const and leave the map as it is, whereas ReceiveDumpMolecule and CopyParamSetting
 * change it at once, without molecules.
 */
#include "portable/Patch/maps/CMorphMap.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMorphMapDump.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Utility/XPOutOfRange.h"

#include <memory>

namespace
{
using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// An entry whose group is none gets no molecule from the builders, and ReceiveDumpMolecule does
// not take it over.
bool HasGroup(TMorphGroup group)
{
    return group.fValue != TMorphGroup::kNone;
}

// One step of an edit: the morph set to redoAmount, and back to undoAmount.
void AddStep(CUndoRedoPair& pair, unsigned char variation, NSFile_V7::CParamSpec const& spec,
             TMorphGroup group, std::int8_t redoAmount, std::int8_t undoAmount, bool realTime)
{
    // Clear also drops the steps that earlier calls put in the pair, so a failure at the third
    // setting leaves nothing of the first two.
    NSVostrane::CScopeExit clearOnFailure([&pair] { pair.Clear(); });
    pair.PushRedoMolecule(std::make_unique<CMMorphChange>(variation, spec, group,
                                                          static_cast<char>(redoAmount), realTime));
    pair.PushUndoMolecule(std::make_unique<CMMorphChange>(variation, spec, group,
                                                          static_cast<char>(undoAmount), realTime));
    clearOnFailure.Dismiss();
}
} // namespace

CMorphMap::CMorphMap(CPatchParamSetting const& settings) : fParamSettings(settings) {}

CMorphMap::~CMorphMap() = default;

// Takes the starting amount as 0, so undo removes the morph. It does not look for an existing one,
// which is why AssignInParamSetting calls RemoveOne first. An invalid setting or a missing group
// adds nothing.
void CMorphMap::AssignOne(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                          unsigned char variation, TMorphGroup group, std::int8_t amount,
                          bool realTime) const
{
    if (CPatchParamSetting::IsValidParamSetting(variation) && HasGroup(group))
    {
        AddStep(pair, variation, spec, group, amount, 0, realTime);
    }
}

// Returns the amount a following assignment is to use: the existing one when this group already
// morphs the parameter, else the given amount unchanged. In the second case no step is added.
std::int8_t CMorphMap::RemoveOne(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                 unsigned char variation, TMorphGroup group, std::int8_t amount,
                                 bool realTime) const
{
    if (!CPatchParamSetting::IsValidParamSetting(variation) || !HasGroup(group) ||
        !IsParamMorphed(variation, spec, group))
    {
        return amount;
    }
    const std::int8_t current = GetMorphDelta(variation, spec, group);
    AddStep(pair, variation, spec, group, 0, current, realTime);
    return current;
}

bool CMorphMap::AssignInParamSetting(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                     unsigned char variation, TMorphGroup group, std::int8_t amount,
                                     bool realTime) const
{
    if (!CPatchParamSetting::IsValidParamSetting(variation) || !HasGroup(group))
    {
        return false;
    }
    // A full setting refuses only a parameter that has no morph there yet; one that is already
    // morphed may still be assigned.
    if (GetNumberOfMorphedParams(variation) >= kMaxMorphedParams &&
        !IsParamMorphed(variation, spec))
    {
        return false;
    }
    // If the group already morphs the parameter by 30 and 50 is asked for, RemoveOne adds the step
    // 30 to 0 and returns 30, then AssignOne adds 0 to 30: the existing amount wins. Only this
    // group's morph is looked at; one that another group has on the same parameter gets no step.
    const std::int8_t kept = RemoveOne(pair, spec, variation, group, amount, realTime);
    AssignOne(pair, spec, variation, group, kept, realTime);
    return true;
}

bool CMorphMap::GetAssignMorphToParamMolecules(CUndoRedoPair& pair,
                                               NSFile_V7::CParamSpec const& spec,
                                               unsigned char variation, TMorphGroup group,
                                               std::int8_t amount, bool realTime) const
{
    if (variation != CPatchParamSetting::kAllParamSettings)
    {
        return AssignInParamSetting(pair, spec, variation, group, amount, realTime);
    }
    bool added = false;
    const unsigned count = fParamSettings.GetNumberOfParamSettings();
    for (unsigned v = 0; v < count; ++v)
    {
        // The |= makes the call for each setting even after a success, where || would stop at the
        // first one. True therefore means that at least one setting took the morph; others may
        // have been full.
        added |= AssignInParamSetting(pair, spec, static_cast<unsigned char>(v), group, amount,
                                      realTime);
    }
    return added;
}

void CMorphMap::GetDeassignMorphMolecules(CUndoRedoPair& pair, NSFile_V7::CParamSpec const& spec,
                                          unsigned char variation, TMorphGroup group,
                                          bool realTime) const
{
    if (variation != CPatchParamSetting::kAllParamSettings)
    {
        // The 0 is only what RemoveOne would hand back if nothing were morphed, and the result is
        // ignored here. The redo amount of 0 comes from RemoveOne itself.
        RemoveOne(pair, spec, variation, group, 0, realTime);
        return;
    }
    const unsigned count = fParamSettings.GetNumberOfParamSettings();
    for (unsigned v = 0; v < count; ++v)
    {
        RemoveOne(pair, spec, static_cast<unsigned char>(v), group, 0, realTime);
    }
}

void CMorphMap::GetDeleteModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                         unsigned char moduleId) const
{
    // The settings walked are those in the morph data itself, not the range that fParamSettings
    // counts.
    for (CParamSettingIdIterator setting(*this); !setting.IsAtEnd(); ++setting)
    {
        const unsigned char variation = *setting;
        if (!CPatchParamSetting::IsValidParamSetting(variation))
        {
            continue;
        }
        for (CMorphSpecIterator morph(*this, variation); !morph.IsAtEnd(); ++morph)
        {
            if (morph.GetContext() != context || morph.GetModuleID() != moduleId ||
                !HasGroup(morph.GetMorphGroup()))
            {
                continue;
            }
            const NSFile_V7::CParamSpec spec(context, moduleId, morph.GetParamNo());
            // For a morph of -20, redo sets 0 and undo sets -20 again.
            AddStep(pair, variation, spec, morph.GetMorphGroup(), 0, morph.GetMorphDelta(), false);
        }
    }
}

void CMorphMap::GetReplaceModuleMolecules(CUndoRedoPair& pair, NSFile_V7::EContext context,
                                          unsigned char oldId, unsigned char newId,
                                          CModuleReplacer const& replacer) const
{
    for (CParamSettingIdIterator setting(*this); !setting.IsAtEnd(); ++setting)
    {
        const unsigned char variation = *setting;
        if (!CPatchParamSetting::IsValidParamSetting(variation))
        {
            continue;
        }
        for (CMorphSpecIterator morph(*this, variation); !morph.IsAtEnd(); ++morph)
        {
            unsigned char mapped = 0;
            // MapSrcParam is asked last, only for grouped morphs of the old module, and `mapped`
            // is used only when it returns true.
            if (morph.GetContext() != context || morph.GetModuleID() != oldId ||
                !HasGroup(morph.GetMorphGroup()) ||
                !replacer.MapSrcParam(morph.GetParamNo(), &mapped))
            {
                continue;
            }
            const NSFile_V7::CParamSpec spec(context, newId, mapped);
            // The amounts are the other way round from the delete case: undo takes the new
            // module's parameter back to 0. Setting, group and amount carry over, while module id
            // and parameter number change.
            AddStep(pair, variation, spec, morph.GetMorphGroup(), morph.GetMorphDelta(), 0, false);
        }
    }
}

void CMorphMap::ReceiveDumpMolecule(CMMorphMapDump const& dump)
{
    NSFile_V11::CMorphMapData_11 const& received = dump;
    for (CParamSettingIdIterator setting(received); !setting.IsAtEnd(); ++setting)
    {
        const unsigned char variation = *setting;
        // The walk follows the dump: a setting that only the dump has is skipped, and one that
        // only this map has keeps its morphs.
        if (!CPatchParamSetting::IsValidParamSetting(variation) ||
            !DoesParamSettingExist(variation))
        {
            continue;
        }
        // Removing the setting and adding it again empties it, so that morphs missing from the
        // dump do not survive.
        RemoveParamSetting(variation);
        AddParamSetting(variation);
        for (CMorphSpecIterator morph(received, variation); !morph.IsAtEnd(); ++morph)
        {
            if (HasGroup(morph.GetMorphGroup()))
            {
                const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                                 morph.GetParamNo());
                AddMorph(variation, spec, morph.GetMorphGroup(), morph.GetMorphDelta());
            }
        }
    }
}

void CMorphMap::CopyParamSetting(unsigned char source, unsigned char destination)
{
    // Both settings are checked before anything changes, so the exception leaves the map as it
    // was.
    for (const unsigned char variation : {source, destination})
    {
        if (!CPatchParamSetting::IsValidParamSetting(variation) ||
            !DoesParamSettingExist(variation))
        {
            throw XPOutOfRange(XPOutOfRange::kParamValue);
        }
    }
    // Needed because the destination is emptied next: if both were the same, the morphs would be
    // gone before they were read.
    if (source == destination)
    {
        return;
    }
    RemoveParamSetting(destination);
    AddParamSetting(destination);
    // There is no group test here, unlike in ReceiveDumpMolecule; entries go to AddMorph as they
    // stand.
    for (CMorphSpecIterator morph(*this, source); !morph.IsAtEnd(); ++morph)
    {
        const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                         morph.GetParamNo());
        AddMorph(destination, spec, morph.GetMorphGroup(), morph.GetMorphDelta());
    }
}
