/*
 * Registers an output connector with its container and draws it from an image strip.
 */
#include "portable/Panel/items/CPnlOutHole.h"

#include "portable/Panel/CPanel.h"

CPnlOutHole::CPnlOutHole(CPanel* panel, int x, int y, unsigned long bitmap)
    : CPnlHole(panel, x, y), fBitmap(static_cast<NSVostrane::u32>(bitmap), 1)
{
    if (CHoleContainerInterface* c = GetContainer())
        c->AddOutHole(this);
    SetSize(kFrameSize, kFrameSize);
}

CPnlOutHole::~CPnlOutHole() = default;

bool CPnlOutHole::IsOutput() const
{
    return true;
}

NSVostrane::TBitmapID CPnlOutHole::GetBitMap() const
{
    return fBitmap;
}

void CPnlOutHole::Draw()
{
    if (fBitmap == NSVostrane::TBitmapID(0, 0))
        return;
    // The virtual GetBitMap is asked, not fBitmap, so that a subclass such as CPnlLogicOutHole can
    // swap the strip.
    DrawFrame(GetBitMap(), false);
}
