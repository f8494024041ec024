/*
 * Keeps a list of ready-computed cable shapes and passes drawing, moving, highlighting and
 * recolouring on to them. MakeNewCable builds each shape from the style and shake seed of that
 * moment, so a change to either goes through RebuildAll, which replaces the shapes in place and
 * keeps their drawing order. Cables are found by a linear search on their connector pair. Colour
 * visibility is looked up only while rendering, so showing or hiding a colour rebuilds nothing.
 */
#include "gui/PatchWindow/CCableRenderer.h"

#include "gui/PatchWindow/CRender3DSnake.h"
#include "gui/PatchWindow/CRenderEmpty.h"
#include "gui/PatchWindow/CRenderSlimSnake.h"
#include "gui/PatchWindow/CRenderStraight3DLine.h"
#include "gui/PatchWindow/CRenderStraightSlimLine.h"

#include <algorithm>
#include <cstdlib>

using namespace NSVostrane;
using NSFile_V11::ECableColor;
using NSFile_V7::CConnector;

namespace
{
// The low byte of the C library's generator, which the editor never seeds.
unsigned char DrawShakeSeed()
{
    return static_cast<unsigned char>(std::rand());
}
} // namespace

CCableRenderer::CCableRenderer() : fShakeSeed(DrawShakeSeed())
{
    // The array has no initial values of its own, so it must be filled before IsColorVisible reads
    // it.
    fColorVisible.fill(true);
}

CCableRenderer::~CCableRenderer() = default;

std::unique_ptr<CRenderLineABC> CCableRenderer::MakeNewCable(const CCableSpec& spec,
                                                             ECableColor colour) const
{
    // Tested before the style, so it holds for all of them. The empty shape still carries the spec
    // and colour, so the cable stays in the list and can be found or removed like the others.
    if (spec.fX1 == spec.fX2 && spec.fY1 == spec.fY2)
        return std::make_unique<CRenderEmpty>(spec, colour);
    switch (fRenderStyle)
    {
    case kStraight3DStyle:
        return std::make_unique<CRenderStraight3DLine>(spec, colour);
    case kSnake3DStyle:
        return std::make_unique<CRender3DSnake>(spec, colour, fShakeSeed);
    case kStraightSlimStyle:
        return std::make_unique<CRenderStraightSlimLine>(spec, colour);
    case kSnakeSlimStyle:
        return std::make_unique<CRenderSlimSnake>(spec, colour, fShakeSeed);
    }
    // Reached only when the style matches none of the cases; it then draws as the default style
    // does.
    return std::make_unique<CRender3DSnake>(spec, colour, fShakeSeed);
}

void CCableRenderer::Add(const CConnector& c1, const TPixel& p1, const CConnector& c2,
                         const TPixel& p2, ECableColor colour)
{
    try
    {
        fCables.push_back(MakeNewCable(CCableSpec(p1.x, p1.y, p2.x, p2.y, c1, c2), colour));
    }
    catch (...)
    {
        ClearCableList();
        throw;
    }
}

CRenderLineABC* CCableRenderer::Find(const CConnector& c1, const CConnector& c2) const
{
    // The zero points are placeholders, as the match goes by the connector pair.
    return FindCable(CCableSpec(0, 0, 0, 0, c1, c2));
}

void CCableRenderer::Remove(const CConnector& c1, const CConnector& c2)
{
    const CCableSpec spec(0, 0, 0, 0, c1, c2);
    // Takes out the first match only. Add does not look for duplicates, so a cable added twice
    // needs two calls to disappear.
    const auto found =
        std::find_if(fCables.begin(), fCables.end(),
                     [&](const auto& cable) { return cable->GetCableSpec().IsSameCable(spec); });
    if (found != fCables.end())
        fCables.erase(found);
}

// The renderer keeps ownership of the shape. The pointer is dead once the cable is removed, the
// list is cleared or a rebuild replaces the shape, so look it up again after any of these.
CRenderLineABC* CCableRenderer::FindCable(const CCableSpec& spec) const
{
    for (const auto& cable : fCables)
    {
        if (cable->GetCableSpec().IsSameCable(spec))
            return cable.get();
    }
    return nullptr;
}

void CCableRenderer::Highlight(const CConnector& c1, const CConnector& c2)
{
    if (CRenderLineABC* cable = Find(c1, c2))
        cable->SetHighlight(true);
}

bool CCableRenderer::IsHighlighted(const CConnector& c1, const CConnector& c2) const
{
    const CRenderLineABC* cable = Find(c1, c2);
    return cable != nullptr && cable->IsHighlighted();
}

void CCableRenderer::DeHighlightAll()
{
    for (const auto& cable : fCables)
        cable->SetHighlight(false);
}

void CCableRenderer::SetColor(const CConnector& c1, const CConnector& c2, ECableColor colour)
{
    if (CRenderLineABC* cable = Find(c1, c2))
        cable->Recolor(colour);
}

void CCableRenderer::Invalidate(const CConnector& c1, const CConnector& c2,
                                CABCWindow& window) const
{
    if (const CRenderLineABC* cable = Find(c1, c2))
        cable->Invalidate(window);
}

void CCableRenderer::InvalidateAllHighlighted(CABCWindow& window) const
{
    for (const auto& cable : fCables)
    {
        if (cable->IsHighlighted())
            cable->Invalidate(window);
    }
}

void CCableRenderer::Render(const CLocalRect& clip, CBitmap32* target) const
{
    for (const auto& cable : fCables)
    {
        if (cable->IsHighlighted() || IsColorVisible(cable->GetColor()))
            cable->Render(clip, target);
    }
}

void CCableRenderer::Transpose(const TPixel& delta)
{
    if (delta.x == 0 && delta.y == 0)
        return;
    for (const auto& cable : fCables)
        cable->Transpose(delta);
}

void CCableRenderer::SetRenderStyle(ERenderStyle style)
{
    if (style == fRenderStyle)
        return;
    // The style must be stored before the rebuild, because MakeNewCable reads it from the member.
    fRenderStyle = style;
    RebuildAll();
}

bool CCableRenderer::IsCurrentStyleShakeable() const
{
    return fRenderStyle == kSnake3DStyle || fRenderStyle == kSnakeSlimStyle;
}

void CCableRenderer::Shake()
{
    // The new seed has to be in place before the rebuild. The style is not checked here: with a
    // straight one the seed goes unused, yet the rebuild still drops the highlights.
    fShakeSeed = DrawShakeSeed();
    RebuildAll();
}

void CCableRenderer::ShowColor(ECableColor colour)
{
    // Keeps the index inside the seven entries: colour 6 is stored, while 7 or -1 is ignored and
    // so cannot be hidden.
    if (colour >= 0 && colour < kColours)
        fColorVisible[colour] = true;
}

void CCableRenderer::HideColor(ECableColor colour)
{
    if (colour >= 0 && colour < kColours)
        fColorVisible[colour] = false;
}

bool CCableRenderer::IsColorVisible(ECableColor colour) const
{
    // The range tests come first and short-circuit, so the array is not read for a colour outside
    // it.
    return colour < 0 || colour >= kColours || fColorVisible[colour];
}

void CCableRenderer::ClearCableList()
{
    fCables.clear();
}

void CCableRenderer::RebuildAll()
{
    try
    {
        // The new shape is complete before the assignment destroys the old one, so the old spec
        // and colour can be read here. A failure halfway would leave old and new shapes mixed,
        // which is why the handler empties the list.
        for (auto& cable : fCables)
            cable = MakeNewCable(cable->GetCableSpec(), cable->GetColor());
    }
    catch (...)
    {
        ClearCableList();
        throw;
    }
}
