#pragma once

#include "portable/Panel/parts/CSeparatorButtonGUI.h"

// The plain separator bar: no image, and always raised.
class CSeparatorGUI : public CSeparatorButtonGUI
{
public:
    explicit CSeparatorGUI(NSVostrane::CView* owner)
        : CSeparatorButtonGUI(owner, 0), fSeparatorOwner(owner)
    {
    }

    void SetUp() override {}
    void SetDown() override {}
    NSVostrane::CView* GetOwner() const { return fSeparatorOwner; }

private:
    NSVostrane::CView* fSeparatorOwner;
};
