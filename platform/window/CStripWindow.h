#pragma once

#include "platform/window/CNativeWindow.h"

namespace NSPlatform
{

// A strip over the top of its host's content (kind kToolbar; see
// `CNativeWindow` on strips), made by `CWindowSystem::NewWindow` for every
// backend alike: it has no desktop window, so it is shown, moved and
// presented through its host, whose next presentation shows it.
class CStripWindow : public CNativeWindow
{
public:
    // The window's description names the host (a window of the same system that is no
    // strip); the window system checks it.
    CStripWindow(CWindowSystem& system, const SWindowSpec& spec);

    SFrameWidths FrameWidths() const override { return SFrameWidths{}; }

private:
    void PlatformShow(bool shown) override;
    void PlatformSetTitle(const std::string&) override {}
    void PlatformSetBounds(const SRect& global) override;
    void PlatformSetSizeLimits(int, int, int, int) override {}
    void PlatformPresent(const CBandRegion& area) override;

    // The host area the strip covered when it was last placed.
    SPixelRect fPlacedArea;
};

} // namespace NSPlatform
