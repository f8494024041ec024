/*
 * Shows a text computed from two dependency values by a function given at construction.
 */
#include "portable/Panel/customs/CDualDependencyText.h"

CDualDependencyText::CDualDependencyText(CPanel* panel, int x, int y, int width,
                                         ParamText::TDualDependencyTextFunction function)
    : CPnlInfoTextABC(panel, x, y, 1, width, 14), fFunction(function)
{
}

void CDualDependencyText::GetText(std::string& text) const
{
    // Zeroed, so that without a function the text comes out empty.
    char buffer[ParamText::kTextBufferSize] = {};
    if (fFunction != nullptr)
        fFunction(GetDependencyValue(0), GetDependencyValue(1), buffer);
    text = buffer;
}
