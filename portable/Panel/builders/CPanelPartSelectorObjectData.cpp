/*
 * Fills a part selector's record from its block and decodes the menu images into a bitmap the
 * record owns.
 */
#include "portable/Panel/builders/CPanelPartSelectorObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/StringToBitmap.h"

void CPanelPartSelectorObjectData::ReadPartSelectorData(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fFilled = true;
    fWidth = reader.GetProperty("Width", -1);
    fHeight = reader.GetProperty("Height", -1);
    std::string image = reader.GetQuotedProperty("Image", "");
    int imageWidth = reader.GetProperty("ImageWidth", -1);
    fImageCount = reader.GetProperty("ImageCount", -1);
    // ImageWidth is the pixel width of the strip, apart from Width; when it is missing, -1 gives
    // no bitmap.
    fBitmap = StringToBitmap(image, imageWidth);
    fMenuOffset = reader.GetProperty("MenuOffset", 0);
}
