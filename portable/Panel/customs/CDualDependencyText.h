#pragma once

#include "portable/Modules/ParamText.h"
#include "portable/Panel/customs/CPnlInfoTextABC.h"

// A value text of two parameters: the text function of the parameter's text id,
// applied to the values of the first 2 dependencies in order (the builder adds
// them). One mode, 14 pixels high.
class CDualDependencyText : public CPnlInfoTextABC
{
public:
    CDualDependencyText(CPanel* panel, int x, int y, int width,
                        ParamText::TDualDependencyTextFunction function);

    void GetText(std::string& text) const override;

private:
    ParamText::TDualDependencyTextFunction fFunction;
};
