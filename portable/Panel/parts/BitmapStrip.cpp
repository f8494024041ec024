/*
 * Cuts a vertical image strip into separately owned bitmaps, one per frame, by copying rows.
 */
#include "portable/Panel/parts/BitmapStrip.h"

namespace BitmapStrip
{

std::vector<std::unique_ptr<NSVostrane::CBitmap32>> Slice(NSVostrane::CBitmap32 const* strip,
                                                          int count)
{
    std::vector<std::unique_ptr<NSVostrane::CBitmap32>> frames;
    // Raising the count to 1 also keeps the divisions below from dividing by zero.
    const int n = count < 1 ? 1 : count;
    if (strip == nullptr || strip->GetWidth() < 1 || strip->GetHeight() / n < 1)
        return frames;
    const NSVostrane::s16 width = strip->GetWidth();
    // Integer division: 50 rows in 4 frames give 12 each, starting at rows 0, 12, 24 and 36.
    const auto height = static_cast<NSVostrane::s16>(strip->GetHeight() / n);
    frames.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        auto frame = std::make_unique<NSVostrane::CBitmap32>(width, height);
        frame->DrawBitmap(0, 0, strip, 0, static_cast<NSVostrane::s16>(i * height), width, height);
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace BitmapStrip
