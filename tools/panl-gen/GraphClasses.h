#pragma once

#include <cstddef>

// What the layout tools know of the custom controls a "Graph" block makes,
// by "Graph Func" number: the control's size (the layout keeps other items
// off it), the dependencies its class reads (a block must list at least
// these), whether it reads the window of sequencer step sliders (its
// parameters must then be shown by step sliders), and the bytes of custom
// data it writes. A function missing here is unknown to the tools.
struct SGraphClass
{
    int fFunction;
    char const* fName;
    int fWidth;
    int fHeight;
    // 0: the class reads every dependency it is given, at least one.
    std::size_t fDependenciesRead;
    bool fReadsStepSliders;
    int fCustomDataBytes;
};

inline constexpr SGraphClass kGraphClasses[] = {
    {1, "CPnlADEnvGraph", 45, 24, 5, false, 0},
    // The 17th dependency of "Clr"/"Rnd" (the polarity) is optional.
    {2, "CPnlSeqClrRnd", 21, 30, 16, false, 0},
    {3, "CPnlADSRGraph", 61, 28, 6, false, 0},
    {4, "CPnlModEnvGraph", 61, 28, 5, false, 0},
    {5, "CPnlAREnvGraph", 45, 24, 5, false, 0},
    {6, "CPnlDEnvGraph", 31, 22, 2, false, 0},
    {7, "CPnlHEnvGraph", 31, 22, 2, false, 0},
    {8, "CPnlVocoderGraph", 194, 47, 16, false, 0},
    {10, "CPnlEqMidGraph", 52, 28, 3, false, 0},
    {12, "CPnlXMuxGraph", 34, 22, 1, false, 0},
    {13, "CPnlPhaserGraph", 52, 28, 4, false, 0},
    {14, "CPnlDistAGraph", 34, 22, 2, false, 0},
    {15, "CPnlDistBGraph", 34, 22, 2, false, 0},
    {16, "CPnlWrapGraph", 34, 22, 1, false, 0},
    {17, "CPnlMultiEnvGraph", 84, 28, 11, false, 0},
    {18, "CPnlOscCGraph", 35, 22, 2, false, 0},
    {19, "CPnlPulseOscGraph", 35, 20, 2, false, 0},
    {20, "CPnlClassicFilterGraph", 52, 28, 4, false, 0},
    {21, "CPnlNormalFilterGraph", 52, 28, 6, false, 0},
    {22, "CPnlVocoderPreset", 154, 12, 16, false, 0},
    {23, "CPnlADBDSREnvGraph", 84, 28, 9, false, 0},
    {24, "CPnlLfoGraph", 35, 20, 4, false, 0},
    {25, "CPnlNoteSeqZoom", 11, 91, 0, true, 3},
    {26, "CPnlNoteSeqOffset", 21, 25, 0, true, 3},
    {27, "CPnlNoteSeqClrRnd", 21, 30, 16, true, 0},
    // The curve and the mode follow when five or more are given, else the
    // mode alone.
    {28, "CPnlAHDEnvGraph", 58, 28, 4, false, 0},
    {29, "CPnlDXEnvGraph", 85, 28, 8, false, 0},
    // The small filter graphs' slope (their third dependency) is optional.
    {30, "CPnlSmallFilterGraph", 32, 22, 2, false, 0},
    {31, "CPnlSmallFilterGraph", 32, 22, 2, false, 0},
    {32, "CPnlOscSinShapeGraph", 38, 22, 2, false, 0},
    {33, "CPnlLfoBGraph", 52, 28, 3, false, 0},
    {34, "CPnlLfoCGraph", 52, 28, 4, false, 0},
    {35, "CPnlCombFltGraph", 52, 28, 2, false, 0},
    {36, "CPnlEqHiLoGraph", 52, 28, 2, false, 0},
    {37, "CPnlEqHiMidLoGraph", 52, 28, 4, false, 0},
    {38, "CPnlShapeBGraph", 34, 22, 2, false, 0},
    {39, "CPnlSaturateGraph", 34, 22, 2, false, 0},
    {40, "CPnlStaticFilterGraph", 52, 28, 5, false, 0},
    {41, "CPnlOperatorGraph", 63, 24, 5, false, 0},
    {42, "CPnlDXRouterGraph", 139, 67, 1, false, 0},
    {43, "CPnlTunedNoiseGraph", 31, 22, 1, false, 0},
    {45, "CPnlRndTrigGraph", 21, 22, 1, false, 0},
    {46, "CPnlDrumPresetSelector", 64, 21, 15, false, 0},
};

// The class of a function, or none.
inline constexpr SGraphClass const* FindGraphClass(int function)
{
    for (SGraphClass const& c : kGraphClasses)
        if (c.fFunction == function)
            return &c;
    return nullptr;
}
