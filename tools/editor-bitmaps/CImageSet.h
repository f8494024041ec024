#pragma once

#include "tools/editor-bitmaps/CImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NSEditorBitmaps
{

// One image of the editor's resource file.
struct SEditorImage
{
    std::string fType; // "CBMP" or "VMTB"
    std::int16_t fId = 0;
    std::string fName; // ASCII, for resdump
    CImage fImage;
};

// The images the families make. Each image has one owner: a second image of
// the same type and id is refused.
class CImageSet
{
public:
    // std::invalid_argument for a type other than "CBMP" and "VMTB", a name
    // that is not printable ASCII without '"' and '\', or a type and id
    // already there.
    void Add(std::string const& type, std::int16_t id, std::string const& name, CImage image);
    // Sorted by type, then id.
    std::vector<SEditorImage> const& Images() const { return fImages; }

private:
    std::vector<SEditorImage> fImages;
};

// The images of every family, called in the order of their names. A family
// is one file families/<Name>Images.cpp that defines
// `void NSEditorBitmaps::Add<Name>Images(CImageSet&)`; the build writes the
// table of calls from the file names.
CImageSet MakeAllImages();

} // namespace NSEditorBitmaps
