// The picture of the trigger arrow item (CPnlTrigArrow): 3 x 11 pixels, drawn opaque at the item's
// top-left corner while the item's parameter is 0, so it stands on the module background grey: a
// black arrow pointing up, its head two rows wide at the top, its shaft down the middle column.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{

void AddTrigArrowImages(CImageSet& set)
{
    const SRgb back{0xBF, 0xBF, 0xBF};
    const SRgb ink{0x00, 0x00, 0x00};
    CImage arrow(3, 11, back);
    arrow.SetPixel(1, 0, ink);
    arrow.FillRect(0, 1, 3, 2, ink);
    arrow.FillRect(1, 2, 2, 11, ink);
    set.Add("VMTB", 315, "trigger arrow", arrow);
}

} // namespace NSEditorBitmaps
