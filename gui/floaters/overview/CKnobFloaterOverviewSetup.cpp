// The parameter overview's setup pass (the plates from the knob map in use)
// and the requests of its buttons.

#include "gui/floaters/overview/CKnobFloaterOverview.h"

#include "gui/floaters/overview/CKnobFloaterOverviewGroup.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "messages/CBubble.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <cstdio>
#include <optional>

using NSFile_V11::CBarbTargetSpec;
using NSVostrane::u8;

namespace
{
// A parameter with more values than this has no linked parameter of its
// own.
constexpr u8 kMaxButtonValues = 16;
// A companion of this value means that the parameter has no link.
constexpr u8 kNoLink = 255;
// Serves as both start value and upper limit: only controllers 0 to 119 are shown, so a parameter
// without one leaves its plate empty.
constexpr u8 kNoController = 120;

// The linked parameter the pages floater's button steps; none for a large
// parameter without a link.
std::optional<u8> LinkedParam(CModule const& module, u8 param)
{
    const u8 linked = module.GetBuilder().GetParamInfo()[param].companion;
    // A companion number beyond the module's parameters is treated like a missing link, because
    // the caller goes on to ask the module for that parameter's name.
    if (linked != kNoLink && linked < module.GetNoOfParams())
        return linked;
    // Without a link a small parameter stands for itself: a maximum of 16 still returns the
    // parameter, 17 returns none.
    if (module.GetMaxParam(param) > kMaxButtonValues)
        return std::nullopt;
    return param;
}
} // namespace

// Which module the knob before belongs to; a row starts with none.
struct CKnobFloaterOverview::SLayoutState
{
    // The three start values together stand for no module. A target with exactly these values
    // would pass for a continuation of the knob before and get an empty label.
    int fSlot = 4;
    int fContext = 2;
    int fModuleId = 0;
};

void CKnobFloaterOverview::SetupState()
{
    CKnobFloaterView::SetupState();
    if (fGroups == nullptr)
        return;
    CPatch* top = GetTopPatch();
    if (top == nullptr)
    {
        // Without a top patch only the plates are emptied; the buttons keep their last state and
        // place.
        for (int k = 0; k < kKnobs; ++k)
            Group(k).SetDeAssigned();
        return;
    }
    CPerformance const* performance = top->GetPerformance();
    SetGlobalPages(performance != nullptr && performance->GetPerformanceHeader().fGlobalPages);
    const bool global = IsGlobalMode(*top);
    PlaceMIDIButtons(global ? kHiddenTop : kButtonTop);
    // The boxes are rewritten from the stored state in each pass with a top patch, so a box shows
    // what took effect and not merely what was clicked.
    fGlobalPages->fCheckState = IsGlobalPages();
    fViewButtonsBox->fCheckState = fViewButtons;
    fViewMIDIBox->fCheckState = fViewMIDI;
    for (int row = 0; row < kRows; ++row)
    {
        // A fresh state for each row makes its first bound parameter show the module name again,
        // even if the row above ended with the same module. The columns must run from left to
        // right, since each knob also decides the label width of the one before it.
        SLayoutState state;
        for (int column = 0; column < kColumns; ++column)
            SetupGroup(*top, row * kColumns + column, state);
    }
}

void CKnobFloaterOverview::SetupGroup(CPatch& top, int knob, SLayoutState& state)
{
    CKnobFloaterOverviewGroup& group = Group(knob);
    // The first column has no left neighbour in its row: knob 8 gets null, knob 9 gets group 8.
    // The label of the last column is therefore never resized here.
    CKnobFloaterOverviewGroup* before = knob % kColumns > 0 ? &Group(knob - 1) : nullptr;
    CBarbTargetSpec target;
    if (!FindKnobTarget(top, static_cast<NSVostrane::u16>(knob), target))
    {
        // The label of a free knob is empty, so the name on its left may run over it. The state is
        // left alone: if knobs 0 and 2 belong to one module and knob 1 is free, knob 2 still
        // counts as a continuation and shows no name.
        if (before != nullptr)
            before->SetDoubleModuleView();
        group.SetDeAssigned();
        return;
    }
    const NSFile_V7::CParamSpec& spec = target.fParamSpec;
    const bool global = IsGlobalMode(top);
    if (target.fAssignType == NSFile_V11::kAssignLED)
    {
        if (global)
        {
            group.SetModuleName("NOT");
            group.SetParamName("YET");
            group.SetParamValue("IMPL.");
        }
        else if (CModule* module = top.GetPatchData(spec.fContext).GetModule(spec.fModuleId))
        {
            group.SetModuleName(module->GetName());
            std::string led;
            module->GetBuilder().GetLedName(spec.fParamNumber, led);
            group.SetParamName(led);
            group.SetParamValue("[LED]");
        }
        group.SetAssigned();
        return;
    }
    if (target.fAssignType != NSFile_V11::kAssignParameter)
    {
        group.SetAssigned();
        return;
    }
    CPatch* patch = GetTargetPatch(top, target);
    CModule* module =
        patch != nullptr ? patch->GetPatchData(spec.fContext).GetModule(spec.fModuleId) : nullptr;
    // The range test has to come before PlateText, which uses the number as an index into the
    // module's parameter table. The knob still counts as in use, so a drag from its plate starts
    // as one from an assigned knob.
    if (module == nullptr || spec.fParamNumber >= module->GetNoOfParams())
    {
        group.SetAssigned();
        return;
    }

    std::string name = module->GetName();
    // In global mode the slot letter tells apart modules of different patches: slot 1 turns a name
    // such as "Osc" into "B:Osc".
    if (global)
        name = std::string(1, static_cast<char>('A' + target.fSlot.fValue)) + ":" + name;
    const bool sameModule = state.fSlot == target.fSlot.fValue && state.fContext == spec.fContext &&
                            state.fModuleId == spec.fModuleId;
    if (!sameModule)
    {
        // This group shows a name of its own, so the label before it must shrink to 55 again; an
        // earlier pass may have widened it.
        if (before != nullptr)
            before->SetNormalModuleView();
        group.SetModuleName(name);
        state = SLayoutState{target.fSlot.fValue, spec.fContext, spec.fModuleId};
    }
    else
    {
        // A run of knobs on one module shows the name once, at its first knob. For knobs 0 to 2
        // the label of group 0 becomes 110 wide and those of groups 1 and 2 stay empty.
        if (before != nullptr)
            before->SetDoubleModuleView();
        group.SetModuleName("");
    }
    group.SetParamName(PlateText(*patch, *module, spec));
    group.SetAssigned();
}

std::string CKnobFloaterOverview::PlateText(CPatch const& patch, CModule const& module,
                                            NSFile_V7::CParamSpec const& spec) const
{
    const u8 param = spec.fParamNumber;
    const std::optional<u8> linked = LinkedParam(module, param);
    std::string text;
    if (!fViewMIDI)
    {
        if (!fViewButtons)
            module.GetParamName(param, text);
        else if (linked)
            module.GetParamName(*linked, text);
        else
            text = "--";
        return text;
    }
    // With both view modes on, a parameter without a link gives an empty plate, not "--". This
    // return is also what makes the use of the linked value below valid.
    if (fViewButtons && !linked)
        return text;
    const NSFile_V7::CParamSpec shown(spec.fContext, spec.fModuleId,
                                      fViewButtons ? *linked : param);
    unsigned char ctrl = kNoController;
    // Controller 7, for example, gives "CC# 7"; the longest text, "CC# 119", fits the buffer with
    // room to spare.
    if (patch.GetCtrlMap().FindCtrlFromParam(shown, ctrl) && ctrl < kNoController)
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "CC# %d", static_cast<int>(ctrl));
        text = buffer;
    }
    return text;
}

// ---- Requests

void CKnobFloaterOverview::HandleChangeRequests()
{
    CKnobFloaterView::HandleChangeRequests();
    if (fGroups == nullptr)
        return;
    // The edits below may throw. The exception is reported here and does not leave the request
    // pass.
    try
    {
        CPatch* top = GetTopPatch();
        bool state = false;
        if (fGlobalPages->GetRequestedChange(state))
        {
            // The request is used up by the call above, so without a performance the click has no
            // effect.
            CPerformance* performance = top != nullptr ? top->GetPerformance() : nullptr;
            if (performance != nullptr)
            {
                // The new setting is not stored in this view. It goes to the performance as a
                // message, and SetupState reads it back from the performance header.
                CBubble bubble;
                bubble.fMolecules.push_back(std::make_unique<CMPerformanceHeaderParam>(
                    CMPerformanceHeaderParam::kGlobalPages, state ? 1 : 0));
                performance->UserBubbleOutput(bubble);
            }
        }
        // Only the flag changes here; the plates get their new texts in the next SetupState.
        if (fViewButtonsBox->GetRequestedChange(state))
            fViewButtons = state;
        if (fViewMIDIBox->GetRequestedChange(state))
            fViewMIDI = state;
        // Read every pass, so that a press is never kept for later.
        const bool assign = fAssignMIDI->GetRequestedChange();
        const bool clear = fClearMIDI->GetRequestedChange();
        // Both presses have been read by now, so leaving here drops them.
        if (top == nullptr || IsGlobalMode(*top))
            return;
        // If both buttons were pressed in the same pass, the controllers are assigned first and
        // then freed.
        if (assign)
            top->InternalAutoAssignMIDICtrlFromKnobMap();
        if (clear)
            top->InternalDeassignMIDICtrlFromKnobMap();
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}
