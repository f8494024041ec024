#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>

class CPanel;

// "Min" and "Max" of a filter bank, 50 x 15 pixels: set dependencies 0 to 13
// (the bands' levels) to 0 or to 127 through the panel as one edit (one undo
// step). No layout makes one. The buttons are owned here and leave this item
// in their destructors. Keeps no custom data. Main thread only.
class CPnlFltBankPreset : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 50;
    static constexpr NSVostrane::s16 kHeight = 15;
    static constexpr NSVostrane::s16 kButtonWidth = 22;
    // The left edge of "Max" from the item's.
    static constexpr NSVostrane::s16 kMaxLeft = 28;
    static constexpr NSVostrane::u8 kBands = 14;

    CPnlFltBankPreset(CPanel* panel, int x, int y);
    ~CPnlFltBankPreset() override;

    void PositionSubViews() override;
    // The click goes to the button under it; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void HandleChangeRequests() override;
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    CTextPushButton& GetMinButton() const { return *fMin; }
    CTextPushButton& GetMaxButton() const { return *fMax; }

private:
    void Request(NSVostrane::u8 value);

    std::unique_ptr<CTextPushButton> fMin;
    std::unique_ptr<CTextPushButton> fMax;
    NSVostrane::u8 fValue = 0;
    // The band the running request writes next; kBands at rest.
    NSVostrane::u8 fNextDependency = kBands;
};
