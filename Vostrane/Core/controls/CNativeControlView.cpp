/*
 * Ties a view to a platform control and carries clicks, values, titles, positions and focus
 * between them. The control's reference holds the view's address, through which the action
 * callback finds the view again. Click runs the platform's tracking loop, whose pump paints
 * windows and idles the application, so the view may be deleted before the loop returns. Each
 * Click therefore leaves a watch on the stack that the destructor marks, and checks it before
 * touching the view again. Value updates are blocked during tracking, and MacUpdateGraphics
 * catches up afterwards.
 */
#include "Vostrane/Core/controls/CNativeControlView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CMacControlState.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CMacNullClip.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/CStringHelpers.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CWindowHold.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CControlTracker.h"
#include "platform/draw/CFontTable.h"
#include "platform/window/CNativeWindow.h"

#include <cstring>
#include <span>

namespace NSVostrane
{

// One Click on the stack. The view's destructor marks every Click running on
// it, so that none touches the view after its loop.
struct CNativeControlView::STrackingWatch
{
    bool fViewDeleted = false;
    STrackingWatch* fOuter = nullptr;
};

namespace
{

using NSPlatform::CControl;

// Paints every window and drives one idle pass between the passes of the
// platform's tracking loop. Idle may close windows and delete views; the
// loop and the Click that started it check what they hold. No exception
// leaves it: the loop is the platform's.
void TrackingPump()
{
    try
    {
        // The count is asked again on each turn, as painting may change the number of windows.
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            CABCWindow::GetEnumWindow(i)->ForcePaint();
        if (CApplication* app = CApplication::Get())
            app->DriveIdle();
    }
    catch (...)
    {
        // A callback of the platform's tracking loop: nothing may unwind through it.
    }
}

// The program's action for live controls and the little arrows: the view's
// own reaction, with its window's port current. The pump paints and idles.
void MacActionProcCallback(CControl& control, NSPlatform::ControlPart part)
{
    try
    {
        // The reference is 0 once MacDeleteNativeControl has begun, so a late callback ends here.
        CNativeControlView* view = CNativeControlView::FromNative(&control);
        if (view == nullptr)
            return;
        CCanvas canvas(view->GetCanvasSpec());
        if (canvas.GetProxy() != nullptr)
            canvas.GetProxy()->MakePortCurrent();
        if (part != 0)
            view->MacActionCallback(part);
        // The view's reaction can run a whole setup cycle and leave another port current, so the
        // port is chosen again before the platform's loop goes on.
        if (canvas.GetProxy() != nullptr)
            canvas.GetProxy()->MakePortCurrent();
    }
    catch (...)
    {
        // A callback of the platform's tracking loop: nothing may unwind through it.
    }
}

void SyncSuperPort()
{
    if (CGraphicManager::gGraphicMgr != nullptr)
        CGraphicManager::gGraphicMgr->MacSyncSuperPort();
}

} // namespace

// The action procedure, registered once for the whole program.
const CControl::Action gMacControlUPP = MacActionProcCallback;

CNativeControlView::CNativeControlView(CGroupView* parent) : CControlView(parent) {}

CNativeControlView::CNativeControlView(CGroupView* parent, const CDialogItemInfo* item)
    : CControlView(parent, item)
{
}

CNativeControlView::~CNativeControlView()
{
    // The chain runs from the innermost Click outwards, so with two nested Clicks on this view
    // both are marked and neither touches it afterwards.
    for (STrackingWatch* watch = fTrackingWatch; watch != nullptr; watch = watch->fOuter)
        watch->fViewDeleted = true;
    // The control went already when its window's native window went first.
    if (fNative != nullptr && fNativeWatch.IsAlive())
        MacDeleteNativeControl(fNative);
    fNative = nullptr;
}

// ---- Creation and disposal

void CNativeControlView::InstallTrackingPump()
{
    NSPlatform::CControlTracker::SetPump(TrackingPump);
}

// Throws XBase when no control results, which includes a null window; a view must therefore sit in
// a window before its control is made. The title may be null and is cut at kMaxTitleLength.
CNativeControlView::TNativeControl
CNativeControlView::MacCreateNative(NSPlatform::CNativeWindow* window, s16 procID,
                                    const char* title, const CLocalRect& rect, s16 value,
                                    s16 minimum, s16 maximum, CNativeControlView* reference)
{
    NSPlatform::SControlSpec spec;
    spec.procID = procID;
    if (title != nullptr)
        spec.title.assign(title, strnlen(title, kMaxTitleLength));
    spec.bounds = rect.MacGetRect();
    spec.value = value;
    spec.minimum = minimum;
    spec.maximum = maximum;
    // Read back by FromNative, which casts to the same type; the view must clear it before it
    // goes.
    spec.reference = reinterpret_cast<std::uintptr_t>(reference);
    spec.visible = true;
    MacPreflightMemory(kCreationReserve);
    CControl* control = window != nullptr ? window->Controls().NewControl(spec) : nullptr;
    SyncSuperPort();
    if (control == nullptr)
        throw XBase();
    // Only these controls report parts while the mouse is held; others are heard of once, through
    // MacControlClicked.
    if ((control->Features() & NSPlatform::kControlSupportsLiveFeedback) != 0 ||
        procID == kLittleArrowsProc)
        control->SetAction(gMacControlUPP);
    return control;
}

void CNativeControlView::CreateNative(s16 procID, const char* title, const CLocalRect& rect,
                                      s16 value, s16 minimum, s16 maximum)
{
    CABCWindow* window = GetMotherWindow();
    SetNative(MacCreateNative(window != nullptr ? window->GetNative() : nullptr, procID, title,
                              rect, value, minimum, maximum, this));
}

void CNativeControlView::SetNative(TNativeControl control)
{
    // The watch is replaced together with the pointer, since the destructor relies on it to tell
    // whether the control still exists.
    fNative = control;
    fNativeWatch = control != nullptr ? control->Watch() : NSPlatform::CControlWatch();
}

void CNativeControlView::GetIdTitle(long textID, char* title)
{
    GetMaxedResourceString(static_cast<s32>(textID), title, kMaxIdTitleLength);
}

void CNativeControlView::MacDeleteNativeControl(TNativeControl control)
{
    if (control == nullptr)
        return;
    // Cleared before disposal, so that a callback from the dying control finds no view.
    control->SetReference(0);
    control->Owner().Dispose(control, false);
}

CNativeControlView* CNativeControlView::FromNative(TNativeControl control)
{
    return control != nullptr ? reinterpret_cast<CNativeControlView*>(control->Reference())
                              : nullptr;
}

// ---- Click and tracking

void CNativeControlView::Click(const CClickSpec& spec)
{
    // A disabled view ignores the click altogether, without running the base class's reaction.
    if (!IsEnabled())
        return;
    CABCWindow* window = GetMotherWindow();
    // The window outlives this Click even when idle closes it meanwhile.
    CWindowHold hold(window);
    // Clicks nested on one view form a list through fOuter; the newest is at the head and is
    // unlinked when its Click ends.
    STrackingWatch watch;
    watch.fOuter = fTrackingWatch;
    fTrackingWatch = &watch;
    fMacBusyWithUserFlag = true;
    // Runs on every way out, exceptions included. It is declared after the watch and the window
    // hold, so it is destroyed before them and can still read the watch.
    struct SRestore
    {
        CNativeControlView* view;
        STrackingWatch* watch;
        ~SRestore()
        {
            if (watch->fViewDeleted)
                return;
            view->fMacBusyWithUserFlag = false;
            view->fTrackingWatch = watch->fOuter;
        }
    } restore{this, &watch};
    CCanvas canvas(GetCanvasSpec());

    CControlView::Click(spec);
    // The base class's reaction may already have deleted the view or closed the window, so both
    // are checked before fNative is read.
    if (watch.fViewDeleted || window == nullptr || window->GetNative() == nullptr)
        return;
    // The platform's point takes the vertical coordinate first.
    const NSPlatform::SPoint local{spec.GetY(), spec.GetX()};
    // Tracking starts only if the platform finds this very control at the point, not another one
    // or none.
    if (fNative == nullptr || window->GetNative()->Controls().FindControl(local) != fNative)
        return;

    // Raised before tracking, so update passes driven by the pump leave the value the user is
    // changing alone.
    StartBlockingUpdateGraphics();
    InstallTrackingPump();
    NSPlatform::ControlPart part = 0;
    {
        // The inner block restores the ports before anything else happens. The state object keeps
        // ports and no view, so its destructor also works when tracking deleted the view.
        CMacControlState state(this);
        part = NSPlatform::CControlTracker::Track(*fNative, local);
    }
    // From here on members are used again, so a deleted view must leave first; its block count
    // went with it.
    if (watch.fViewDeleted)
        return;
    EndBlockingUpdateGraphics();
    if (canvas.GetProxy() != nullptr)
        canvas.GetProxy()->Reset();
    SyncSuperPort();
    // A window that idle closed meanwhile takes no more reactions: what its
    // owner would act on may be gone with it.
    if (window->IsMarkedForClosing())
        return;
    // Called for part 0 as well; the derived control decides what a release outside means.
    MacControlClicked(part);
    // The reaction can run a setup cycle in which the owner deletes this view or closes its
    // window.
    if (watch.fViewDeleted || window->IsMarkedForClosing())
        return;
    // Reached even when nothing was hit, so a setup cycle follows each tracking that leaves view
    // and window in place.
    ForceSetup();
}

// ---- Drawing and the update pass

void CNativeControlView::Draw()
{
    if (fNative == nullptr)
        return;
    CMacControlState state(this);
    fNative->Draw();
}

void CNativeControlView::MacUpdateGraphics(s16 value)
{
    if (fNative == nullptr)
        return;
    // Setting the value can redraw the control, so an equal value is skipped. Only the value obeys
    // the block; the enabled state below is brought up to date even during tracking.
    if (fBlockUpdateGraphicsCount < 1 && MacGetValue(fNative) != value)
    {
        CMacControlState state(this);
        fNative->SetValue(value);
    }
    const bool enabled = IsEnabled();
    // Compared with the control's own state, not with fMacEnabledFlag, so a change made directly
    // on the control is corrected too.
    if (enabled != fNative->IsActive())
    {
        CMacControlState state(this);
        MacSetActive(fNative, enabled);
    }
    fMacEnabledFlag = enabled;
}

// ---- Per-view platform calls

void CNativeControlView::MacSetFontSpec(const CFontSpec& spec)
{
    if (fNative == nullptr)
        return;
    NSPlatform::SControlFont font;
    font.number = NSPlatform::CFontTable::NumberForName(spec.fName);
    font.size = spec.fSize;
    CMacControlState state(this);
    fNative->SetFont(font);
}

void CNativeControlView::MacSetControlTitle(const char* title)
{
    if (fNative == nullptr)
        return;
    // A null title clears the text.
    const char* text = title != nullptr ? title : "";
    CMacControlState state(this);
    fNative->SetTitle(std::string_view(text, strnlen(text, kMaxTitleLength)));
}

void CNativeControlView::MacGetControlTitle(char* title) const
{
    // The caller's buffer must hold kMaxTitleLength + 1 characters; without a control it receives
    // an empty string.
    if (fNative == nullptr)
    {
        title[0] = 0;
        return;
    }
    fNative->CopyTitle(title, kMaxTitleLength + 1);
}

void CNativeControlView::PositionNative(const CLocalRect& rect)
{
    if (fNative != nullptr)
        MacPositionControlFast(fNative, rect);
}

// Unlike PositionNative, which sets the bounds outright, this skips an unchanged rectangle and
// moves or sizes only as needed: going from (0, 0, 50, 20) to (10, 0, 60, 20) calls MoveTo alone,
// as the width stays 50.
void CNativeControlView::MacPositionControlProper(const CLocalRect& rect)
{
    if (fNative == nullptr)
        return;
    const CLocalRect current = MacGetControlRect(fNative);
    if (current.IsEqual(rect))
        return;
    CABCWindow* window = GetMotherWindow();
    if (window != nullptr)
        CGraphicManager::MakeCurrent(CMacSuperPort(window->MacGetPort()));
    // Stays in force until the method returns, so it covers both the move and the resize.
    CMacNullClip noDrawing;
    noDrawing.Init(rect);
    if (current.fLeft != rect.fLeft || current.fTop != rect.fTop)
        fNative->MoveTo(rect.fLeft, rect.fTop);
    if (current.GetWidth() != rect.GetWidth() || current.GetHeight() != rect.GetHeight())
        fNative->SizeTo(rect.GetWidth(), rect.GetHeight());
}

// ---- Focus

void CNativeControlView::FWSetFocusToThisView()
{
    CABCWindow* window = GetMotherWindow();
    if (window != nullptr)
    {
        // The window's focus view is cleared before the platform control gets the keyboard. The
        // view's own notice and the setup cycle follow, even for a view in no window.
        window->SetFocusViewPtr(nullptr);
        window->MacSetKeyboardFocus(fNative);
    }
    HandleFocusRecieved();
    ForceSetup();
}

void CNativeControlView::FWSetNoFocus()
{
    CABCWindow* window = GetMotherWindow();
    if (window != nullptr)
    {
        // The reverse of taking the focus: the platform gives up the keyboard first, then the
        // window's pointer is cleared.
        window->MacClearKeyboardFocus();
        window->SetFocusViewPtr(nullptr);
    }
    HandleFocusLost();
    ForceSetup();
}

// ---- Class-wide platform calls

void CNativeControlView::MacPositionControlFast(TNativeControl control, const CLocalRect& rect)
{
    control->SetBounds(rect.MacGetRect());
}

CLocalRect CNativeControlView::MacGetControlRect(TNativeControl control)
{
    return CLocalRect(control->Bounds());
}

NSPlatform::CNativeWindow* CNativeControlView::MacGetMotherWindow(TNativeControl control)
{
    return &control->Window();
}

s32 CNativeControlView::MacGetData(TNativeControl control, void* buffer, s32 size, u32 tag)
{
    std::size_t reported = 0;
    // A size of zero or less becomes an empty span, so a negative size never turns into a huge
    // unsigned one.
    const std::span<std::uint8_t> out(static_cast<std::uint8_t*>(buffer),
                                      size > 0 ? static_cast<std::size_t>(size) : 0);
    if (control->GetData(tag, out, reported) != NSPlatform::EControlStatus::kOk)
        throw XBase();
    // This is the length the control reports, which need not equal the size passed in.
    return static_cast<s32>(reported);
}

// A failure gives 0 where MacGetData throws, so 0 can mean an unknown tag as well as empty data.
s32 CNativeControlView::MacGetDataSize(TNativeControl control, u32 tag)
{
    std::size_t size = 0;
    if (control->GetDataSize(tag, size) != NSPlatform::EControlStatus::kOk)
        return 0;
    return static_cast<s32>(size);
}

void CNativeControlView::MacSetData(TNativeControl control, const void* data, s32 size, u32 tag)
{
    const std::span<const std::uint8_t> in(static_cast<const std::uint8_t*>(data),
                                           size > 0 ? static_cast<std::size_t>(size) : 0);
    if (control->SetData(tag, in) != NSPlatform::EControlStatus::kOk)
        throw XBase();
}

s16 CNativeControlView::MacGetValue(TNativeControl control)
{
    // Narrowed to 16 bits; a control with a larger value has to be read through Value() itself.
    return static_cast<s16>(control->Value());
}

void CNativeControlView::MacSetValue(TNativeControl control, s16 value)
{
    control->SetValue(value);
}

void CNativeControlView::MacSetMinimum(TNativeControl control, s16 minimum)
{
    control->SetMinimum(minimum);
}

bool CNativeControlView::MacIsActive(TNativeControl control)
{
    return control->IsActive();
}

void CNativeControlView::MacSetActive(TNativeControl control, bool active)
{
    if (active)
        control->Activate();
    else
        control->Deactivate();
}

} // namespace NSVostrane
