#pragma once

#include "portable/Modules/ParamText.h"
#include "portable/Panel/customs/CPnlInfoTextABC.h"

// A value text of one parameter: the text function of the parameter's text id,
// applied to the values of the first 1 dependency in order (the builder adds
// them). One mode, 14 pixels high.
class CSingelDependencyText : public CPnlInfoTextABC
{
public:
    CSingelDependencyText(CPanel* panel, int x, int y, int width,
                          ParamText::TSingelDependencyTextFunction function);

    void GetText(std::string& text) const override;

private:
    ParamText::TSingelDependencyTextFunction fFunction;
};
