#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace NSVostrane
{
class CABCBitmap;
class CBitmapDest;
} // namespace NSVostrane

// The background pictures of the panels, shared: every panel that shows the
// same picture resource in the same colour, decoded for the same target,
// holds the same immutable bitmap. A patch of a hundred modules uses a few
// dozen pictures, so one bitmap per panel would cost a hundred times the
// memory for equal pixels.
//
// The cache only observes: the panels own their picture together, and a
// picture no panel holds any more is freed and decoded again on the next ask.
// Pictures never change once made (a colour change asks for another one).
// Main thread only.
class CPanelBackgroundCache
{
public:
    using TPicture = std::shared_ptr<NSVostrane::CABCBitmap const>;
    using TLoader = std::function<std::unique_ptr<NSVostrane::CABCBitmap>()>;

    // The picture of the resource id in the colour (the panel's colour
    // number, 0 untinted) for the target it is decoded for (the main
    // screen's, null without one): the one a panel already holds, or what
    // the loader makes, kept for the next ask. A loader that gives none
    // leaves nothing cached and the answer is none; its exceptions pass on.
    static TPicture Find(NSVostrane::s16 id, int colour, NSVostrane::CBitmapDest const* target,
                         TLoader const& load);

private:
    using TKey = std::tuple<NSVostrane::s16, int, NSVostrane::CBitmapDest const*>;
    static std::map<TKey, std::weak_ptr<NSVostrane::CABCBitmap const>>& Pictures();
};
