#pragma once

#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"

// Marks the corner of a window's grow box so that views are laid out around
// it: 15 pixels square when big, else 9. It draws nothing and takes no click.
namespace NSVostrane
{

class CABCWindow::CWindowSizeBoxView : public CView
{
public:
    static constexpr s16 kBigSize = 15;
    static constexpr s16 kSmallSize = 9;

    explicit CWindowSizeBoxView(CGroupView* parent) : CView(parent) {}

    void Click(const CClickSpec&) override {}
    void SetMouseCursor() override {}

    void SetBig(bool big) { fBigSize = big; }
    bool IsBig() const { return fBigSize; }
    s16 GetSize() const { return fBigSize ? kBigSize : kSmallSize; }

private:
    bool fBigSize = true;
};

} // namespace NSVostrane
