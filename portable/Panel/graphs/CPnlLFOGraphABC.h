#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The low-frequency oscillator shape graphs, 49 x 20: a flat line, sine,
// triangle, rising or falling saw or pulse over `cycles` periods, the
// drawing starting one to two periods left of the edge as the phase says;
// the pulse has a zero line in the base-line colour where the signal type
// puts it. A waveform above 5 leaves only the background. Members read their
// dependencies into the fields in ReadDependencies, called by the redraw
// cycle.
class CPnlLFOGraphABC : public CPnlGraphABC
{
public:
    // Where the pulse's zero line lies; any other value draws none.
    enum ESignal : NSVostrane::s32
    {
        kBottom = 0,
        kTop = 1,
        kMiddle = 2
    };

    // Signal type middle, upright.
    CPnlLFOGraphABC(CPanel* panel, int x, int y, unsigned char reserve);

    void SetSignalType(ESignal type) { fSignalType = type; }
    // Exchanges the pulse's high and low rows.
    void SetInverted(bool inverted) { fInverted = inverted; }

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() final;
    void Draw() override;

protected:
    virtual void ReadDependencies() = 0;
    // A phase value v is kept as v - 64 below 64 and v + 64 from 64 on, in 8
    // bits (128 to 255 for 0 to 127): the start lies one to two periods left.
    void ReadPhase(NSVostrane::u8 index);

    // The pulse's high part, in 1/128 of a period.
    NSVostrane::u8 fPulseWidth = 0;
    // Periods across the graph.
    float fCycles = 1.0f;
    NSVostrane::u8 fPhase = 0;
    // 0 flat, 1 sine, 2 triangle, 3 rising saw, 4 falling saw, 5 pulse.
    NSVostrane::u8 fWaveform = 0;
    ESignal fSignalType = kMiddle;
    bool fInverted = false;
};
