/*
 * Answers where a connector's centre lies in the view and keeps the cable renderer's style,
 * visible colours and highlights in step with the repainting of the window. A change of style or
 * colour returns early when nothing differs; otherwise the canvas is invalidated, but only when
 * the patch has a view, and the renderer is then updated. Highlights work on single cables and are
 * invalidated through the mother window, if there is one.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/document/CPatch.h"

using namespace NSVostrane;

// The cables of the canvas and its answers to the connectors' presses. These
// members stand apart from the view's operations: the panels call them.

bool CPatchBackground::HasView() const
{
    CPatch const* patch = GetPatch();
    return patch != nullptr && patch->HasPatchView();
}

TPixel CPatchBackground::ConnectorCenter(NSFile_V7::CConnector const& connector) const
{
    // The patch data gives the centre relative to the content, so the inner rectangle's origin is
    // added: a centre of (30, 40) with that origin at (-10, 5) becomes (20, 45).
    TPixel p;
    if (CPatchData const* content = GetModuleList())
        content->GetConnectorAbsCenter(NSFile_V11::CConnectorSpec(connector), p);
    const CLocalRect inner = GetInnerRect();
    p.x = static_cast<s16>(p.x + inner.fLeft);
    p.y = static_cast<s16>(p.y + inner.fTop);
    return p;
}

void CPatchBackground::InvalidateCable(NSFile_V7::CConnector const& a,
                                       NSFile_V7::CConnector const& b)
{
    if (CABCWindow* window = GetMotherWindow())
        fRenderer.Invalidate(a, b, *window);
}

void CPatchBackground::InvalidateHighlightedCables()
{
    if (CABCWindow* window = GetMotherWindow())
        fRenderer.InvalidateAllHighlighted(*window);
}

void CPatchBackground::SetCableStyle(CCableRenderer::ERenderStyle style)
{
    if (style == fRenderer.GetRenderStyle())
        return;
    if (HasView())
        Invalidate(true);
    fRenderer.SetRenderStyle(style);
}

void CPatchBackground::ShakeCables()
{
    if (!HasView() || !fRenderer.IsCurrentStyleShakeable())
        return;
    Invalidate(true);
    fRenderer.Shake();
}

void CPatchBackground::SetCableColorVisibility(NSFile_V11::ECableColor colour, bool visible)
{
    if (fRenderer.IsColorVisible(colour) == visible)
        return;
    if (HasView())
        Invalidate(true);
    if (visible)
        fRenderer.ShowColor(colour);
    else
        fRenderer.HideColor(colour);
}

void CPatchBackground::CableHighLight(NSFile_V11::CConnectorSpec const& connector)
{
    // The old highlights have to be invalidated while the renderer still knows which cables they
    // are; after DeHighlightAll they could no longer be found.
    InvalidateHighlightedCables();
    fRenderer.DeHighlightAll();
    CPatchData const* content = GetModuleList();
    if (content == nullptr)
        return;
    for (CPatchData::CCableIterator it(*content, connector); !it.IsAtEnd(); ++it)
    {
        const NSFile_V11::CCableSegmentSpec segment = *it;
        fRenderer.Highlight(segment.fEndA, segment.fEndB);
    }
    // The second pass covers the cables highlighted just now, which the first could not know.
    InvalidateHighlightedCables();
}

void CPatchBackground::CableRemoveHighLight()
{
    InvalidateHighlightedCables();
    fRenderer.DeHighlightAll();
}
