#pragma once

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlRotateButtonABC.h"

#include <memory>
#include <vector>

// A rotating button whose face is frame v for value v, drawn with its key
// colour transparent. The frames are cut from a strip (read only here) of
// equal frames stacked top to bottom: count frames (at least 1) of strip
// height / count rows each. A value without a frame shows a plain face.
class CPnlRotateBitmapButton : public CPnlRotateButtonABC
{
public:
    CPnlRotateBitmapButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                           EButtonHeight height, NSVostrane::CBitmap32 const* strip, int count);
    ~CPnlRotateBitmapButton() override;

    void UpdateGraphics() override;
    std::size_t GetFrameCount() const { return fFrames.size(); }
    NSVostrane::CBitmap32 const* GetFrame(std::size_t i) const
    {
        return i < fFrames.size() ? fFrames[i].get() : nullptr;
    }

private:
    void ShowFrame(int value);

    std::vector<std::unique_ptr<NSVostrane::CBitmap32>> fFrames;
};
