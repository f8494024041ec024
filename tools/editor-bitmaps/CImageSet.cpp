/*
 * Collects images and cursors in two vectors kept sorted by binary-search insertion, so the result
 * does not depend on the order of the calls. Both adding methods check everything before they
 * insert, so a refused entry leaves the set as it was.
 */
#include "tools/editor-bitmaps/CImageSet.h"

#include <algorithm>
#include <stdexcept>

namespace NSEditorBitmaps
{
namespace
{

// The name goes into the resource source between quotes.
void CheckName(std::string const& name)
{
    // Bytes above 0x7F are refused whether char is signed (negative, so below 0x20) or unsigned
    // (above 0x7E). An empty name passes.
    for (char c : name)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\')
            throw std::invalid_argument("image name must be plain ASCII: " + name);
}

} // namespace

void CImageSet::Add(std::string const& type, std::int16_t id, std::string const& name, CImage image)
{
    if (type != "CBMP" && type != "VMTB" && type != "cicn" && type != "JPEG")
        throw std::invalid_argument("image type must be CBMP, VMTB, cicn or JPEG: " + type);
    CheckName(name);
    // Types compare by character code, so "VMTB" sorts before "cicn"; negative ids come first
    // within a type.
    const auto before = [](SEditorImage const& a, std::string const& t, std::int16_t i)
    { return a.fType < t || (a.fType == t && a.fId < i); };
    // The 0 only fills the value argument; the key searched for is the captured type and id.
    const auto at =
        std::lower_bound(fImages.begin(), fImages.end(), 0,
                         [&](SEditorImage const& a, int) { return before(a, type, id); });
    if (at != fImages.end() && at->fType == type && at->fId == id)
        throw std::invalid_argument("image made twice: " + type + " " + std::to_string(id));
    fImages.insert(at, SEditorImage{type, id, name, std::move(image)});
}

void CImageSet::AddCursor(std::int16_t id, std::string const& name, CCursor cursor)
{
    CheckName(name);
    const auto at =
        std::lower_bound(fCursors.begin(), fCursors.end(), id,
                         [](SEditorCursor const& a, std::int16_t i) { return a.fId < i; });
    if (at != fCursors.end() && at->fId == id)
        throw std::invalid_argument("cursor made twice: " + std::to_string(id));
    fCursors.insert(at, SEditorCursor{id, name, std::move(cursor)});
}

} // namespace NSEditorBitmaps
