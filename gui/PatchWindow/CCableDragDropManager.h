#pragma once

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/EditorDragDrop/CDragDrop.h"

class CPatchBackground;
class CPnlHole;

// The drag of a cable on one area canvas, built once here with the members
// that follow connectors into the canvas's own object file.
extern template class CDragDrop<CPnlHole*, CPnlHole*, CPatchBackground*>;

// Cables made, moved and pulled off by dragging from a connector. Each area
// canvas holds one, as the owner of every drag it runs; the connectors of the
// canvas's panels are its targets (the panels register and remove them).
// While the mouse is held a straight rubber-band line runs, in exclusive-or
// mode, from the source connector's centre to the mouse; on the mouse-up the
// source, the connector under the mouse and the drag-copy key decide whether
// the canvas's patch connects, moves, disconnects or does nothing, each an
// undoable edit of the patch. The canvas scrolls by itself near its edges
// while a drag runs.
//
// The line is in canvas window coordinates. It is drawn only while a drag
// runs, always as a black exclusive-or line clipped to the canvas, so that
// drawing it twice gives back the pixels: whoever redraws or scrolls the
// canvas during a drag draws it once more (DrawCableConnectionLine) after its
// content, or around the scroll.
//
// The canvas and the connectors are observed; the canvas owns this view and
// outlives it. Main thread only.
class CCableDragDropManager : public CDragDrop<CPnlHole*, CPnlHole*, CPatchBackground*>
{
public:
    // What a release would do now (GetCurrentDropAction).
    enum class EDropAction
    {
        kMove = 0,        // the cable end at the source moves to the target
        kMoveNothing = 1, // a move with nowhere to go
        kDisconnect = 2,  // the source leaves its cable chain
        kConnect = 3,     // a new cable from the source to the target
        kNewNothing = 4   // a new cable with nowhere to go
    };

    // Shown over no connector while the mouse is outside the canvas.
    static constexpr short kDragCursor = 135;
    // Shown over a connector or the canvas, by action.
    static constexpr short kMoveCursor = 131;
    static constexpr short kRemoveCursor = 130;
    static constexpr short kConnectCursor = 129;
    static constexpr short kRefuseCursor = 128;

    // canvas: the owner; not owned.
    explicit CCableDragDropManager(CPatchBackground* canvas);
    // The canvas goes with this view: a running drag only gives its captures
    // back (the base class's abort); the line goes with the canvas's pixels.
    ~CCableDragDropManager() override;

    // A new cable from the connector.
    void BeginCableDrag(CPnlHole* hole);
    // A move of the cable end at the connector.
    void BeginCableMove(CPnlHole* hole);

    // The drag-copy key is down now, or the drag began as a move.
    bool IsMoveOperationRequested() const;
    // From the source, the connector under the mouse and IsMoveOperationRequested.
    EDropAction GetCurrentDropAction() const;
    // The cursor id of an action.
    static short CursorOf(EDropAction action);

    // Draws the line in exclusive-or mode while a drag runs (nothing
    // otherwise); the argument makes no difference.
    void DrawCableConnectionLine(bool);

    // The line as last drawn: start at the source connector's centre, end at
    // the mouse.
    NSVostrane::CLocalPoint GetLineStart() const { return {fLineX1, fLineY1}; }
    NSVostrane::CLocalPoint GetLineEnd() const { return {fLineX2, fLineY2}; }

    // ---- Operations of the drag
    // Automatic scrolling off, the line erased, then no drop.
    void Abort() override;
    // The line follows the source connector (it moves when the canvas
    // scrolls) and the mouse.
    void Moving() override;
    // Automatic scrolling off, the line erased, then the edit of the current
    // action through the canvas's patch; nothing without a patch or while it
    // is locked.
    void Drop(CPnlHole* target) override;
    using CDragDrop::Drop;
    // The cursor of the current action.
    void SetDragMouseCursor() override;

private:
    void Begin(CPnlHole* hole, bool move);
    // The centre of the connector now (halves truncated towards zero).
    static NSVostrane::CLocalPoint CentreOf(CPnlHole const& hole);

    NSVostrane::s16 fLineX1 = 0;
    NSVostrane::s16 fLineY1 = 0;
    NSVostrane::s16 fLineX2 = 0;
    NSVostrane::s16 fLineY2 = 0;
    bool fMoveRequested = false;
};
