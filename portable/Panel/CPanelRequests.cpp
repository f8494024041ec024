/*
 * Connects a panel's controls with its patch: edits leave as molecules, and questions are answered
 * from the module, the patch's morph map or the type's description. A mouse edit has a fixed
 * order: CtrlClick records the value and morph amount in the shared CControlGesture, the change
 * requests send the single steps, and CtrlRelease compares the present state with the recorded one
 * and files a single undo pair. Methods that need the patch look it up on each call and cope with
 * there being none.
 */
#include "portable/Panel/CPanelRequests.h"

#include "gui/hints/CHintInterface.h"
#include "messages/CBubble.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/NamedRanges.h"

#include <memory>
#include <optional>
#include <utility>

using NSVostrane::s8;
using NSVostrane::u8;

namespace
{

// A parameter with the full range may change while it is morphed; a switch
// or selector may not, and a morph request toggles its morph.
constexpr u8 kFullRange = 127;

} // namespace

CPanel::CRequests::CRequests(CPanel& panel) : fPanel(panel) {}

// ---- Registrations

void CPanel::CRequests::AddControl(CPnlControl* ctrl)
{
    // The parameter iterator takes the index in this list as the parameter number, so controls
    // must be registered in parameter order.
    fPanel.fControls.push_back(ctrl);
}

void CPanel::CRequests::AddCustomDataItem(CCustomDataInterface* item)
{
    fPanel.fCustomDataItems.push_back(item);
}

// ---- Requests

void CPanel::CRequests::CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const
{
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return;
    // The morph state counts here whichever group holds the morph: a selector with maximum 3 that
    // is morphed in an unfocused group returns too, while a control with maximum 127 goes on.
    if (CtrlGetMorphGroup(ctrl) != PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone) &&
        ctrl->GetMaxVal() != kFullRange)
        return;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMParamChange>(fPanel.GetContext(), fPanel.GetID(),
                                                                fPanel.GetParamNo(ctrl), value,
                                                                patch->GetFocusedParamSetting()));
    // A failed send reaches the caller (and the event loop); the patch
    // itself drops a failure of applying it.
    patch->RealTimeBubbleOutput(bubble);
}

void CPanel::CRequests::CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const
{
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr || !CtrlIsMorphable(ctrl))
        return;
    try
    {
        const u8 variation = patch->GetFocusedParamSetting();
        const CPatch::TMorphGroup group = patch->GetFocusedMorphGroup();
        // Without a focused group there is no morph to change; the instrument
        // must never receive group "none".
        if (group.fValue == CPatch::TMorphGroup::kNone)
            return;
        const NSFile_V7::CParamSpec spec = CtrlGetParamSpec(ctrl);
        CMorphMap const& map = std::as_const(*patch).GetMorphMap();
        // The limit counts parameters, not groups: in a full variation a parameter that is already
        // morphed in some group can still be changed, and only a new one is turned away.
        if (!map.IsParamMorphed(variation, spec) &&
            map.GetNumberOfMorphedParams(variation) >= CMorphMap::kMaxMorphedParams)
            return;
        // A repeated request in the same group takes the morph of a switch or selector off again:
        // the first request with amount 20 sends 20, the next one with 20 sends 0.
        if (ctrl->GetMaxVal() != kFullRange && map.IsParamMorphed(variation, spec, group))
            amount = 0;
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMMorphChange>(variation, spec, group, amount, true));
        patch->RealTimeBubbleOutput(bubble);
    }
    catch (...)
    {
        // A morph step that could not be made or sent is skipped: the drag
        // goes on with the next one.
    }
}

void CPanel::CRequests::CtrlDoContextMenu(CPnlControl const* ctrl, short x, short y) const
{
    fPanel.ShowControlMenu(ctrl, x, y);
}

// The result tells whether the request was dealt with. It is false without a patch, for a
// parameter that cannot be morphed, without a focused group and when the variation has no room for
// another morphed parameter. A failure while the edit is built or sent is reported to the user's
// side and still gives true.
bool CPanel::CRequests::CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const
{
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr || !CtrlIsMorphable(ctrl))
        return false;
    try
    {
        const u8 variation = patch->GetFocusedParamSetting();
        const CPatch::TMorphGroup group = patch->GetFocusedMorphGroup();
        if (group.fValue == CPatch::TMorphGroup::kNone)
            return false;
        const NSFile_V7::CParamSpec spec = CtrlGetParamSpec(ctrl);
        CMorphMap const& map = std::as_const(*patch).GetMorphMap();
        // A morph that exists in the focused group just gets a new amount through the real-time
        // request, which files nothing here. Only a new assignment goes on to the undo pair below.
        if (map.IsParamMorphed(variation, spec, group))
        {
            CtrlRequestMorphChange(ctrl, amount);
            return true;
        }
        // There is nothing to assign with amount 0, so this counts as done, even in a variation
        // that is already full.
        if (amount == 0)
            return true;
        if (map.GetNumberOfMorphedParams(variation) >= CMorphMap::kMaxMorphedParams)
            return false;
        // The map fills in both directions of the assignment, so undo also restores what the
        // parameter had before; the patch then takes over the pair.
        auto pair = std::make_unique<CUndoRedoPair>(true);
        map.GetAssignMorphToParamMolecules(*pair, spec, variation, group, amount, true);
        patch->UndoRealTimeBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
    return true;
}

void CPanel::CRequests::CtrlClick(CPnlControl const* ctrl) const
{
    const u8 param = fPanel.GetParamNo(ctrl);
    // The hint comes before the check for a patch, so a panel without one still shows it.
    if (CHintInterface* hints = fPanel.GetHintSink())
        hints->InsertStaticParamHint(fPanel.GetID(), param);
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return;
    patch->InternalSetFocus(CtrlGetParamSpec(ctrl));
    // The starting state of the gesture, which CtrlRelease compares with. It has to be taken
    // before the first change request, or the undo step would lead back to a value from the middle
    // of the drag. Setting fUndoControl arms the gesture for this control alone.
    CControlGesture& gesture = CControlGesture::For(ctrl);
    gesture.fUndoControl = ctrl;
    gesture.fUndoMorphDelta = CtrlGetMorphDelta(ctrl);
    gesture.fUndoParamValue = CtrlGetParamValue(ctrl);
}

void CPanel::CRequests::CtrlSecondClick(CPnlControl const* ctrl) const
{
    // A second click arms the gesture afresh, so what follows is measured from the values at this
    // click.
    CtrlClick(ctrl);
}

void CPanel::CRequests::CtrlRelease(CPnlControl const* ctrl) const
{
    const u8 param = fPanel.GetParamNo(ctrl);
    if (CHintInterface* hints = fPanel.GetHintSink())
        hints->ConvertToTimeoutParamHint(fPanel.GetID(), param);
    SParamInfo const* info = fPanel.ParamInfo(param);
    // The undo step is the running gesture's, armed by the click of the same
    // control.
    std::optional<CControlGesture>& running = CControlGesture::Running();
    const bool armed = running && running->fUndoControl == ctrl;
    // A momentary parameter drops back to 0 at release, armed or not, and files no undo step. The
    // gesture is disarmed first, so no later release can pick it up.
    if (info != nullptr && info->momentary != 0)
    {
        if (armed)
            running->fUndoControl = nullptr;
        CtrlRequestParamChange(ctrl, 0);
        return;
    }
    // A release without a click of the same control has no starting state to compare with. A
    // gesture armed for another control is dropped as well, so its old values are not used later.
    if (!armed)
    {
        if (running)
            running->fUndoControl = nullptr;
        return;
    }
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return;
    CControlGesture& gesture = *running;
    // Disarmed before the pair is built, so a failure below cannot leave the gesture armed.
    gesture.fUndoControl = nullptr;
    try
    {
        const u8 variation = patch->GetFocusedParamSetting();
        const NSFile_V7::EContext context = fPanel.GetContext();
        const u8 id = fPanel.GetID();
        auto pair = std::make_unique<CUndoRedoPair>(true);
        const s8 delta = CtrlGetMorphDelta(ctrl);
        const CPatch::TMorphGroup group = patch->GetFocusedMorphGroup();
        // Morph amount and value are compared separately, and only what changed enters the pair. A
        // drag that moves the value from 40 to 55 and leaves the morph alone files one undo
        // molecule with 40 and one redo molecule with 55. A click without any change leaves the
        // pair empty, and it is thrown away.
        if (delta != gesture.fUndoMorphDelta && group.fValue != CPatch::TMorphGroup::kNone)
        {
            pair->PushUndoMolecule(std::make_unique<CMMorphChange>(
                variation, context, id, param, group, gesture.fUndoMorphDelta, true));
            pair->PushRedoMolecule(
                std::make_unique<CMMorphChange>(variation, context, id, param, group, delta, true));
            gesture.fUndoMorphDelta = delta;
        }
        const u8 value = CtrlGetParamValue(ctrl);
        if (value != gesture.fUndoParamValue)
        {
            pair->PushUndoMolecule(std::make_unique<CMParamChange>(
                context, id, param, gesture.fUndoParamValue, variation));
            pair->PushRedoMolecule(
                std::make_unique<CMParamChange>(context, id, param, value, variation));
            gesture.fUndoParamValue = value;
        }
        // The values are in the model and the instrument already: the pair
        // is only filed.
        if (pair->GetRedoSize() != 0)
            patch->AddUndoRedoBubblePair(std::move(pair));
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}

void CPanel::CRequests::CtrlMouseEntered(CPnlControl const* ctrl) const
{
    if (CHintInterface* hints = fPanel.GetHintSink())
        hints->InsertDelayedParamHint(fPanel.GetID(), fPanel.GetParamNo(ctrl));
}

void CPanel::CRequests::CtrlMouseExited(CPnlControl const* ctrl) const
{
    if (CHintInterface* hints = fPanel.GetHintSink())
        hints->RemoveParamHint(fPanel.GetID(), fPanel.GetParamNo(ctrl));
}

void CPanel::CRequests::CtrlForceUpdateGraphics(CPnlControl* ctrl)
{
    if (ctrl->GetSuperView() != nullptr)
        ctrl->UpdateGraphics();
}

void CPanel::CRequests::CustomDataItemRequestChange() const
{
    CPatch* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return;
    try
    {
        NSFile_V7::CCustomData wanted;
        wanted.ResetRWOperation();
        // The items write into one shared record in the order in which AddCustomDataItem
        // registered them, so that order decides the layout of sequentially written data.
        for (CCustomDataInterface* item : fPanel.fCustomDataItems)
            item->GetCustomRequestedChange(wanted);
        // Read before the pair goes out, because the undo molecule must hold the custom data from
        // before the edit.
        NSFile_V7::CCustomData current;
        fPanel.GetCustomData(current);
        auto pair = std::make_unique<CUndoRedoPair>(false);
        pair->PushRedoMolecule(
            std::make_unique<CMCustomData>(fPanel.GetContext(), fPanel.GetID(), wanted));
        pair->PushUndoMolecule(
            std::make_unique<CMCustomData>(fPanel.GetContext(), fPanel.GetID(), current));
        // Unlike the mouse edits, nothing has been sent yet at this point: this call both carries
        // out the change and makes it undoable.
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}

// ---- Questions

unsigned char CPanel::CRequests::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    const u8 param = fPanel.GetParamNo(ctrl);
    CModule const* module = fPanel.GetModule();
    // The module is asked only for a parameter number it really has. A panel without a patch or
    // module shows the default value instead, so a control can be drawn in either case.
    if (fPanel.GetPatch() != nullptr && module != nullptr && param < module->GetNoOfParams())
        return module->GetParamValue(param, fPanel.FocusedVariation());
    return CtrlGetDefaultValue(ctrl);
}

unsigned char CPanel::CRequests::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    return fPanel.DefaultValue(fPanel.GetParamNo(ctrl));
}

signed char CPanel::CRequests::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    CPatch const* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return 0;
    // An absent variation or morph reads as amount 0.
    return patch->GetMorphMap().GetMorphDelta(
        patch->GetFocusedParamSetting(), CtrlGetParamSpec(ctrl), patch->GetFocusedMorphGroup());
}

PanelTypes::TMorphGroup CPanel::CRequests::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    // A state for the drawing parts, not a group: kGrp1 morphed in the
    // focused group, kGrp3 morphed in another group only.
    const PanelTypes::TMorphGroup none(PanelTypes::TMorphGroup::kNone);
    CPatch const* patch = fPanel.GetPatch();
    if (patch == nullptr)
        return none;
    const u8 variation = patch->GetFocusedParamSetting();
    CMorphMap const& map = patch->GetMorphMap();
    // Most variations morph nothing: no need to find the control's parameter.
    if (!map.DoesParamSettingExist(variation) || map.GetNumberOfMorphs(variation) == 0)
        return none;
    const NSFile_V7::CParamSpec spec = CtrlGetParamSpec(ctrl);
    // The focused group is asked first, so a parameter morphed both there and in another group
    // reads as kGrp1.
    if (map.IsParamMorphed(variation, spec, patch->GetFocusedMorphGroup()))
        return Morph::kGrp1;
    if (map.IsParamMorphed(variation, spec))
        return Morph::kGrp3;
    return none;
}

bool CPanel::CRequests::CtrlGetFocus(CPnlControl const* ctrl) const
{
    CPatch const* patch = fPanel.GetPatch();
    // The whole spec is compared, not just the parameter number: parameter 2 of another module
    // does not give this control the focus.
    return patch != nullptr && patch->GetParamFocus() == CtrlGetParamSpec(ctrl);
}

NSFile_V7::CParamSpec CPanel::CRequests::CtrlGetParamSpec(CPnlControl const* ctrl) const
{
    return NSFile_V7::CParamSpec(fPanel.GetContext(), fPanel.GetID(), fPanel.GetParamNo(ctrl));
}

void CPanel::CRequests::CtrlGetModuleName(std::string& name) const
{
    name = fPanel.GetName();
}

void CPanel::CRequests::CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const
{
    const u8 param = fPanel.GetParamNo(ctrl);
    // A number the type does not describe gives an empty name, and neither the module nor the
    // builder is asked about it.
    if (fPanel.ParamInfo(param) == nullptr)
    {
        name.clear();
        return;
    }
    // The module goes first, because it can answer for this one instance; the type's name serves a
    // panel without a module.
    if (CModule const* module = fPanel.GetModule())
        module->GetParamName(param, name);
    else
        fPanel.GetBuilder().GetParamName(param, name);
}

void CPanel::CRequests::CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const
{
    // This overload gives the value as readable text made by the panel, whereas the one above
    // returns the raw number.
    fPanel.CustomGetHintText(fPanel.GetParamNo(ctrl), text);
}

bool CPanel::CRequests::CtrlIsMorphable(CPnlControl const* ctrl) const
{
    SParamInfo const* info = fPanel.ParamInfo(fPanel.GetParamNo(ctrl));
    // A parameter without a description counts as not morphable, which also makes both morph
    // requests turn it down.
    return info != nullptr && info->morphable != 0;
}

bool CPanel::CRequests::CtrlIsMidiAssignable(CPnlControl const* ctrl) const
{
    SParamInfo const* info = fPanel.ParamInfo(fPanel.GetParamNo(ctrl));
    return info != nullptr && info->midiAssignable != 0;
}
