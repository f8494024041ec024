#pragma once

#include "portable/Modules/ParamText.h"
#include "portable/Panel/customs/CPnlInfoTextABC.h"

// A value text of three parameters: the text function of the parameter's text id,
// applied to the values of the first 3 dependencies in order (the builder adds
// them). One mode, 14 pixels high.
class CTripleDependencyText : public CPnlInfoTextABC
{
public:
    CTripleDependencyText(CPanel* panel, int x, int y, int width,
                          ParamText::TTripleDependencyTextFunction function);

    void GetText(std::string& text) const override;

private:
    ParamText::TTripleDependencyTextFunction fFunction;
};
