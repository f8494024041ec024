// The panel's answers to its items and the edits they ask for.
//
// The edits themselves (value, morph, custom-data and part-selector changes
// and their undo steps) go through the patch's edit cycle, which the panel
// does not reach yet: on a canvas those requests change nothing, as they do
// off a canvas. The morph map is not reached either: a parameter reads as
// not morphed, and no morph can be assigned.

#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "gui/CHintInterface.h"
#include "gui/Utils.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CPnlControl.h"
#include "portable/Patch/CPatch.h"

using NSVostrane::s16;
using NSVostrane::u8;

u8 CPanel::FocusedVariation() const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr ? patch->GetFocusedParamSetting() : 0;
}

// ---- Requests of controls

void CPanel::CtrlRequestParamChange(CPnlControl const*, unsigned char) const {}

void CPanel::CtrlRequestMorphChange(CPnlControl const*, char) const {}

bool CPanel::CtrlAutoAssignMorph(CPnlControl const*, char) const
{
    return false;
}

void CPanel::CtrlDoContextMenu(CPnlControl const*, short, short) const {}

void CPanel::CtrlClick(CPnlControl const* ctrl) const
{
    const u8 param = GetParamNo(ctrl);
    if (fHintSink != nullptr)
        fHintSink->InsertStaticParamHint(GetID(), param);
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    patch->InternalSetFocus(CtrlGetParamSpec(ctrl));
    gUndoControl = ctrl;
    gUndoMorphDelta = CtrlGetMorphDelta(ctrl);
    gUndoParamValue = CtrlGetParamValue(ctrl);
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
    if (info != nullptr && info->momentary != 0)
    {
        if (gUndoControl == ctrl)
            gUndoControl = nullptr;
        CtrlRequestParamChange(ctrl, 0);
        return;
    }
    // Whether or not this control's edit was running, none runs any more;
    // recording the edit's undo step is the patch's edit cycle's part.
    gUndoControl = nullptr;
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

signed char CPanel::CtrlGetMorphDelta(CPnlControl const*) const
{
    return 0;
}

PanelTypes::TMorphGroup CPanel::CtrlGetMorphGroup(CPnlControl const*) const
{
    return PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone);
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

void CPanel::CustomDependencyRequestChange() const {}

void CPanel::CustomDataItemRequestChange() const {}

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

void CPanel::SelectorRequestChange(CSelectorView const*, unsigned char) const {}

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

// ---- Connectors: cable drags, highlights and the cable trees belong to the
// canvas's cable handling, which the panel does not reach yet.

void CPanel::HoleBeginCableMove(CPnlHole*) const {}

void CPanel::HoleBeginCableDrag(CPnlHole*) const {}

void CPanel::HoleDoContextMenu(CPnlHole const*, short, short) const {}

void CPanel::HoleClick(CPnlHole const*, short, short) const {}

void CPanel::HoleRelease(CPnlHole const*) const {}

NSFile_V11::CConnectorSpec CPanel::HoleGetCableChainID(CPnlHole const* hole) const
{
    return HoleGetConnectorSpec(hole);
}

bool CPanel::HoleIsInTree(CPnlHole const*) const
{
    return false;
}

bool CPanel::HoleIsLeafNode(CPnlHole const*) const
{
    return false;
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
