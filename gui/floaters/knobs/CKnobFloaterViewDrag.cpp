// The drag of a knob's name plate: following the mouse, the cursor and the
// two drops.

#include "gui/floaters/knobs/CKnobFloaterView.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/toolbar/CTBWindow.h"
#include "portable/Panel/PanelEditFailure.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataParameterIterator.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <memory>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V7::EContext;
using NSVostrane::CABCWindow;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{
// The module of the patch settings whose controls lie on the patch window's
// toolbar band (the patch's gain).
constexpr u8 kGainModule = 2;
} // namespace

// The knob is stored before the capture is requested and cleared again on refusal, so a refused
// drag leaves fDraggedKnob at kNoKnob. fDragging is set last; until then Idle looks for no target
// and Release drops nothing.
bool CKnobFloaterView::BeginDrag(u16 knob, bool assigned)
{
    fDraggedKnob = knob;
    fDraggedKnobAssigned = assigned;
    if (!BeginMouseCapture())
    {
        fDraggedKnob = kNoKnob;
        fDraggedKnobAssigned = false;
        return false;
    }
    // Both targets start empty, so a release before the first idle pass drops nothing.
    fTargetKnob = kNoKnob;
    fTargetControl = nullptr;
    fDragging = true;
    return true;
}

// Finds the target afresh on each pass of a drag and leaves it in the fields for SetMouseCursor
// and Release. At most one of fTargetKnob and fTargetControl is set after a pass.
void CKnobFloaterView::Idle()
{
    if (fDragging)
    {
        CABCWindow const* under = CABCWindow::GetWindowUnderMouseCursor();
        CABCWindow const* own = GetMotherWindow();
        // The null test covers own as well: once the two are equal, own can be dereferenced below.
        if (under != nullptr && under == own)
        {
            // Over this floater no control is the target.
            fTargetControl = nullptr;
            // An unassigned knob has nothing to move to another plate, so fTargetKnob stays at
            // kNoKnob.
            if (fDraggedKnobAssigned)
            {
                // Dragging knob 5 over the plate of knob 7 gives 7; a spot that stands for no knob
                // gives kNoKnob.
                const NSVostrane::CMouse::CLocalState mouse = GetMouseState();
                const u16 knob =
                    GetKnobIdFromView(own->GetRootView()->GetViewAtCoord(mouse.fX, mouse.fY));
                // Back over its own plate the drag has no target.
                fTargetKnob = knob != fDraggedKnob ? knob : kNoKnob;
            }
        }
        else
        {
            // Cleared so that a release out here cannot drop on a plate the mouse has already
            // left.
            fTargetKnob = kNoKnob;
            CPatch* top = GetTopPatch();
            fTargetControl = top != nullptr ? FindControlUnderMouse(*top) : nullptr;
        }
    }
    NSVostrane::CSolidColorGroupView::Idle();
}

CPnlControl* CKnobFloaterView::FindControlUnderMouse(CPatch& patch)
{
    CABCWindow const* under = CABCWindow::GetWindowUnderMouseCursor();
    if (under == nullptr)
        return nullptr;
    CPatchView const* window = patch.GetPatchView();
    if (window != nullptr && under == window)
    {
        // The view under the mouse is looked up among the controls of the patch's parameters and
        // returned only when it is one of them, so other views in the window give no target.
        const NSVostrane::CMouse::CLocalState mouse = window->GetMouseState();
        NSVostrane::CView const* view = window->GetRootView()->GetViewAtCoord(mouse.fX, mouse.fY);
        for (EContext context : {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea})
            for (CPatchData::CParameterIterator it(patch.GetPatchData(context), 0, 0);
                 !it.IsAtEnd(); ++it)
            {
                CPnlControl* control = *it;
                if (control == view && control->GetMotherWindow() == window)
                    return control;
            }
        // The iterator starts at kGainModule and would run on into further modules, so the loop
        // also ends when the module id changes. These controls are asked directly whether the
        // mouse is inside them.
        for (CPatchData::CParameterIterator it(patch.GetPatchData(NSFile_V7::kPatchSettings),
                                               kGainModule, 0);
             !it.IsAtEnd() && it.GetModuleID() == kGainModule; ++it)
            if ((*it)->IsMouseInsideView())
                return *it;
        return nullptr;
    }
    CTBWindow const* toolbar = CTBWindow::gToolbar;
    if (toolbar != nullptr && under == toolbar && toolbar->GetMorphStrip() != nullptr)
    {
        CMorphContainer const& strip = *toolbar->GetMorphStrip();
        // Within a group the knob is tried before the source button, and either may be absent.
        for (u8 g = 0; g < CMorphContainer::kGroups; ++g)
        {
            if (strip.GetKnob(g) != nullptr && strip.GetKnob(g)->IsMouseInsideView())
                return strip.GetKnob(g);
            if (strip.GetSourceButton(g) != nullptr &&
                strip.GetSourceButton(g)->IsMouseInsideView())
                return strip.GetSourceButton(g);
        }
    }
    return nullptr;
}

void CKnobFloaterView::SetMouseCursor()
{
    if (!fDragging)
    {
        NSVostrane::CSolidColorGroupView::SetMouseCursor();
        return;
    }
    CPatch const* top = GetTopPatch();
    // The lock is tested first because both drops refuse a locked patch, so a target cursor would
    // announce a drop that does not happen.
    if (top != nullptr && top->IsLocked())
        NSVostrane::CMouse::SetBusyShape();
    else if (fTargetKnob != kNoKnob || fTargetControl != nullptr)
        NSVostrane::CMouse::SetUserShape(kTargetCursor);
    else
        NSVostrane::CMouse::SetUserShape(kNoTargetCursor);
}

void CKnobFloaterView::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    // The drag is over whatever the drop does.
    const NSVostrane::CScopeExit reset([this] { ResetDrag(); });
    // The guard above also covers this return. It runs after the drop, which still needs
    // fDraggedKnob.
    if (!fDragging)
        return;
    // The cast makes the argument match the control overload exactly, as the base class's Drop
    // overloads are visible here too.
    if (fTargetKnob != kNoKnob)
        Drop(fTargetKnob);
    else if (fTargetControl != nullptr)
        Drop(static_cast<CPnlControl const*>(fTargetControl));
}

void CKnobFloaterView::Drop(CPnlControl const* control)
{
    CPatch* top = GetTopPatch();
    // Checked again at the drop, since the top patch may have changed or become locked since the
    // last idle pass.
    if (control == nullptr || top == nullptr || top->IsLocked() || fDraggedKnob >= kNoKnob)
        return;
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        // Read once, so that the pair is built from one map and sent by the route that belongs to
        // it.
        const bool global = IsGlobalMode(*top);
        // The global map's targets also name a slot, so the top patch's slot number goes along
        // with the parameter; the patch's own map needs the parameter alone.
        if (global)
            top->GetPerformance()->GetKnobMap().GetAssignKnobToParamMolecules(
                *pair, top->GetSlotNumber(), control->GetParamSpec(),
                CPerfKnobMap::TKnob(fDraggedKnob));
        else
            top->GetKnobMap().GetAssignKnobToParamMolecules(*pair, control->GetParamSpec(),
                                                            CKnobMap::TKnob(fDraggedKnob));
        Commit(*top, std::move(pair), global);
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}

void CKnobFloaterView::Drop(u16 knob)
{
    CPatch* top = GetTopPatch();
    // A drop of a knob on itself ends here, before a pair is built.
    if (knob >= kNoKnob || top == nullptr || top->IsLocked() || fDraggedKnob >= kNoKnob ||
        knob == fDraggedKnob)
        return;
    try
    {
        auto pair = std::make_unique<CUndoRedoPair>(false);
        // Dropping knob 5 on the plate of knob 17 passes 5 as the source and 17 as the
        // destination. If 5 has no assignment by now, the pair stays empty and Commit sends
        // nothing.
        GetMoveKnobMolecules(*pair, *top, fDraggedKnob, knob);
        Commit(*top, std::move(pair), IsGlobalMode(*top));
    }
    catch (...)
    {
        PanelEditFailure::Report();
    }
}

void CKnobFloaterView::CaptureLost()
{
    // This clears fDragging too, so a Release arriving afterwards finds no drag and drops nothing.
    ResetDrag();
}

// May run more than once for the same drag: the capture is ended only while held, and the fields
// simply return to their idle values. Release has normally ended the capture before it gets here.
void CKnobFloaterView::ResetDrag()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    fDraggedKnob = kNoKnob;
    fDraggedKnobAssigned = false;
    fTargetKnob = kNoKnob;
    fTargetControl = nullptr;
    fDragging = false;
}
