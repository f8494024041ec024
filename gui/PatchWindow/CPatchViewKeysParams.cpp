// The patch window's keys that edit and move the parameter focus: values,
// morph amounts, the focus between parameters and modules, the variation,
// the selection and the drags. While the patch mutator's window is open, the
// number keys 1 to 8 and the plain arrows move the mutator's focus instead.

#include "gui/PatchWindow/CPatchView.h"

#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchParameterIterator.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <cstdint>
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

// Key 1 auditions the mother, keys 2 to 7 the children 0 to 5, key 8 the
// father.
void SelectVariationOrParent(CPatch& patch, std::uint8_t key)
{
    if (!CDialogMuta::IsOpen())
    {
        patch.InternalSetFocusedParamSetting(static_cast<std::uint8_t>(key - 1));
        return;
    }
    const std::int32_t slot = key == 1 ? 6 : key == 8 ? 7 : key - 2;
    patch.GetMutaSynthData().GetFocusIndividMolecules(CMutaBoxSpec{kMutaBoxPopulation, slot});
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

// Keys 1 to 8 focus variations 0 to 7 (with the mutator open: its parents and
// children).
void CPatchView::KeySelectVariation1()
{
    SelectVariationOrParent(*GetPatch(), 1);
}

void CPatchView::KeySelectVariation2()
{
    SelectVariationOrParent(*GetPatch(), 2);
}

void CPatchView::KeySelectVariation3()
{
    SelectVariationOrParent(*GetPatch(), 3);
}

void CPatchView::KeySelectVariation4()
{
    SelectVariationOrParent(*GetPatch(), 4);
}

void CPatchView::KeySelectVariation5()
{
    SelectVariationOrParent(*GetPatch(), 5);
}

void CPatchView::KeySelectVariation6()
{
    SelectVariationOrParent(*GetPatch(), 6);
}

void CPatchView::KeySelectVariation7()
{
    SelectVariationOrParent(*GetPatch(), 7);
}

void CPatchView::KeySelectVariation8()
{
    SelectVariationOrParent(*GetPatch(), 8);
}

void CPatchView::KeyIncParamValue()
{
    if (CDialogMuta::IsOpen())
        GetPatch()->GetMutaSynthData().InternalFocusUp();
    else if (CPnlControl* control = FocusedControl(*GetPatch()))
        control->ReqIncParamValue();
}

void CPatchView::KeyDecParamValue()
{
    if (CDialogMuta::IsOpen())
        GetPatch()->GetMutaSynthData().InternalFocusDown();
    else if (CPnlControl* control = FocusedControl(*GetPatch()))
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
    if (CDialogMuta::IsOpen())
        GetPatch()->GetMutaSynthData().InternalFocusPrev();
    else
        MoveFocus(*GetPatch(), &CPatch::CParameterIterator::NavPrevParam);
}

void CPatchView::KeyNavNextParam()
{
    if (CDialogMuta::IsOpen())
        GetPatch()->GetMutaSynthData().InternalFocusNext();
    else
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
