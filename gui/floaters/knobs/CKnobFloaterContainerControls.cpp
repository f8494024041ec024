// The parameter pages floater as the control container of its knobs and
// buttons: their requests go to the bound parameter's panel control.

#include "gui/floaters/knobs/CKnobFloaterContainer.h"

#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloaterButton.h"
#include "messages/CBubble.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>
#include <optional>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V7::CParamSpec;
using NSVostrane::u8;

namespace
{
// The variation number of a change meant for every variation.
constexpr u8 kAllVariations = 127;
} // namespace

// Goes from the control to its group's position, then to the knob number on the focused page and
// the target the map has there. The result holds for this page only, so it is worked out anew for
// each request. Read patch and spec only after true: spec may already be filled in when the button
// has no linked parameter or the target patch is missing.
bool CKnobFloaterContainer::FindBoundParam(CPnlControl const* control, CPatch*& patch,
                                           CParamSpec& spec) const
{
    const u8 position = GetKnobIndexFromControl(control);
    CPatch* top = GetTopPatch();
    if (position == kNoIndex || top == nullptr)
        return false;
    CBarbTargetSpec target;
    if (!FindKnobTarget(*top, GetKnobId(position), target) ||
        target.fAssignType != NSFile_V11::kAssignParameter)
        return false;
    spec = target.fParamSpec;
    CKnobFloaterButton const& button = Group(position).Button();
    if (control == &button)
    {
        if (button.GetParamNo() == CKnobFloaterButton::kNoParam)
            return false;
        // The linked parameter is on the knob's module, so only the number is replaced; area and
        // module stay those of the knob.
        spec.fParamNumber = button.GetParamNo();
    }
    patch = GetTargetPatch(*top, target);
    return patch != nullptr;
}

CPnlControl* CKnobFloaterContainer::GetActualControl(CPnlControl const* control) const
{
    CPatch* patch = nullptr;
    CParamSpec spec;
    // FindBoundParam leaves a patch behind when it succeeds, so the order of the two tests keeps a
    // null patch from being used.
    if (!FindBoundParam(control, patch, spec) || !patch->IsParamValid(spec))
        return nullptr;
    CPnlControl* actual = patch->GetControllerFromParamSpec(spec);
    // The patch's walk stops at a later parameter when the addressed one
    // has no control.
    return actual != nullptr && actual->GetParamSpec() == spec ? actual : nullptr;
}

CControlContainerInterface*
CKnobFloaterContainer::GetActualContainer(CPnlControl const* control) const
{
    CPnlControl const* actual = GetActualControl(control);
    return actual != nullptr ? actual->GetContainer() : nullptr;
}

void CKnobFloaterContainer::AddControl(CPnlControl*) {}

void CKnobFloaterContainer::CtrlRequestParamChange(CPnlControl const* ctrl,
                                                   unsigned char value) const
{
    CPatch* top = GetTopPatch();
    if (top == nullptr)
        return;
    // In patch mode the module's panel makes the edit. It is handed its own control, since the
    // floater's control is not one it holds.
    if (!IsGlobalMode(*top))
    {
        if (CControlContainerInterface* container = GetActualContainer(ctrl))
            container->CtrlRequestParamChange(GetActualControl(ctrl), value);
        return;
    }
    CPatch* patch = nullptr;
    CParamSpec spec;
    // In global mode the message is built from the spec itself, so it needs no panel control, but
    // the parameter has to be valid in the slot's patch.
    if (!FindBoundParam(ctrl, patch, spec) || !patch->IsParamValid(spec))
        return;
    CBubble bubble;
    // With editing of all variations on, the variation sent is 127; otherwise it is the one in
    // focus, so variation 3 in focus sends 3.
    bubble.fMolecules.push_back(std::make_unique<CMParamChange>(
        spec.fContext, spec.fModuleId, spec.fParamNumber, value,
        patch->IsEditAllVariations() ? kAllVariations : patch->GetFocusedParamSetting()));
    patch->RealTimeBubbleOutput(bubble);
}

// Morph changes take the panel's way in both modes, so without a panel control the request is
// dropped, even in global mode where a value change would still be sent.
void CKnobFloaterContainer::CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const
{
    if (CControlContainerInterface* container = GetActualContainer(ctrl))
        container->CtrlRequestMorphChange(GetActualControl(ctrl), amount);
}

namespace
{
// The panel arms the undo step of an edit on the running gesture, which it
// begins for its own control; the gesture that runs is the floater
// control's, so the armed values move over to it, and the panel's release
// finds them there.
void KeepArmedUndoFor(CPnlControl const* floaterControl, CPnlControl const* actual)
{
    std::optional<CControlGesture>& running = CControlGesture::Running();
    if (!running || running->GetOwner() != actual)
        return;
    // This is a copy because running refers to the gesture in place, and For may put the floater
    // control's gesture there before the values have been read.
    const CControlGesture armed = *running;
    CControlGesture& own = CControlGesture::For(floaterControl);
    own.fUndoControl = armed.fUndoControl;
    own.fUndoParamValue = armed.fUndoParamValue;
    own.fUndoMorphDelta = armed.fUndoMorphDelta;
}
} // namespace

void CKnobFloaterContainer::CtrlClick(CPnlControl const* ctrl) const
{
    CPnlControl* actual = GetActualControl(ctrl);
    if (actual == nullptr || actual->GetContainer() == nullptr)
        return;
    actual->GetContainer()->CtrlClick(actual);
    // Only after the panel's CtrlClick can the running gesture belong to the panel control; moving
    // the values earlier would find nothing armed.
    KeepArmedUndoFor(ctrl, actual);
}

void CKnobFloaterContainer::CtrlSecondClick(CPnlControl const* ctrl) const
{
    CPnlControl* actual = GetActualControl(ctrl);
    if (actual == nullptr || actual->GetContainer() == nullptr)
        return;
    actual->GetContainer()->CtrlSecondClick(actual);
    KeepArmedUndoFor(ctrl, actual);
}

void CKnobFloaterContainer::CtrlRelease(CPnlControl const* ctrl) const
{
    if (CControlContainerInterface* container = GetActualContainer(ctrl))
        container->CtrlRelease(GetActualControl(ctrl));
}

void CKnobFloaterContainer::CtrlDoContextMenu(CPnlControl const*, short, short) const {}

bool CKnobFloaterContainer::CtrlAutoAssignMorph(CPnlControl const*, char) const
{
    return false;
}

void CKnobFloaterContainer::CtrlForceUpdateGraphics(CPnlControl* ctrl)
{
    if (ctrl != nullptr)
        ctrl->UpdateGraphics();
}

// Read the same way as it is written: through the panel control in patch mode, straight from the
// module in global mode. What cannot be found reads as 0, which can also be a real value, so 0
// does not tell the caller of a failure.
unsigned char CKnobFloaterContainer::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    CPatch* top = GetTopPatch();
    if (top == nullptr)
        return 0;
    if (!IsGlobalMode(*top))
    {
        CControlContainerInterface* container = GetActualContainer(ctrl);
        return container != nullptr ? container->CtrlGetParamValue(GetActualControl(ctrl)) : 0;
    }
    CPatch* patch = nullptr;
    CParamSpec spec;
    if (!FindBoundParam(ctrl, patch, spec))
        return 0;
    CModule const* module = patch->GetPatchData(spec.fContext).GetModule(spec.fModuleId);
    // The spec is not checked with IsParamValid on this path, so the module and the parameter
    // number are tested before the read.
    if (module == nullptr || spec.fParamNumber >= module->GetNoOfParams())
        return 0;
    return module->GetParamValue(spec.fParamNumber, patch->GetFocusedParamSetting());
}

signed char CKnobFloaterContainer::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    CControlContainerInterface* container = GetActualContainer(ctrl);
    return container != nullptr ? container->CtrlGetMorphDelta(GetActualControl(ctrl)) : 0;
}

PanelTypes::TMorphGroup CKnobFloaterContainer::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    CControlContainerInterface* container = GetActualContainer(ctrl);
    return container != nullptr ? container->CtrlGetMorphGroup(GetActualControl(ctrl))
                                : PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone);
}

bool CKnobFloaterContainer::CtrlGetFocus(CPnlControl const* ctrl) const
{
    CControlContainerInterface* container = GetActualContainer(ctrl);
    return container != nullptr && container->CtrlGetFocus(GetActualControl(ctrl));
}

// The answer is the same for each control and does not name the bound parameter; FindBoundParam
// gives that one.
CParamSpec CKnobFloaterContainer::CtrlGetParamSpec(CPnlControl const*) const
{
    return CParamSpec(NSFile_V7::kVoiceArea, 0, 0);
}

// The name stays as the caller passed it; the texts a group shows are set by SetupGroup.
void CKnobFloaterContainer::CtrlGetModuleName(std::string&) const {}

void CKnobFloaterContainer::CtrlGetParamName(CPnlControl const*, std::string&) const {}

void CKnobFloaterContainer::CtrlGetParamValue(CPnlControl const*, std::string&) const {}

unsigned char CKnobFloaterContainer::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    CControlContainerInterface* container = GetActualContainer(ctrl);
    return container != nullptr ? container->CtrlGetDefaultValue(GetActualControl(ctrl)) : 0;
}

bool CKnobFloaterContainer::CtrlIsMorphable(CPnlControl const*) const
{
    return false;
}

bool CKnobFloaterContainer::CtrlIsMidiAssignable(CPnlControl const*) const
{
    return false;
}
