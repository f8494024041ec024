// Prints the text of every parameter text function: every single id for the
// values 0 to 127, and every dual and triple function over its dependency
// domain, one line per function and dependency values, the 128 texts separated
// by '|'. Bytes outside printable ASCII are written as \xHH.
//
// Dependency domains: a dependency that selects a list (a range, a mode, a
// type) runs from 0 to the list's length plus one value past it; a part
// selector runs 0 to 7; a dependency that is itself a full-range parameter
// (fine tuning, a note, a level) takes the sample values of kParamSamples,
// which hold the ends, the centre and the values around them.

#include "portable/Modules/ParamText.h"

#include <cstdio>
#include <vector>

namespace
{
using namespace ParamText;

std::vector<int> Range(int last)
{
    std::vector<int> values;
    for (int v = 0; v <= last; ++v)
    {
        values.push_back(v);
    }
    return values;
}

std::vector<int> const kParamSamples = {0,  1,  2,  3,  16, 31,  32,  33,  48,
                                        63, 64, 65, 80, 96, 126, 127, 128, 255};
std::vector<int> const kFineSamples = {0, 1, 2, 3, 25, 49, 50, 51, 63, 64, 65, 98, 99, 100};

void PrintText(char const* text)
{
    for (unsigned char const* p = reinterpret_cast<unsigned char const*>(text); *p != 0; ++p)
    {
        if (*p == '\\')
        {
            std::fputs("\\\\", stdout);
        }
        else if (*p < 0x20 || *p > 0x7E)
        {
            std::printf("\\x%02X", unsigned(*p));
        }
        else
        {
            std::fputc(*p, stdout);
        }
    }
}

// One line: the label, then the text of every value 0 to 127 made by make.
template <typename Make> void Line(Make make)
{
    for (int v = 0; v < 128; ++v)
    {
        char text[kTextBufferSize] = {};
        make(static_cast<unsigned char>(v), text);
        if (v > 0)
        {
            std::fputc('|', stdout);
        }
        PrintText(text);
    }
    std::fputc('\n', stdout);
}

struct SDual
{
    int id;
    char const* name;
    std::vector<int> domain;
};

struct STriple
{
    int id;
    char const* name;
    std::vector<int> domain1;
    std::vector<int> domain2;
};

using TSingle = void (*)(unsigned char, char*);

struct SDirect
{
    char const* name;
    TSingle function;
};
} // namespace

int main()
{
    for (int id = 0; id <= 228; ++id)
    {
        std::printf("single %d: ", id);
        Line(GetSingelDependencyTextFunction(id));
    }

    std::vector<SDual> const duals = {{0, "OscSubFreq", kParamSamples},
                                      {65, "OscSemi2", kParamSamples},
                                      {95, "LevMult", kParamSamples},
                                      {96, "BiUniPol", Range(2)},
                                      {97, "OscSyncTimbre", kParamSamples},
                                      {98, "OscPulseTimbre", kParamSamples},
                                      {102, "dBLin", Range(3)},
                                      {103, "LFOFreq", Range(5)},
                                      {107, "ReverbTime", Range(7)},
                                      {122, "LogicTime", Range(3)},
                                      {133, "BiUniPolCompact", Range(2)},
                                      {137, "MultiEnvBiUni", Range(7)},
                                      {141, "DelayTime2", Range(7)},
                                      {142, "BodeFreq", Range(3)},
                                      {145, "DelayTimeTap8", Range(7)},
                                      {147, "AmpGainNew", Range(2)},
                                      {201, "PitchShift", kParamSamples},
                                      {217, "GlideTimeRate", Range(2)},
                                      {1, "DualDefault", {0}}};
    for (SDual const& dual : duals)
    {
        TDualDependencyTextFunction const function = GetDualDependencyTextFunction(dual.id);
        for (int d : dual.domain)
        {
            std::printf("dual %d %s d=%d: ", dual.id, dual.name, d);
            Line([&](unsigned char v, char* text)
                 { function(v, static_cast<unsigned char>(d), text); });
        }
    }

    std::vector<STriple> const triples = {{60, "OscFreqDep", kParamSamples, Range(5)},
                                          {110, "ClkGenTempo", Range(2), Range(2)},
                                          {140, "DelayTimeTap", Range(2), Range(7)},
                                          {143, "DelayTimeFx", Range(2), Range(4)},
                                          {146, "DelayTimeStereo", Range(2), Range(3)},
                                          {198, "DXOscFreq", kFineSamples, Range(2)},
                                          {1, "TripleDefault", {0}, {0}}};
    for (STriple const& triple : triples)
    {
        TTripleDependencyTextFunction const function = GetTripleDependencyTextFunction(triple.id);
        for (int d1 : triple.domain1)
        {
            for (int d2 : triple.domain2)
            {
                std::printf("triple %d %s d1=%d d2=%d: ", triple.id, triple.name, d1, d2);
                Line(
                    [&](unsigned char v, char* text) {
                        function(v, static_cast<unsigned char>(d1), static_cast<unsigned char>(d2),
                                 text);
                    });
            }
        }
    }

    // Texts that no id selects: called directly, or finished texts no panel uses.
    std::vector<SDirect> const directs = {{"OscKBT", OscKBT},
                                          {"FilterCSlope", FilterCSlope},
                                          {"VocoderLevel", VocoderLevel},
                                          {"MIDIChannel", MIDIChannel},
                                          {"MIDIClockState", MIDIClockState},
                                          {"MIDIClockKeyboardTrig", MIDIClockKeyboardTrig},
                                          {"ControlPedalGain", ControlPedalGain},
                                          {"UniPolCompact", UniPolCompact},
                                          {"PatchCategory", [](unsigned char v, char* text)
                                           { ParamTextDetail::Copy(text, PatchCategory(v)); }}};
    for (SDirect const& direct : directs)
    {
        std::printf("direct %s: ", direct.name);
        Line(direct.function);
    }
    // The slave-oscillator panels: semitones and fine steps around 64.
    for (int fine : kParamSamples)
    {
        std::printf("direct SlaveMult fine=%d: ", fine);
        Line([&](unsigned char v, char* text)
             { SlaveMult(static_cast<short>(v - 64), static_cast<short>(fine - 64), 3, text); });
    }
    return 0;
}
