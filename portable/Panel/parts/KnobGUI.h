#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
}

// The shared bitmaps of the knob and slider drawing parts: the position
// strip, the three knob images with their scratch bitmaps, the slider rail
// and handle and the note slider's face, all "CBMP" resources of the
// application's file. Main thread only.
namespace KnobGUI
{

// Loads them all, once at start-up. When any of them is missing or
// unreadable, frees what was loaded and passes the exception on.
void InitBitmaps();
// Frees them; safe when nothing is loaded.
void DisposeBitmaps();

// The "CBMP" resource of the id as a 32-bit bitmap. The drawing parts read
// fixed pixel positions: an image smaller than minWidth x minHeight throws
// XBadFormat, as does an unreadable one; a missing one throws XNotFound.
std::unique_ptr<NSVostrane::CBitmap32> LoadImage(NSVostrane::s16 id, int minWidth, int minHeight);

} // namespace KnobGUI
