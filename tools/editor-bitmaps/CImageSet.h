#pragma once

#include "tools/editor-bitmaps/CCursor.h"
#include "tools/editor-bitmaps/CImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NSEditorBitmaps
{

// One image of the editor's resource file.
struct SEditorImage
{
    // "CBMP", "VMTB", "cicn" (a 16 x 16 colour icon) or "JPEG" (an image the
    // program reads as a framework image, by an id of owner 0)
    std::string fType;
    std::int16_t fId = 0;
    std::string fName; // ASCII, for resdump
    CImage fImage;
};

// One cursor of the editor's resource file ("CURS").
struct SEditorCursor
{
    std::int16_t fId = 0;
    std::string fName; // ASCII, for resdump
    CCursor fCursor;
};

// The images and cursors the families make. Each has one owner: a second
// image of the same type and id, or a second cursor of the same id, is
// refused.
class CImageSet
{
public:
    // std::invalid_argument for a type other than "CBMP", "VMTB", "cicn" and "JPEG", a name
    // that is not printable ASCII without '"' and '\', or a type and id
    // already there.
    void Add(std::string const& type, std::int16_t id, std::string const& name, CImage image);
    // Sorted by type, then id.
    std::vector<SEditorImage> const& Images() const { return fImages; }

    // std::invalid_argument for a name as Add refuses it or an id already
    // there.
    void AddCursor(std::int16_t id, std::string const& name, CCursor cursor);
    // Sorted by id.
    std::vector<SEditorCursor> const& Cursors() const { return fCursors; }

private:
    std::vector<SEditorImage> fImages;
    std::vector<SEditorCursor> fCursors;
};

// The images and cursors of every family, called in the order of their
// names. A family is one file families/<Name>Images.cpp that defines
// `void NSEditorBitmaps::Add<Name>Images(CImageSet&)`; the build writes the
// table of calls from the file names.
CImageSet MakeAllImages();

} // namespace NSEditorBitmaps
