#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CABCKnobGUI.h"

#include <memory>

// The base of knobs and sliders: the common click, double click, idle,
// release, hover and graphics update. The concrete class makes the drawing
// part and says which area a point falls in; the part is handed value,
// morph points, morph group, focus, held step area and hover only when one
// of them changed. A click, double click or idle pass runs as a step of the
// control's gesture (GestureStep). Main thread only.
class CPnlKnobSliderABC : public CPnlControl
{
public:
    enum ETargetArea : int
    {
        kAreaNone = 0,
        kAreaBody = 1,
        kAreaIncrement = 2,
        kAreaDecrement = 3,
        kAreaReset = 4
    };

    // flag: stored only (the builders' construction flag).
    CPnlKnobSliderABC(NSVostrane::CGroupView* container, int x, int y, bool flag);
    ~CPnlKnobSliderABC() override;

    // The running drag or repeat, while the control holds the capture.
    void Idle() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    void UpdateGraphics() override;
    // ClickStep and SecondClickStep, each as a step of the gesture.
    bool OnClick(short x, short y) final;
    bool OnSecondClick(short x, short y) final;
    void ReleaseAllDragOperations() override;

    virtual void IdleHandler() = 0;
    // The target area of a window-local point (ETargetArea).
    virtual int MapToTargetArea(short x, short y) const = 0;

    // The parameter to the middle of its range; the morph amount to 0 when
    // the parameter is in a morph group.
    void ResetParamValue();
    void ResetMorphValue();

    CABCKnobGUI* GetGUI() const { return fGUI.get(); }
    bool GetFlag() const { return fFlag; }

    // The knob or slider under the mouse, or none: hover between gestures
    // (no view enters or leaves while one holds the capture).
    static CPnlKnobSliderABC* gMouseView;

protected:
    void OnRelease() override;
    // The click after the knob-assignment check (ClickInArea), and the
    // double click after CtrlSecondClick: the area of the control's last
    // click and its handler. False only for a point in no area.
    virtual bool ClickStep(short x, short y);
    virtual bool SecondClickStep(short x, short y);
    // The target area of the running gesture's click; none without one.
    int TargetArea() const;
    void SetGUI(std::unique_ptr<CABCKnobGUI> gui) { fGUI = std::move(gui); }
    // The click after the knob-assignment check: CtrlClick, the area and its
    // handler. False only for a point in no area.
    bool ClickInArea(short x, short y);
    // Its two halves: CtrlClick and the area; then the area's handler.
    void TakeArea(short x, short y);
    bool StartAreaHandler(short x, short y);
    // Whether the part shows what the container answers now; the morph
    // amount counts only when withAmount.
    bool IsShown(PanelTypes::TMorphGroup group, NSVostrane::s8 amount, NSVostrane::u8 value,
                 bool focus, bool withAmount) const;
    // Hands focus, held area and hover to the part and invalidates.
    void ShowState(PanelTypes::TMorphGroup group, bool focus);
    // value x 127 / maximum, 0 for a control without a range.
    int Scaled(int value) const;
    // The capture taken, then the parameter or, with the drag-copy key, the
    // morph amount reset.
    void ResetHandler();

    NSVostrane::s8 fLastMorph = 0;
    NSVostrane::u8 fLastValue = 0;
    PanelTypes::EClickedUpDown fClickedUpDown = PanelTypes::kNotClicked;

private:
    // The area of this control's last click, which its double click takes
    // again.
    int fClickedArea = kAreaNone;
    std::unique_ptr<CABCKnobGUI> fGUI;
    bool fFlag;
};
