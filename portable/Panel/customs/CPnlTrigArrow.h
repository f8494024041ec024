#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/customs/CPnlCustom.h"

class CPanel;

// A trigger arrow, 3 x 11 pixels: the editor's image 315 while its one
// dependency is 0, else the module background. No layout makes one. Takes
// no clicks; keeps no custom data. Main thread only.
class CPnlTrigArrow : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 3;
    static constexpr NSVostrane::s16 kHeight = 11;
    static constexpr NSVostrane::u32 kArrowImage = 315;

    CPnlTrigArrow(CPanel* panel, int x, int y);
    ~CPnlTrigArrow() override;

    bool OnSecondClick(short, short) override { return false; }
    // Without the image (a resource file that lacks it) the arrow's place is
    // left as it is.
    void Draw() override;
    // Redraws once the dependency changed or an update was asked.
    void UpdateGraphics() override;
};
