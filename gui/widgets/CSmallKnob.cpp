/*
 * Turns mouse gestures on a small knob into value requests and paints the knob. Click picks the
 * area, takes the capture and records the start of the gesture; Idle then continues it while the
 * capture is held, as a drag, a pointer angle or a timed repeat. These steps store a request and
 * force a setup pass, in which the owner can collect it and call SetValue, the one place where
 * fValue changes. Release, also reached from CaptureLost and ReleaseAllDragOperations, clears the
 * gesture's state.
 */
#include "gui/widgets/CSmallKnob.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Panel/parts/KnobGUI.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

using NSVostrane::s16;
using NSVostrane::s32;
using NSVostrane::u32;

namespace
{

constexpr NSVostrane::s16 kLitStripId = 531;
constexpr NSVostrane::s16 kUnlitStripId = 532;
// The body's rows, and the columns of the decrement area below it.
constexpr int kBodyHeight = 18;
constexpr int kDecrementWidth = 11;

u32 NowMS()
{
    return static_cast<u32>(NSVostrane::CTimer::GetSystemMS());
}

unsigned CheckedMaximum(unsigned maximum)
{
    // Every step divides by the maximum.
    if (maximum == 0)
        throw NSVostrane::XBase();
    return maximum;
}

std::unique_ptr<NSVostrane::CBitmap32> LoadStrip(s16 id)
{
    try
    {
        return KnobGUI::LoadImage(id, 1, 1);
    }
    catch (std::exception const&)
    {
        // A missing strip is left undrawn.
        return nullptr;
    }
}

} // namespace

CSmallKnob::CSmallKnob(NSVostrane::CGroupView* parent, unsigned maximum, bool resetStrip)
    : NSVostrane::CControlView(parent), fMaximum(CheckedMaximum(maximum)), fResetStrip(resetStrip)
{
    fGUI = std::make_unique<CKnobGUI>(this, CKnobGUI::kBig);
    if (fResetStrip)
    {
        fLitStrip = LoadStrip(kLitStripId);
        fUnlitStrip = LoadStrip(kUnlitStripId);
    }
    const auto height = static_cast<s16>(kKnobHeight + (fResetStrip ? kStripHeight : 0));
    SetSize(kWidth, height);
    fOffscreen = std::make_unique<NSVostrane::CBitmap32>(kWidth, height);
}

CSmallKnob::~CSmallKnob()
{
    // A knob destroyed in mid-gesture must not leave mouse tracking running.
    if (DoesViewHaveMouseCapture())
        NSVostrane::CMouse::EndMouseTracking();
}

void CSmallKnob::SetValue(unsigned v)
{
    if (v == fValue)
        return;
    // The drawing part gets the value scaled to 0..128: with a maximum of 100, 50 gives 50 * 128 /
    // 100 = 64. The wide product keeps a large v from wrapping. A v above the maximum is shown at
    // 128, though fValue keeps it as given.
    fGUI->SetValue(static_cast<int>(
        std::min<unsigned long long>(static_cast<unsigned long long>(v) * 128 / fMaximum, 128)));
    fValue = v;
    Invalidate(true);
}

bool CSmallKnob::GetRequestedValue(unsigned* v)
{
    if (!fRequest)
        return false;
    fRequest = false;
    *v = fRequestedValue;
    return true;
}

// Only stores the request; callers run ForceSetup themselves. A newer request replaces one not yet
// collected.
void CSmallKnob::RequestValue(unsigned v)
{
    if (v > fMaximum)
        return;
    fRequestedValue = v;
    fRequest = true;
}

// Tests from the top down, so each boundary builds on the rows already ruled out. With the strip
// and the view at 0, 0, rows 0 to 5 are reset, 6 to 23 the body, and from row 24 on columns 0 to
// 10 decrement and the rest increment.
int CSmallKnob::MapToTargetArea(s16 x, s16 y) const
{
    const NSVostrane::CLocalRect r = GetRect();
    if (!r.IsPointIn(x, y))
        return kAreaNone;
    int top = r.fTop;
    if (fResetStrip)
    {
        if (y < top + kStripHeight)
            return kAreaReset;
        top += kStripHeight;
    }
    if (y < top + kBodyHeight)
        return kAreaBody;
    if (x < r.fLeft + kDecrementWidth)
        return kAreaDecrement;
    return kAreaIncrement;
}

void CSmallKnob::Click(NSVostrane::CClickSpec const& spec)
{
    const int area = MapToTargetArea(spec.GetX(), spec.GetY());
    if (area == kAreaNone)
        return;
    fTargetArea = area;
    // A reset is finished within the click: it takes no capture, so Idle does nothing for it.
    if (area == kAreaReset)
    {
        RequestValue(fMaximum / 2);
        ForceSetup();
        return;
    }
    if (BeginMouseCapture())
    {
        NSVostrane::CMouse::StartMouseTracking();
        fHideMouse = true;
        // DragStep adds the total travel to the value at the click, so rounding does not build up
        // from one Idle to the next.
        fStartValue = fValue;
        fDistance = 0;
        switch (static_cast<ETargetArea>(area))
        {
        case kAreaIncrement:
            if (fValue < fMaximum)
            {
                fNextStep = NowMS() + kFirstRepeatMS;
                RequestValue(fValue + 1);
                ForceSetup();
            }
            break;
        case kAreaDecrement:
            if (fValue > 0)
            {
                fNextStep = NowMS() + kFirstRepeatMS;
                RequestValue(fValue - 1);
                ForceSetup();
            }
            break;
        case kAreaBody:
        case kAreaNone:
        case kAreaReset:
            break;
        }
    }
    if (CPnlKnobABC::gMouseMode == CPnlKnobABC::kCircular)
    {
        fHideMouse = false;
        if (area == kAreaBody)
        {
            // The circular mode follows the pointer's position, which the
            // relative tracking would hold still.
            NSVostrane::CMouse::EndMouseTracking();
            const NSVostrane::CMouse::CLocalState state = GetMouseState();
            fStart = TPixel{state.fX, state.fY};
        }
    }
    NSVostrane::CControlView::Click(spec);
}

void CSmallKnob::Idle()
{
    if (!DoesViewHaveMouseCapture())
        return;
    switch (static_cast<ETargetArea>(fTargetArea))
    {
    case kAreaBody:
        switch (CPnlKnobABC::gMouseMode)
        {
        case CPnlKnobABC::kCircular:
            CircularStep();
            return;
        case CPnlKnobABC::kHorizontalDrag:
            DragStep(false);
            return;
        case CPnlKnobABC::kVerticalDrag:
            DragStep(true);
            return;
        }
        return;
    case kAreaIncrement:
    case kAreaDecrement:
        RepeatStep();
        return;
    case kAreaNone:
    case kAreaReset:
        return;
    }
}

void CSmallKnob::DragStep(bool vertical)
{
    s16 dx = 0;
    s16 dy = 0;
    NSVostrane::CMouse::PopMouseDelta(&dx, &dy);
    fDistance += vertical ? -dy : dx;
    const auto max = static_cast<float>(fMaximum);
    // 0.00390625 is 1/256. With a maximum of 100 and a start at 50, 64 pixels give 64 * 100 / 256
    // = 25, so the request is 75.
    const float travel = static_cast<float>(fDistance) * max * 0.00390625f;
    // + 0.5 in double, truncated toward zero, taken as 16 bits.
    s16 v = static_cast<s16>(
        static_cast<int>(static_cast<double>(static_cast<float>(fStartValue) + travel) + 0.5));
    if (v < 0)
    {
        // Re-basing the travel discards the overshoot: with a start of 50 and a maximum of 100, a
        // travel of -400 becomes -129, so the way back need not retrace the other 271 pixels.
        v = 0;
        // Just beyond the end, so that moving back changes the value at once.
        fDistance =
            static_cast<s32>(std::floor(static_cast<float>(fStartValue * -256.0 / fMaximum)) - 1.0);
    }
    else if (v > static_cast<int>(fMaximum))
    {
        v = static_cast<s16>(fMaximum);
        fDistance = static_cast<s32>(
            std::ceil(static_cast<float>((static_cast<double>(fMaximum) - fStartValue) * 256.0 /
                                         fMaximum)) +
            1.0);
    }
    if (static_cast<unsigned>(v) == fValue)
        return;
    RequestValue(static_cast<unsigned>(v));
    ForceSetup();
}

void CSmallKnob::CircularStep()
{
    const NSVostrane::CMouse::CLocalState state = GetMouseState();
    const TPixel p{state.fX, state.fY};
    // The knob ignores the mouse until it has moved from where it was
    // clicked.
    if (p == fStart)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const TPixel c = GetCenter();
    const auto dx = static_cast<s16>(p.x - r.fLeft - c.x);
    const auto dy = static_cast<s16>(p.y - r.fTop - c.y);
    // The angle runs clockwise from 0 at the lower left through 0.75 pi straight up to 1.5 pi at
    // the lower right, so a / (1.5 pi) is the fraction of the range. atan covers just half a turn,
    // hence the different offsets for the two sides; dx == 0 is handled apart to avoid a division
    // by zero.
    constexpr double pi = std::numbers::pi;
    double a = 0.0;
    if (dx == 0)
        a = dy >= 0 ? 2.75 * pi : 0.75 * pi;
    else if (dx > 0)
        a = std::atan(static_cast<double>(dy) / dx) + 0.75 * pi + 0.5 * pi;
    else
        a = std::atan(static_cast<double>(dy) / dx) + 0.75 * pi - 0.5 * pi;
    // With a maximum of 100, a pointer level with the centre on its right gives a = 1.25 pi and
    // 83.3 + 0.5, so 83.
    int v = static_cast<s16>(static_cast<int>(a / (1.5 * pi) * fMaximum + 0.5));
    // Angles in the gap at the bottom fall outside the range: left of the centre they end at 0,
    // right of it or straight below at the maximum.
    v = std::clamp(v, 0, static_cast<int>(fMaximum));
    if (static_cast<unsigned>(v) == fValue)
        return;
    RequestValue(static_cast<unsigned>(v));
    ForceSetup();
}

void CSmallKnob::RepeatStep()
{
    // The signed difference handles the wrap: a step due at 0xFFFFFFF0 with the clock at 5 gives
    // 21, which counts as later.
    const u32 now = NowMS();
    // Strictly later, across the clock's wrap.
    if (static_cast<s32>(now - fNextStep) <= 0)
        return;
    // Counted from now and not from the time that was due, so a late Idle makes one step and no
    // burst.
    fNextStep = now + kRepeatMS;
    const long long v = static_cast<long long>(fValue) + (fTargetArea == kAreaIncrement ? 1 : -1);
    if (v >= 0 && v <= static_cast<long long>(fMaximum))
        RequestValue(static_cast<unsigned>(v));
    if (fRequest)
        ForceSetup();
}

void CSmallKnob::Release()
{
    if (DoesViewHaveMouseCapture())
    {
        NSVostrane::CMouse::EndMouseTracking();
        EndMouseCapture();
    }
    fHideMouse = false;
    fTargetArea = kAreaNone;
}

void CSmallKnob::CaptureLost()
{
    // The capture is gone already: only the cursor is given back.
    NSVostrane::CMouse::EndMouseTracking();
    Release();
}

void CSmallKnob::ReleaseAllDragOperations()
{
    Release();
}

void CSmallKnob::MouseEntered()
{
    fGUI->SetUpDownState(true);
    Invalidate(true);
}

void CSmallKnob::MouseExited()
{
    fGUI->SetUpDownState(false);
    Invalidate(true);
}

void CSmallKnob::SetMouseCursor()
{
    if (!fHideMouse)
        NSVostrane::CMouse::SetArrowShape();
}

void CSmallKnob::Draw()
{
    NSVostrane::CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    fOffscreen->SetOriginPos(r.fLeft, r.fTop);
    window->AttachOffscreen(fOffscreen.get());
    {
        // Detaches even if drawing throws. The block ends before the copy below, which draws on
        // the window's own canvas.
        NSVostrane::CScopeExit detach(
            [&]
            {
                fOffscreen->SetOriginPos(0, 0);
                window->DetachOffscreen();
            });
        NSVostrane::CCanvas canvas(GetCanvasSpec());
        canvas.DrawRect(&r, GetBackgroundColor());
        NSVostrane::CLocalRect knob(r.fLeft, r.fTop, r.fRight,
                                    static_cast<s16>(r.fTop + kKnobHeight));
        if (fResetStrip)
        {
            NSVostrane::CBitmap32 const* strip = IsStripLit() ? fLitStrip.get() : fUnlitStrip.get();
            if (strip != nullptr)
                canvas.DrawTransparentBitmap(
                    static_cast<s16>(r.fLeft + kStripInset), r.fTop, strip, 0, 0,
                    std::min<s16>(static_cast<s16>(kWidth - 2 * kStripInset), strip->GetWidth()),
                    std::min(kStripHeight, strip->GetHeight()));
            knob.MoveDown(kStripHeight);
        }
        fGUI->Draw(knob);
    }
    NSVostrane::CLocalRect shown = window->GetClipRect();
    if (!shown.Intersect(r))
        return;
    NSVostrane::CCanvas canvas(window->GetCanvasSpec());
    // The source offset is the visible part's distance from the view's corner: a view at 100 whose
    // visible part starts at 105 is copied from column 5.
    canvas.DrawBitmap(shown.fLeft, shown.fTop, fOffscreen.get(),
                      static_cast<s16>(shown.fLeft - r.fLeft),
                      static_cast<s16>(shown.fTop - r.fTop), shown.GetWidth(), shown.GetHeight());
}
