#pragma once

#include "platform/window/CNativeWindow.h"

#include <memory>
#include <optional>

namespace NSPlatform
{

class CHeadlessWindowSystem;

// An in-memory window. What `Present` showed is kept in `Presented()`, a
// surface of the content's size that tests read as the screen.
//
// Frame widths, like a plain desktop theme: document and modal windows have a
// 22-pixel title bar and 1-pixel borders, floating windows a 16-pixel title
// bar and 1-pixel borders, pop-ups and toolbars no frame. On a desktop whose
// window manager frames late (CHeadlessWindowSystem::SetLateFraming) a
// window has no frame until it is first shown and framed; hidden, it is
// withdrawn and framed anew when it shows again, and keeps the frame it had
// meanwhile.
class CHeadlessWindow : public CNativeWindow
{
public:
    CHeadlessWindow(CHeadlessWindowSystem& system, const SWindowSpec& spec);
    ~CHeadlessWindow() override;

    SFrameWidths FrameWidths() const override;
    bool IsAwaitingFrame() const override;
    bool IsMaximised() const override { return fMaximised; }
    // The window manager's maximised state, set by a test that plays the
    // window manager (with the moves and sizes it would tell).
    void SetMaximised(bool maximised) { fMaximised = maximised; }

    // The late window manager's steps (CHeadlessWindowSystem): the frame
    // is drawn (the content moves), then told.
    enum class EFraming
    {
        kUnframed,
        kMoved,
        kFramed
    };
    EFraming Framing() const { return fFraming; }
    void SetFraming(EFraming framing);
    // Where the withdrawn window's frame was, which is where the window
    // manager put its bare content; none once the program placed it again.
    std::optional<SPoint> WithdrawnAt() const { return fWithdrawnAt; }

    const CSurface& Presented() const { return *fPresented; }
    int PresentCount() const { return fPresentCount; }
    // The size limits last given to the desktop.
    int MinWidth() const { return fMinWidth; }
    int MaxWidth() const { return fMaxWidth; }

private:
    void PlatformShow(bool shown) override;
    void PlatformSetTitle(const std::string&) override {}
    void PlatformSetBounds(const SRect&) override { fWithdrawnAt.reset(); }
    void PlatformSetSizeLimits(int minWidth, int, int maxWidth, int) override;
    void PlatformPresent(const CBandRegion& area) override;

    std::unique_ptr<CSurface> fPresented;
    int fPresentCount = 0;
    EFraming fFraming;
    bool fFramedBefore = false;
    bool fMaximised = false;
    std::optional<SPoint> fWithdrawnAt;
    int fMinWidth = 1;
    int fMaxWidth = 32767;
};

} // namespace NSPlatform
