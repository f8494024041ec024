// The patch window's keys that edit and move the parameter focus: values,
// morph amounts, the focus between parameters and modules, the variation,
// the selection and the drags. The patch mutator's window is not built, so
// it is never open: these keys always act on the patch itself.

#include "gui/PatchWindow/CPatchView.h"

#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchParameterIterator.h"
#include "portable/Patch/maps/CMorphMap.h"

#include <utility>

namespace
{

// The panel control of the patch's focused parameter; none when the focus
// leads to no control.
CPnlControl* FocusedControl(CPatch& patch)
{
    CPatch::CParameterIterator focus(patch, patch.GetParamFocus());
    return focus.IsAtEnd() ? nullptr : *focus;
}

// Moves an iterator from the focus and gives the patch's focus to the
// parameter it reaches.
void MoveFocus(CPatch& patch, void (CPatch::CParameterIterator::*move)())
{
    CPatch::CParameterIterator focus(patch, patch.GetParamFocus());
    (focus.*move)();
    if (!focus.IsAtEnd())
        patch.InternalSetFocus(focus.GetParamSpec());
}

// The module moves stay inside an area: the patch settings have no grid.
void MoveModuleFocus(CPatch& patch, void (CPatch::CParameterIterator::*move)())
{
    if (patch.GetParamFocus().fContext == NSFile_V7::kPatchSettings)
        return;
    MoveFocus(patch, move);
}

// Raises (+1) or lowers (-1) the focused parameter's morph amount in the
// focused variation and morph group; a parameter without a morph there asks
// its panel to assign one in that direction instead.
void StepMorph(CPatch& patch, char direction)
{
    CPnlControl* control = FocusedControl(patch);
    if (control == nullptr)
        return;
    CMorphMap const& morphs = std::as_const(patch).GetMorphMap();
    if (morphs.IsParamMorphed(patch.GetFocusedParamSetting(), control->GetParamSpec(),
                              patch.GetFocusedMorphGroup()))
    {
        if (direction > 0)
            control->ReqIncMorphDelta();
        else
            control->ReqDecMorphDelta();
        return;
    }
    if (CControlContainerInterface* container = control->GetContainer())
        container->CtrlAutoAssignMorph(control, direction);
}

} // namespace

void CPatchView::KeyAbortDragOperations()
{
    GetPatch()->AbortUserActions();
}

void CPatchView::KeyDeleteSelection()
{
    GetPatch()->InternalDeleteSelection();
}

// Keys 1 to 8 focus variations 0 to 7.
void CPatchView::KeySelectVariation1()
{
    GetPatch()->InternalSetFocusedParamSetting(0);
}

void CPatchView::KeySelectVariation2()
{
    GetPatch()->InternalSetFocusedParamSetting(1);
}

void CPatchView::KeySelectVariation3()
{
    GetPatch()->InternalSetFocusedParamSetting(2);
}

void CPatchView::KeySelectVariation4()
{
    GetPatch()->InternalSetFocusedParamSetting(3);
}

void CPatchView::KeySelectVariation5()
{
    GetPatch()->InternalSetFocusedParamSetting(4);
}

void CPatchView::KeySelectVariation6()
{
    GetPatch()->InternalSetFocusedParamSetting(5);
}

void CPatchView::KeySelectVariation7()
{
    GetPatch()->InternalSetFocusedParamSetting(6);
}

void CPatchView::KeySelectVariation8()
{
    GetPatch()->InternalSetFocusedParamSetting(7);
}

void CPatchView::KeyIncParamValue()
{
    if (CPnlControl* control = FocusedControl(*GetPatch()))
        control->ReqIncParamValue();
}

void CPatchView::KeyDecParamValue()
{
    if (CPnlControl* control = FocusedControl(*GetPatch()))
        control->ReqDecParamValue();
}

void CPatchView::KeyRelParamValue()
{
    CPnlControl* control = FocusedControl(*GetPatch());
    if (control != nullptr && control->GetParamSpec().fContext != NSFile_V7::kPatchSettings)
        control->Release();
}

void CPatchView::KeyNavPrevParam()
{
    MoveFocus(*GetPatch(), &CPatch::CParameterIterator::NavPrevParam);
}

void CPatchView::KeyNavNextParam()
{
    MoveFocus(*GetPatch(), &CPatch::CParameterIterator::NavNextParam);
}

void CPatchView::KeyIncMorphDelta()
{
    StepMorph(*GetPatch(), +1);
}

void CPatchView::KeyDecMorphDelta()
{
    StepMorph(*GetPatch(), -1);
}

void CPatchView::KeyNavModuleUp()
{
    MoveModuleFocus(*GetPatch(), &CPatch::CParameterIterator::NavModuleUp);
}

void CPatchView::KeyNavModuleDown()
{
    MoveModuleFocus(*GetPatch(), &CPatch::CParameterIterator::NavModuleDown);
}

void CPatchView::KeyNavModuleLeft()
{
    MoveModuleFocus(*GetPatch(), &CPatch::CParameterIterator::NavModuleLeft);
}

void CPatchView::KeyNavModuleRight()
{
    MoveModuleFocus(*GetPatch(), &CPatch::CParameterIterator::NavModuleRight);
}
