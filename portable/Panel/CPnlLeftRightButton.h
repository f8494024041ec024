#pragma once

#include "gui/CLeftRightButtonGUI.h"
#include "portable/Panel/CPnlControl.h"
#include "portable/Panel/PanelTypes.h"

#include <memory>

// A stepper of two arrows side by side: the right one steps the value up,
// the left one down (a click up to the rectangle's left + 10 is the left
// arrow). Holding the
// mouse repeats the step after 400 ms, then every 70 ms; with the drag-copy
// key the steps change the morph amount. A morphed parameter takes no
// clicks unless its maximum is 127. The value itself is not shown.
class CPnlLeftRightButton : public CPnlControl
{
public:
    CPnlLeftRightButton(NSVostrane::CGroupView* parent, int x, int y);
    ~CPnlLeftRightButton() override;

    virtual CLeftRightButtonGUI* GetGui() const { return fGui.get(); }

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void Idle() override;
    void Release() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Copies group, focus and the held arrow into the drawing part and
    // invalidates, unless it shows them already.
    void UpdateGraphics() override;

    PanelTypes::EClickedUpDown GetClicked() const { return fClicked; }

private:
    // A morphed parameter whose maximum is not 127.
    bool IgnoresClicks() const;
    void ClickHandler(short coordinate);

    std::unique_ptr<CLeftRightButtonGUI> fGui;
    PanelTypes::EClickedUpDown fClicked = PanelTypes::kNotClicked;
};
