#pragma once

#include "portable/Panel/items/CPnlHole.h"

class CPanel;

// An input: drawn with its strip's key colour transparent. It registers with its container when
// built, which numbers the module's connectors of this direction in that order.
class CPnlInHole : public CPnlHole
{
public:
    // bitmap: the id of the connector's strip among the editor's own images.
    CPnlInHole(CPanel* panel, int x, int y, unsigned long bitmap);
    ~CPnlInHole() override;

    bool IsOutput() const override;
    NSVostrane::TBitmapID GetBitMap() const override;
    // Nothing without a strip.
    void Draw() override;

private:
    NSVostrane::TBitmapID fBitmap;
};
