#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/TBitmapID.h"

namespace NSVostrane
{
class CView;
}

// The drawing part of a separator bar: raised or sunken bevel lines, and
// inside them an application image (drawn opaque at the owner's top-left
// corner, one pixel further in when sunken) or, without one, the toolbar
// face colour. A plain object owned by its view.
class CSeparatorButtonGUI
{
public:
    // The split-direction images.
    static constexpr NSVostrane::u32 kSplitUp = 188;
    static constexpr NSVostrane::u32 kSplitDown = 189;
    static constexpr NSVostrane::u32 kSplitLeft = 190;
    static constexpr NSVostrane::u32 kSplitRight = 191;
    static constexpr NSVostrane::u32 kSplitRestoreLR = 192;
    static constexpr NSVostrane::u32 kSplitRestoreUD = 193;

    // image 0: none. Starts raised.
    CSeparatorButtonGUI(NSVostrane::CView* owner, NSVostrane::u32 image);
    // Not virtual: owners hold the exact class they made.
    ~CSeparatorButtonGUI() = default;
    CSeparatorButtonGUI(CSeparatorButtonGUI const&) = delete;
    CSeparatorButtonGUI& operator=(CSeparatorButtonGUI const&) = delete;

    virtual void SetUp() { fUp = true; }
    virtual void SetDown() { fUp = false; }
    // Nothing for a rectangle of zero width or height.
    virtual void Draw(NSVostrane::CLocalRect const& rect);
    bool IsUp() const { return fUp; }

private:
    NSVostrane::CView* fOwner;
    NSVostrane::TBitmapID fBitmapID;
    bool fUp = true;
};
