#pragma once

// The check that every pop-up control of a layout has its texts. The pop-up
// controls a layout fills are its part selectors: a "PartSelector" block
// shows one picture of its strip ("Image", "ImageWidth", "ImageCount") on its
// face and lists all of them in its popup, so the strip is all the selector
// has to show and to pick from. (A custom control that opens a menu of its
// own, such as the drum preset selector, takes its entries from its class,
// not from the layout.) The rule, for every part selector block:
//   - its image reads as a strip of at least two pictures (one choice is
//     none) and at most 64 (a part selector's value has six bits), cut into
//     pictures of equal height with no rows left over;
//   - every picture shows something: a pixel that differs from the
//     picture's bottom-left pixel, the colour the selector draws as
//     transparent;
//   - no two pictures are the same, so that every choice can be told apart;
//   - every picture fits the face it is shown on: the selector's box less
//     its one-pixel frame and the 9-pixel drop-down strip on its right.

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CPanelPartSelectorObjectData.h"
#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

#include <cstring>
#include <string>
#include <vector>

namespace PopupTexts
{

constexpr int kMaxPictures = 64;  // six bits of a part selector's value
constexpr int kDropDownStrip = 9; // the face's arrow strip, pixels
constexpr int kFrame = 1;         // the face's narrow frame, pixels

// The picture's pixels, row by row, 4 bytes each.
inline std::vector<NSVostrane::u8> Pixels(NSVostrane::CBitmap32 const& strip, int top, int height)
{
    std::vector<NSVostrane::u8> pixels;
    const NSVostrane::u8* base = strip.GetPixelPtr();
    const std::size_t rowBytes = strip.GetRowBytes();
    const std::size_t width = static_cast<std::size_t>(strip.GetWidth()) * 4;
    for (int y = top; y < top + height; ++y)
    {
        const NSVostrane::u8* row = base + static_cast<std::size_t>(y) * rowBytes;
        pixels.insert(pixels.end(), row, row + width);
    }
    return pixels;
}

// What breaks the rule in the layout; none when nothing.
inline std::vector<std::string> Problems(CFileObject const& layout)
{
    std::vector<std::string> problems;
    for (int line : LayoutItemBlocks(layout))
    {
        const std::string kind = layout.GetItemType(line);
        if (!CPanelPartSelectorObjectData::IsPartSelector(kind))
            continue;
        CPropertyReader reader(layout, line);
        CPanelPartSelectorObjectData selector;
        selector.ReadPartSelectorData(reader);
        const std::string what = kind + " " + std::to_string(reader.GetProperty("ID", -1));
        const int count = selector.fImageCount;
        if (selector.fBitmap == nullptr)
        {
            problems.push_back(what + " has no pictures to show and pick");
            continue;
        }
        const int width = selector.fBitmap->GetWidth();
        const int height = selector.fBitmap->GetHeight();
        if (count < 2 || count > kMaxPictures)
        {
            problems.push_back(what + " has " + std::to_string(count) + " pictures, not 2 to " +
                               std::to_string(kMaxPictures));
            continue;
        }
        if (height % count != 0)
        {
            problems.push_back(what + ": its strip of " + std::to_string(height) + " rows is not " +
                               std::to_string(count) + " pictures");
            continue;
        }
        const int each = height / count;
        const int faceWidth = selector.fWidth - 2 * kFrame - kDropDownStrip;
        const int faceHeight = selector.fHeight - 2 * kFrame;
        if (width > faceWidth || each > faceHeight)
            problems.push_back(what + ": its pictures of " + std::to_string(width) + " x " +
                               std::to_string(each) + " do not fit its face of " +
                               std::to_string(faceWidth) + " x " + std::to_string(faceHeight));
        std::vector<std::vector<NSVostrane::u8>> seen;
        for (int i = 0; i < count; ++i)
        {
            std::vector<NSVostrane::u8> picture = Pixels(*selector.fBitmap, i * each, each);
            // The bottom-left pixel's colour bytes, as the face keys them.
            const std::size_t key = static_cast<std::size_t>(each - 1) * width * 4;
            bool ink = false;
            for (std::size_t p = 0; p < picture.size() && !ink; p += 4)
                ink = std::memcmp(&picture[p + 1], &picture[key + 1], 3) != 0;
            if (!ink)
                problems.push_back(what + ": picture " + std::to_string(i) + " shows nothing");
            for (std::size_t j = 0; j < seen.size(); ++j)
                if (seen[j] == picture)
                    problems.push_back(what + ": pictures " + std::to_string(j) + " and " +
                                       std::to_string(i) + " are the same");
            seen.push_back(std::move(picture));
        }
    }
    return problems;
}

} // namespace PopupTexts
