/*
 * Answers questions about knobs from one of two maps, the patch's own or its performance's global
 * one, and builds the edits that move an assignment. IsGlobalMode makes the choice anew for each
 * lookup, so callers pass just the patch and a knob number. The plate menu builds on these
 * lookups: it collects the used knobs, lets the user choose, and turns the choice into molecules
 * in an undo/redo pair.
 */
#include "gui/floaters/knobs/CKnobFloaterView.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "gui/floaters/knobs/CKnobPlateMenu.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <array>
#include <utility>

using NSFile_V11::CBarbTargetSpec;
using NSVostrane::u16;

const NSVostrane::CRGBColor CKnobFloaterView::kTextBack(0x7300, 0x7300, 0x7300);
const NSVostrane::CRGBColor CKnobFloaterView::kTextFace(0x0000, 0x0000, 0x0000);
const NSVostrane::CRGBColor CKnobFloaterView::kTextFace2(0x0800, 0x0000, 0x4200);

CKnobFloaterView::CKnobFloaterView(NSVostrane::CGroupView* parent)
    : NSVostrane::CSolidColorGroupView(parent)
{
}

CKnobFloaterView::~CKnobFloaterView()
{
    // A view destroyed in mid-drag gives the capture back first.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
}

// ---- The knob map in use

CPatch* CKnobFloaterView::GetTopPatch()
{
    return CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
}

bool CKnobFloaterView::IsGlobalMode(CPatch const& patch) const
{
    // The flag alone is not enough: a patch outside a performance falls back to its own map. The
    // global branches below rely on this when they use GetPerformance() without a null test.
    return fGlobalPages && patch.GetPerformance() != nullptr;
}

bool CKnobFloaterView::IsKnobUsed(CPatch const& patch, u16 knob) const
{
    // Stops kNoKnob and above here, so no lookup is made with a number outside 0 to 119.
    if (knob >= kNoKnob)
        return false;
    if (IsGlobalMode(patch))
        return patch.GetPerformance()->GetKnobMap().IsKnobUsed(CPerfKnobMap::TKnob(knob));
    return patch.GetKnobMap().IsKnobUsed(CKnobMap::TKnob(knob));
}

bool CKnobFloaterView::FindKnobTarget(CPatch const& patch, u16 knob, CBarbTargetSpec& target) const
{
    if (knob >= kNoKnob)
        return false;
    if (IsGlobalMode(patch))
        return patch.GetPerformance()->GetKnobMap().FindTargetFromKnob(CPerfKnobMap::TKnob(knob),
                                                                       target);
    return patch.GetKnobMap().FindTargetFromKnob(CKnobMap::TKnob(knob), target);
}

CPatch* CKnobFloaterView::GetTargetPatch(CPatch& patch, CBarbTargetSpec const& target) const
{
    if (IsGlobalMode(patch))
        return patch.GetPerformance()->GetPatch(target.fSlot);
    return &patch;
}

void CKnobFloaterView::GetMoveKnobMolecules(CUndoRedoPair& pair, CPatch& patch, u16 knob,
                                            u16 to) const
{
    // For an unused knob the lookup fails and the pair stays empty, which callers take as nothing
    // to send.
    CBarbTargetSpec target;
    if (!FindKnobTarget(patch, knob, target))
        return;
    // The whole target moves, so that a knob driving an LED keeps doing so
    // on its new place.
    if (IsGlobalMode(patch))
        patch.GetPerformance()->GetKnobMap().GetAssignKnobToTargetMolecules(
            pair, target, CPerfKnobMap::TKnob(to));
    else
        patch.GetKnobMap().GetAssignKnobToTargetMolecules(pair, target, CKnobMap::TKnob(to));
}

void CKnobFloaterView::Commit(CPatch& patch, std::unique_ptr<CUndoRedoPair> pair, bool global) const
{
    if (pair->GetRedoSize() == 0)
        return;
    // The global branch sends just the redo bubble and the pair is destroyed on return; the patch
    // branch hands the pair itself over.
    if (global)
        patch.GetPerformance()->UserBubbleOutput(pair->GetRedoBubble());
    else
        patch.UndoUserBubbleOutput(std::move(pair));
}

// ---- The plate menu

void CKnobFloaterView::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    const u16 knob = GetKnobIdFromView(GetViewAtCoord(point.fX, point.fY));
    CPatch* top = GetTopPatch();
    // The null test must come before IsKnobUsed, which takes the patch by reference.
    if (knob >= kNoKnob || top == nullptr || !IsKnobUsed(*top, knob))
        return;
    try
    {
        // A snapshot of the map in use, taken before the menu opens: used[5] tells whether knob 5
        // has an assignment.
        std::array<bool, CKnobPlateMenu::kKnobs> used{};
        for (u16 k = 0; k < CKnobPlateMenu::kKnobs; ++k)
            used[k] = IsKnobUsed(*top, k);
        CKnobPlateMenu menu(used, knob);
        u16 chosen = kNoKnob;
        if (!menu.Show(*this, point, chosen))
            return;
        // The menu's tracking runs the idle passes: the top patch may have
        // changed or gone.
        if (GetTopPatch() != top || top->IsLocked())
            return;
        auto pair = std::make_unique<CUndoRedoPair>(false);
        GetMoveKnobMolecules(*pair, *top, knob, chosen);
        if (pair->GetRedoSize() != 0)
            top->UndoUserBubbleOutput(std::move(pair));
    }
    catch (...)
    {
        // The exception ends here, and a pair not yet handed over is freed on the way.
        PanelEditFailure::Report();
    }
}
