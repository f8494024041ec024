#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "portable/Panel/items/CPanelItem.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

// The replace button in a module panel's top-left corner: a small framed face
// in the colour of the module's category. A release inside it raises a change
// request that the panel serves by offering the interchangeable modules.
// Main thread only.
class CReplaceView : public CPanelItem
{
public:
    static constexpr int kWidth = 11;
    static constexpr int kHeight = 11;
    // Frame states: flat while idle and pressed, raised otherwise.
    static constexpr CFrameButtonGUI::EButtonState kIdle = CFrameButtonGUI::kFlat;
    static constexpr CFrameButtonGUI::EButtonState kDown = CFrameButtonGUI::kFlat;
    static constexpr CFrameButtonGUI::EButtonState kUp = CFrameButtonGUI::kMetallicOut;
    static constexpr CFrameButtonGUI::EFrameSize kSize = CFrameButtonGUI::kFrameNarrow;
    // The face: editor bitmap 522.
    static constexpr NSVostrane::u32 kFaceBitmap = 522;

    // x, y relative to the panel; the face colour is copied.
    CReplaceView(NSVostrane::CGroupView* parent, short x, short y,
                 NSVostrane::CRGBColor const& colour);
    ~CReplaceView() override;

    void Release() override;
    void MouseEntered() override {}
    void MouseExited() override {}
    void Draw() override;
    // Takes the mouse unless it holds it already; always handled.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;

    // True while the panel serves this button's change request.
    bool GetRequestedChange() const { return IsChangeRequested(); }
    CFrameButtonGUI const& GetGui() const { return fGUI; }

private:
    NSVostrane::CRGBColor fColor;
    CFrameButtonGUI fGUI;
};
