#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CVelorixButtonGUI.h"

#include <memory>

// The base of the two-state panel buttons: a framed product-styled button
// that shows its parameter as released (value 0) or pressed (any other
// value) in the colour of its morph group, framed in the focus colour when
// the parameter has the focus. A click asks the container for the opposite
// state; with the drag-copy key it asks for a morph assignment instead. The
// maximum plays no part, but a control whose maximum is 0 requests nothing.
class CPnlButtonABC : public CPnlControl
{
public:
    // The view is width x height pixels; the concrete class makes the
    // drawing part.
    CPnlButtonABC(NSVostrane::CGroupView* parent, int x, int y, short width, EButtonHeight height);
    ~CPnlButtonABC() override;

    virtual CVelorixButtonGUI* GetGui() const = 0;

    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Copies the container's state (up, focus, group) into the drawing part
    // and invalidates, unless it shows it already.
    void UpdateGraphics() override;
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;

protected:
    // The mouse-over look goes, the mouse is captured, and the opposite state
    // (or a morph assignment) is asked for.
    void OnClickHandler();

    std::unique_ptr<CVelorixButtonGUI> fGui;
};
