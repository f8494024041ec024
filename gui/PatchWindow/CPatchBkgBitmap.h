#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
}

// The one off-screen buffer through which every patch area canvas composes
// its drawing: a 32-bit bitmap of four panel columns by thirty panel rows.
// Canvases use it in turn, one drawing piece at a time (move its origin to
// the piece, attach it to the window, draw, detach, copy to the screen);
// drawing is never re-entered, so one buffer serves every window.
//
// The application makes the one instance at start-up and keeps it in
// gPatchBkgBitmap until its disposal. The instance owns the bitmap;
// gBitmap observes it while the instance lives and is null otherwise.
// Main thread only.
class CPatchBkgBitmap
{
public:
    // 4 × CPanel::kWidthQuant by 30 × CPanel::kHeightQuant pixels.
    static constexpr NSVostrane::s16 kWidth = 1024;
    static constexpr NSVostrane::s16 kHeight = 450;

    // The buffer of the living instance; null before it is made and after
    // it is disposed of.
    static NSVostrane::CBitmap32* gBitmap;
    // The one instance, owned here on the application's behalf.
    static std::unique_ptr<CPatchBkgBitmap> gPatchBkgBitmap;

    // Makes the buffer and publishes it in gBitmap. gBitmap is null while it
    // is made; when making it fails it stays null and the failure passes on.
    CPatchBkgBitmap();
    // Dispose.
    ~CPatchBkgBitmap();
    CPatchBkgBitmap(CPatchBkgBitmap const&) = delete;
    CPatchBkgBitmap& operator=(CPatchBkgBitmap const&) = delete;

    // Frees the buffer; gBitmap is cleared when it showed this one's.
    // Safe to call twice.
    void Dispose();

private:
    std::unique_ptr<NSVostrane::CBitmap32> fBitmap;
};
