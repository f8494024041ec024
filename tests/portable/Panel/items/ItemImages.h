#pragma once

// The editor's item images as the generator makes them, and window pixels to
// compare with them.

#include "platform/draw/SColor.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <stdexcept>
#include <string>

namespace NSPanelItemsTest
{

inline NSEditorBitmaps::CImage const& ItemImage(int id)
{
    static const NSEditorBitmaps::CImageSet set = NSEditorBitmaps::MakeAllImages();
    for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        if (image.fType == "VMTB" && image.fId == id)
            return image.fImage;
    throw std::invalid_argument("no image VMTB " + std::to_string(id));
}

inline NSPlatform::SColor Of(NSEditorBitmaps::SRgb c)
{
    return NSPlatform::SColor::FromBytes(c.r, c.g, c.b);
}

} // namespace NSPanelItemsTest
