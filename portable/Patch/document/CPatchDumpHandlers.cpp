// The handlers of the dumps: the molecules that carry a whole part of a
// patch, as the synth's answers to the patch's requests, as a slot's upload
// and from documents. Each collects the patch errors of its entries into one
// XPatchError of its dump type, applies every entry it can and throws the
// collection at the end; any other exception passes at once.

#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMMutaParamDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchNameDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPIncompleteData.h"
#include "portable/Utility/XPOutOfRange.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace
{

using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;

// Applies one entry: its patch error is counted into the dump's error and the
// dump goes on; any other exception passes.
template <class TEntry> void Collect(XPatchError& collected, TEntry&& entry)
{
    // An entry that throws halfway is not rolled back: what it changed before the throw stays, and
    // the caller's loop goes on with its next entry.
    try
    {
        std::forward<TEntry>(entry)();
    }
    catch (XPatchError const& error)
    {
        collected.AccumErrorMessage(error);
    }
}

// Called last in a handler, because the throw leaves it. What is thrown is a plain XPatchError, so
// in CPatch::BubbleInput a dump's collection lands in the XPatchError branch, which keeps its
// message, and not in the XPDontExist one.
void ThrowCollected(XPatchError const& collected)
{
    if (collected.fCount != 0)
        throw collected;
}

// A variation the patch holds; the modules index their values by it.
bool IsVariation(unsigned variation)
{
    return CPatchParamSetting::IsValidParamSetting(variation);
}

// SetMorphDelta is handed the group as it stands, so the morph handler asks this first, for old
// morphs as well as new ones.
bool IsGroup(TMorphGroup group)
{
    return group.fValue < NSFile_V11::CMorphMapData_11::kNumberOfGroups;
}

// The addressed module when it has the parameter; none otherwise.
CModule* FindParamModule(CPatch& patch, NSFile_V7::CParamSpec const& spec)
{
    // Parameters count from 0: a module with 10 of them accepts 0 to 9, and 10 answers none. The
    // null test has to come first, as the second half of the condition reads the module.
    CModule* module = patch.GetPatchData(spec.fContext).GetModule(spec.fModuleId);
    if (module == nullptr || spec.fParamNumber >= module->GetNoOfParams())
        return nullptr;
    return module;
}

} // namespace

// Moves the parameter focus to the one the molecule names. A parameter the patch lacks leaves
// focus, view and selection as they were and counts as no error.
void CPatch::HandleParamFocusDump(CMParamFocusDump const& molecule)
{
    const NSFile_V7::CParamSpec spec(molecule.GetContext(), molecule.GetModuleId(),
                                     molecule.GetParam());
    if (!IsParamValid(spec))
        return;
    // Read before SetParamFocus overwrites it; the old parameter is needed below to take its focus
    // mark off the panel.
    const NSFile_V7::CParamSpec old = fFocus.GetParamFocus();
    fFocus.SetParamFocus(spec);
    // Without a view the new focus is still stored, but no panel is marked and the selection stays
    // as it is.
    if (fPatchView == nullptr)
        return;
    // The stored focus may name a parameter that the patch does not have, so it is checked before
    // its mark is removed. The new one passed the same check above.
    if (IsParamValid(old))
        PrfSetFocus(old.fContext, old.fModuleId, old.fParamNumber, false);
    PrfSetFocus(spec.fContext, spec.fModuleId, spec.fParamNumber, true);
    // The focused module becomes the selection unless it is part of it.
    if (spec.fContext != NSFile_V7::kPatchSettings &&
        !GetSelection().IsModulePresent(spec.fModuleId))
    {
        // The old selection goes even when the module turns out to have no panel; nothing is then
        // added in its place.
        ClearSelection();
        CModule const* module = GetPatchData(spec.fContext).GetModule(spec.fModuleId);
        if (module != nullptr && module->GetPanel() != nullptr)
            AddToSelection(module->GetPanel());
    }
}

void CPatch::HandlePatchHeaderDump(CMPatchHeaderDump const& molecule)
{
    XPatchError collected(XPatchError::kPatchHeader);
    CPatchHeader& current = GetPatchHeader();
    // A copy, because the molecule is const and the focused variation may have to be replaced
    // before the header is taken.
    NSFile_V11::CPatchHeaderData_11 received = molecule;
    // A focused variation the patch lacks would index the modules' values:
    // the header is taken with the patch's own focus, and the error counted.
    if (!IsVariation(received.fFocusedVariation))
    {
        collected.AccumErrorMessage(XPOutOfRange(XPOutOfRange::kParamValue));
        received.fFocusedVariation = current.fFocusedVariation;
    }
    // This comparison and the two values saved after it must come before the assignment, which
    // overwrites the old header. Since the focus has been replaced by then if it was out of range,
    // a rejected focus does not show up as a difference.
    const bool edited = current.HasChangesEditedStatus(received);
    const short splitter = current.GetSplitterPos();
    const unsigned char focused = current.fFocusedVariation;
    current = received;
    // The document's focus follows only variations below the audition one. When the header focuses
    // the audition variation or a later one, fDocumentFocus keeps its previous value.
    if (current.fFocusedVariation < CMutaSynthData::kAuditionVariation)
        fDocumentFocus = current.fFocusedVariation;
    fSync.MarkClean(ERecord::kHeader);
    // Handed the header as corrected above, so a rejected focus does not get into the
    // synchronisation's record either.
    fSync.TakeReceivedHeader(received);
    if (fPatchView != nullptr)
    {
        // A colour shows only when cables as a whole are visible and its own switch is on. Every
        // colour is set on each header dump, whether or not it changed.
        for (unsigned char colour = 0;
             colour < NSFile_V11::CPatchHeaderData_11::kNumberOfCableColors; ++colour)
            SetCableColorVisibility(static_cast<NSFile_V11::ECableColor>(colour),
                                    current.AreCablesVisible() &&
                                        current.IsCabelColorVisible(colour));
    }
    // A header without a difference that counts as an edit leaves the edited state alone, and so
    // does any header when the patch is dirty already.
    if (!IsPatchDirty() && edited)
        SetEdited();
    if (fPatchView != nullptr)
    {
        // Subviews are laid out again only for a moved splitter, and graphics refreshed only for
        // another focused variation; both compare with the values saved before the assignment.
        if (current.GetSplitterPos() != splitter)
            PositionPatchViewSubViews();
        if (current.fFocusedVariation != focused)
            UpdatePatchViewGraphics();
    }
    ThrowCollected(collected);
}

void CPatch::HandlePatchNameDump(CMPatchNameDump const& molecule)
{
    // The received name is not compared with the current one: any name dump marks a patch that is
    // not yet dirty as edited.
    if (!IsPatchDirty())
        SetEdited();
    SetFlashName(molecule.GetName());
}

void CPatch::HandleKnobMapDump(CMKnobMapDump const& molecule)
{
    CKnobMap& map = GetKnobMap();
    // The map takes the dump first and is then checked against the patch, so the modules its
    // entries refer to should be in place before this molecule is applied. An exception from the
    // receiving itself is not collected and passes at once.
    map.ReceiveDumpMolecule(molecule);
    XPatchError collected(XPatchError::kKnobMap);
    Collect(collected, [&] { map.ValidateAndRepairMap(*this); });
    ThrowCollected(collected);
}

void CPatch::HandleCtrlMapDump(CMCtrlMapDump const& molecule)
{
    CCtrlMap& map = GetCtrlMap();
    // Same order as for the knob map: receive, then repair against the modules the patch holds
    // now, with the repair's patch error thrown at the end.
    map.ReceiveDumpMolecule(molecule);
    XPatchError collected(XPatchError::kCtrlMap);
    Collect(collected, [&] { map.ValidateAndRepairMap(*this); });
    ThrowCollected(collected);
}

// Works in three steps whose order matters: zero the old morphs in the modules, replace the map,
// apply the new morphs. Say variation 2 has a morph on parameter 5 and the dump brings variation 2
// with a morph on parameter 7 alone: the first step sets parameter 5 back to 0, and the last sets
// parameter 7. Without the first step parameter 5 would keep its delta in the module though the
// map no longer lists it.
void CPatch::HandleMorphMapDump(CMMorphMapDump const& molecule)
{
    XPatchError collected(XPatchError::kMorphMap);
    CMorphMap& map = GetMorphMap();

    // The old morphs of the variations the dump replaces leave the modules.
    for (CMorphMap::CParamSettingIdIterator v(molecule); !v.IsAtEnd(); ++v)
    {
        const unsigned char variation = *v;
        // A variation the dump brings but the map does not hold has no old morphs to take back.
        // Bad variation numbers are passed over silently here, as the second loop counts them.
        if (!IsVariation(variation) || !map.DoesParamSettingExist(variation))
            continue;
        for (CMorphMap::CMorphSpecIterator morph(map, variation); !morph.IsAtEnd(); ++morph)
        {
            const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                             morph.GetParamNo());
            if (CModule* module = FindParamModule(*this, spec);
                module != nullptr && IsGroup(morph.GetMorphGroup()))
                module->SetMorphDelta(spec.fParamNumber, variation, morph.GetMorphGroup(), 0);
        }
    }

    // Not before the loop above has finished, since that loop reads the old morphs out of this
    // map.
    map.ReceiveDumpMolecule(molecule);
    map.SetDirty(false);
    // The mutator, when there is one, keeps its own parameters for the variations and takes the
    // morphs from the same molecule.
    if (fMutaSynthData != nullptr)
        fMutaSynthData->GetParams(kMutaBoxVariations).ReceiveDumpMolecule(molecule);

    // The dump's morphs reach the modules, also in variations the map does
    // not hold; a variation or group the modules lack is counted instead.
    for (CMorphMap::CParamSettingIdIterator v(molecule); !v.IsAtEnd(); ++v)
    {
        const unsigned char variation = *v;
        if (!IsVariation(variation))
        {
            // Counted once for the variation, however many morphs it carries; none of them is
            // applied.
            collected.AccumErrorMessage(XPOutOfRange(XPOutOfRange::kParamValue));
            continue;
        }
        for (CMorphMap::CMorphSpecIterator morph(molecule, variation); !morph.IsAtEnd(); ++morph)
        {
            if (!IsGroup(morph.GetMorphGroup()))
            {
                // Counted for each such morph; the other morphs of the variation still apply.
                collected.AccumErrorMessage(XPOutOfRange(XPOutOfRange::kMorphGroup));
                continue;
            }
            const NSFile_V7::CParamSpec spec(morph.GetContext(), morph.GetModuleID(),
                                             morph.GetParamNo());
            // A morph whose module or parameter is absent is passed over without being counted
            // here; comparing the map's entries with the patch is left to the repair below.
            if (CModule* module = FindParamModule(*this, spec))
                module->SetMorphDelta(spec.fParamNumber, variation, morph.GetMorphGroup(),
                                      morph.GetMorphDelta());
        }
    }

    UpdatePatchViewGraphics();
    // The repair comes after the modules have their deltas, and its error joins the variations and
    // groups already counted, so one throw reports them together.
    Collect(collected, [&] { map.ValidateAndRepairMap(*this); });
    ThrowCollected(collected);
}

void CPatch::HandleModuleDump(CMModuleDump const& molecule)
{
    XPatchError collected(XPatchError::kModules);
    const NSFile_V7::EContext context = molecule.GetContext();
    for (NSFile_V11::CModuleData_11::CConstIterator it(molecule); !it.IsAtEnd(); ++it)
    {
        auto const& item = *it;
        Collect(collected,
                [&]
                {
                    // Each module is created under the id the dump gives it, so later dumps can
                    // address it by that id. One that fails is counted and the next is still
                    // created.
                    InternalNewModule(context, item.fType, item.fId, item.fColumn, item.fRow,
                                      item.fColor, item.fBandWidth, item.fPartSelectors,
                                      item.fLocked);
                });
    }
    // Done once after the whole list, when all the modules that could be created exist.
    PossibleSetNewFocus();
    // Outside Collect, so the flag is cleared even when some modules of the dump failed.
    GetPatchData(context).ClearDirtyModuleListFlag();
    ThrowCollected(collected);
}

void CPatch::HandleCableDump(CMCableDump const& molecule)
{
    XPatchError collected(XPatchError::kCables);
    const NSFile_V7::EContext context = molecule.GetContext();
    CPatchData& content = GetPatchData(context);
    // Each cable touches the panels at both ends: each re-reads once.
    HoldPanelUpdates(context);
    // Declared straight after the hold, so the panels are released on every way out, including the
    // throw of the collected errors at the end.
    const NSVostrane::CScopeExit release([&] { ReleasePanelUpdates(context); });
    for (NSFile_V11::CCableData_11::CConstIterator it(molecule); !it.IsAtEnd(); ++it)
    {
        Collect(collected,
                [&]
                {
                    // Connecting comes first: if it throws, neither the patch load nor the panels
                    // hear of a cable that the content did not take.
                    content.ConnectCable(*it);
                    AddCableToPatchLoad(context);
                    PrfAddCable(context, *it);
                });
    }
    content.ClearDirtyCablesFlag();
    ThrowCollected(collected);
}

void CPatch::HandleModuleParamDump(CMModuleParamDump const& molecule)
{
    XPatchError collected(XPatchError::kModuleParams);
    CPatchData& content = GetPatchData(molecule.GetContext());
    // Read once for the whole dump; only values of this variation are shown on the panels.
    const NSVostrane::u8 focused = GetFocusedParamSetting();
    // Each value of the focused variation touches its panel: each re-reads
    // once.
    HoldPanelUpdates(molecule.GetContext());
    const NSVostrane::CScopeExit release([&] { ReleasePanelUpdates(molecule.GetContext()); });

    // A variation the modules lack is counted once and never applied.
    for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator v(molecule); !v.IsAtEnd(); ++v)
    {
        // A separate pass, because the module loop below meets the same variation again for each
        // module: with three modules and one bad variation this counts one error, not three.
        if (!IsVariation(*v))
            collected.AccumErrorMessage(XPOutOfRange(XPOutOfRange::kParamValue));
    }

    for (NSFile_V11::CModuleParamData_11::CModuleIdIterator m(molecule); !m.IsAtEnd(); ++m)
    {
        const NSVostrane::u8 id = *m;
        const NSVostrane::u8 count = m.GetParamCount();
        // Only a missing module and incomplete data move on to the next
        // module; any other error ends the dump.
        try
        {
            content.ClearDirtyModuleParamsFlag(id);
            CModule& module = *content.GetModule(id);
            for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator v(molecule); !v.IsAtEnd();
                 ++v)
            {
                const NSVostrane::u8 variation = *v;
                if (!IsVariation(variation))
                    continue;
                // The list once for all its values; past its end they read 0.
                const std::optional<std::span<const std::uint8_t>> values =
                    molecule.FindParamValues(id, variation);
                // A variation with no list for this module leaves the module's values there
                // untouched.
                if (!values)
                    continue;
                // Checked before any value is written. The count is the same for each variation,
                // so a module with too many values takes none of them: 12 values for 10 parameters
                // throw, while 8 set parameters 0 to 7 and leave 8 and 9 alone.
                if (count > module.GetNoOfParams())
                    throw XPIncompleteData(XPIncompleteData::kParamData);
                for (NSVostrane::u8 p = 0; p < count; ++p)
                {
                    // With a count of 4 and a list of 3 bytes, parameter 3 is set to 0 and does
                    // not keep its old value.
                    const NSVostrane::u8 value = p < values->size() ? (*values)[p] : 0;
                    module.SetParamValue(p, variation, value);
                    if (variation == focused)
                        PrfSetParam(molecule.GetContext(), id, p, value);
                    // The mutator is given the value read back from the module, not the byte
                    // received, so the two agree even if the module stored something else.
                    if (fMutaSynthData != nullptr)
                        fMutaSynthData->SetParamValue(molecule.GetContext(), id, variation, p,
                                                      module.GetParamValue(p, variation));
                }
            }
        }
        catch (XPDontExist const& error)
        {
            collected.AccumErrorMessage(error);
        }
        catch (XPIncompleteData const& error)
        {
            collected.AccumErrorMessage(error);
        }
    }

    // Runs before the throw, so it happens for a dump with errors too.
    ResetUntouchedData();
    ThrowCollected(collected);
}

void CPatch::HandleModuleNameDump(CMModuleNameDump const& molecule)
{
    XPatchError collected(XPatchError::kModuleNames);
    CPatchData& content = GetPatchData(molecule.GetContext());
    for (NSFile_V11::CModuleNameData_11::CIterator it(molecule); !it.IsAtEnd(); ++it)
    {
        Collect(collected,
                [&]
                {
                    // A step that throws ends this entry, so the panel gets the new name only
                    // after the content has taken it.
                    content.ClearDirtyModuleNameFlag(it.GetModuleID());
                    content.SetModuleName(it.GetModuleID(), it.GetModuleName());
                    PrfSetModuleName(molecule.GetContext(), it.GetModuleID(), it.GetModuleName());
                });
    }
    ThrowCollected(collected);
}

void CPatch::HandleModuleCustomDataDump(CMModuleCustomDataDump const& molecule)
{
    XPatchError collected(XPatchError::kModuleCustomData);
    CPatchData& content = GetPatchData(molecule.GetContext());
    for (NSFile_V11::CModuleCustomData_11::CIterator it(molecule); !it.IsAtEnd(); ++it)
    {
        Collect(collected,
                [&]
                {
                    // The expected size is read from the module's type only once the
                    // module is known to exist.
                    CModule const* module = content.GetModule(it.GetModuleID());
                    if (module == nullptr)
                        throw XPDontExist(XPDontExist::kModule);
                    SModuleResourceSpec const* spec = module->GetModuleResourceSpec();
                    // A module without a resource record, or with a size of 0 in it, accepts only
                    // empty custom data.
                    const unsigned expected = spec != nullptr ? spec->customDataSize : 0;
                    // The size must match exactly; data that is too long is refused just like data
                    // that is too short. Neither of the two calls below is given a size, so this
                    // has to be settled before them.
                    if (it.GetCustomDataSize() != expected)
                        throw XPIncompleteData(XPIncompleteData::kCustomData);
                    content.SetCustomData(it.GetModuleID(), it.GetCustomData());
                    PrfSetCustomData(molecule.GetContext(), it.GetModuleID(), it.GetCustomData());
                });
    }
    // Cleared once for the whole area, also when some entries were refused.
    content.ClearDirtyCustomDataFlag();
    ThrowCollected(collected);
}

void CPatch::HandleCurrentNotesDump(CMCurrentNotesDump const& molecule)
{
    // The notes are replaced as a whole with no entry checks, so there is nothing to collect; the
    // record is then marked clean as it matches what was received.
    fCurrentNotes = molecule;
    fSync.MarkClean(ERecord::kCurrentNotes);
}

void CPatch::HandleNotePadDump(CMNotePadDump const& molecule)
{
    fTextpad = molecule;
    fSync.MarkClean(ERecord::kTextpad);
}

// Applies the mutator's parameter values. With the variations as target they go to the modules of
// all three areas, the morphs follow, and the mutator comes last; with any other target the
// modules are left alone and only the mutator receives the molecule.
void CPatch::HandleMutaParamDumpMolecule(CMMutaParamDump const& molecule)
{
    XPatchError collected(XPatchError::kModuleParams);
    if (molecule.GetTarget() == CMMutaParamDump::kTargetVariations)
    {
        const NSVostrane::u8 focused = GetFocusedParamSetting();
        for (NSFile_V7::EContext context :
             {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        {
            CModuleParamData<double> const& values = molecule.GetValues(context);
            CPatchData& content = GetPatchData(context);
            HoldPanelUpdates(context);
            // Scoped to one turn of the loop: the panels of an area are released before the next
            // area is held.
            const NSVostrane::CScopeExit release([&] { ReleasePanelUpdates(context); });
            for (CModuleParamData<double>::CModuleIdIterator m(values); !m.IsAtEnd(); ++m)
            {
                const NSVostrane::u8 id = *m;
                // Only a missing module and incomplete data move on to the
                // next module; any other error ends the dump.
                try
                {
                    content.ClearDirtyModuleParamsFlag(id);
                    CModule& module = *content.GetModule(id);
                    for (NSVostrane::u8 variation = 0;
                         variation < CPatchParamSetting::kNoOfParamSettings; ++variation)
                    {
                        // A variation the molecule does not carry for this module keeps its
                        // present values.
                        if (!values.DoesParamSettingExistInModule(id, variation))
                            continue;
                        // Asked before the first value of the variation is written, so a count
                        // that is refused leaves that variation as it was.
                        content.ValidateParamCount(id, m.GetParamCount());
                        for (NSVostrane::u8 p = 0; p < m.GetParamCount(); ++p)
                        {
                            // The byte the instrument is sent for the value.
                            const NSVostrane::u8 value = CMMutaParamDump::ToParamByte(
                                values.GetParamValue(id, variation, p), module.GetMaxParam(p));
                            // The values arrive as doubles; the module and, for the focused
                            // variation, the panel both get the same converted byte, so what is
                            // shown matches what is stored.
                            module.SetParamValue(p, variation, value);
                            if (variation == focused)
                                PrfSetParam(context, id, p, value);
                        }
                    }
                }
                catch (XPDontExist const& error)
                {
                    collected.AccumErrorMessage(error);
                }
                catch (XPIncompleteData const& error)
                {
                    collected.AccumErrorMessage(error);
                }
            }
        }
        // The morphs as a morph map dump applies them; its repair's error is
        // thrown from there at once. The mutator takes them with the rest
        // below.
        HandleMorphMapDump(molecule.GetMorphMapDump());
    }
    // Reached for either target, and given the molecule itself with its unconverted values, not
    // the bytes the modules were set to.
    if (fMutaSynthData != nullptr)
        fMutaSynthData->ReceiveMutaParamDumpMolecule(molecule);
    ResetUntouchedData();
    ThrowCollected(collected);
}
