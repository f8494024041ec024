#pragma once

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/builders/CPanelObjectData.h"

#include <memory>
#include <string>

// One part selector of a layout; owns the strip of its menu images.
class CPanelPartSelectorObjectData : public CPanelObjectData
{
public:
    static bool IsPartSelector(std::string const& kind) { return kind == "PartSelector"; }

    void ReadPartSelectorData(CPropertyReader const& reader);

    bool fFilled = false; // a block filled the record
    int fWidth = -1;
    int fHeight = -1;
    std::unique_ptr<NSVostrane::CBitmap32> fBitmap; // none without an image
    int fImageCount = -1;
    int fMenuOffset = 0;
};
