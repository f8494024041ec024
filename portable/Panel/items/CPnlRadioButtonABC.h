#pragma once

#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CABCRadioButtonGUI.h"

#include <memory>

// The base of the panel radio groups: one grid of framed cells whose
// selected cell is the parameter's value. A click on a cell asks for its
// number unless it is the value already; with the drag-copy key it asks for
// a morph assignment with the maximum as amount. A control whose maximum is
// 0 requests nothing. The view is the grid's size.
class CPnlRadioButtonABC : public CPnlControl
{
public:
    ~CPnlRadioButtonABC() override;

    // The number of the cell under the window-local point.
    virtual NSVostrane::u8 MapToButton(short x, short y) const = 0;

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Copies value, focus and group into the drawing part and invalidates,
    // unless it shows them already.
    void UpdateGraphics() override;

    CABCRadioButtonGUI* GetRadioGui() const { return fGui.get(); }

protected:
    CPnlRadioButtonABC(NSVostrane::CGroupView* parent, int x, int y);
    // Takes the drawing part and gives the view its size.
    void InitSize(std::unique_ptr<CABCRadioButtonGUI> gui);
    void ClickHandler(short x, short y);

    std::unique_ptr<CABCRadioButtonGUI> fGui;
};
