#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

#include <memory>

// The base of the rotating panel buttons: one framed button whose face shows
// the value (the descendant chooses the face) and whose every click asks for
// the next value, wrapping from the maximum back to 0; with the drag-copy
// key a click asks for a morph assignment with the maximum as amount. The
// frame is narrow: at rest, under the mouse, just clicked. The face colour
// tells whether the parameter is morphed in the focused group or in
// another. A control whose maximum is 0 requests nothing.
class CPnlRotateButtonABC : public CPnlControl
{
public:
    CPnlRotateButtonABC(NSVostrane::CGroupView* parent, int x, int y);
    ~CPnlRotateButtonABC() override;

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Focus and face colour; descendants then show the value.
    void UpdateGraphics() override;

    CFrameButtonGUI const* GetGui() const { return fGui.get(); }
    NSVostrane::s16 GetShownValue() const { return fShownValue; }

protected:
    void ClickHandler();

    std::unique_ptr<CFrameButtonGUI> fGui;
    NSVostrane::s16 fShownValue = 0;
    NSVostrane::u8 fFocus = 0;
    NSVostrane::u8 fMorphGroup = PanelTypes::TMorphGroup::kNone;
    CFrameButtonGUI::EButtonState fClickState = CFrameButtonGUI::kDown;
    CFrameButtonGUI::EButtonState fOverState = CFrameButtonGUI::kActive;
    CFrameButtonGUI::EButtonState fRestState = CFrameButtonGUI::kNormal;
};
