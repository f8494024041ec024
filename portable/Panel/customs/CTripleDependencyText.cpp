/*
 * Makes the text by passing the values of dependencies 0, 1 and 2 to the stored function.
 */
#include "portable/Panel/customs/CTripleDependencyText.h"

CTripleDependencyText::CTripleDependencyText(CPanel* panel, int x, int y, int width,
                                             ParamText::TTripleDependencyTextFunction function)
    : CPnlInfoTextABC(panel, x, y, 1, width, 14), fFunction(function)
{
}

void CTripleDependencyText::GetText(std::string& text) const
{
    // Zeroed, so that a null function gives an empty text.
    char buffer[ParamText::kTextBufferSize] = {};
    if (fFunction != nullptr)
        fFunction(GetDependencyValue(0), GetDependencyValue(1), GetDependencyValue(2), buffer);
    text = buffer;
}
