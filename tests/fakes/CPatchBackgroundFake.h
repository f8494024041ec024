#pragma once

// The test canvas: a recording stand-in for the patch area canvas while it
// is not built; it defines what gui/CPatchBackground.h declares. A plain
// group view that answers the patch, context and content it was given, holds
// the panels added to it as subviews under their module ids without owning
// them, and records every hint asked of it, from any canvas. Adding a module
// (PrfAddModule) makes the canvas the panel's background and hint sink;
// destroying the canvas lets its panels go again. Call Reset() before each
// test.

#include "gui/CPatchBackground.h"
#include "messages/NSFile_V7/CParamSpec.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

class CPanel;
class CPatchData;

namespace NSPatchBackgroundFake
{

enum class EOp
{
    kInsertStaticParamHint,
    kInsertDelayedParamHint,
    kInsertStaticHint,
    kInsertTimeoutHint,
    kConvertToTimeoutParamHint,
    kRemoveParamHint
};

char const* Name(EOp op);

// One hint request: module and parameter, or text, point and spec.
struct SHint
{
    EOp fOp;
    CPatchBackground const* fCanvas = nullptr;
    unsigned char fModule = 0;
    unsigned char fParam = 0;
    std::string fText;
    short fX = 0;
    short fY = 0;
    NSFile_V7::CParamSpec fSpec;

    friend bool operator==(SHint const&, SHint const&) = default;
};
std::ostream& operator<<(std::ostream& out, SHint const& h);

// What one canvas answers and holds.
struct SCanvasState
{
    CPatch* fPatch = nullptr;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    CPatchData* fModuleList = nullptr;
    std::map<unsigned char, CPanel*> fPanels;
};

struct SFake
{
    std::vector<SHint> fHints;
    std::map<CPatchBackground const*, SCanvasState> fCanvases;
};

extern SFake gFake;

void Reset();
SCanvasState& State(CPatchBackground const* canvas);
std::vector<SHint> Hints(EOp op);

} // namespace NSPatchBackgroundFake
