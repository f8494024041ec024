#pragma once

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/parts/CABCRadioButtonGUI.h"

#include <memory>
#include <vector>

// A radio grid with an image on each button, cut from a strip of equal
// slices stacked top to bottom, one per button. The slices run top to
// bottom on the screen whatever the row order, and are drawn centred with
// their key colour transparent.
class CBitmapRadioButtonGUI : public CABCRadioButtonGUI
{
public:
    // The strip is read only here. No slices are cut from a missing strip or
    // one with fewer rows than buttons.
    CBitmapRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows, int buttonWidth,
                          int buttonHeight, NSVostrane::CBitmap32 const* strip, ERowOrder order);
    ~CBitmapRadioButtonGUI() override;

    void Draw(NSVostrane::CLocalRect const& rect) override;
    void Dispose() { fBitmaps.clear(); }
    std::size_t GetBitmapCount() const { return fBitmaps.size(); }
    NSVostrane::CBitmap32 const* GetBitmap(std::size_t i) const
    {
        return i < fBitmaps.size() ? fBitmaps[i].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<NSVostrane::CBitmap32>> fBitmaps;
};
