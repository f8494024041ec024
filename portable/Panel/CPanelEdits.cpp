// The panel's answers to its items and the edits they ask for.
//
// A control's drag streams its values to the patch in real time, one
// molecule per changed value, and files nothing; its mouse-up files one
// real-time undo/redo pair for the whole gesture, without sending it again.
// Custom-data and part-selector changes are user pairs, sent, applied and
// filed at once. Edits use the patch's focused variation and morph group.

#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/Utils.h"
#include "gui/app/CEditorApp.h"
#include "gui/hints/CHintInterface.h"
#include "messages/CBubble.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Utility/NamedRanges.h"

#include <memory>
#include <utility>

using NSVostrane::s16;
using NSVostrane::s8;
using NSVostrane::u8;

namespace
{

// A parameter with the full range may change while it is morphed; a switch
// or selector may not, and a morph request toggles its morph.
constexpr u8 kFullRange = 127;

// An edit that failed while its pair was being built or handed on: the pair
// is dropped, what was streamed in real time stays. The failure goes to the
// log and the application's alert 500128006 is shown on the next idle pass.
void ReportFailedEdit() noexcept
{
    NSVostrane::LogException(std::current_exception());
    CEditorApp::ActivateAlertBox(CEditorApp::kGeneralErrorAlertID);
}

} // namespace

u8 CPanel::FocusedVariation() const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr ? patch->GetFocusedParamSetting() : 0;
}

// ---- Requests of controls

void CPanel::CtrlRequestParamChange(CPnlControl const* ctrl, unsigned char value) const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    if (CtrlGetMorphGroup(ctrl) != PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone) &&
        ctrl->GetMaxVal() != kFullRange)
        return;
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMParamChange>(
        GetContext(), GetID(), GetParamNo(ctrl), value, patch->GetFocusedParamSetting()));
    // A failed send reaches the caller (and the event loop); the patch
    // itself drops a failure of applying it.
    patch->RealTimeBubbleOutput(bubble);
}

void CPanel::CtrlRequestMorphChange(CPnlControl const* ctrl, char amount) const
{
    CPatch* patch = GetPatch();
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
        if (!map.IsParamMorphed(variation, spec) &&
            map.GetNumberOfMorphedParams(variation) >= CMorphMap::kMaxMorphedParams)
            return;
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

bool CPanel::CtrlAutoAssignMorph(CPnlControl const* ctrl, char amount) const
{
    CPatch* patch = GetPatch();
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
        if (map.IsParamMorphed(variation, spec, group))
        {
            CtrlRequestMorphChange(ctrl, amount);
            return true;
        }
        if (amount == 0)
            return true;
        if (map.GetNumberOfMorphedParams(variation) >= CMorphMap::kMaxMorphedParams)
            return false;
        auto pair = std::make_unique<CUndoRedoPair>(true);
        map.GetAssignMorphToParamMolecules(*pair, spec, variation, group, amount, true);
        patch->UndoRealTimeBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
    return true;
}

void CPanel::CtrlClick(CPnlControl const* ctrl) const
{
    const u8 param = GetParamNo(ctrl);
    if (fHintSink != nullptr)
        fHintSink->InsertStaticParamHint(GetID(), param);
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    patch->InternalSetFocus(CtrlGetParamSpec(ctrl));
    CControlGesture& gesture = CControlGesture::For(ctrl);
    gesture.fUndoControl = ctrl;
    gesture.fUndoMorphDelta = CtrlGetMorphDelta(ctrl);
    gesture.fUndoParamValue = CtrlGetParamValue(ctrl);
}

void CPanel::CtrlSecondClick(CPnlControl const* ctrl) const
{
    CtrlClick(ctrl);
}

void CPanel::CtrlRelease(CPnlControl const* ctrl) const
{
    const u8 param = GetParamNo(ctrl);
    if (fHintSink != nullptr)
        fHintSink->ConvertToTimeoutParamHint(GetID(), param);
    SParamInfo const* info = ParamInfo(param);
    // The undo step is the running gesture's, armed by the click of the same
    // control.
    std::optional<CControlGesture>& running = CControlGesture::Running();
    const bool armed = running && running->fUndoControl == ctrl;
    if (info != nullptr && info->momentary != 0)
    {
        if (armed)
            running->fUndoControl = nullptr;
        CtrlRequestParamChange(ctrl, 0);
        return;
    }
    if (!armed)
    {
        if (running)
            running->fUndoControl = nullptr;
        return;
    }
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    CControlGesture& gesture = *running;
    gesture.fUndoControl = nullptr;
    try
    {
        const u8 variation = patch->GetFocusedParamSetting();
        const NSFile_V7::EContext context = GetContext();
        const u8 id = GetID();
        auto pair = std::make_unique<CUndoRedoPair>(true);
        const s8 delta = CtrlGetMorphDelta(ctrl);
        const CPatch::TMorphGroup group = patch->GetFocusedMorphGroup();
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
        ReportFailedEdit();
    }
}

void CPanel::CtrlMouseEntered(CPnlControl const* ctrl) const
{
    if (fHintSink != nullptr)
        fHintSink->InsertDelayedParamHint(GetID(), GetParamNo(ctrl));
}

void CPanel::CtrlMouseExited(CPnlControl const* ctrl) const
{
    if (fHintSink != nullptr)
        fHintSink->RemoveParamHint(GetID(), GetParamNo(ctrl));
}

void CPanel::CtrlForceUpdateGraphics(CPnlControl* ctrl)
{
    if (ctrl->GetSuperView() != nullptr)
        ctrl->UpdateGraphics();
}

// ---- Questions of controls

unsigned char CPanel::CtrlGetParamValue(CPnlControl const* ctrl) const
{
    const u8 param = GetParamNo(ctrl);
    CModule const* module = GetModule();
    if (GetPatch() != nullptr && module != nullptr && param < module->GetNoOfParams())
        return module->GetParamValue(param, FocusedVariation());
    return CtrlGetDefaultValue(ctrl);
}

unsigned char CPanel::CtrlGetDefaultValue(CPnlControl const* ctrl) const
{
    return DefaultValue(GetParamNo(ctrl));
}

signed char CPanel::CtrlGetMorphDelta(CPnlControl const* ctrl) const
{
    CPatch const* patch = GetPatch();
    if (patch == nullptr)
        return 0;
    // An absent variation or morph reads as amount 0.
    return patch->GetMorphMap().GetMorphDelta(
        patch->GetFocusedParamSetting(), CtrlGetParamSpec(ctrl), patch->GetFocusedMorphGroup());
}

PanelTypes::TMorphGroup CPanel::CtrlGetMorphGroup(CPnlControl const* ctrl) const
{
    // A state for the drawing parts, not a group: kGrp1 morphed in the
    // focused group, kGrp3 morphed in another group only.
    const PanelTypes::TMorphGroup none(PanelTypes::TMorphGroup::kNone);
    CPatch const* patch = GetPatch();
    if (patch == nullptr)
        return none;
    const u8 variation = patch->GetFocusedParamSetting();
    CMorphMap const& map = patch->GetMorphMap();
    if (!map.DoesParamSettingExist(variation))
        return none;
    const NSFile_V7::CParamSpec spec = CtrlGetParamSpec(ctrl);
    if (map.IsParamMorphed(variation, spec, patch->GetFocusedMorphGroup()))
        return Morph::kGrp1;
    if (map.IsParamMorphed(variation, spec))
        return Morph::kGrp3;
    return none;
}

bool CPanel::CtrlGetFocus(CPnlControl const* ctrl) const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr && patch->GetParamFocus() == CtrlGetParamSpec(ctrl);
}

NSFile_V7::CParamSpec CPanel::CtrlGetParamSpec(CPnlControl const* ctrl) const
{
    return NSFile_V7::CParamSpec(GetContext(), GetID(), GetParamNo(ctrl));
}

void CPanel::CtrlGetModuleName(std::string& name) const
{
    name = GetName();
}

void CPanel::CtrlGetParamName(CPnlControl const* ctrl, std::string& name) const
{
    const u8 param = GetParamNo(ctrl);
    if (ParamInfo(param) == nullptr)
    {
        name.clear();
        return;
    }
    if (CModule const* module = GetModule())
        module->GetParamName(param, name);
    else
        fBuilder->GetParamName(param, name);
}

void CPanel::CtrlGetParamValue(CPnlControl const* ctrl, std::string& text) const
{
    CustomGetHintText(GetParamNo(ctrl), text);
}

bool CPanel::CtrlIsMorphable(CPnlControl const* ctrl) const
{
    SParamInfo const* info = ParamInfo(GetParamNo(ctrl));
    return info != nullptr && info->morphable != 0;
}

bool CPanel::CtrlIsMidiAssignable(CPnlControl const* ctrl) const
{
    SParamInfo const* info = ParamInfo(GetParamNo(ctrl));
    return info != nullptr && info->midiAssignable != 0;
}

// ---- Custom items

void CPanel::CustomRequestChange() const
{
    CustomDataItemRequestChange();
}

void CPanel::CustomDependencyRequestChange() const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    try
    {
        const u8 variation = patch->GetFocusedParamSetting();
        CModule const* module = GetModule();
        auto pair = std::make_unique<CUndoRedoPair>(true);
        for (CPnlCustom* custom : fCustoms)
        {
            // Each dependency wishes at most once per request: the bound
            // keeps an item that never stops wishing from holding the loop.
            u8 param = 0;
            u8 value = 0;
            for (std::size_t n = 0; n < custom->GetDependencyCount() &&
                                    custom->GetDependencyRequestedChange(param, value);
                 ++n)
            {
                const u8 current = module != nullptr && param < module->GetNoOfParams()
                                       ? module->GetParamValue(param, variation)
                                       : DefaultValue(param);
                pair->PushRedoMolecule(std::make_unique<CMParamChange>(GetContext(), GetID(), param,
                                                                       value, variation));
                pair->PushUndoMolecule(std::make_unique<CMParamChange>(GetContext(), GetID(), param,
                                                                       current, variation));
            }
        }
        patch->UndoRealTimeBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
}

void CPanel::CustomDataItemRequestChange() const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    try
    {
        NSFile_V7::CCustomData wanted;
        wanted.ResetRWOperation();
        for (CCustomDataInterface* item : fCustomDataItems)
            item->GetCustomRequestedChange(wanted);
        NSFile_V7::CCustomData current;
        GetCustomData(current);
        auto pair = std::make_unique<CUndoRedoPair>(false);
        pair->PushRedoMolecule(std::make_unique<CMCustomData>(GetContext(), GetID(), wanted));
        pair->PushUndoMolecule(std::make_unique<CMCustomData>(GetContext(), GetID(), current));
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        ReportFailedEdit();
    }
}

unsigned char CPanel::CustomGetParamValue(unsigned char param) const
{
    CModule const* module = GetModule();
    if (module != nullptr && param < module->GetNoOfParams())
        return module->GetParamValue(param, FocusedVariation());
    return DefaultValue(param);
}

unsigned char CPanel::CustomGetSelectorValue(unsigned char selector) const
{
    CModule const* module = GetModule();
    return module != nullptr ? module->GetPartSelectorValue(selector) : 0;
}

void CPanel::CustomGetHintText(unsigned char param, std::string& text) const
{
    text.clear();
    if (ParamInfo(param) == nullptr)
        return;
    if (CModule const* module = GetModule())
        module->GetHintText(param, text);
    else
        fBuilder->GetParamText(param, DefaultValue(param), nullptr, text);
}

// ---- Part selectors

void CPanel::SelectorRequestChange(CSelectorView const* selector, unsigned char value) const
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    try
    {
        const u8 n = GetSelectorNo(selector);
        auto pair = std::make_unique<CUndoRedoPair>(false);
        pair->PushRedoMolecule(std::make_unique<CMDSPPartChange>(GetContext(), GetID(), n, value));
        pair->PushUndoMolecule(std::make_unique<CMDSPPartChange>(GetContext(), GetID(), n,
                                                                 SelectorGetValue(selector)));
        patch->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        // A part change that could not be made or sent leaves the module as
        // it is; the selector shows the model's value again.
    }
}

unsigned char CPanel::SelectorGetValue(CSelectorView const* selector) const
{
    CModule const* module = GetModule();
    const u8 n = GetSelectorNo(selector);
    if (module == nullptr || n >= GetNoOfSelectors())
        return 0;
    return module->GetPartSelectorValue(n);
}

bool CPanel::SelectorHasWindow() const
{
    return fBackground != nullptr;
}

// ---- Connectors: cable drags belong to the drag manager of the canvas the
// panel lies on, highlights to that canvas's cable handling; a panel on no
// canvas does neither. The cable trees are the patch's.

void CPanel::HoleBeginCableMove(CPnlHole* hole) const
{
    if (fBackground != nullptr)
        fBackground->GetCDDManager().BeginCableMove(hole);
}

void CPanel::HoleBeginCableDrag(CPnlHole* hole) const
{
    if (fBackground != nullptr)
        fBackground->GetCDDManager().BeginCableDrag(hole);
}

void CPanel::HoleClick(CPnlHole const* hole, short, short) const
{
    if (fBackground != nullptr && HoleIsInTree(hole))
        fBackground->CableHighLight(HoleGetConnectorSpec(hole));
}

void CPanel::HoleRelease(CPnlHole const*) const
{
    if (fBackground != nullptr)
        fBackground->CableRemoveHighLight();
}

NSFile_V11::CConnectorSpec CPanel::HoleGetCableChainID(CPnlHole const* hole) const
{
    CPatch const* patch = GetPatch();
    if (patch == nullptr)
        return HoleGetConnectorSpec(hole);
    return patch->GetPatchData(GetContext()).GetCableChainID(HoleGetConnectorSpec(hole));
}

bool CPanel::HoleIsInTree(CPnlHole const* hole) const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr && hole != nullptr &&
           patch->GetPatchData(GetContext()).IsInTree(HoleGetConnectorSpec(hole));
}

bool CPanel::HoleIsLeafNode(CPnlHole const* hole) const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr && hole != nullptr &&
           patch->GetPatchData(GetContext()).IsLeafNode(HoleGetConnectorSpec(hole));
}

// ---- Hints

bool CPanel::CanShowParamHint(u8) const
{
    return GetPatch() != nullptr;
}

void CPanel::GetParamHintCenter(u8 param, TPixel& point) const
{
    CPnlControl const* ctrl = GetControl(param);
    if (ctrl == nullptr)
        return;
    const NSVostrane::CLocalRect r = ctrl->GetRect();
    const NSVostrane::CLocalRect outer =
        GetSuperView() != nullptr ? GetSuperView()->GetOuterRect() : GetRect();
    constexpr s16 kBoxWidth = 40;
    constexpr s16 kBoxHeight = 15;
    // The box's centre is the control's: the offsets below are from it.
    const NSVostrane::CLocalPoint c = Utils::GetRectCenter(r);
    const NSVostrane::CLocalRect centred(static_cast<s16>(c.fX - kBoxWidth / 2),
                                         static_cast<s16>(c.fY - kBoxHeight / 2),
                                         static_cast<s16>(c.fX - kBoxWidth / 2 + kBoxWidth),
                                         static_cast<s16>(c.fY - kBoxHeight / 2 + kBoxHeight));
    const s16 dx = static_cast<s16>((r.GetWidth() + kBoxWidth) / 2);
    const s16 dy = static_cast<s16>((r.GetHeight() + kBoxHeight) / 2);
    const TPixel offsets[] = {{dx, dy},
                              {static_cast<s16>(-dx), static_cast<s16>(-dy)},
                              {static_cast<s16>(-(dx + 3)), 0},
                              {0, static_cast<s16>(-(dy + 3))},
                              {static_cast<s16>(dx + 3), 0},
                              {0, static_cast<s16>(dy + 3)}};
    NSVostrane::CLocalRect box = centred;
    for (TPixel const& offset : offsets)
    {
        NSVostrane::CLocalRect tried = centred;
        tried.Offset(offset.x, offset.y);
        if (tried.IsCompletelyInside(outer))
        {
            box = tried;
            break;
        }
    }
    const NSVostrane::CLocalPoint centre = Utils::GetRectCenter(box);
    point.x = centre.fX;
    point.y = centre.fY;
}
