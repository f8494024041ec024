#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <memory>
#include <utility>

// Where a window toggler puts a window it has just made: at the frame
// rectangle saved in the preferences when that still fits the main screen
// and the window's size limits, moved as little as it takes to bring its
// title bar on the work area (TitleBarInside); else at the window's default
// position, moved down clear of the main window's outer frame where it would
// lie over it. The saved frame is the outer frame the window ends with, also
// where the window manager tells the frame only after the window shows
// (CABCWindow::PositionKeepingFrame). Main thread only.
namespace NSVostrane
{

class CWindowTogglerPlacement
{
public:
    // The rules for the saved client rectangle: its top lies above the
    // screen's bottom edge, its left lies left of the screen's right edge,
    // its top is not negative unless `allowNegativeTop`, and its width and
    // height lie within the limits (both ends included).
    static bool IsSavedRectUsable(const CGlobalRect& client, const CGlobalRect& screen,
                                  s16 minWidth, s16 minHeight, s16 maxWidth, s16 maxHeight,
                                  bool allowNegativeTop);

    // The frame moved as little as it takes to bring its title bar (its top
    // `titleHeight` pixels, at least one) on the work area: the bar's whole
    // height inside it, and its middle, so that at least half its width
    // shows.
    static CGlobalRect TitleBarInside(const CGlobalRect& frame, s16 titleHeight,
                                      const CGlobalRect& workArea);
    // The frame moved down to the room's top (CDocumentPlacement::Room: the
    // work area below the main window) where it lies above it; its bottom
    // then cut to the room's, but not below `minHeight`.
    static CGlobalRect ClearOfMainWindow(const CGlobalRect& frame, const CGlobalRect& room,
                                         s16 minHeight);

    // Places the hidden window with the saved frame rectangle, or else with
    // the default client rectangle, judged against the window's
    // GetMinMaxSize and the main screen (see above).
    static void Place(CABCWindow* window, const CGlobalRect& savedFrame,
                      const CGlobalRect& defaultClient, bool allowNegativeTop);

    // Places a toggler's new window W (through W's ReadOpenPosition and
    // GetDefaultPosition), records it in *floater, primes it and hands it to
    // the window list (CABCWindow::Adopt). When placing or priming throws,
    // the window is deleted, *floater is null and the exception passes on.
    template <class W>
    static void PlaceAndPrime(std::unique_ptr<W> window, W** floater, bool allowNegativeTop)
    {
        Place(window.get(), W::ReadOpenPosition(), W::GetDefaultPosition(), allowNegativeTop);
        *floater = window.get();
        try
        {
            window->Prime();
        }
        catch (...)
        {
            *floater = nullptr;
            throw;
        }
        CABCWindow::Adopt(std::move(window));
    }

    // Writes the frame rectangle of a toggler's closing window W through W's
    // WriteClosePosition, then what `thenWrite` writes. A failure ends the
    // writing and is dropped: this runs from W's destructor, and a position
    // that cannot be saved is not worth a failed close.
    template <class W, class F> static void SaveOnClose(const W* window, F thenWrite) noexcept
    {
        try
        {
            CGlobalRect frame;
            window->GetFrameRect(&frame);
            W::WriteClosePosition(frame);
            thenWrite();
        }
        catch (...)
        {
        }
    }
    template <class W> static void SaveOnClose(const W* window) noexcept
    {
        SaveOnClose(window, [] {});
    }
};

} // namespace NSVostrane
