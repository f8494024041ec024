// The parameter pages floater's setup pass (the groups from the knob map in
// use) and the page and global flag requests of its buttons.

#include "gui/floaters/knobs/CKnobFloaterContainer.h"

#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloaterButton.h"
#include "gui/floaters/knobs/CKnobFloaterModuleRef.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "messages/CBubble.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CParameterPages.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <memory>
#include <utility>

using NSFile_V11::CBarbTargetSpec;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{
// The morph module of the patch settings.
constexpr u8 kMorphModule = 1;
constexpr u8 kMorphGroups = 8;
// A parameter with more values than this gets no button of its own.
constexpr u8 kMaxButtonValues = 16;
} // namespace

// Lives for one setup pass and carries the module of the last parameter group on to the next, so
// that a module's name is written once over a run of its knobs.
struct CKnobFloaterContainer::SLayoutState
{
    CKnobFloaterModuleRef fPrevious;
};

void CKnobFloaterContainer::SetupState()
{
    CKnobFloaterView::SetupState();
    if (fGroups == nullptr)
        return;
    CPatch* top = GetTopPatch();
    if (top == nullptr)
    {
        // Without a top patch there is no knob map to read; the row, column and global flag keep
        // their last values.
        for (int i = 0; i < kGroups; ++i)
            Group(i).SetDeAssigned();
        return;
    }
    CPerformance const* performance = top->GetPerformance();
    SetGlobalPages(performance != nullptr && performance->GetPerformanceHeader().fGlobalPages);
    fGlobalPages->fCheckState = IsGlobalPages();
    // The global branch reads through performance, which may be null, so it relies on IsGlobalMode
    // being false without a performance. The flag set above is false in that case.
    CParameterPages const& pages =
        IsGlobalMode(*top) ? static_cast<CParameterPages const&>(performance->GetKnobMap())
                           : static_cast<CParameterPages const&>(top->GetKnobMap());
    // GetKnobId computes from these two, so they are set before the groups are laid out; otherwise
    // the groups would show the page of the previous pass.
    fFocusedRow = pages.GetFocusedParameterRow();
    fFocusedColumn = pages.GetFocusedParameterColumn();
    fRowSelector->fSelected = fFocusedRow;
    fColumnSelector->fSelected = fFocusedColumn;
    SLayoutState state;
    for (int i = 0; i < kGroups; ++i)
        SetupGroup(*top, i, state);
}

void CKnobFloaterContainer::SetupGroup(CPatch& top, int position, SLayoutState& state)
{
    CFloaterKnobGroup& group = Group(position);
    CFloaterKnobGroup* before = position > 0 ? &Group(position - 1) : nullptr;
    CBarbTargetSpec target;
    if (!FindKnobTarget(top, GetKnobId(static_cast<u8>(position)), target))
    {
        if (before != nullptr)
            before->SetDoubleModuleView();
        group.SetDeAssigned();
        return;
    }
    const NSFile_V7::CParamSpec& spec = target.fParamSpec;
    CPatch* patch = GetTargetPatch(top, target);
    CModule* module =
        patch != nullptr ? patch->GetPatchData(spec.fContext).GetModule(spec.fModuleId) : nullptr;
    if (target.fAssignType == NSFile_V11::kAssignLED)
    {
        if (module != nullptr)
        {
            group.SetModuleName(module->GetName());
            std::string led;
            module->GetBuilder().GetLedName(spec.fParamNumber, led);
            group.SetParamName(led);
            group.SetParamValue("[LED]");
        }
        // A missing module still marks the knob as in use, only without the three texts being set.
        group.SetAssigned();
        return;
    }
    // Another kind of target, or a parameter the patch does not have: the
    // knob is in use, with nothing more to show.
    if (target.fAssignType != NSFile_V11::kAssignParameter || module == nullptr ||
        spec.fParamNumber >= module->GetNoOfParams())
    {
        group.SetAssigned();
        return;
    }
    const u8 param = spec.fParamNumber;
    const u8 variation = patch->GetFocusedParamSetting();
    CBuildModule const& builder = module->GetBuilder();

    std::string name = module->GetName();
    // The slot number becomes a letter: slot 0 gives A and slot 2 gives C, so a module named Osc1
    // in slot 2 reads C:Osc1.
    if (IsGlobalMode(top))
        name = std::string(1, static_cast<char>('A' + target.fSlot.fValue)) + ":" + name;
    const CKnobFloaterModuleRef ref{target.fSlot.fValue, spec.fContext, spec.fModuleId};
    // A new module writes its name and gives the group before it the normal view; the same module
    // again leaves the name empty and gives the group before it the double view. The slot is part
    // of the comparison, since two patches may use the same module number.
    if (ref != state.fPrevious)
    {
        if (before != nullptr)
            before->SetNormalModuleView();
        group.SetModuleName(name);
        state.fPrevious = ref;
    }
    else
    {
        if (before != nullptr)
            before->SetDoubleModuleView();
        group.SetModuleName("");
    }

    std::string text;
    module->GetParamName(param, text);
    group.SetParamName(text);
    const u8 max = module->GetMaxParam(param);
    // A parameter with a maximum of 127 shows its value even when morphed; one with a smaller
    // range shows its morph groups in place of the value.
    if (max < 127 && module->IsParamMorphed(variation, param))
        text = MorphGroupText(*patch, *module, param, variation);
    else
        builder.GetParamText(param, module->GetParamValue(param, variation), module, text);
    group.SetParamValue(text);
    group.SetMaxVal(max);

    // A companion at or beyond the module's parameter count is taken as none, since this module
    // has no such parameter to read.
    u8 linked = builder.GetParamInfo()[param].companion;
    if (linked >= module->GetNoOfParams())
    {
        // The bound is inclusive: a maximum of 16 still gets a button, which steps the knob's own
        // parameter, and 17 gets none.
        if (max > kMaxButtonValues)
        {
            group.SetLinkedParam(CKnobFloaterButton::kNoParam);
            group.SetLinkedParamName("");
            group.SetLinkedParamValue("");
            group.SetAssigned();
            return;
        }
        linked = param;
    }
    group.SetLinkedParam(linked);
    module->GetParamName(linked, text);
    group.SetLinkedParamName(text);
    if (module->IsParamMorphed(variation, linked))
        text = MorphGroupText(*patch, *module, linked, variation);
    else
        builder.GetParamText(linked, module->GetParamValue(linked, variation), module, text);
    group.SetLinkedParamValue(text);
    group.SetLinkedMaxVal(builder.GetParamInfo()[linked].maximum);
    group.SetAssigned();
}

// Goes through the groups from 0 and stops at the second hit: morphed in groups 2, 5 and 6, the
// text is group 2's name with one + after it. Without the morph module no name can be read and the
// text stays empty.
std::string CKnobFloaterContainer::MorphGroupText(CPatch& patch, CModule const& module, u8 param,
                                                  u8 variation)
{
    CModule const* morph = patch.GetPatchData(NSFile_V7::kPatchSettings).GetModule(kMorphModule);
    std::string text;
    for (u8 g = 0; g < kMorphGroups; ++g)
    {
        if (!module.IsParamMorphed(variation, CModule::TMorphGroup(g), param))
            continue;
        if (!text.empty())
        {
            text += "+";
            break;
        }
        if (morph == nullptr)
            continue;
        // A group driven by a controller is named by its type; one driven
        // by its knob by the knob's (possibly the user's) name.
        if (morph->GetParamValue(static_cast<u8>(g + kMorphGroups), variation) != 0)
            morph->GetBuilder().GetParamName(g, text);
        else
            morph->GetParamName(g, text);
    }
    return text;
}

// ---- Requests

void CKnobFloaterContainer::HandleChangeRequests()
{
    CKnobFloaterView::HandleChangeRequests();
    if (fGroups == nullptr)
        return;
    // An exception from a request is caught and reported here, and the requests after it in the
    // block are not read in this pass.
    try
    {
        u8 button = 0;
        if (fRowSelector->GetRequestedChange(&button))
            RequestPage(true, button);
        if (fColumnSelector->GetRequestedChange(&button))
            RequestPage(false, button);
        bool global = false;
        if (fGlobalPages->GetRequestedChange(global))
            RequestGlobalPages(global);
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}

void CKnobFloaterContainer::RequestPage(bool row, u8 value) const
{
    CPatch* top = GetTopPatch();
    // A refused request changes nothing here; SetupState reads the row and column from the map, so
    // the selectors go back to the page in use.
    if (top == nullptr || top->IsPatchDirty())
        return;
    if (IsGlobalMode(*top))
    {
        CPerformance* performance = top->GetPerformance();
        const u8 column = performance->GetKnobMap().GetFocusedParameterColumn();
        // The part the user did not choose is kept: row 3 chosen with column 1 in focus gives page
        // 10, column 2 chosen in row 1 gives page 5.
        const auto page = static_cast<u8>(row ? value * 3 + column : fFocusedRow * 3 + value);
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMGlobalParameterPageFocus>(page));
        performance->UserBubbleOutput(bubble);
        return;
    }
    const u8 column = top->GetKnobMap().GetFocusedParameterColumn();
    const auto page = static_cast<u8>(row ? value * 3 + column : fFocusedRow * 3 + value);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    pair->PushRedoMolecule(std::make_unique<CMParameterPageFocus>(page));
    // The undo page is the one read back by the last setup pass, before this change: row 1, column
    // 2 is 5.
    pair->PushUndoMolecule(
        std::make_unique<CMParameterPageFocus>(static_cast<u8>(fFocusedRow * 3 + fFocusedColumn)));
    top->UndoUserBubbleOutput(std::move(pair));
}

void CKnobFloaterContainer::RequestGlobalPages(bool global) const
{
    CPatch* top = GetTopPatch();
    CPerformance* performance = top != nullptr ? top->GetPerformance() : nullptr;
    if (performance == nullptr)
        return;
    // The flag is sent with no undo molecule, and the check button follows when SetupState reads
    // the performance header again.
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMPerformanceHeaderParam>(
        CMPerformanceHeaderParam::kGlobalPages, global ? 1 : 0));
    performance->UserBubbleOutput(bubble);
}
