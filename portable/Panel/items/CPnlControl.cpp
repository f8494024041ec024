/*
 * Turns clicks, mouse travel and idle passes into parameter requests to the container. A click
 * handler takes the mouse capture, then records a starting value or morph amount and a lock mode
 * in the shared gesture; idle passes act on that mode and the release handlers reset it. Stepping
 * reads the present number from the container and moves it by one. Dragging recomputes the target
 * from the recorded start plus the total travel, so rounding errors do not add up over a long
 * drag.
 */
#include "portable/Panel/items/CPnlControl.h"

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CControlHostInterface.h"
#include "portable/Panel/items/TGroupCrossCast.h"

#include <cmath>

using NSVostrane::s16;
using NSVostrane::s32;
using NSVostrane::s8;
using NSVostrane::u32;
using NSVostrane::u8;

bool CPnlControl::gSecondClickDrag = true;

namespace
{

bool IsDragCopyKeyDown()
{
    return NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsDragCopyKeyDown();
}

u32 NowMS()
{
    // The clock is cut to 32 bits and wraps after about 49.7 days, which UpDownIdleHandler allows
    // for: with a due time of 0xFFFFFFFE and now at 5, the signed difference is 7 and the step
    // runs.
    return static_cast<u32>(NSVostrane::CTimer::GetSystemMS());
}

// `scaled` is the single-precision position; + 0.5 in double, truncated
// toward zero, taken as 16 bits.
s16 RoundDrag(float scaled)
{
    // 63.5 becomes 64, but below zero the truncation works upwards: -1.4 gives 0 and -1.5 gives
    // -1.
    return static_cast<s16>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

float Travel(s32 distance, u8 max)
{
    // The factor is 1/256: with a maximum of 127, 128 pixels move the number by 63.5.
    return static_cast<float>(distance * static_cast<s32>(max)) * 0.00390625f;
}

// Distances just beyond the lower and the upper end of the range from the
// start point, so that moving back changes the number at once.
s32 BelowStart(int start, u8 max)
{
    // A start of 64 out of 127 gives floor(-129.01) - 1 = -131; three pixels back, at -128, the
    // drag reads 0.5 and rounds to 1. The maximum must not be 0.
    return static_cast<s32>(std::floor(static_cast<float>(start * -256.0 / max)) - 1.0);
}

s32 AboveStart(int start, u8 max)
{
    // From 64 out of 127 the result is ceil(126.99) + 1 = 128, and three pixels back, at 125, the
    // number drops to 126.
    return static_cast<s32>(std::ceil(static_cast<float>((max - start) * 256.0 / max)) + 1.0);
}

} // namespace

CPnlControl::CPnlControl(NSVostrane::CGroupView* container, int x, int y)
    : CPanelItem(container, x, y)
{
    // The derived class is not constructed yet here, so AddControl can store the pointer but
    // cannot reach derived overrides through it.
    if (CControlContainerInterface* c = GetContainer())
        c->AddControl(this);
}

CPnlControl::~CPnlControl()
{
    // Without this the shared gesture could outlive the control it names.
    CControlGesture::End(this);
}

CControlContainerInterface* CPnlControl::GetContainer() const
{
    NSVostrane::CGroupView* superView = GetSuperView();
    // A host is asked before the superview itself is tried, so a superview that is both yields the
    // container it hands out. The result can be null, which the constructor accepts; the name and
    // request methods dereference it and need a superview that provides one.
    return fContainer.Get(superView,
                          [superView]() -> CControlContainerInterface*
                          {
                              if (auto* host =
                                      TGroupCrossCast<CControlHostInterface>::Of(superView))
                                  return &host->GetControlContainer();
                              return TGroupCrossCast<CControlContainerInterface>::Of(superView);
                          });
}

void CPnlControl::SetMaxVal(u8 max)
{
    fMaxValue = max;
}

void CPnlControl::Enable(bool flag)
{
    fEnabled = flag ? 1 : 0;
}

void CPnlControl::GetParamName(std::string& name) const
{
    GetContainer()->CtrlGetParamName(this, name);
}

void CPnlControl::GetModuleName(std::string& name) const
{
    GetContainer()->CtrlGetModuleName(name);
}

NSFile_V7::CParamSpec CPnlControl::GetParamSpec() const
{
    return GetContainer()->CtrlGetParamSpec(this);
}

void CPnlControl::MouseEntered()
{
    GetContainer()->CtrlMouseEntered(this);
    CPanelItem::MouseEntered();
}

void CPnlControl::MouseExited()
{
    GetContainer()->CtrlMouseExited(this);
    CPanelItem::MouseExited();
}

void CPnlControl::Release()
{
    // Set up before OnRelease runs but executed after it, so the release handlers can still find
    // and reset the gesture.
    NSVostrane::CScopeExit end([this] { CControlGesture::End(this); });
    OnRelease();
}

void CPnlControl::OnRelease()
{
    CPanelItem::Release();
}

void CPnlControl::CaptureLost()
{
    Release();
}

void CPnlControl::SettleGesture(bool failed)
{
    // A failed step that still holds the capture goes through the full release. After a good step
    // the gesture stays for the idle passes while the capture is held, and ends otherwise.
    if (failed && DoesViewHaveMouseCapture())
        Release();
    if (!DoesViewHaveMouseCapture())
        CControlGesture::End(this);
}

void CPnlControl::SetMouseCursor()
{
    std::optional<CControlGesture> const& running = CControlGesture::Running();
    // A hidden-cursor drag of another control counts too, so passing over this one does not bring
    // the arrow back.
    if (!running || !running->fHideMouse)
        NSVostrane::CMouse::SetArrowShape();
}

void CPnlControl::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    if (GetMouseView() == this)
        GetContainer()->CtrlDoContextMenu(this, point.fX, point.fY);
}

void CPnlControl::ReleaseAllDragOperations()
{
    // Whichever control drags stops changing anything now.
    if (std::optional<CControlGesture>& running = CControlGesture::Running())
    {
        // With kLockNothing, UpDownExecute and ClickDragIdleHandler make no request, even when the
        // gesture belongs to another control.
        running->fHideMouse = false;
        running->fLockMode = kLockNothing;
        running->fUpDownDirection = kNoDirection;
    }
    if (DoesViewHaveMouseCapture())
        GetContainer()->CtrlRelease(this);
    CPanelItem::ReleaseAllDragOperations();
    CControlGesture::End(this);
}

bool CPnlControl::TryKnobAssign()
{
    CDragDropKnobAssign* manager = CDragDropKnobAssign::gDragDropManager;
    if (manager == nullptr ||
        !NSVostrane::CModifierKeyStatus::GetCurrentStatus().IsMenuShortcutKeyDown())
        return false;
    // The click is the drag's, whether or not it could start.
    manager->BeginControlDrag(this);
    return true;
}

// ---- Steps

void CPnlControl::ReqIncParamValue()
{
    const u8 v = GetContainer()->CtrlGetParamValue(this);
    // At the maximum no request goes out, yet the graphic hook still runs. As v is below an 8-bit
    // maximum, v + 1 cannot wrap.
    if (v < fMaxValue)
        GetContainer()->CtrlRequestParamChange(this, static_cast<u8>(v + 1));
    GraphicResponceOnInc();
}

void CPnlControl::ReqDecParamValue()
{
    const u8 v = GetContainer()->CtrlGetParamValue(this);
    if (v > 0 && HoldsRange())
        GetContainer()->CtrlRequestParamChange(this, static_cast<u8>(v - 1));
    GraphicResponceOnDec();
}

void CPnlControl::ReqIncMorphDelta()
{
    const int d = GetContainer()->CtrlGetMorphDelta(this);
    const int v = GetContainer()->CtrlGetParamValue(this);
    // The limit applies to value plus delta: at value 100, delta 26 and maximum 127, the sum 126
    // still allows 27, and then 127 stops further steps.
    if (v + d < fMaxValue && HoldsRange())
        GetContainer()->CtrlRequestMorphChange(this, static_cast<char>(d + 1));
}

void CPnlControl::ReqDecMorphDelta()
{
    const int d = GetContainer()->CtrlGetMorphDelta(this);
    const int v = GetContainer()->CtrlGetParamValue(this);
    // At value 5 and delta -4 the sum is 1, so -5 is requested; the next step finds 0 and stops.
    if (v + d >= 1 && HoldsRange())
        GetContainer()->CtrlRequestMorphChange(this, static_cast<char>(d - 1));
}

void CPnlControl::UpDownExecute(EUpDownDirection direction, ELockMode lock)
{
    switch (lock)
    {
    case kLockValue:
        // Whatever is not kUp steps down, so kNoDirection has to be paired with kLockNothing, as
        // the release handlers do.
        if (direction == kUp)
            ReqIncParamValue();
        else
            ReqDecParamValue();
        return;
    case kLockMorph:
        if (direction == kUp)
            ReqIncMorphDelta();
        else
            ReqDecMorphDelta();
        return;
    case kLockNothing:
        return;
    }
}

// ---- Increment and decrement areas

void CPnlControl::UpDownOnClickHandler(EUpDownDirection direction)
{
    // The capture comes first, so a refused one leaves before Gesture() would begin anything.
    if (!BeginMouseCapture())
        return;
    CControlGesture& g = Gesture();
    CControlContainerInterface* c = GetContainer();
    if (IsDragCopyKeyDown())
    {
        if (c->CtrlGetMorphGroup(this).fValue == PanelTypes::TMorphGroup::kNone)
        {
            // The first click only asks for a morph group; holding the
            // button then repeats morph steps.
            g.fReqMrpDelta = static_cast<s8>(direction == kUp ? 1 : -1);
            if (HoldsRange())
                c->CtrlAutoAssignMorph(this, static_cast<char>(g.fReqMrpDelta));
            g.fLockMode = kLockMorph;
        }
        else
        {
            g.fReqMrpDelta = c->CtrlGetMorphDelta(this);
            g.fLockMode = kLockMorph;
            UpDownExecute(direction, kLockMorph);
        }
    }
    else
    {
        g.fReqValue = c->CtrlGetParamValue(this);
        g.fLockMode = kLockValue;
        UpDownExecute(direction, kLockValue);
    }
    g.fUpDownDirection = direction;
    // The click has already made its own step or group request, so the first repeat waits the long
    // timeout.
    g.fUpDownNextStep = NowMS() + kLongTimeout;
}

void CPnlControl::UpDownOnSecondClickHandler(EUpDownDirection direction)
{
    UpDownOnClickHandler(direction);
}

void CPnlControl::UpDownIdleHandler()
{
    CControlGesture* g = FindGesture();
    if (g == nullptr)
        return;
    const u32 now = NowMS();
    // Strictly later, across the clock's wrap.
    if (static_cast<s32>(now - g->fUpDownNextStep) <= 0)
        return;
    // Counting from now, not from the missed due time, makes a late idle pass take one step
    // instead of a burst.
    g->fUpDownNextStep = now + kShortTimeout;
    UpDownExecute(g->fUpDownDirection, g->fLockMode);
}

void CPnlControl::UpDownReleaseHandler()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    if (CControlGesture* g = FindGesture())
    {
        // This stops further steps at once; the gesture itself is ended by Release, after
        // OnRelease returns.
        g->fLockMode = kLockNothing;
        g->fUpDownDirection = kNoDirection;
    }
}

// ---- Click-drag

void CPnlControl::ClickDragOnClickHandler(short, short)
{
    if (!BeginMouseCapture())
        return;
    CControlGesture& g = Gesture();
    CControlContainerInterface* c = GetContainer();
    g.fSumDistance = 0;
    g.fHideMouse = true;
    if (IsDragCopyKeyDown())
    {
        g.fReqMrpDelta = c->CtrlGetMorphDelta(this);
        // The drag locks to morph only if the container accepts the assignment; the delta read
        // before it stays the base of the drag.
        if (HoldsRange() && c->CtrlAutoAssignMorph(this, static_cast<char>(g.fReqMrpDelta)))
            g.fLockMode = kLockMorph;
    }
    else
    {
        g.fReqValue = c->CtrlGetParamValue(this);
        g.fLockMode = kLockValue;
    }
    NSVostrane::CMouse::StartMouseTracking();
}

void CPnlControl::ClickDragOnSecondClickHandler(short, short)
{
    if (!BeginMouseCapture())
        return;
    CControlGesture& g = Gesture();
    g.fHideMouse = true;
    // With the preference off, or the assignment refused, capture and tracking still start, so the
    // release handler has the same work to undo.
    if (gSecondClickDrag)
    {
        CControlContainerInterface* c = GetContainer();
        g.fReqMrpDelta = c->CtrlGetMorphDelta(this);
        if (HoldsRange() && c->CtrlAutoAssignMorph(this, static_cast<char>(g.fReqMrpDelta)))
        {
            g.fLockMode = kLockMorph;
            g.fSumDistance = 0;
        }
    }
    NSVostrane::CMouse::StartMouseTracking();
}

void CPnlControl::ClickDragIdleHandler(EClickDragDirection axis)
{
    CControlGesture* g = FindGesture();
    if (g == nullptr)
        return;
    s16 dx = 0;
    s16 dy = 0;
    NSVostrane::CMouse::PopMouseDelta(&dx, &dy);
    s32 d = 0;
    switch (axis)
    {
    case kHorizontal:
        d = dx;
        break;
    case kVertical:
        // Mouse y grows downwards, hence the sign change: 10 pixels up arrive as -10 and count as
        // 10.
        d = static_cast<s16>(-dy);
        break;
    }
    g->fSumDistance += d;
    // Without a range there is nothing to request, and the re-basing would
    // divide by zero.
    if (!HoldsRange())
        return;
    switch (g->fLockMode)
    {
    case kLockValue:
        ValueDragStep(*g);
        return;
    case kLockMorph:
        MorphDragStep(*g);
        return;
    case kLockNothing:
        return;
    }
}

void CPnlControl::ValueDragStep(CControlGesture& g)
{
    const int s = g.fReqValue;
    const u8 max = fMaxValue;
    // From 64 with a maximum of 127, 10 pixels add 4.96, and 68.96 rounds to 69.
    s16 v = RoundDrag(static_cast<float>(s) + Travel(g.fSumDistance, max));
    if (v < 0)
    {
        v = 0;
        // Travel far past the end is dropped: from 64 out of 127, a sum of -500 becomes -131, so
        // the user need not retrace it all.
        g.fSumDistance = BelowStart(s, max);
    }
    else if (v > max)
    {
        v = max;
        g.fSumDistance = AboveStart(s, max);
    }
    // Neighbouring pixels can round to the same number, so a request goes out only when the number
    // differs.
    if (v != GetContainer()->CtrlGetParamValue(this))
        GetContainer()->CtrlRequestParamChange(this, static_cast<u8>(v));
}

void CPnlControl::MorphDragStep(CControlGesture& g)
{
    const int d0 = g.fReqMrpDelta;
    const u8 max = fMaxValue;
    // The value is read afresh on each pass, so the morph limits follow a parameter that changes
    // during the drag.
    const int v = GetContainer()->CtrlGetParamValue(this);
    s16 m = RoundDrag(static_cast<float>(d0) + Travel(g.fSumDistance, max));
    if (v + m < 0)
    {
        m = static_cast<s16>(-v);
        g.fSumDistance = BelowStart(v + d0, max);
    }
    else if (v + m > max)
    {
        // The position in the range is value plus starting delta. With value 100, delta 10 and
        // maximum 127, a long drag right gives m = 27 and re-bases the sum to AboveStart(110, 127)
        // = 36.
        m = static_cast<s16>(max - v);
        g.fSumDistance = AboveStart(v + d0, max);
    }
    if (static_cast<s8>(m) != GetContainer()->CtrlGetMorphDelta(this))
        GetContainer()->CtrlRequestMorphChange(this, static_cast<char>(m));
}

void CPnlControl::ClickDragReleaseHandler()
{
    if (DoesViewHaveMouseCapture())
    {
        EndMouseCapture();
        NSVostrane::CMouse::EndMouseTracking();
    }
    if (CControlGesture* g = FindGesture())
    {
        // Clearing this flag lets SetMouseCursor set the arrow again.
        g->fHideMouse = false;
        g->fLockMode = kLockNothing;
        g->fUpDownDirection = kNoDirection;
    }
}
