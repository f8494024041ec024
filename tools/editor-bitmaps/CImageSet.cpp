#include "tools/editor-bitmaps/CImageSet.h"

#include <algorithm>
#include <stdexcept>

namespace NSEditorBitmaps
{

void CImageSet::Add(std::string const& type, std::int16_t id, std::string const& name, CImage image)
{
    if (type != "CBMP" && type != "VMTB")
        throw std::invalid_argument("image type must be CBMP or VMTB: " + type);
    for (char c : name)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\')
            throw std::invalid_argument("image name must be plain ASCII: " + name);
    const auto before = [](SEditorImage const& a, std::string const& t, std::int16_t i)
    { return a.fType < t || (a.fType == t && a.fId < i); };
    const auto at =
        std::lower_bound(fImages.begin(), fImages.end(), 0,
                         [&](SEditorImage const& a, int) { return before(a, type, id); });
    if (at != fImages.end() && at->fType == type && at->fId == id)
        throw std::invalid_argument("image made twice: " + type + " " + std::to_string(id));
    fImages.insert(at, SEditorImage{type, id, name, std::move(image)});
}

} // namespace NSEditorBitmaps
