#pragma once

#include "platform/window/CNativeWindow.h"

#include <memory>

namespace NSPlatform
{

class CHeadlessWindowSystem;

// An in-memory window. What `Present` showed is kept in `Presented()`, a
// surface of the content's size that tests read as the screen.
//
// Frame widths, like a plain desktop theme: document and modal windows have a
// 22-pixel title bar and 1-pixel borders, floating windows a 16-pixel title
// bar and 1-pixel borders, pop-ups and toolbars no frame.
class CHeadlessWindow : public CNativeWindow
{
public:
    CHeadlessWindow(CHeadlessWindowSystem& system, const SWindowSpec& spec);

    SFrameWidths FrameWidths() const override;

    const CSurface& Presented() const { return *fPresented; }
    int PresentCount() const { return fPresentCount; }
    // The size limits last given to the desktop.
    int MinWidth() const { return fMinWidth; }
    int MaxWidth() const { return fMaxWidth; }

private:
    void PlatformShow(bool) override {}
    void PlatformSetTitle(const std::string&) override {}
    void PlatformSetBounds(const SRect&) override {}
    void PlatformSetSizeLimits(int minWidth, int, int maxWidth, int) override;
    void PlatformPresent(const CBandRegion& area) override;

    std::unique_ptr<CSurface> fPresented;
    int fPresentCount = 0;
    int fMinWidth = 1;
    int fMaxWidth = 32767;
};

} // namespace NSPlatform
