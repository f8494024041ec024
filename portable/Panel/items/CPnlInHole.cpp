/*
 * Builds an input connector that adds itself to its container, when it has one, and draws its
 * strip in a frame unless the bitmap id is the empty one.
 */
#include "portable/Panel/items/CPnlInHole.h"

#include "portable/Panel/CPanel.h"

CPnlInHole::CPnlInHole(CPanel* panel, int x, int y, unsigned long bitmap)
    : CPnlHole(panel, x, y), fBitmap(static_cast<NSVostrane::u32>(bitmap), 1)
{
    if (CHoleContainerInterface* c = GetContainer())
        c->AddInHole(this);
    SetSize(kFrameSize, kFrameSize);
}

CPnlInHole::~CPnlInHole() = default;

bool CPnlInHole::IsOutput() const
{
    return false;
}

NSVostrane::TBitmapID CPnlInHole::GetBitMap() const
{
    return fBitmap;
}

void CPnlInHole::Draw()
{
    if (fBitmap == NSVostrane::TBitmapID(0, 0))
        return;
    DrawFrame(GetBitMap(), true);
}
