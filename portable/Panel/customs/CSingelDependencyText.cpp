/*
 * Makes the text by passing the value of dependency 0 to the stored function.
 */
#include "portable/Panel/customs/CSingelDependencyText.h"

CSingelDependencyText::CSingelDependencyText(CPanel* panel, int x, int y, int width,
                                             ParamText::TSingelDependencyTextFunction function)
    : CPnlInfoTextABC(panel, x, y, 1, width, 14), fFunction(function)
{
}

void CSingelDependencyText::GetText(std::string& text) const
{
    // Zeroed, so that a null function gives an empty text.
    char buffer[ParamText::kTextBufferSize] = {};
    if (fFunction != nullptr)
        fFunction(GetDependencyValue(0), buffer);
    text = buffer;
}
