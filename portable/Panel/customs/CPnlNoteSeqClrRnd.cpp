/*
 * Adapts the base class's clear and random buttons to sixteen note steps, drawing each random note
 * from the range its step slider shows. The base runs the request and asks RandomValue for one
 * step at a time. RandomValue finds the slider through the dependency items kept by AddDependency,
 * so their order must match the dependency numbers.
 */
#include "portable/Panel/customs/CPnlNoteSeqClrRnd.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/items/CPnlSeqSlider.h"

#include <algorithm>

using NSVostrane::u8;

CPnlNoteSeqClrRnd::CPnlNoteSeqClrRnd(CPanel* panel, int x, int y)
    : CPnlSeqClrRnd(panel, x, y, kNoteDependencies)
{
}

CPnlNoteSeqClrRnd::~CPnlNoteSeqClrRnd() = default;

void CPnlNoteSeqClrRnd::AddDependency(CDependencyItem const& dependency)
{
    CPnlSeqClrRnd::AddDependency(dependency);
    fDependencyItems.push_back(dependency);
}

// Unlike the base version, it does not read dependency 16 for the clear value: there is room for 0
// to 15 only.
void CPnlNoteSeqClrRnd::UpdateGraphics()
{
    fUpdateRequest = false;
    CleanDirtyDependencies();
}

u8 CPnlNoteSeqClrRnd::RandomInWindow(int low, int range, std::mt19937& generator)
{
    if (low < 0)
    {
        // A low of -5 with range 37 becomes low 0 with range 32, so the draw covers 0 to 31 and
        // the window's top stays put.
        range += low;
        low = 0;
    }
    // The distribution needs an upper bound no smaller than its lower one, which range - 1 would
    // break here.
    if (range <= 0)
        return static_cast<u8>(std::min(low, 127));
    const int value = low + std::uniform_int_distribution<int>(0, range - 1)(generator);
    // Draws above 127 all become 127: low 120 plus a draw of 20 gives 127, not 140.
    return static_cast<u8>(std::min(value, 127));
}

u8 CPnlNoteSeqClrRnd::RandomValue(u8 dependency)
{
    CCustomContainerInterface* container = GetContainer();
    if (dependency >= fDependencyItems.size() || container == nullptr)
        return GetDependencyValue(dependency);
    CDependencyItem const& item = fDependencyItems[dependency];
    // Only a parameter's number is used to look up a control; the cast gives null for a control of
    // another type, and the step then keeps its value.
    auto const* slider = item.fType == CDependencyItem::kParameter
                             ? dynamic_cast<CPnlSeqSlider const*>(
                                   container->CustomGetControl(static_cast<u8>(item.fNumber)))
                             : nullptr;
    if (slider == nullptr)
        return GetDependencyValue(dependency);
    return RandomInWindow(slider->GetLowLimit(), slider->GetRange(), Generator());
}
