#pragma once

#include "portable/Panel/items/CPnlHole.h"

class CPanel;

// An output: drawn opaque. It registers with its container when built, which
// numbers the module's connectors of this direction in that order.
class CPnlOutHole : public CPnlHole
{
public:
    // bitmap: the id of the connector's strip among the editor's own images.
    CPnlOutHole(CPanel* panel, int x, int y, unsigned long bitmap);
    ~CPnlOutHole() override;

    bool IsOutput() const override;
    NSVostrane::TBitmapID GetBitMap() const override;
    // Nothing without a strip.
    void Draw() override;

private:
    NSVostrane::TBitmapID fBitmap;
};
