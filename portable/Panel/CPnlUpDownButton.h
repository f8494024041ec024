#pragma once

#include "gui/CUpDownButtonGUI.h"
#include "portable/Panel/CPnlControl.h"
#include "portable/Panel/PanelTypes.h"

#include <memory>

// A stepper of two arrows one above the other: the upper one steps the
// value up, the lower one down (a click above the rectangle's top + 10 is
// the upper arrow). Holding the
// mouse repeats the step after 400 ms, then every 70 ms; with the drag-copy
// key the steps change the morph amount. A morphed parameter takes no
// clicks unless its maximum is 127. The value itself is not shown.
class CPnlUpDownButton : public CPnlControl
{
public:
    CPnlUpDownButton(NSVostrane::CGroupView* parent, int x, int y);
    ~CPnlUpDownButton() override;

    virtual CUpDownButtonGUI* GetGui() const { return fGui.get(); }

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

    std::unique_ptr<CUpDownButtonGUI> fGui;
    PanelTypes::EClickedUpDown fClicked = PanelTypes::kNotClicked;
};
