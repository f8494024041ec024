#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CIncDecButtonGUIABC.h"

#include <memory>
#include <utility>

// A stepper of two arrows: one steps the value up, the other down; the
// derived class says which arrow a click position hits and which drawing
// part shows them. Holding the mouse repeats the step after 400 ms, then
// every 70 ms; with the drag-copy key the steps change the morph amount. A
// morphed parameter takes no clicks unless its maximum is 127. The value
// itself is not shown.
class CPnlIncDecButtonABC : public CPnlControl
{
public:
    ~CPnlIncDecButtonABC() override;

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void Idle() override;
    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Copies group, focus and the held arrow into the drawing part and
    // invalidates, unless it shows them already.
    void UpdateGraphics() override;

    PanelTypes::EClickedUpDown GetClicked() const { return fClicked; }

protected:
    // The size is the drawing part's; the derived constructor gives the part.
    CPnlIncDecButtonABC(NSVostrane::CGroupView* parent, int x, int y, NSVostrane::s16 width,
                        NSVostrane::s16 height);
    // gui: the drawing part, which draws on this control.
    void SetGui(std::unique_ptr<CIncDecButtonGUIABC> gui) { fGui = std::move(gui); }

    CIncDecButtonGUIABC* GetIncDecGui() const { return fGui.get(); }

private:
    // The arrow a click at the window-local position hits.
    virtual PanelTypes::EClickedUpDown ArrowAt(short x, short y) const = 0;
    // A morphed parameter whose maximum is not 127.
    bool IgnoresClicks() const;
    void ClickHandler(short x, short y);

    std::unique_ptr<CIncDecButtonGUIABC> fGui;
    PanelTypes::EClickedUpDown fClicked = PanelTypes::kNotClicked;
};
