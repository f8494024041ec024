/*
 * Applies the patch's changes to the canvas: panels, LED lists, hints, cable shapes and
 * repainting. Adding, deleting or moving a module lays out the panels again, and a move also
 * shifts the module's hints and rebuilds its cables. Changes to a module's values or looks end in
 * PrfGraphicalUpdate, which refreshes the panel at once or, during a hold, notes its module id.
 * Holds nest, and the release of the last one refreshes each noted module once.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace NSVostrane;

// The patch's model callbacks: what the patch tells the canvas while it
// applies its changes.

void CPatchBackground::PrfAddModule(CPanel* panel)
{
    AddPanel(panel->GetID(), panel);
    panel->SetBkg(this);
    // The HintView methods show nothing for a panel without a sink, so this link is what makes its
    // hints possible.
    panel->SetHintSink(this);
    if (panel->GetNoOfLeds() > 0)
        AddToLedLists(panel);
    PositionSubViews();
    if (HasView())
    {
        RePositionContainer();
        panel->Invalidate(true);
    }
    panel->RegisterConnectors(fCDDManager);
}

void CPatchBackground::PrfDeleteModule(unsigned char module)
{
    CPanel* panel = GetPanel(module);
    if (panel == nullptr)
        throw XPDontExist(XPDontExist::kModule);
    // The panel still has its place here; once it is removed, the area it leaves could not be
    // invalidated through it.
    panel->Invalidate(true);
    fHintList->InvalidateHints();
    fHintList->RemoveAllHints();
    // The LED lists hold plain pointers, so the entries must go before the panel does, or the next
    // blink would reach a panel that has left the canvas.
    if (panel->GetNoOfLeds() > 0)
        RemoveFromLedLists(panel);
    RemovePanel(module);
    PositionSubViews();
    RePositionContainer();
}

void CPatchBackground::PrfMoveModule(unsigned char module, unsigned char column, unsigned char row)
{
    CPanel* panel = GetPanel(module);
    if (panel == nullptr)
        throw XPDontExist(XPDontExist::kModule);
    // Read as signed bytes, 128 to 255 turn negative, so 0 to 127 is accepted: 200 becomes -56 and
    // throws. Nothing has been changed by then.
    if (static_cast<s8>(column) < 0 || static_cast<s8>(row) < 0)
        throw XPOutOfRange(XPOutOfRange::kModulePosition);
    // Column and row are only checked here; the new place results from PositionSubViews. The old
    // rectangle has to be saved before that call to get the shift: a left edge going from 100 to
    // 160 gives 60.
    const CLocalRect before = panel->GetRect();
    panel->Invalidate(true);
    PositionSubViews();
    RePositionContainer();
    panel->Invalidate(true);
    const CLocalRect after = panel->GetRect();
    const TPixel delta{static_cast<s16>(after.fLeft - before.fLeft),
                       static_cast<s16>(after.fTop - before.fTop)};

    // The hints are invalidated at their old place, shifted with the panel, then invalidated at
    // the new one.
    fHintList->InvalidateHintsInModule(fContext, module);
    fHintList->TransposeHintsInModule(delta, fContext, module);
    fHintList->InvalidateHintsInModule(fContext, module);

    CPatchData const* content = GetModuleList();
    if (content == nullptr)
        return;
    // The walk's tree does not change while the shapes are rebuilt.
    struct SCable
    {
        NSFile_V7::CConnector fFirst;
        NSFile_V7::CConnector fSecond;
        NSFile_V11::ECableColor fColour;
    };
    std::vector<SCable> cables;
    for (CPatchData::CConnectedCablesIterator it(*content, module); !it.IsAtEnd(); ++it)
    {
        SCable cable;
        it.Get(cable.fFirst, cable.fSecond);
        cable.fColour = it.GetColor();
        cables.push_back(cable);
    }
    for (SCable const& cable : cables)
    {
        // The renderer still holds the old shape here, so this clears the old course of the cable;
        // the call at the end of the loop covers the new one.
        InvalidateCable(cable.fFirst, cable.fSecond);
        // Removing the shape loses its highlight, so the state is read first and set again after
        // Add.
        const bool highlighted = fRenderer.IsHighlighted(cable.fFirst, cable.fSecond);
        fRenderer.Remove(cable.fFirst, cable.fSecond);
        fRenderer.Add(cable.fFirst, ConnectorCenter(cable.fFirst), cable.fSecond,
                      ConnectorCenter(cable.fSecond), cable.fColour);
        if (highlighted)
            fRenderer.Highlight(cable.fFirst, cable.fSecond);
        InvalidateCable(cable.fFirst, cable.fSecond);
    }
}

void CPatchBackground::PrfAddCable(NSFile_V11::CCableSegmentSpec const& segment)
{
    // The shape is added even without a view, so that it is there when one appears; only the
    // repainting depends on HasView.
    fRenderer.Add(segment.fEndA, ConnectorCenter(segment.fEndA), segment.fEndB,
                  ConnectorCenter(segment.fEndB), segment.fColor);
    if (HasView())
        InvalidateCable(segment.fEndA, segment.fEndB);
    PrfGraphicalUpdate(segment.fEndA.fModuleId);
    PrfGraphicalUpdate(segment.fEndB.fModuleId);
}

void CPatchBackground::PrfCableDelete(NSFile_V11::CCableSegmentSpec const& segment)
{
    // The cable must be invalidated before Remove, while its shape is still known.
    InvalidateCable(segment.fEndA, segment.fEndB);
    fRenderer.Remove(segment.fEndA, segment.fEndB);
    PrfGraphicalUpdate(segment.fEndA.fModuleId);
    PrfGraphicalUpdate(segment.fEndB.fModuleId);
}

void CPatchBackground::PrfCableRecolor(NSFile_V11::CCableSegmentSpec const& segment)
{
    fRenderer.SetColor(segment.fEndA, segment.fEndB, segment.fColor);
    // One call is enough, because a new colour leaves the cable where it was.
    InvalidateCable(segment.fEndA, segment.fEndB);
}

void CPatchBackground::PrfGraphicalUpdate(unsigned char module)
{
    if (GetPatch() == nullptr || !HasView())
        return;
    if (fUpdateHolds > 0)
    {
        // An id is noted once, in order of arrival: updates for 3, 5 and 3 leave 3 and 5.
        if (std::find(fHeldUpdates.begin(), fHeldUpdates.end(), module) == fHeldUpdates.end())
            fHeldUpdates.push_back(module);
        return;
    }
    if (CPanel* panel = GetPanel(module))
        RefreshPanel(*panel, IsFetching());
}

void CPatchBackground::HoldGraphicalUpdates()
{
    ++fUpdateHolds;
}

void CPatchBackground::ReleaseGraphicalUpdates()
{
    // A release without a hold is ignored, and the count never drops below zero. After two holds
    // the first release only lowers the count to 1.
    if (fUpdateHolds == 0 || --fUpdateHolds > 0)
        return;
    // The list is moved out before any refresh, so updates noted meanwhile cannot disturb the
    // loop. The clear is needed because a moved-from vector is not guaranteed to be empty.
    const std::vector<unsigned char> held = std::move(fHeldUpdates);
    fHeldUpdates.clear();
    // Without a patch or a view the noted ids are dropped, not kept for later.
    if (GetPatch() == nullptr || !HasView())
        return;
    const bool fetching = IsFetching();
    for (const unsigned char module : held)
        if (CPanel* panel = GetPanel(module))
            RefreshPanel(*panel, fetching);
}

void CPatchBackground::PrfSetParam(unsigned char module, unsigned char param, unsigned char)
{
    // The touch is passed on even during a hold or without a view, when the refresh itself is put
    // off or left out.
    if (CPanel* panel = GetPanel(module))
        panel->TouchParam(param);
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfModuleDSPGroup(unsigned char module, unsigned char part, unsigned char)
{
    if (CPanel* panel = GetPanel(module))
        panel->TouchSelector(part);
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfSetFocus(unsigned char module, unsigned char, bool)
{
    // Here and in the callbacks below only the module id is passed on, so during a hold a rename
    // and a recolour of one module become a single refresh.
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfSetMorph(unsigned char module, unsigned char, char)
{
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfSetCustomData(unsigned char module, NSFile_V7::CCustomData const&)
{
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfSetModuleName(unsigned char module, std::string const&)
{
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfModuleRecolor(unsigned char module, NSFile_V11::EModuleColor)
{
    PrfGraphicalUpdate(module);
}

void CPatchBackground::PrfModuleABCode(unsigned char module, NSFile_V11::EModuleBandWidth)
{
    PrfGraphicalUpdate(module);
}
