// The patch's parameter focus, its selection of panels, the focused morph
// group and the help ids of the focus.

#include "portable/Patch/document/CPatch.h"

#include "messages/CBubble.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleHelp.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatchParameterIterator.h"

#include <list>
#include <memory>

using NSVostrane::u8;

namespace
{

// Contexts from documents or the instrument name no content above 2.
bool IsContext(NSFile_V7::EContext context)
{
    // GetPatchData is reached only after this test in IsParamValid and GetLedFromBarbTarget, so a
    // context outside these three counts as no parameter or LED there, not as an area.
    return context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea ||
           context == NSFile_V7::kPatchSettings;
}

} // namespace

// Setting a focus from the user's side goes out as a message and is not written to fFocus here;
// while the patch is locked it is only recorded, and a later call replaces the recorded one.
void CPatch::InternalSetFocus(NSFile_V7::CParamSpec const& spec)
{
    if (spec == fFocus.GetParamFocus())
        return;
    if (IsLocked())
    {
        // The patch's idle sends it once the patch is clean.
        fFocus.HoldBack(spec);
        return;
    }
    // Applying the dump moves the focus here, as the synth's own would.
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMParamFocusDump>(spec));
    RealTimeBubbleOutput(bubble);
    // This newer focus has gone out, so an older one held back during a lock must not be sent
    // after it.
    fFocus.DropHeldBack();
}

void CPatch::RemoveFocusFrom(NSFile_V7::EContext context, u8 moduleId)
{
    if (!fFocus.IsOnModule(context, moduleId))
        return;
    // Written straight to fFocus, with no message and no wait for a lock. Without a first
    // parameter the focus falls to module 0 of the voice area, which counts as no focus.
    const CParameterIterator first(*this);
    fFocus.SetParamFocus(first.IsAtEnd() ? NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 0, 0)
                                         : first.GetParamSpec());
}

void CPatch::PossibleSetNewFocus()
{
    // A focus on a real module is kept; only module 0, meaning none, lets the first parameter take
    // it.
    if (HasFocusedParam())
        return;
    const CParameterIterator first(*this);
    if (!first.IsAtEnd())
        fFocus.SetParamFocus(first.GetParamSpec());
}

bool CPatch::IsParamValid(NSFile_V7::CParamSpec const& spec) const
{
    if (!IsContext(spec.fContext))
        return false;
    CModule const* module = GetPatchData(spec.fContext).GetModule(spec.fModuleId);
    // Parameter numbers start at 0, so a module with 4 parameters accepts 0 to 3, and a module
    // without parameters accepts none.
    return module != nullptr && spec.fParamNumber < module->GetNoOfParams();
}

bool CPatch::IsParamMorphable(NSFile_V7::CParamSpec const& spec) const
{
    // The type's table is read only for a parameter the module has.
    return IsParamValid(spec) && GetPatchData(spec.fContext)
                                     .GetModule(spec.fModuleId)
                                     ->GetBuilder()
                                     .IsParamMorphable(spec.fParamNumber);
}

// The assign type is not looked at, so the caller must pass an LED target: its parameter number is
// used as the index of an LED on the panel. The result is null when the context, module, LED or
// panel is missing.
CPnlLed* CPatch::GetLedFromBarbTarget(NSFile_V11::CBarbTargetSpec const& target) const
{
    NSFile_V7::CParamSpec const& spec = target.fParamSpec;
    if (!IsContext(spec.fContext))
        return nullptr;
    CModule const* module = GetPatchData(spec.fContext).GetModule(spec.fModuleId);
    // An LED target counts the type's LEDs, not its parameters.
    if (module == nullptr || spec.fParamNumber >= module->GetBuilder().GetLedCount() ||
        module->GetPanel() == nullptr)
        return nullptr;
    return module->GetPanel()->GetLed(spec.fParamNumber);
}

CPnlControl* CPatch::GetControllerFromParamSpec(NSFile_V7::CParamSpec const& spec)
{
    const CParameterIterator at(*this, spec);
    // The iterator starts at the end when it finds nothing for the spec, so callers must be ready
    // for null.
    return at.IsAtEnd() ? nullptr : *at;
}

long CPatch::GetContextIdForParameter(NSFile_V7::CParamSpec const& spec)
{
    const CParameterIterator at(*this, spec);
    if (at.IsAtEnd())
        return 0;
    // The help id follows the module's type and the parameter number, so two modules of one type
    // share their help. An id of 0 stands for no parameter found.
    return Utils::GetContextHelpIDForParameter(at.GetModule()->GetType(),
                                               at.GetParamSpec().fParamNumber);
}

// The selection decides before the focus does. With panels 4, 7 and 9 selected in that order and
// the focus on module 7, the help is that of 7; with the focus on an unselected module it is that
// of 9, the last in the list.
long CPatch::GetContextIdForFocus()
{
    std::list<CPanel*> const& panels = GetSelection().GetPanels();
    if (panels.empty())
        return HasFocusedParam() ? GetContextIdForParameter(fFocus.GetParamFocus()) : 0;
    if (panels.size() == 1)
        return Utils::GetContextHelpIDForModule(panels.front()->GetBuilder().GetType());
    // The selection lies on one canvas: a selected panel of the focus's
    // context and module is the focused module.
    for (CPanel const* panel : panels)
        if (fFocus.IsOnModule(panel->GetContext(), panel->GetID()))
            return Utils::GetContextHelpIDForModule(panel->GetBuilder().GetType());
    return Utils::GetContextHelpIDForModule(panels.back()->GetBuilder().GetType());
}

void CPatch::AddToSelection(CPanel* panel)
{
    fFocus.GetSelection().AddToSelection(panel);
    const NSFile_V7::EContext context = panel->GetContext();
    // The focused area moves before the parameter focus. A panel of the patch settings leaves the
    // area as it was, since only the FX and voice areas can hold it.
    if (context != fFocus.GetContextFocus() &&
        (context == NSFile_V7::kFXArea || context == NSFile_V7::kVoiceArea))
        SetContextFocus(context);
    // A module that already has the focus keeps its focused parameter; going on would throw the
    // user back to parameter 0.
    if (fFocus.IsOnModule(context, panel->GetID()))
        return;
    CModule const* module = panel->GetModule();
    // A module without parameters can be selected but takes no focus, as it has no parameter 0 to
    // focus.
    if (module != nullptr && module->GetNoOfParams() > 0)
        InternalSetFocus(NSFile_V7::CParamSpec(context, panel->GetID(), 0));
}

void CPatch::RemoveFromSelection(CPanel* panel)
{
    fFocus.GetSelection().RemoveFromSelection(panel->GetID());
}

void CPatch::ClearSelection()
{
    fFocus.GetSelection().ClearSelection();
}

bool CPatch::IsSelectionEmpty() const
{
    return GetSelection().IsEmpty();
}

void CPatch::SelectAll()
{
    ClearSelection();
    // Each panel goes through AddToSelection, so the parameter focus may move during the walk.
    // Modules without a panel are passed over.
    for (CModule* module : GetPatchData(fFocus.GetContextFocus()))
        if (CPanel* panel = module->GetPanel())
            AddToSelection(panel);
}
