#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// The hint text of the parameter of the first dependency, 14 pixels high: the
// text field of a layout that names no text function.
class CSmallDefaultText : public CPnlInfoTextABC
{
public:
    CSmallDefaultText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
