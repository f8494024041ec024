/*
 * Applies patch messages to the document: modules, cables, parameters, morphs, assignments,
 * variations and locks. A typical handler changes the content first, then lets a Prf call show it
 * in the window, then marks the patch edited, so a change that throws gets neither shown nor
 * marked. Many run this sequence through Quietly, while the others let an exception reach their
 * caller. Parameter changes also keep the untouched values of the global modifiers and, when
 * present, the mutator's data in step with the modules. Deleting a module clears everything that
 * refers to it before the module itself goes.
 */
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMModuleABCode.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMutaLock.h"
#include "messages/patch/CMMutaParentCount.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMPatchLoad.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/GlobalModifiers.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Utility/Quietly.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"

using NSFile_V7::EContext;
using NSVostrane::u8;

// The quiet handlers run their change through Quietly: a refused change never
// counts as an error of its bubble.

namespace
{
constexpr u8 kAllVariations = CPatchParamSetting::kAllParamSettings;
// The patch settings' morph module: its changes never mark the patch edited.
constexpr u8 kMorphModuleId = 1;

bool IsArea(EContext context)
{
    return context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea;
}

// The module of the content, or XPDontExist kModule.
CModule& ModuleOrThrow(CPatchData const& content, u8 id)
{
    // GetModule answers null for an unknown id; handlers that need the module turn that into an
    // exception, so that nothing after the lookup runs.
    CModule* module = content.GetModule(id);
    if (module == nullptr)
    {
        throw XPDontExist(XPDontExist::kModule);
    }
    return *module;
}

// The module owns a parameter with the number, or XPDontExist kParameter.
void CheckParam(CModule const& module, u8 p)
{
    // Numbers start at 0, so p equal to the count is already out.
    if (p >= module.GetNoOfParams())
    {
        throw XPDontExist(XPDontExist::kParameter);
    }
}

// A knob target lies on a module of its area and names one of the module
// type's parameters, or for an LED target one of its LEDs.
void CheckKnobTarget(CPatchData const& content, NSFile_V11::CBarbTargetSpec const& target)
{
    // The module is looked up first for both kinds of target, as each limit below comes from it:
    // the module's parameter count or its type's LED count.
    CModule const& module = ModuleOrThrow(content, target.fParamSpec.fModuleId);
    const unsigned number = target.fParamSpec.fParamNumber;
    switch (target.fAssignType)
    {
    case NSFile_V11::kAssignParameter:
        CheckParam(module, target.fParamSpec.fParamNumber);
        return;
    case NSFile_V11::kAssignLED:
        if (number >= module.GetBuilder().GetLedCount())
        {
            throw XPDontExist(XPDontExist::kParameter);
        }
        return;
    }
    // Reached only for an assign type that is neither of the two cases; it is refused like a
    // missing parameter.
    throw XPDontExist(XPDontExist::kParameter);
}
// With the patch's window, for the focused variation or all of them: the
// canvas of the parameter's area shows the change, and the focus hint follows
// when the parameter holds the focus.
template <class TShow>
void ShowParamChange(CPatch const& patch, NSFile_V7::CParamSpec const& spec, u8 variation,
                     TShow show)
{
    // A change in a variation without the focus has been stored by the caller but must not be
    // drawn, since the canvas shows the focused one.
    if (variation != kAllVariations && variation != patch.GetFocusedParamSetting())
    {
        return;
    }
    // An area without a canvas has nothing to update, and the hint is skipped with it.
    if (patch.GetBkg(spec.fContext) == nullptr)
    {
        return;
    }
    show(spec.fContext, spec.fModuleId, spec.fParamNumber);
    if (patch.GetParamFocus() == spec)
    {
        patch.UpdateParamHint(spec.fContext, spec.fModuleId, spec.fParamNumber);
    }
}
} // namespace

void CPatch::HandleModuleNew(CMModuleNew const& molecule)
{
    const auto change = [&]
    {
        CModule& module = InternalNewModule(
            molecule.GetContext(), molecule.GetType(), molecule.GetModuleId(), molecule.GetColumn(),
            molecule.GetRow(), molecule.GetColor(), molecule.GetBandWidth(),
            molecule.GetPartSelectors(), molecule.IsLocked());
        module.CleanAllDirtyFlags();
        if (module.GetPanel() != nullptr)
        {
            // Besides selecting the panel, this can move the focused area and the parameter focus
            // to the new module.
            AddToSelection(module.GetPanel());
        }
        // Covers a new module that took no focus above, for lack of a panel or of parameters. It
        // does nothing when a parameter already has the focus.
        PossibleSetNewFocus();
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleModuleDelete(CMModuleDelete const& molecule)
{
    const auto change = [&]
    {
        const EContext context = molecule.GetContext();
        const u8 id = molecule.GetModuleId();
        CPatchData& content = GetPatchData(context);
        // Checked first: a module the area lacks must not touch the DSP load.
        CModule& module = ModuleOrThrow(content, id);
        // The selection's panels share one canvas and so one context.
        if (!GetSelection().IsEmpty() &&
            GetSelection().GetPanels().front()->GetContext() == context)
        {
            // Modules are named by area and id together, so the context is compared first:
            // deleting module 5 of the FX area must not deselect module 5 of the voice area.
            fFocus.GetSelection().RemoveFromSelection(id);
        }
        // The load is lowered from the module itself, so this has to happen while the module is
        // still in the content.
        RemoveModuleFromPatchLoad(module);
        if (GetBkg(context) != nullptr)
        {
            PrfDeleteModule(context, id);
            // Does nothing unless the focus lies on the deleted module; otherwise it moves to the
            // first parameter found, or to none.
            RemoveFocusFrom(context, id);
        }
        // Only the FX and voice areas have untouched values, so a module of the patch settings has
        // no entry to remove.
        if (context == NSFile_V7::kFXArea)
        {
            fUntouchedFx.RemoveModule(id);
        }
        else if (context == NSFile_V7::kVoiceArea)
        {
            fUntouchedVoice.RemoveModule(id);
        }
        if (fMutaSynthData != nullptr)
        {
            fMutaSynthData->RemoveModule(module);
        }
        // The last of the removals, because the steps above still use the reference to the module.
        content.RemoveModule(id);
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleModuleName(CMModuleName const& molecule)
{
    const auto change = [&]
    {
        // The content comes first: if it refuses the name by throwing, the window keeps the old
        // one and the patch is not marked edited.
        GetPatchData(molecule.GetContext())
            .SetModuleName(molecule.GetModuleId(), molecule.GetName());
        PrfSetModuleName(molecule.GetContext(), molecule.GetModuleId(), molecule.GetName());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleModuleMove(CMModuleMove const& molecule)
{
    const auto change = [&]
    {
        // The window is given the column and row of the message, not a position read back from the
        // content.
        GetPatchData(molecule.GetContext())
            .MoveModule(molecule.GetModuleId(), molecule.GetColumn(), molecule.GetRow());
        PrfMoveModule(molecule.GetContext(), molecule.GetModuleId(), molecule.GetColumn(),
                      molecule.GetRow());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleCustomData(CMCustomData const& molecule)
{
    const auto change = [&]
    {
        GetPatchData(molecule.GetContext())
            .SetCustomData(molecule.GetModuleId(), molecule.GetCustomData());
        PrfSetCustomData(molecule.GetContext(), molecule.GetModuleId(), molecule.GetCustomData());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleModuleRecolor(CMModuleRecolor const& molecule)
{
    // Not run through Quietly, so an exception from the content leaves this handler before the
    // window or the edited mark is touched.
    GetPatchData(molecule.GetContext()).SetColor(molecule.GetModuleId(), molecule.GetColor());
    PrfModuleRecolor(molecule.GetContext(), molecule.GetModuleId(), molecule.GetColor());
    SetEdited();
}

void CPatch::HandleCableConnect(CMCableConnect const& molecule)
{
    const auto change = [&]
    {
        GetPatchData(molecule.GetContext()).ConnectCable(molecule.GetSegment());
        // Counted only once the cable is connected; a connection refused by an exception must not
        // raise the load.
        AddCableToPatchLoad(molecule.GetContext());
        PrfAddCable(molecule.GetContext(), molecule.GetSegment());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleCableDelete(CMCableDelete const& molecule)
{
    const auto change = [&]
    {
        GetPatchData(molecule.GetContext()).DeleteCable(molecule.GetSegment());
        // The load drops only after the deletion went through, or a refused one would leave it a
        // cable short.
        RemoveCableFromPatchLoad(molecule.GetContext());
        PrfCableDelete(molecule.GetContext(), molecule.GetSegment());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleCableRecolor(CMCableRecolor const& molecule)
{
    const auto change = [&]
    {
        GetPatchData(molecule.GetContext()).RecolorCable(molecule.GetSegment());
        PrfCableRecolor(molecule.GetContext(), molecule.GetSegment());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleModuleABCode(CMModuleABCode const& molecule)
{
    CPatchData& content = GetPatchData(molecule.GetContext());
    CModule* module = content.GetModule(molecule.GetModuleId());
    if (module == nullptr)
    {
        // A missing module is passed over in silence. This handler does not run through Quietly,
        // so throwing here would reach the caller.
        return;
    }
    // The load counts a module by its bandwidth state: out before the change,
    // back in after it.
    RemoveModuleFromPatchLoad(*module);
    content.SetABCode(molecule.GetModuleId(), molecule.GetBandWidth());
    // The pointer fetched above is used again, so SetABCode must change the module in place and
    // not replace it.
    AddModuleToPatchLoad(*module);
    PrfModuleABCode(molecule.GetContext(), molecule.GetModuleId(), molecule.GetBandWidth());
    SetEdited();
}

void CPatch::HandleModuleDSPGroup(CMDSPPartChange const& molecule)
{
    GetPatchData(molecule.GetContext())
        .SetDSPCodeGroup(molecule.GetModuleId(), molecule.GetSelector(), molecule.GetValue());
    // Told before the load follows the module's new code.
    PrfModuleDSPGroup(molecule.GetContext(), molecule.GetModuleId(), molecule.GetSelector(),
                      molecule.GetValue());
    // Takes the area alone, not the module, so the new code must already be set in the content by
    // now.
    DspGroupChanged(molecule.GetContext());
    SetEdited();
}

// Stores one parameter value and keeps its side records in step. A variation of kAllVariations
// goes to the module as a common value; a single variation also updates the untouched store and
// the mutator's data. Both then reach the window, where other variations than the focused one are
// not drawn.
void CPatch::HandleParamChange(CMParamChange const& molecule)
{
    const auto change = [&]
    {
        const EContext context = molecule.GetContext();
        const u8 id = molecule.GetModuleId();
        const u8 p = molecule.GetParam();
        const u8 value = molecule.GetValue();
        const u8 variation = molecule.GetParamSetting();
        CModule& module = ModuleOrThrow(GetPatchData(context), id);
        if (variation == kAllVariations)
        {
            module.SetCommonParamValue(p, value);
        }
        else
        {
            // Tested before the module is written, so a bad variation changes nothing.
            if (!CPatchParamSetting::IsValidParamSetting(variation))
            {
                throw XPOutOfRange(XPOutOfRange::kParamValue);
            }
            module.SetParamValue(p, variation, value);
            // Values sent by a global modifier are skipped, since they are results and not the
            // user's own settings. The patch settings have no untouched store.
            if (!gFromGlobMod && IsArea(context))
            {
                // The store keeps what the value would be without the
                // modifier of the parameter's kind.
                SParamInfo const* params = module.GetBuilder().GetParamInfo();
                const auto modifier = params != nullptr
                                          ? GlobalModifiers::ModifierOfKind(params[p].kind)
                                          : std::nullopt;
                // A parameter whose kind has no modifier counts as modifier 0, so its value is
                // stored as it is, held to the maximum.
                const int m = modifier ? fGlobalModifiers[*modifier] : 0;
                // With a modifier of 25 and a maximum of 127, setting 113 by hand stores 99 as
                // untouched. At -50 or 50 no value can be worked back, and the store keeps the one
                // it had.
                if (const auto untouched =
                        GlobalModifiers::UntouchedValue(value, module.GetMaxParam(p), m))
                {
                    NSFile_V11::CModuleParamData_11& store =
                        context == NSFile_V7::kVoiceArea ? fUntouchedVoice : fUntouchedFx;
                    store.SetParamValue(id, 0, p, *untouched);
                }
            }
            if (fMutaSynthData != nullptr)
            {
                // The value the module took: a value above the parameter's
                // maximum was held at it.
                fMutaSynthData->SetParamValue(context, id, variation, p,
                                              module.GetParamValue(p, variation));
            }
        }
        ShowParamChange(*this, NSFile_V7::CParamSpec(context, id, p), variation,
                        [this, value](EContext area, u8 module, u8 param)
                        { PrfSetParam(area, module, param, value); });
        // Both parts must match: module 1 of the voice or FX area still marks the patch edited, as
        // do the other modules of the patch settings.
        if (context != NSFile_V7::kPatchSettings || id != kMorphModuleId)
        {
            SetEdited();
        }
    };
    Quietly(change);
}

void CPatch::HandleMorphChange(CMMorphChange const& molecule)
{
    const auto change = [&]
    {
        const CMMorphChange::TMorphGroup group = molecule.GetMorphGroup();
        const u8 variation = molecule.GetParamSetting();
        // The group is tested ahead of everything else, so a bad one is refused for all variations
        // as well as for a single one.
        if (group.fValue >= CModule::kNoOfMorphGroups)
        {
            throw XPOutOfRange(XPOutOfRange::kMorphGroup);
        }
        if (variation != kAllVariations)
        {
            if (!CPatchParamSetting::IsValidParamSetting(variation))
            {
                throw XPOutOfRange(XPOutOfRange::kParamValue);
            }
            const NSFile_V7::CParamSpec spec(molecule.GetContext(), molecule.GetModuleId(),
                                             molecule.GetParam());
            // Checked before the map: a morph of a module or parameter the area
            // lacks reaches neither map nor module.
            CModule& module = ModuleOrThrow(GetPatchData(spec.fContext), spec.fModuleId);
            CheckParam(module, spec.fParamNumber);
            const std::int8_t amount = molecule.GetAmount();
            CMorphMap& map = GetMorphMap();
            // A map without this variation is left alone, but the module still takes the amount
            // below.
            if (map.DoesParamSettingExist(variation))
            {
                // An entry is made with amount 0 if there is none, so that both the change and the
                // removal below find one to work on. For a first amount of 20 the entry is added
                // at 0 and then changed to 20.
                if (!map.IsParamMorphed(variation, spec, group))
                {
                    map.AddMorph(variation, spec, group, 0);
                }
                if (amount != 0)
                {
                    map.ChangeMorph(variation, spec, group, amount);
                }
                else
                {
                    // Amount 0 means no morph, so the entry is taken out and not kept at zero; the
                    // map's entries for this parameter then stand for real morphs.
                    map.RemoveMorph(variation, spec, group);
                }
            }
            // The module holds the amount too, and 0 is written here as well, which clears an
            // earlier one.
            module.SetMorphDelta(spec.fParamNumber, variation, group, amount);
            if (fMutaSynthData != nullptr)
            {
                fMutaSynthData->SetMorphDelta(spec.fContext, spec.fModuleId, variation,
                                              spec.fParamNumber, group, amount);
            }
        }
        const auto amount = static_cast<char>(molecule.GetAmount());
        ShowParamChange(*this,
                        NSFile_V7::CParamSpec(molecule.GetContext(), molecule.GetModuleId(),
                                              molecule.GetParam()),
                        variation,
                        [this, amount](EContext area, u8 module, u8 param)
                        { PrfSetMorph(area, module, param, amount); });
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleKnobAssign(CMKnobAssign const& molecule)
{
    const auto change = [&]
    {
        const NSFile_V11::CBarbTargetSpec target(molecule.GetContext(), molecule.GetModuleId(),
                                                 molecule.GetParam(), molecule.GetAssignType());
        // Checked before the knob map is touched, so a target that names no parameter or LED of an
        // existing module never takes up a knob.
        CheckKnobTarget(GetPatchData(target.fParamSpec.fContext), target);
        // A knob word above 119 reads as none: no knob, so no assignment. In
        // the map it would hold the target against a later real knob.
        if (molecule.GetKnob().fValue == NSFile_V11::TKnob::kNone)
        {
            throw XPOutOfRange(XPOutOfRange::kKnob);
        }
        GetKnobMap().AddKnob(target, molecule.GetKnob());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleKnobDeassign(CMKnobDeassign const& molecule)
{
    const auto change = [&]
    {
        // Removal goes by the knob alone; the message names no target.
        GetKnobMap().RemoveKnob(molecule.GetKnob());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleCtrlAssign(CMCtrlAssign const& molecule)
{
    const auto change = [&]
    {
        const NSFile_V7::CParamSpec spec(molecule.GetContext(), molecule.GetModuleId(),
                                         molecule.GetParam());
        // The assignment is kept in the controller map only, so no module or window is told.
        GetCtrlMap().AddCtrl(spec, molecule.GetCtrl());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleCtrlDeassign(CMCtrlDeassign const& molecule)
{
    const auto change = [&]
    {
        GetCtrlMap().RemoveCtrl(molecule.GetCtrl());
        SetEdited();
    };
    Quietly(change);
}

void CPatch::HandleParamSettingCopy(CMParamSettingCopy const& molecule)
{
    const u8 source = molecule.GetSource();
    const u8 target = molecule.GetTarget();
    // Each copy refuses a variation outside 0..9 before it changes anything;
    // the first one's refusal leaves the whole patch as it was.
    for (EContext context : {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
    {
        // The copies throw straight to the caller, as this handler does not use Quietly. The patch
        // settings go first, so their refusal comes before either area is changed.
        GetPatchData(context).CopyParamSetting(source, target);
    }
    // The morph map keeps its amounts by variation apart from the modules, so it needs a copy of
    // its own to match them.
    GetMorphMap().CopyParamSetting(source, target);
    if (fMutaSynthData != nullptr)
    {
        fMutaSynthData->GetParams(kMutaBoxVariations).CopyParamSetting(source, target);
    }
    // The target may be the variation on screen, so the whole view is refreshed and not single
    // parameters.
    UpdatePatchViewGraphics();
}

void CPatch::HandleParamSettingFocus(CMParamSettingFocus const& molecule)
{
    const u8 variation = molecule.GetParamSetting();
    // Tested before the header is written, so the focus cannot be set to a variation that does not
    // exist.
    if (!CPatchParamSetting::IsValidParamSetting(variation))
    {
        throw XPOutOfRange(XPOutOfRange::kParamValue);
    }
    // More than a shortcut: going on would zero the global modifiers and take the values they had
    // changed as untouched, although nothing was switched.
    if (variation == GetFocusedParamSetting())
    {
        return;
    }
    GetRequestedPatchHeader().fFocusedVariation = variation;
    UpdateParamSettingFocus(variation);
    // Comes last because it reads the focused variation: the untouched values must be taken from
    // the one just chosen, and the modifiers start again at 0 for it.
    ResetUntouchedData();
}

void CPatch::HandleParameterPageFocus(CMParameterPageFocus const& molecule)
{
    GetKnobMap().SetFocusedParameterPage(molecule.GetPage());
    // The page has just been received, so this record counts as up to date.
    fSync.MarkClean(ERecord::kPageFocus);
}

void CPatch::HandlePatchLoad(CMPatchLoad const& molecule)
{
    const auto change = [&] { SetDspReportedLoad(molecule.GetContext(), molecule.GetResources()); };
    Quietly(change);
}

void CPatch::HandleBarbMapChangeNotify()
{
    CKnobMap& map = GetKnobMap();
    // The notice brings no assignments with it, so the old ones are dropped and the map is marked
    // dirty instead of being filled here.
    map.ClearMap();
    map.SetDirty(true);
}

void CPatch::HandleMutaParentCountMolecule(CMMutaParentCount const& molecule)
{
    // Without the mutator's data there is nowhere to keep the count, and the message is dropped.
    if (fMutaSynthData != nullptr)
    {
        fMutaSynthData->ReceiveMutaParentCountMolecule(molecule);
    }
}

void CPatch::ReceiveMutaLockMolecule(CMMutaLock const& molecule)
{
    // Any other context would read as the voice area.
    if (molecule.GetContext() < NSFile_V7::kFXArea ||
        molecule.GetContext() > NSFile_V7::kPatchSettings)
    {
        // The range test relies on the voice area lying between the other two in the enum.
        return;
    }
    CModule* module = GetPatchData(molecule.GetContext()).GetModule(molecule.GetModuleId());
    if (module == nullptr)
    {
        return;
    }
    // The lock is set before the repaint below, which would otherwise draw the old mark. It is set
    // even when the module has no panel.
    module->Lock(molecule.IsLocked());
    // The panel draws its lock mark from the module.
    if (CPanel* panel = module->GetPanel())
    {
        panel->Invalidate(true);
    }
}
