/*
 * Keeps a 32-bit copy of what a window has presented and holds the window's side of late framing.
 * Showing or hiding a window here only changes its own state and queues it with
 * CHeadlessWindowSystem, whose pump later takes it through the framing states by calling
 * SetFraming. That state, together with the withdrawn position, settles which frame is reported
 * and where the next one is drawn.
 */
#include "platform/window/headless/CHeadlessWindow.h"

#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <cstring>

namespace NSPlatform
{

CHeadlessWindow::CHeadlessWindow(CHeadlessWindowSystem& system, const SWindowSpec& spec)
    : CNativeWindow(system, spec),
      fFraming(system.IsLateFraming() ? EFraming::kUnframed : EFraming::kFramed)
{
    fPresented = std::make_unique<CSurface>(Surface().Width(), Surface().Height(), 32,
                                            system.PresentedBlocks());
}

CHeadlessWindow::~CHeadlessWindow()
{
    // The system's queues hold plain pointers, so a window left in them would be used by the next
    // pump after its death.
    static_cast<CHeadlessWindowSystem&>(System()).ForgetFraming(this);
}

SFrameWidths CHeadlessWindow::FrameWidths() const
{
    if (fFraming != EFraming::kFramed && !fFramedBefore)
        return SFrameWidths{};
    return static_cast<const CHeadlessWindowSystem&>(System()).FrameWidthsOf(Kind());
}

bool CHeadlessWindow::IsAwaitingFrame() const
{
    // A kind whose widths are all zero never counts as waiting, even while its state is still
    // unframed.
    return IsShown() && fFraming != EFraming::kFramed &&
           static_cast<const CHeadlessWindowSystem&>(System()).FrameWidthsOf(Kind()) !=
               SFrameWidths{};
}

void CHeadlessWindow::SetFraming(EFraming framing)
{
    fFraming = framing;
    if (framing == EFraming::kFramed)
    {
        fFramedBefore = true;
        fWithdrawnAt.reset();
    }
}

void CHeadlessWindow::PlatformShow(bool shown)
{
    auto& system = static_cast<CHeadlessWindowSystem&>(System());
    if (shown)
    {
        // A window hidden in the kMoved state is still queued and goes on from there.
        if (fFraming == EFraming::kUnframed)
            system.AwaitFraming(this);
        return;
    }
    const SFrameWidths frame = system.FrameWidthsOf(Kind());
    if (!system.IsLateFraming() || fFraming != EFraming::kFramed || frame == SFrameWidths{})
        return;
    // Withdrawn: the window manager takes its frame away and puts the bare
    // content where the frame was.
    fFraming = EFraming::kUnframed;
    const SRect b = ClientBounds();
    // With a 22-pixel title bar and 1-pixel sides, content at top 100, left 50 gives 78, 49;
    // framing adds the widths again and returns it to 100, 50.
    fWithdrawnAt = SPoint{static_cast<std::int16_t>(b.top - frame.top),
                          static_cast<std::int16_t>(b.left - frame.left)};
    system.Withdraw(this);
}

void CHeadlessWindow::PlatformSetSizeLimits(int minWidth, int, int maxWidth, int)
{
    fMinWidth = minWidth;
    fMaxWidth = maxWidth;
}

void CHeadlessWindow::PlatformPresent(const CBandRegion& area)
{
    const CSurface& s = ShownSurface();
    if (fPresented->Width() != s.Width() || fPresented->Height() != s.Height())
    {
        auto fresh = std::make_unique<CSurface>(
            s.Width(), s.Height(), 32,
            static_cast<CHeadlessWindowSystem&>(System()).PresentedBlocks());
        // Only the overlap of the old and new sizes is carried over, at 4 bytes a pixel, so pixels
        // outside the presented area stay as last shown.
        const int rows = std::min(s.Height(), fPresented->Height());
        const std::size_t bytes = std::size_t(std::min(s.Width(), fPresented->Width())) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(fresh->Row(y), fPresented->Row(y), bytes);
        fPresented = std::move(fresh);
    }
    area.ForEachRectIn(s.Bounds(),
                       [&](const SPixelRect& r)
                       {
                           for (int y = r.top; y < r.bottom; ++y)
                               std::memcpy(fPresented->Row(y) + 4 * r.left, s.Row(y) + 4 * r.left,
                                           std::size_t(r.Width()) * 4);
                       });
    ++fPresentCount;
}

} // namespace NSPlatform
