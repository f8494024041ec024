#pragma once

#include <memory>

class CPanel;
class CPnlCustom;

// Makes the custom items of a panel layout: the item of a graph block from
// its graph function id, the value text of a text field from its text
// function id and dependency count. The items register with the panel
// (their superview) as they are made; the caller owns them. Neither
// operation fails on an id: an unknown id gives the plain graph base or the
// default text.
class CCustomObjectFactory
{
public:
    // The graph or custom control of the id, made at (x, y); each reserves
    // its own dependency count. Custom controls: 2 (CPnlSeqClrRnd), 22
    // (CPnlVocoderPreset), 25 (CPnlNoteSeqZoom), 26 (CPnlNoteSeqOffset), 27
    // (CPnlNoteSeqClrRnd), 46 (CPnlDrumPresetSelector). Envelope graphs: 1
    // (CPnlADEnvGraph), 3 (CPnlADSRGraph), 4 (CPnlModEnvGraph), 5
    // (CPnlAREnvGraph), 6 (CPnlDEnvGraph), 7 (CPnlHEnvGraph), 17
    // (CPnlMultiEnvGraph), 23 (CPnlADBDSREnvGraph), 28 (CPnlAHDEnvGraph), 29
    // (CPnlDXEnvGraph). Filter graphs: 13 (CPnlPhaserGraph), 20
    // (CPnlClassicFilterGraph), 21 (CPnlNormalFilterGraph), 30 and 31
    // (CPnlSmallFilterGraph, low- and high-pass), 35 (CPnlCombFltGraph), 40
    // (CPnlStaticFilterGraph). Waveform graphs: 18 (CPnlOscCGraph), 19
    // (CPnlPulseOscGraph), 24 (CPnlLfoGraph), 32 (CPnlOscSinShapeGraph), 33
    // (CPnlLfoBGraph), 34 (CPnlLfoCGraph). Shapers: 14 (CPnlDistAGraph), 15
    // (CPnlDistBGraph), 16 (CPnlWrapGraph), 38 (CPnlShapeBGraph), 39
    // (CPnlSaturateGraph). Equalisers: 9 and 36 (CPnlEqHiLoGraph), 10
    // (CPnlEqMidGraph), 11 (CPnlAmpProcGraph), 37 (CPnlEqHiMidLoGraph). Other
    // graphs: 8 (CPnlVocoderGraph), 12 (CPnlXMuxGraph), 41
    // (CPnlOperatorGraph), 42 (CPnlDXRouterGraph), 43 (CPnlTunedNoiseGraph),
    // 44 (CPnlRndDistributionGraph), 45 (CPnlRndTrigGraph). Id 0, the ids
    // above 46 and -1 name no class and give the plain graph base
    // (CPnlGraphABC) with room for dependencyCount dependencies: an empty
    // item that draws nothing of its own.
    static std::unique_ptr<CPnlCustom> CreateCustom(int id, CPanel* panel, int x, int y,
                                                    unsigned char dependencyCount);
    // The value text of width pixels: the single, dual or triple dependency
    // text with the text function of functionId for 1, 2 or 3 dependencies,
    // else the small default text.
    static std::unique_ptr<CPnlCustom> CreateTextField(CPanel* panel, int x, int y, int width,
                                                       int functionId, int dependencyCount);
};
