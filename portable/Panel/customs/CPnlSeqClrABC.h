#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>

class CPanel;

// A single "Clr" button over the whole item, 21 x 15 pixels, that sets the
// first n dependencies to one value through the panel as one edit (one undo
// step). No layout makes one. The button is owned here and leaves this item
// in its destructor. Keeps no custom data. Main thread only.
class CPnlSeqClrABC : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 15;

    ~CPnlSeqClrABC() override;

    void PositionSubViews() override;
    // The click goes to the button; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void HandleChangeRequests() override;
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    CTextPushButton& GetClearButton() const { return *fClear; }

protected:
    // Room for `count` dependencies, the first `count` cleared to `value`.
    CPnlSeqClrABC(CPanel* panel, int x, int y, NSVostrane::u8 count, NSVostrane::u8 value);

private:
    std::unique_ptr<CTextPushButton> fClear;
    NSVostrane::u8 fCount;
    NSVostrane::u8 fValue;
    // The dependency the running request writes next; fCount at rest.
    NSVostrane::u8 fNextDependency;
};
