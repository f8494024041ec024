// The panel's answers to its custom items, part selectors and connectors,
// and the edits they ask for (its controls' are its requests object's,
// CPanel::CRequests). A part-selector change is a user pair, sent, applied
// and filed at once. Edits use the patch's focused variation.

#include "portable/Panel/CPanel.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/Utils.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanelRequests.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>
#include <utility>

using NSVostrane::s16;
using NSVostrane::u8;

u8 CPanel::FocusedVariation() const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr ? patch->GetFocusedParamSetting() : 0;
}

// ---- Custom items

void CPanel::CustomRequestChange() const
{
    fRequests->CustomDataItemRequestChange();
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
        PanelEditFailure::Report();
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
    if (patch == nullptr || hole == nullptr)
        return false;
    // Every connector asks at every read of the panel: the answer is looked
    // up in the forest only when the forest changed since it was last read.
    CPatchData const& content = patch->GetPatchData(GetContext());
    CCableTree const& forest = content.GetCableTree();
    SHoleTreeAnswers& answers = fHoleTreeAnswers;
    if (answers.fTree != &forest || answers.fStamp != forest.GetStamp())
    {
        answers.fTree = &forest;
        answers.fStamp = forest.GetStamp();
        answers.fInTree.clear();
    }
    const NSFile_V11::CConnectorSpec spec = HoleGetConnectorSpec(hole);
    for (auto const& [known, inTree] : answers.fInTree)
        if (known == spec)
            return inTree;
    const bool inTree = content.IsInTree(spec);
    answers.fInTree.emplace_back(spec, inTree);
    return inTree;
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
