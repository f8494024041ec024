#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/draw/CFontSpec.h"
#include "platform/controls/CControlWatch.h"
#include "platform/controls/ControlTypes.h"

namespace NSPlatform
{
class CControl;
class CNativeWindow;
} // namespace NSPlatform

// The base of the framework's standard controls that wrap a control of the
// platform's control toolkit (push button, check box, radio button, pop-up
// button, progress bar, scroll bar, edit text, static text, little arrows).
//
// The view owns its platform control: the subclass's constructor makes it
// (MacCreateNative, SetNative), the destructor disposes of it. A click on an
// enabled view is tracked by the platform in a nested loop; while it runs,
// the platform calls the framework's tracking pump, which paints every window
// and drives the application's idle, and (for live controls and the little
// arrows) the view's MacActionCallback. When the mouse is released the view
// gets MacControlClicked(part) (part 0: released outside) and the setup cycle
// runs. While a click is tracked the update pass does not write the control's
// value (the user is changing it); it is written at the first update pass
// after the release.
//
// Re-entrancy: idle runs inside the tracking loop and may close windows or
// delete views. The view's window is held for the loop (a held window marked
// for closing is deleted by the first closing pass after it is released); a
// view deleted during the loop hands its platform control to the running
// Click, which disposes of it after the loop and touches nothing else.
//
// Every platform call that may draw runs within a CMacControlState. Texts
// are Mac Roman; titles hold at most 255 characters (longer ones are cut).
// Main thread only.
namespace NSVostrane
{

class CDialogItemInfo;

class CNativeControlView : public CControlView
{
public:
    using TNativeControl = NSPlatform::CControl*;

    // Control definitions of the platform's toolkit.
    static constexpr s16 kProgressBarProc = 80;
    static constexpr s16 kLittleArrowsProc = 96;
    static constexpr s16 kEditTextProc = 272;
    static constexpr s16 kStaticTextProc = 288;
    static constexpr s16 kPushButtonProc = 368;
    static constexpr s16 kCheckBoxProc = 369;
    static constexpr s16 kRadioButtonProc = 370;
    static constexpr s16 kScrollBarProc = 386;
    static constexpr s16 kPopupButtonProc = 401;
    static constexpr int kMaxTitleLength = 255;
    // Titles given by text id are cut to this length.
    static constexpr int kMaxIdTitleLength = 64;
    // Data tags of the platform controls.
    // One byte: the push button is the default button.
    static constexpr u32 kControlDataDefault = NSPlatform::kControlPushButtonDefaultTag;
    // One byte: the progress bar is indeterminate.
    static constexpr u32 kControlDataIndeterminate =
        NSPlatform::kControlProgressBarIndeterminateTag;
    // The text of a static text, without terminator.
    static constexpr u32 kControlDataText = NSPlatform::kControlStaticTextTextTag;
    // Creation refuses when less memory than this is free.
    static constexpr s32 kCreationReserve = 3000;

    explicit CNativeControlView(CGroupView* parent);
    CNativeControlView(CGroupView* parent, const CDialogItemInfo* item);
    ~CNativeControlView() override;

    // ---- Virtual operations
    virtual bool IsBusyWithUser() const { return fMacBusyWithUserFlag; }
    // Called again and again while the platform tracks the mouse on a live
    // control, with the part under the mouse (never 0).
    virtual void MacActionCallback(s16) {}
    // Called once when the tracking of a click ends, with the part the mouse
    // was released in (0: outside the control).
    virtual void MacControlClicked(s16) {}

    void Click(const CClickSpec& spec) override;
    void Draw() override;
    void* GetNative() const override { return fNative; }
    void FWSetFocusToThisView() override;
    void FWSetNoFocus() override;

    TNativeControl GetNativeControl() const { return fNative; }
    // Takes ownership of the control.
    void SetNative(TNativeControl control);

    // ---- Update blocking
    void StartBlockingUpdateGraphics() { ++fBlockUpdateGraphicsCount; }
    void EndBlockingUpdateGraphics() { --fBlockUpdateGraphicsCount; }
    bool IsUpdateGraphicsBlocked() const { return fBlockUpdateGraphicsCount > 0; }

    // ---- Per-view platform calls
    // The update pass of a native control: writes the value unless blocked,
    // then activates or deactivates the control by IsEnabled.
    void MacUpdateGraphics(s16 value);
    // The family of the CFontSpec's name and its size; style, mode and colours
    // are not set.
    void MacSetFontSpec(const CFontSpec& spec);
    void MacSetControlTitle(const char* title);
    // At most kMaxTitleLength characters and the terminator.
    void MacGetControlTitle(char* title) const;
    // Sets the control's bounds without drawing; nothing without a control.
    void PositionNative(const CLocalRect& rect);
    // Moves and sizes the control with all drawing clipped away; nothing when
    // the bounds are already the rectangle.
    void MacPositionControlProper(const CLocalRect& rect);
    bool IsMacEnabled() const { return fMacEnabledFlag; }

    // ---- Class-wide platform calls
    // Makes a visible control in the window with the view as reference.
    // std::bad_alloc when less than kCreationReserve bytes are free, XBase
    // when the platform refuses.
    static TNativeControl MacCreateNative(NSPlatform::CNativeWindow* window, s16 procID,
                                          const char* title, const CLocalRect& rect, s16 value,
                                          s16 minimum, s16 maximum, CNativeControlView* reference);
    // Disposes of the control without drawing or erasing anything.
    static void MacDeleteNativeControl(TNativeControl control);
    static void MacPositionControlFast(TNativeControl control, const CLocalRect& rect);
    static CLocalRect MacGetControlRect(TNativeControl control);
    static NSPlatform::CNativeWindow* MacGetMotherWindow(TNativeControl control);
    // Copies the data of the tag into the buffer (at most size bytes);
    // answers the size the platform reports. XBase on a platform error.
    static s32 MacGetData(TNativeControl control, void* buffer, s32 size, u32 tag);
    // The size of the data of the tag; 0 when the platform reports nothing.
    static s32 MacGetDataSize(TNativeControl control, u32 tag);
    // XBase on a platform error.
    static void MacSetData(TNativeControl control, const void* data, s32 size, u32 tag);
    // The value of the control and its limits, read and written directly.
    static s16 MacGetValue(TNativeControl control);
    static void MacSetValue(TNativeControl control, s16 value);
    static void MacSetMinimum(TNativeControl control, s16 minimum);
    static bool MacIsActive(TNativeControl control);
    static void MacSetActive(TNativeControl control, bool active);
    // The view that made the control (its reference), or null.
    static CNativeControlView* FromNative(TNativeControl control);

    // Installs the framework's tracking pump into the platform's control
    // toolkit: between the passes of a tracking loop every window is painted
    // and one idle pass is driven. Click installs it before it tracks.
    static void InstallTrackingPump();

protected:
    // Makes the control in the view's window (see MacCreateNative) and takes
    // it as the view's control.
    void CreateNative(s16 procID, const char* title, const CLocalRect& rect, s16 value, s16 minimum,
                      s16 maximum);
    // The text of the id cut to kMaxIdTitleLength characters; title holds
    // kMaxIdTitleLength + 1 bytes.
    static void GetIdTitle(long textID, char* title);

private:
    struct STrackingWatch;

    TNativeControl fNative = nullptr;
    NSPlatform::CControlWatch fNativeWatch;
    s16 fBlockUpdateGraphicsCount = 0;
    bool fMacBusyWithUserFlag = false;
    bool fMacEnabledFlag = true;
    // The Click running on this view, while it tracks.
    STrackingWatch* fTrackingWatch = nullptr;
};

} // namespace NSVostrane
