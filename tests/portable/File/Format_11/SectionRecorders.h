/*
 * Turns the callbacks of the section readers into lines of text, so that a test can compare a
 * whole section with a list of strings. CRecorder derives from the reader under test and owns the
 * log; the concrete recorders override that reader's item callbacks and append to the same log.
 * Lines therefore stand in the order in which the reader made its calls, between the "begin" and
 * "end" marks. Line and Values do the formatting, and the order of their arguments is the format
 * that the expected tables have to match.
 */
#pragma once

#include "portable/File/Format_11/R_CableData.h"
#include "portable/File/Format_11/R_CtrlMapData.h"
#include "portable/File/Format_11/R_CustomData.h"
#include "portable/File/Format_11/R_GlobalKnobMapData.h"
#include "portable/File/Format_11/R_KnobMapData.h"
#include "portable/File/Format_11/R_ModuleData.h"
#include "portable/File/Format_11/R_ModuleNameData.h"
#include "portable/File/Format_11/R_MorphMapData.h"
#include "portable/File/Format_11/R_ParamData.h"
#include "portable/File/Format_11/R_PatchHeaderData.h"
#include "portable/File/Format_11/R_PerformanceData.h"
#include "portable/File/Format_11/R_PlayedNotesData.h"
#include "portable/File/Format_11/R_TextpadData.h"

#include <span>
#include <sstream>
#include <string>
#include <vector>

// Section readers that note every callback as a line of text, so that tests
// compare what a section handed on with a table.
using TLog = std::vector<std::string>;

// The unary plus promotes small integers to int; without it a std::uint8_t would be printed as a
// character. Line("module", id, count) with 1 and 3 gives "module 1 3", and a bool comes out as 0
// or 1.
template <class... T> std::string Line(const char* what, T... values)
{
    std::ostringstream text;
    text << what;
    ((text << ' ' << +values), ...);
    return text.str();
}

// The counterpart of Line for a run of bytes whose length is known only at run time; an empty run
// leaves just the word.
inline std::string Values(const char* what, std::span<const std::uint8_t> values)
{
    std::ostringstream text;
    text << what;
    for (const std::uint8_t v : values)
    {
        text << ' ' << +v;
    }
    return text.str();
}

template <class TReader> class CRecorder : public TReader
{
public:
    TLog fLog;

protected:
    // The marks go into the same log as the items, so a comparison also shows whether and where
    // the reader made these two calls.
    void RdBegin() override { fLog.push_back("begin"); }
    void RdEnd() override { fLog.push_back("end"); }
};

class CModuleRecorder : public CRecorder<Format_11::R_ModuleData>
{
    void RdContext(NSFile_V7::EContext c) override { fLog.push_back(Line("context", int(c))); }
    void RdModule(const SModule& m) override
    {
        // The type comes before the id: a module of type 7 with id 1 starts "module 7 1".
        fLog.push_back(Line("module", m.fType, m.fModuleId, m.fColumn, m.fRow, m.fColor,
                            m.fBandWidth, m.fLocked));
    }
    void RdSelectorValue(std::span<const std::uint8_t> v) override
    {
        // A line of its own without a module id; the "module" line it belongs to can be told only
        // by its place in the log.
        fLog.push_back(Values("selectors", v));
    }
};

class CCableRecorder : public CRecorder<Format_11::R_CableData>
{
    void RdContext(NSFile_V7::EContext c) override { fLog.push_back(Line("context", int(c))); }
    void RdCable(const SConnector& a, const SConnector& b, std::uint8_t colour) override
    {
        // The colour comes first, then module, connector and output flag of each end. Colour 0
        // from output 1 of module 3 to input 2 of module 1 reads "cable 0 3 1 1 1 2 0".
        fLog.push_back(Line("cable", colour, a.fModuleId, a.fConnector, a.fIsOutput, b.fModuleId,
                            b.fConnector, b.fIsOutput));
    }
};

class CParamRecorder : public CRecorder<Format_11::R_ParamData>
{
    void RdContext(NSFile_V7::EContext c) override { fLog.push_back(Line("context", int(c))); }
    void RdModule(std::uint8_t id, std::uint8_t count) override
    {
        fLog.push_back(Line("module", id, count));
    }
    void RdParam(std::uint8_t setting, std::span<const std::uint8_t> v) override
    {
        // Line makes the prefix and Values adds the numbers, as in "setting 0 1 2 3". The
        // temporary string behind c_str() lives until the whole statement ends, so the pointer
        // holds during the call.
        fLog.push_back(Values(Line("setting", setting).c_str(), v));
    }
};

class CCustomRecorder : public CRecorder<Format_11::R_CustomData>
{
    void RdContext(NSFile_V7::EContext c) override { fLog.push_back(Line("context", int(c))); }
    void RdCustom(std::uint8_t id, std::span<const std::uint8_t> v) override
    {
        fLog.push_back(Values(Line("custom", id).c_str(), v));
    }
};

class CNameRecorder : public CRecorder<Format_11::R_ModuleNameData>
{
    void RdContext(NSFile_V7::EContext c) override { fLog.push_back(Line("context", int(c))); }
    void RdName(std::uint8_t id, std::string_view name) override
    {
        // The view is copied into the line, so the log doesn't depend on the reader's memory after
        // the call. An empty name leaves a space at the end, which an expected line needs too.
        fLog.push_back(Line("name", id) + " " + std::string(name));
    }
};

class CKnobRecorder : public CRecorder<Format_11::R_KnobMapData>
{
    // Neither callback is given a knob number, so an entry without an assignment needs its own
    // line to keep the count of the lines right.
    void RdNoBarb() override { fLog.push_back("none"); }
    void RdBarb(const SBarb& b) override
    {
        fLog.push_back(Line("knob", int(b.fContext), b.fModuleId, b.fParamNumber, b.fAssignType));
    }
};

class CGlobalKnobRecorder : public CRecorder<Format_11::R_GlobalKnobMapData>
{
    void RdNoBarb() override { fLog.push_back("none"); }
    void RdBarb(const SBarb& b) override
    {
        // Unlike the line of a patch's own knob, this one starts with the slot, since module ids
        // repeat from slot to slot.
        fLog.push_back(
            Line("knob", b.fSlot, int(b.fContext), b.fModuleId, b.fParamNumber, b.fAssignType));
    }
};

class CMorphRecorder : public CRecorder<Format_11::R_MorphMapData>
{
    // The "morph" lines don't repeat the setting; they belong to the nearest "setting" line above
    // them.
    void RdVariation(std::uint8_t setting) override { fLog.push_back(Line("setting", setting)); }
    void RdMorph(const SMorph& m) override
    {
        fLog.push_back(
            Line("morph", int(m.fContext), m.fModuleId, m.fParamNumber, m.fMorphGroup, m.fAmount));
    }
};

class CCtrlRecorder : public CRecorder<Format_11::R_CtrlMapData>
{
    void RdCtrl(const SCtrl& c) override
    {
        fLog.push_back(Line("ctrl", c.fController, int(c.fContext), c.fModuleId, c.fParamNumber));
    }
};

class CHeaderRecorder : public CRecorder<Format_11::R_PatchHeaderData>
{
    void RdPatchHeader(const SPatchHeader& h) override
    {
        fLog.push_back(Line("header", h.fVoiceCount, h.fSplitterPos, h.fOctaveShift, h.fVoiceMode,
                            h.fFocusedVariation, h.fCategory));
        // The colours are an array and go through Values, so one header callback gives two lines.
        fLog.push_back(Values("colours", h.fCableColors));
    }
};

class CTextpadRecorder : public CRecorder<Format_11::R_TextpadData>
{
    void RdTextpad(std::string_view text, std::uint16_t count) override
    {
        // The count is logged as the reader passed it, not taken from the text's length, so a
        // disagreement between the two is visible.
        fLog.push_back(Line("text", count) + " " + std::string(text));
    }
};

class CNotesRecorder : public CRecorder<Format_11::R_PlayedNotesData>
{
    void RdMono(const SNote& n) override
    {
        fLog.push_back(Line("mono", n.fNote, n.fVelocity1, n.fVelocity2));
    }
    void RdPoly(const SNote& n) override
    {
        fLog.push_back(Line("poly", n.fNote, n.fVelocity1, n.fVelocity2));
    }
};

class CPerformanceRecorder : public CRecorder<Format_11::R_PerformanceData>
{
    void RdGlobal(const SGlobalSettings& g) override
    {
        fLog.push_back(Line("global", g.fFirstSetting, g.fFocusedSlot, g.fGlobalPages,
                            g.fKeyboardRange, g.fMasterClockRate, g.fLastFlag,
                            g.fMasterClockState));
    }
    void RdSlot(std::uint8_t slot, const SPatchSettings& s) override
    {
        // The name is read as a C string: it ends at the first zero byte, and one has to be within
        // the array. What follows that byte doesn't show in the log.
        fLog.push_back(Line("slot", slot, s.fEnabled, s.fKeyboard, s.fHold, s.fBank, s.fProgram,
                            s.fKbdRangeLower, s.fKbdRangeUpper, s.fMidiChannel) +
                       " " + std::string(s.fName.data()));
    }
};
