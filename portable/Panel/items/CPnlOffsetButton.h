#pragma once

#include "portable/Panel/items/CPnlRotateButtonABC.h"

#include <array>

// The level-shift button: a rotating button of six states (parameter range
// 0 to 5) whose face is one of six application images, drawn with their key
// colour transparent. A value beyond the table shows a plain face.
class CPnlOffsetButton : public CPnlRotateButtonABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 15;
    static constexpr NSVostrane::s16 kHeight = 12;
    static constexpr int kStateCnt = 6;
    // The image of each value.
    static constexpr std::array<NSVostrane::u32, kStateCnt> gOffsetButtonTable = {516, 519, 518,
                                                                                  521, 517, 520};

    CPnlOffsetButton(NSVostrane::CGroupView* parent, short x, short y);
    ~CPnlOffsetButton() override;

    void UpdateGraphics() override;

private:
    void ShowImage(int value);
};
