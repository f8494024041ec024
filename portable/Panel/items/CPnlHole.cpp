/*
 * Passes connector questions and clicks on to the container found through the superview, and
 * caches the two answers that painting depends on. UpdateGraphics refreshes the cached tree and
 * audio-rate states, which DrawFrame and IsAtAudioRate read, so the picture follows the last
 * update and not the container's present state. Without a container, queries give a default spec
 * or false.
 */
#include "portable/Panel/items/CPnlHole.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "portable/Panel/CHoleContainerInterface.h"
#include "portable/Panel/items/TGroupCrossCast.h"

using NSVostrane::s16;

CPnlHole::CPnlHole(NSVostrane::CGroupView* parent, int x, int y) : CPanelItem(parent, x, y) {}

CPnlHole::~CPnlHole() = default;

CHoleContainerInterface* CPnlHole::GetContainer() const
{
    NSVostrane::CGroupView* superView = GetSuperView();
    return fContainer.Get(superView, [superView]
                          { return TGroupCrossCast<CHoleContainerInterface>::Of(superView); });
}

NSFile_V11::CConnectorSpec CPnlHole::GetConnectorSpec() const
{
    CHoleContainerInterface const* c = GetContainer();
    return c != nullptr ? c->HoleGetConnectorSpec(this) : NSFile_V11::CConnectorSpec();
}

NSFile_V11::CConnectorSpec CPnlHole::GetCableChainID() const
{
    CHoleContainerInterface const* c = GetContainer();
    return c != nullptr ? c->HoleGetCableChainID(this) : NSFile_V11::CConnectorSpec();
}

bool CPnlHole::IsInTree() const
{
    CHoleContainerInterface const* c = GetContainer();
    return c != nullptr && c->HoleIsInTree(this);
}

bool CPnlHole::IsLeafNode() const
{
    CHoleContainerInterface const* c = GetContainer();
    return c != nullptr && c->HoleIsLeafNode(this);
}

bool CPnlHole::IsForced2ACode() const
{
    CHoleContainerInterface const* c = GetContainer();
    return c != nullptr && c->HoleIsForced2ACode();
}

bool CPnlHole::HasSignal() const
{
    // Without a container the answer is whatever a default spec holds in fIsOutput.
    return GetCableChainID().fConnector.fIsOutput;
}

void CPnlHole::Release()
{
    if (CHoleContainerInterface const* c = GetContainer())
        c->HoleRelease(this);
}

void CPnlHole::UpdateGraphics()
{
    const bool inTree = IsInTree();
    if (inTree != fInTree)
    {
        // The cached state is stored before the redraw is requested, so the repaint draws the new
        // frame. An unchanged state costs no repaint.
        fInTree = inTree;
        Invalidate(true);
    }
    const bool forced = IsForced2ACode();
    if (forced != fForced2ACode)
    {
        fForced2ACode = forced;
        Invalidate(true);
    }
}

void CPnlHole::DoContextMenu(NSVostrane::CLocalPoint const& point)
{
    if (NSVostrane::CView::GetMouseView() != this)
        return;
    if (CHoleContainerInterface const* c = GetContainer())
        c->HoleDoContextMenu(this, point.fX, point.fY);
}

bool CPnlHole::OnClick(short x, short y)
{
    if (CHoleContainerInterface* c = GetContainer())
    {
        // The container hears of the click before the cable drag begins. The click counts as
        // handled even when there is no container.
        c->HoleClick(this, x, y);
        c->HoleBeginCableDrag(this);
    }
    return true;
}

bool CPnlHole::OnSecondClick(short x, short y)
{
    if (CHoleContainerInterface* c = GetContainer())
    {
        c->HoleClick(this, x, y);
        c->HoleBeginCableMove(this);
    }
    return true;
}

void CPnlHole::DrawFrame(NSVostrane::TBitmapID const& bitmap, bool transparent)
{
    const NSVostrane::CLocalRect r = GetRect();
    // The frame in a tree starts at x = 11, so columns 11 to 21 are copied for it and columns 0 to
    // 10 for a free connector.
    const s16 source = fInTree ? kFrameSize : 0;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    if (transparent)
        canvas.DrawTransparentBitmap(r.fLeft, r.fTop, bitmap, source, 0, kFrameSize, kFrameSize);
    else
        canvas.DrawBitmap(r.fLeft, r.fTop, bitmap, source, 0, kFrameSize, kFrameSize);
}
