#pragma once

#include "portable/Panel/items/CPnlLed.h"

// The base of the level meters: it stores a level and redraws itself only
// when the level changes; nothing else redraws it. Its lights count as
// multi-LEDs for the panel.
class CPnlVUMeterABC : public CPnlLed
{
public:
    // A level other than the stored one is stored and redrawn; a level
    // above 126 then calls SetClipped(1).
    void SetValue(unsigned short level) override;
    // Does nothing here.
    virtual void SetClipped(short clipped);
    // Does nothing: SetValue redraws.
    void UpdateGraphics() override;

protected:
    CPnlVUMeterABC(CPanel* panel, int x, int y, unsigned short group);

    NSVostrane::u16 GetLevel() const { return fLevel; }

private:
    NSVostrane::u16 fLevel = 0;
};
