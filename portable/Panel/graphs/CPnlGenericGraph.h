#pragma once

#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/parts/CTextViewGUI.h"

// A custom item without dependencies that draws an empty text field of the
// size given; it takes no clicks and never changes.
class CPnlGenericGraph : public CPnlCustom
{
public:
    CPnlGenericGraph(NSVostrane::CGroupView* panel, int x, int y, int width, int height);

    void Draw() override;
    void UpdateGraphics() override {}

private:
    CTextViewGUI fText;
};
