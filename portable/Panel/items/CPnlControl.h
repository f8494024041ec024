#pragma once

#include "Vostrane/Core/support/CScopeExit.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Panel/items/CControlGesture.h"
#include "portable/Panel/items/CPanelItem.h"
#include "portable/Panel/items/TContainerCache.h"
#include "portable/Patch/content/TPixel.h"

#include <string>
#include <type_traits>

class CControlContainerInterface;

namespace NSVostrane
{
class CLocalPoint;
}

// The base of every panel item bound to one module parameter (knobs,
// sliders, panel buttons). It keeps only the parameter's maximum: value,
// morph amount, morph group, focus, names and spec are asked from the
// container on every use, and every change is a request to it. It holds the
// machinery all controls share: the click-drag handlers (256 pixels of mouse
// travel sweep the whole range 0..maximum), the increment and decrement
// handlers with auto-repeat, the value and morph steps, the Command-click
// that starts the knob-assignment drag.
//
// The superview must hand out a control container (CControlHostInterface)
// or be one (CControlContainerInterface): the constructor registers the
// control there. A running drag or step is the panel layer's
// one CControlGesture, which the control begins with its click and ends on
// every way out (Release, a lost capture, the destructor). A control whose
// maximum is 0 requests nothing. Main thread only.
class CPnlControl : public CPanelItem
{
public:
    using ELockMode = CControlGesture::ELockMode;
    using enum CControlGesture::ELockMode;
    using EUpDownDirection = CControlGesture::EUpDownDirection;
    using enum CControlGesture::EUpDownDirection;
    enum EClickDragDirection : int
    {
        kHorizontal = 0, // mouse x, rightwards increases
        kVertical = 1    // mouse y, upwards increases
    };

    // Milliseconds before the first repeat, and between repeats.
    static constexpr NSVostrane::u32 kLongTimeout = 400;
    static constexpr NSVostrane::u32 kShortTimeout = 70;

    CPnlControl(NSVostrane::CGroupView* container, int x, int y);
    ~CPnlControl() override;

    void MouseEntered() override;
    void MouseExited() override;
    // OnRelease, then the control's gesture ends, also when OnRelease throws.
    void Release() final;
    // A lost capture counts as a release.
    void CaptureLost() override;
    // The arrow, unless a click-drag runs.
    void SetMouseCursor() override;
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    void ReleaseAllDragOperations() override;

    virtual void SetMaxVal(NSVostrane::u8 max);
    // Hooks run after every increment or decrement step.
    virtual void GraphicResponceOnInc() {}
    virtual void GraphicResponceOnDec() {}
    virtual void Enable(bool flag);
    virtual bool CanChangeName() const { return false; }
    virtual void DoChangeName(NSVostrane::CLocalPoint const&) {}

    // The container the superview hands out, else the superview as the
    // control container, else none.
    CControlContainerInterface* GetContainer() const;
    NSVostrane::u8 GetMaxVal() const { return fMaxValue; }
    void GetParamName(std::string& name) const;
    void GetModuleName(std::string& name) const;
    NSFile_V7::CParamSpec GetParamSpec() const;

    // With the Command key (Ctrl here) down and the knob-assignment drag
    // manager present (CDragDropKnobAssign::gDragDropManager), begins its
    // drag of this control and answers true; the concrete control then
    // takes the click and does nothing else.
    bool TryKnobAssign();

    // ---- Steps (value and morph amount stay within 0..maximum)
    void ReqIncParamValue();
    void ReqDecParamValue();
    void ReqIncMorphDelta();
    void ReqDecMorphDelta();
    void UpDownExecute(EUpDownDirection direction, ELockMode lock);

    // ---- Increment and decrement areas; repeat after 400 ms, then every
    // 70 ms on the program's millisecond clock, while the capture is held.
    void UpDownOnClickHandler(EUpDownDirection direction);
    void UpDownOnSecondClickHandler(EUpDownDirection direction);
    void UpDownIdleHandler();
    void UpDownReleaseHandler();

    // ---- Click-drag on the control's body (cursor hidden, raw deltas)
    void ClickDragOnClickHandler(short x, short y);
    void ClickDragOnSecondClickHandler(short x, short y);
    void ClickDragIdleHandler(EClickDragDirection axis);
    void ClickDragReleaseHandler();

    // The preferences' second-click drag flag: a double click on a body
    // starts a morph drag only while it is set. On until the preferences
    // set it. A preference, not part of any gesture.
    static bool gSecondClickDrag;

protected:
    // What the release does (the mouse button is up, or the capture was
    // lost); the default is the view's.
    virtual void OnRelease();
    // This control's running gesture; begun when none runs for it.
    CControlGesture& Gesture() const { return CControlGesture::For(this); }
    // This control's running gesture, or none.
    CControlGesture* FindGesture() const { return CControlGesture::Find(this); }
    // Runs a click or an idle pass of this control and answers its result.
    // An exception leaving it ends the drag as a release would and goes on;
    // a click that took no mouse capture leaves no gesture behind.
    template <class TStep> auto GestureStep(TStep step) -> decltype(step());

private:
    bool HoldsRange() const { return fMaxValue != 0; }
    void ValueDragStep(CControlGesture& gesture);
    void MorphDragStep(CControlGesture& gesture);
    // After a step: released when it failed, the gesture ended unless the
    // control holds the capture.
    void SettleGesture(bool failed);

    TContainerCache<CControlContainerInterface> fContainer;
    NSVostrane::u8 fMaxValue = 0;
    // Stored by Enable; the panel controls do not consult it.
    NSVostrane::u8 fEnabled = 1;
};

template <class TStep> auto CPnlControl::GestureStep(TStep step) -> decltype(step())
{
    bool done = false;
    NSVostrane::CScopeExit settle([this, &done] { SettleGesture(!done); });
    if constexpr (std::is_void_v<decltype(step())>)
    {
        step();
        done = true;
    }
    else
    {
        auto result = step();
        done = true;
        return result;
    }
}
