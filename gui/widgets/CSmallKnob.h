#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CKnobGUI.h"
#include "portable/Patch/content/TPixel.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
}

// The knob of the editor's dialogs and floaters, outside module panels:
// values 0..maximum, turned like a panel knob in the panel knobs' mouse mode
// (CPnlKnobABC::gMouseMode: circular, horizontal or vertical drag; 256
// pixels of drag sweep the whole range), stepped by the decrement (lower
// left) and increment (lower right) areas with a repeat after 400 ms and
// then every 70 ms, and, with the reset strip (6 rows above the knob, lit
// while the value is maximum / 2), reset to maximum / 2. It draws with the
// big knob's drawing part, through an off-screen bitmap of its size.
//
// The knob never changes its value by itself: a gesture stores a one-shot
// request and runs the application's request cycle (only when it asked for
// something); the owner reads the request with GetRequestedValue and writes
// the value back with SetValue. Times are on the framework's millisecond
// clock. Main thread only.
class CSmallKnob : public NSVostrane::CControlView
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

    static constexpr NSVostrane::s16 kWidth = 23;
    static constexpr NSVostrane::s16 kKnobHeight = 27;
    static constexpr NSVostrane::s16 kStripHeight = 6;
    static constexpr NSVostrane::s16 kStripInset = 6;
    static constexpr NSVostrane::u32 kFirstRepeatMS = 400;
    static constexpr NSVostrane::u32 kRepeatMS = 70;

    // maximum: at least 1, else NSVostrane::XBase. The strip images ("CBMP"
    // 531 lit, 532 unlit) are read from the application's resource file; one
    // that cannot be read is left out and its strip undrawn.
    CSmallKnob(NSVostrane::CGroupView* parent, unsigned maximum, bool resetStrip);
    ~CSmallKnob() override;

    // A new value is shown at its position of the sweep and redrawn.
    void SetValue(unsigned v);
    unsigned GetValue() const { return fValue; }
    // True once after a request, with the value asked for.
    bool GetRequestedValue(unsigned* v);
    // Values above the maximum are ignored.
    void RequestValue(unsigned v);
    unsigned GetMaximum() const { return fMaximum; }

    // The knob's centre from the view's top-left corner, and its radius.
    TPixel GetCenter() const { return TPixel{11, 13}; }
    NSVostrane::s16 GetDiameter() const { return 11; }
    // The area of a window-local point (ETargetArea); kAreaNone outside.
    int MapToTargetArea(NSVostrane::s16 x, NSVostrane::s16 y) const;
    // Ends a running drag or repeat as a release does.
    void ReleaseAllDragOperations();

    void Idle() override;
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Release() override;
    void MouseEntered() override;
    void MouseExited() override;
    void CaptureLost() override;
    // The arrow, unless a drag hides the cursor.
    void SetMouseCursor() override;
    void Draw() override;

    CKnobGUI const& GetGUI() const { return *fGUI; }
    int GetTargetArea() const { return fTargetArea; }
    bool IsStripLit() const { return fValue == fMaximum / 2; }

private:
    void DragStep(bool vertical);
    void CircularStep();
    void RepeatStep();

    std::unique_ptr<CKnobGUI> fGUI;
    std::unique_ptr<NSVostrane::CBitmap32> fOffscreen;
    bool fRequest = false;
    unsigned fRequestedValue = 0;
    unsigned fValue = 0;
    int fTargetArea = kAreaNone;
    // Window-local mouse position at the click, for the circular mode.
    TPixel fStart;
    NSVostrane::u32 fNextStep = 0;
    bool fHideMouse = false;
    unsigned fStartValue = 0;
    // Mouse travel in pixels since the drag began, re-based at the ends.
    NSVostrane::s32 fDistance = 0;
    unsigned fMaximum;
    bool fResetStrip;
    std::unique_ptr<NSVostrane::CBitmap32> fLitStrip;
    std::unique_ptr<NSVostrane::CBitmap32> fUnlitStrip;
};
