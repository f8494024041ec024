#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/Geometry/SRect.h"
#include "platform/controls/CControlWatch.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/SControlFont.h"
#include "platform/controls/SControlSpec.h"
#include "platform/draw/SPixelRect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace NSPlatform
{

class CControlList;
class CNativeWindow;
class CPort;
struct SEventRecord;

// One control of a window: a push button, check box, scroll bar... drawn by
// us on the window's surface. Every kind is a subclass in its own files,
// registered by control definition id in `CControlRegistry`; this base holds
// what every kind shares (bounds, value range, title, font, reference value,
// visibility, hilite and activation, the action) and turns the public
// operations into calls of the kind's hooks.
//
// Ownership: a control is owned by its window's `CControlList`, which makes
// it (`NewControl`) and disposes of it (`Dispose`, or when the window goes).
// Everyone else observes it: a raw pointer while nothing can dispose of it,
// a `CControlWatch` across calls that may (idle, nested loops).
//
// Coordinates are window-local pixels. Drawing: operations that change the
// look (value, hilite, title, data, showing) draw the control at once when
// it is visible, into the window's port (see `Draw`); `SetBounds` never
// draws. Main thread only.
class CControl
{
public:
    // Called while a click is tracked (see `CControlTracker`) with the part
    // under the mouse (0 outside the control).
    using Action = std::function<void(CControl& control, ControlPart part)>;

    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;
    virtual ~CControl();

    CControlList& Owner() const { return fOwner; }
    CNativeWindow& Window() const;
    std::int16_t ProcID() const { return fProcID; }
    CControlWatch Watch() const { return CControlWatch(fLife, const_cast<CControl*>(this)); }

    // ---- Place
    SRect Bounds() const { return fBounds; }
    SPixelRect PixelBounds() const { return SPixelRect::From(fBounds); }
    // Sets the bounds; draws nothing (the caller redraws what it needs).
    void SetBounds(const SRect& bounds) { fBounds = bounds; }
    // Move the top-left corner, or change the size keeping it: the old area
    // is erased and the control drawn at its new place when visible.
    void MoveTo(std::int16_t h, std::int16_t v);
    void SizeTo(std::int16_t width, std::int16_t height);

    // ---- Values (32-bit). The value is held within [minimum, maximum]; a
    // new minimum above the maximum raises the maximum, a new maximum below
    // the minimum lowers the minimum. Changes draw.
    std::int32_t Value() const { return fValue; }
    std::int32_t Minimum() const { return fMinimum; }
    std::int32_t Maximum() const { return fMaximum; }
    std::int32_t ViewSize() const { return fViewSize; }
    void SetValue(std::int32_t value);
    void SetMinimum(std::int32_t minimum);
    void SetMaximum(std::int32_t maximum);
    // The visible share of what a scroll bar scrolls (proportional thumb);
    // 0 for other kinds.
    void SetViewSize(std::int32_t viewSize);
    // SetMinimum, SetMaximum, SetViewSize and SetValue in that order, with
    // the state they would leave, but drawn once at the end when any of them
    // changed something.
    void SetValues(std::int32_t minimum, std::int32_t maximum, std::int32_t viewSize,
                   std::int32_t value);

    // ---- Title (Mac Roman, at most kMaxTitle characters; longer ones are cut)
    static constexpr std::size_t kMaxTitle = 255;
    const std::string& Title() const { return fTitle; }
    void SetTitle(std::string_view macRoman);
    // Copies the title with a terminating zero into `out` of `capacity` bytes,
    // cut to fit; returns the characters copied (without the zero). Nothing
    // is written when `capacity` is 0.
    std::size_t CopyTitle(char* out, std::size_t capacity) const;

    // ---- Font of the control's text
    SControlFont Font() const { return fFont; }
    void SetFont(const SControlFont& font);

    // ---- The owner's opaque value
    std::uintptr_t Reference() const { return fReference; }
    void SetReference(std::uintptr_t reference) { fReference = reference; }

    // ---- Visibility: hiding erases the control's area, showing draws it.
    bool IsVisible() const { return fVisible; }
    void SetVisible(bool visible);

    // ---- Hilite: 0 normal, a part code while that part is pressed, 255
    // inactive. Activation is the hilite 0 or 255.
    std::uint8_t Hilite() const { return fHilite; }
    void SetHilite(std::uint8_t hilite);
    bool IsActive() const { return fHilite != kControlInactiveHilite; }
    void Activate();
    void Deactivate();

    // ---- What the kind reports (kControlSupportsLiveFeedback...)
    std::uint32_t Features() const { return fFeatures; }

    // ---- The control's own action, used by tracking when none is given.
    void SetAction(Action action) { fAction = std::move(action); }
    const Action& GetAction() const { return fAction; }

    // ---- Data by tag (the kind's own tags; see ControlTypes.h).
    // GetData copies at most `buffer.size()` bytes and sets `size` to the
    // data's whole size. SetData takes the data as the tag defines it (a
    // fixed size, or text cut to the kind's limit).
    EControlStatus GetData(FourCharCode tag, std::span<std::uint8_t> buffer,
                           std::size_t& size) const;
    EControlStatus GetDataSize(FourCharCode tag, std::size_t& size) const;
    EControlStatus SetData(FourCharCode tag, std::span<const std::uint8_t> data);

    // ---- Drawing: draws the control now when it is visible, into the
    // current port when that draws on this window's surface (the framework
    // sets it up with the back colour of what lies behind), else into a port
    // of our own on the surface with the dialog background as back colour;
    // marks the drawn area for the screen.
    void Draw();
    // The area drawing may cover: the bounds, grown by the focus ring.
    SPixelRect DrawnArea() const { return PixelBounds().Inset(-kFocusRingOutset); }

    // ---- Hit test: the part at a window-local point, 0 when none (also for
    // an invisible or inactive control).
    ControlPart TestPart(SPoint local) const;

    // ---- Keyboard focus (set through the window's `CControlList`)
    bool HasFocus() const;
    ControlPart FocusPart() const;

protected:
    // The focus ring lies up to this far outside the bounds.
    static constexpr int kFocusRingOutset = 3;

    // `features`: the kind's feature bits. The SControlSpec's values are stored
    // clamped as the setters hold them.
    CControl(CControlList& owner, const SControlSpec& spec, std::uint32_t features = 0);

    // ---- Hooks of the kinds

    // Draws the whole control in the port's local (window) coordinates. The
    // port's back colour is the colour behind the control. The base restores
    // the port's settings afterwards and draws the focus ring.
    virtual void DrawControl(CPort& port) = 0;
    // The part at a point (may be outside the bounds); 0 for none. Called
    // only for visible, active controls.
    virtual ControlPart PartAt(SPoint local) const = 0;

    // Data of the kind's tags; the base answers kTagNotSupported.
    virtual EControlStatus GetKindData(FourCharCode tag, std::span<std::uint8_t> buffer,
                                       std::size_t& size) const;
    virtual EControlStatus SetKindData(FourCharCode tag, std::span<const std::uint8_t> data);

    // Called after the value range changed (before drawing); kinds that keep
    // derived state (a thumb's place) update it.
    virtual void ValuesChanged() {}

    // Tracking (see `CControlTracker`): a kind overrides what differs.
    // Whether holding the mouse on `part` repeats the action (arrows, pages).
    virtual bool AutoRepeats(ControlPart part) const;
    // A press landed on `part` at `local`.
    virtual void TrackBegin(ControlPart part, SPoint local);
    // The mouse is at `local` during tracking of `pressed`; returns the part
    // it is in now (hilited and given to the action). Base: `pressed` while
    // the mouse is over that part, else 0.
    virtual ControlPart TrackMove(ControlPart pressed, SPoint local);
    // The mouse was released at `local` in `current`; returns the part the
    // tracking reports. Base: `current`.
    virtual ControlPart TrackEnd(ControlPart pressed, ControlPart current, SPoint local);
    // A kind with a tracking of its own (a pop-up menu) replaces the whole
    // loop; `action` is the action to call (empty for none). The base runs
    // the standard loop of `CControlTracker`.
    virtual ControlPart TrackClick(SPoint local, const Action& action);

    // Focus: the part that takes the focus for a request (a part, or
    // kControlFocusNextPart / kControlFocusPrevPart), or 0 to refuse. Base:
    // refuses (the kind takes no focus).
    virtual ControlPart TakeFocus(ControlPart request);
    // The focus left the control.
    virtual void FocusLost() {}
    // A key event (key down or auto-key) for the focused control; returns
    // the part that handled it, 0 when ignored.
    virtual ControlPart HandleKey(const SEventRecord& key);
    // Called by `CControlList::Idle`: caret blinking, animation.
    virtual void Idle() {}
    // The rectangle the focus ring goes around. Base: the bounds.
    virtual SPixelRect FocusRingRect() const { return PixelBounds(); }

    // Draws at once if visible (after a kind's own state changed).
    void Redraw() { Draw(); }
    // Erases the drawn area with the port's back colour (when visible).
    void Erase();

private:
    friend class CControlList;
    friend class CControlTracker;

    void HoldValue();
    // Erases the focus ring around the control (the focus left it).
    void DrawFocusRingOff();

    // The token `CControlWatch`es observe; it goes with the control.
    std::shared_ptr<const char> fLife = std::make_shared<const char>(0);
    CControlList& fOwner;
    std::int16_t fProcID;
    SRect fBounds;
    std::int32_t fValue = 0;
    std::int32_t fMinimum = 0;
    std::int32_t fMaximum = 0;
    std::int32_t fViewSize = 0;
    std::string fTitle;
    SControlFont fFont;
    std::uintptr_t fReference = 0;
    bool fVisible = true;
    std::uint8_t fHilite = 0;
    std::uint32_t fFeatures = 0;
    Action fAction;
};

} // namespace NSPlatform
