/*
 * Implements the canvas as a scroll view whose test data lives outside it, in a map in gFake keyed
 * by the canvas's address. The constructor creates the entry, the getters and AddPanel work
 * through State(), and the destructor erases the entry after detaching the panels. Hint requests
 * go to one list shared by all canvases, which Hints() filters by kind. The view operations either
 * pass on to CScrollViewEx or do nothing.
 */
#include "tests/fakes/CPatchBackgroundFake.h"

#include "gui/CHintViewList.h"
#include "portable/Panel/CPanel.h"

#include <algorithm>
#include <iterator>

namespace NSPatchBackgroundFake
{

SFake gFake;

void Reset()
{
    // This drops the state of living canvases too: their getters then answer the defaults and
    // their destructor finds no panels to detach, so reset while no canvas is alive.
    gFake = SFake();
}

SCanvasState& State(CPatchBackground const* canvas)
{
    // An unknown canvas gets a default entry, so asking never comes back empty-handed. The
    // reference stays valid while other canvases come and go, because std::map does not move its
    // elements.
    return gFake.fCanvases[canvas];
}

std::vector<SHint> Hints(EOp op)
{
    std::vector<SHint> found;
    std::copy_if(gFake.fHints.begin(), gFake.fHints.end(), std::back_inserter(found),
                 [op](SHint const& h) { return h.fOp == op; });
    return found;
}

char const* Name(EOp op)
{
    switch (op)
    {
    case EOp::kInsertStaticParamHint:
        return "InsertStaticParamHint";
    case EOp::kInsertDelayedParamHint:
        return "InsertDelayedParamHint";
    case EOp::kInsertStaticHint:
        return "InsertStaticHint";
    case EOp::kInsertTimeoutHint:
        return "InsertTimeoutHint";
    case EOp::kConvertToTimeoutParamHint:
        return "ConvertToTimeoutParamHint";
    case EOp::kRemoveParamHint:
        return "RemoveParamHint";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, SHint const& h)
{
    // Without the int casts an unsigned char would be streamed as a character, and module 65 would
    // print as A. A static parameter hint for module 3, parameter 7 prints as
    // InsertStaticParamHint(3, 7, "", 0, 0).
    return out << Name(h.fOp) << "(" << int(h.fModule) << ", " << int(h.fParam) << ", \"" << h.fText
               << "\", " << h.fX << ", " << h.fY << ")";
}

} // namespace NSPatchBackgroundFake

using namespace NSPatchBackgroundFake;

CPatchBackground::CPatchBackground(CPatch* patch, NSFile_V7::EContext context, int, int,
                                   NSVostrane::CGroupView* parent, NSVostrane::CRGBColor)
    : CScrollViewEx(parent)
{
    SCanvasState& state = State(this);
    state.fPatch = patch;
    state.fContext = context;
    fContext = context;
}

CPatchBackground::~CPatchBackground()
{
    // A panel deleted while on the canvas has left the subviews already.
    const auto isChild = [this](CPanel const* panel)
    {
        // The pointer is compared with the current subviews and not followed, because the map may
        // still hold the address of a deleted panel.
        for (std::size_t i = 0; i < CountSubViews(); ++i)
            if (GetSubView(i) == panel)
                return true;
        return false;
    };
    for (auto const& [module, panel] : State(this).fPanels)
    {
        if (!isChild(panel))
            continue;
        // A panel placed by AddPanel alone may have another background or none; its links are then
        // left as they are.
        if (panel->GetBkg() == this)
        {
            panel->SetBkg(nullptr);
            panel->SetHintSink(nullptr);
        }
        RemoveSubView(panel);
    }
    // This comes last because a call of State(this) after it would create the entry anew and leave
    // it behind under a dead address.
    gFake.fCanvases.erase(this);
}

CPatch* CPatchBackground::GetPatch() const
{
    return State(this).fPatch;
}

CPatchData* CPatchBackground::GetModuleList() const
{
    return State(this).fModuleList;
}

void CPatchBackground::AddPanel(unsigned char module, CPanel* panel)
{
    // The panel leaves its former parent before it joins this canvas. One that is already a
    // subview here just gets its map entry, which avoids adding it twice; an existing entry for
    // the same module number is overwritten.
    if (panel->GetSuperView() != this)
    {
        if (panel->GetSuperView() != nullptr)
            panel->GetSuperView()->RemoveSubView(panel);
        AddSubView(panel);
    }
    State(this).fPanels[module] = panel;
}

void CPatchBackground::PrfAddModule(CPanel* panel)
{
    // The panel's own id becomes the map key, so it has to be set before this call.
    AddPanel(panel->GetID(), panel);
    panel->SetBkg(this);
    panel->SetHintSink(this);
}

void CPatchBackground::InsertStaticParamHint(unsigned char module, unsigned char parameter)
{
    gFake.fHints.push_back(
        SHint{EOp::kInsertStaticParamHint, this, module, parameter, {}, 0, 0, {}});
}

void CPatchBackground::InsertDelayedParamHint(unsigned char module, unsigned char parameter)
{
    gFake.fHints.push_back(
        SHint{EOp::kInsertDelayedParamHint, this, module, parameter, {}, 0, 0, {}});
}

void CPatchBackground::InsertStaticHint(std::string const& text, short x, short y,
                                        NSFile_V7::CParamSpec const& spec)
{
    gFake.fHints.push_back(SHint{EOp::kInsertStaticHint, this, 0, 0, text, x, y, spec});
}

void CPatchBackground::InsertTimeoutHint(std::string const& text, short x, short y,
                                         NSFile_V7::CParamSpec const& spec)
{
    gFake.fHints.push_back(SHint{EOp::kInsertTimeoutHint, this, 0, 0, text, x, y, spec});
}

void CPatchBackground::ConvertToTimeoutParamHint(unsigned char module, unsigned char parameter)
{
    gFake.fHints.push_back(
        SHint{EOp::kConvertToTimeoutParamHint, this, module, parameter, {}, 0, 0, {}});
}

void CPatchBackground::RemoveParamHint(unsigned char module, unsigned char parameter)
{
    gFake.fHints.push_back(SHint{EOp::kRemoveParamHint, this, module, parameter, {}, 0, 0, {}});
}

// The view operations of the real canvas: those of the plain scroll view.

void CPatchBackground::Idle()
{
    CScrollViewEx::Idle();
}

void CPatchBackground::Click(NSVostrane::CClickSpec const& spec)
{
    CScrollViewEx::Click(spec);
}

void CPatchBackground::Release() {}

void CPatchBackground::CaptureLost() {}

void CPatchBackground::SetMouseCursor()
{
    CScrollViewEx::SetMouseCursor();
}

void CPatchBackground::Draw()
{
    CScrollViewEx::Draw();
}

void CPatchBackground::UpdateGraphics()
{
    CScrollViewEx::UpdateGraphics();
}

void CPatchBackground::PositionSubViews()
{
    CScrollViewEx::PositionSubViews();
}

void CPatchBackground::DrawExceptSubViews() {}

void CPatchBackground::PreScroll() {}

void CPatchBackground::PostScroll() {}

CPanel* CPatchBackground::GetPanel(unsigned char module) const
{
    auto const& panels = State(this).fPanels;
    // A find, not an insertion: asking for an unknown module must not leave a null panel in the
    // map.
    const auto it = panels.find(module);
    return it != panels.end() ? it->second : nullptr;
}

void CPatchBackground::PrfSetParam(unsigned char, unsigned char, unsigned char) {}

void CPatchBackground::BringDownHintViews() {}

void CPatchBackground::UpdateParamHint(unsigned char, unsigned char) {}

void CPatchBackground::CableHighLight(NSFile_V11::CConnectorSpec const&) {}

void CPatchBackground::CableRemoveHighLight() {}
