#pragma once

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/EditorDragDrop/CDragDrop.h"

#include <memory>

class CPatch;
class CPatchBackground;
class CPatchData;
class CPatchSelection;

namespace NSVostrane
{
class CGroupView;
class CKeySpec;
class CView;
} // namespace NSVostrane

// The drag of modules onto the area canvases, built once with the clipboard.
extern template class CDragDrop<CPatchBackground*, NSVostrane::CView*, NSVostrane::CGroupView*>;

// The editor's module clipboard: the modules the user copied, and every way
// of putting modules onto a patch area: pasting the copied modules where the
// mouse places them, placing a new module chosen in a canvas's context menu
// or the main toolbar, and moving or drag-copying selected panels. It is the
// editor's own and never touches the desktop's clipboard.
//
// Drops land on the area canvases of the open patch windows: each window
// adds its canvases as targets when it is built and removes them before they
// go (AddTarget, RemoveTarget). While the mouse is over a target, the modules
// it would receive are shown as exclusive-or frames on that canvas only;
// drawing them twice erases them, so a canvas that redraws or scrolls during
// a drag draws them once more (DrawSelectionBoxes). Every drop and every
// parameter paste is one undo/redo pair sent through the target's patch.
//
// Ownership: the clipboard owns its copied, dragged and prepared contents
// (all owning clones, never shared with a patch); canvases, patches, views
// and selections are observed. The application makes and deletes the one
// instance (gClipboard); none before and after. Main thread only.
class CClipboard : public CDragDrop<CPatchBackground*, NSVostrane::CView*, NSVostrane::CGroupView*>
{
public:
    // What the running (or last) drag carries.
    enum EMode
    {
        kNewModule = 0,     // one module of a type chosen in a menu or the toolbar
        kCopiedModules = 1, // the copied modules (keyboard paste)
        kDraggedModules = 2 // selected panels moved or drag-copied
    };

    // Shown over no target, and over a target that would receive nothing.
    static constexpr short kDragCursor = 135;
    // Shown over a target that would receive a copy.
    static constexpr short kCopyCursor = 134;

    // The application's clipboard, or none.
    static inline CClipboard* gClipboard = nullptr;

    // Nothing copied, mode kCopiedModules, no targets, not in any window.
    CClipboard();
    // A running drag is aborted (frames erased, the target's scrolling put
    // back) before the contents go.
    ~CClipboard() override;

    // ---- Copied modules
    // Replaces everything held by a stripped clone of the selection's
    // modules, remembering the variation focused at the copy (the one whose
    // values a parameter paste takes). An empty selection leaves the
    // clipboard empty.
    void CopySelection(CPatchSelection const* selection, unsigned char variation);
    // Nothing is copied (no content, or one without modules).
    bool IsEmpty() const;
    // Deletes the copied, dragged and prepared contents.
    void Clear();
    // The copied content, or none.
    CPatchData const* GetCopied() const { return fCopied.get(); }
    unsigned char GetCopiedVariation() const { return fCopiedVariation; }

    // ---- Starting a drag
    // Each starter drops the content of the drag before. view: the view the
    // mouse went down in (told of the mouse-up where the drag echoes it).
    // The mode changes only when the drag starts; a drag that cannot start
    // (no top patch window, captures refused) leaves nothing running.

    // Paste in a patch window: the copied modules follow the mouse at once,
    // centred on it; nothing when nothing is copied.
    void BeginKeybPasteOperation(NSVostrane::CView* view);
    // A module type chosen in a canvas's context menu: the new module
    // follows the mouse at once.
    void BeginContextMenuPasteOperation(NSVostrane::CView* view, unsigned char moduleType);
    // A module tab pressed in the main toolbar: the new module follows the
    // mouse once it has moved more than kMoveTriggAmount pixels.
    void BeginToolbarPasteOperation(NSVostrane::CView* view, unsigned char moduleType);
    // The mouse went down on a selected panel at (x, y), canvas coordinates:
    // the selection follows the mouse once it has moved more than
    // kMoveTriggAmount pixels. Nothing for a selection without modules.
    void BeginMoveOrDragCopyOperation(NSVostrane::CView* view, CPatchSelection const* selection,
                                      short x, short y);

    // ---- Parameter paste
    // One undo/redo pair: the copied modules' values of the copied variation
    // onto the patch's selected modules of the same types; nothing without a
    // patch or a copy. A failure is logged and asks for the deferred alert
    // 500128006; the pair is let go.
    void PasteParams(CPatch* patch);
    // The patch's selected panels and the copied modules are the same
    // multiset of module types (each copied module finds a selected panel of
    // its type). False without a patch or a copy, and on any failure, which
    // is logged and asks for the deferred alert 500128006.
    bool ValidatePasteParams(CPatch* patch) const;

    // ---- The drag in progress
    // The frames of the prepared modules, exclusive-or on the current
    // target: a black frame at each module's panel moved by the box offset,
    // and a grey one a pixel inside, clipped to the canvas. Nothing without
    // a current target or while frames are suppressed, and, with
    // onlyWhenCurrent, unless the canvas is the current target.
    void DrawSelectionBoxes(CPatchBackground* canvas, bool onlyWhenCurrent);
    // 1 when a drop now would copy, 0 when it would move: outside a drag of
    // selected panels always a copy; in one a copy while the drag-copy key
    // (Alt) is down, else a move onto a canvas of the top patch showing the
    // dragged modules' area, a copy elsewhere.
    int GetCopyOrMove() const;
    EMode GetMode() const { return fMode; }
    // A drag is running (from its start to its drop or abort).
    bool IsDragging() const { return fActive; }
    // The target under the mouse, or none.
    CPatchBackground* GetCurrentTarget() const { return fTarget; }
    // The modules prepared for the current target (renumbered for a copy;
    // emptied when they need more memory than its patch has left), or none.
    CPatchData const* GetPrepared() const { return fModified.get(); }
    // Where the frames stand relative to the modules' own places.
    NSVostrane::s16 GetBoxOffsetX() const { return fBoxOffsetX; }
    NSVostrane::s16 GetBoxOffsetY() const { return fBoxOffsetY; }

    // ---- Targets
    // Takes the canvas out of the targets. When it is the current target the
    // drag first leaves it (frames erased, its scrolling put back), so that
    // nothing reaches a canvas that is going; the drag goes on over the
    // others. Hides the template's RemoveTarget, which forgets the target
    // without leaving it.
    void RemoveTarget(CPatchBackground* target);

    // ---- Operations of the view
    // A key going down or up while the drag holds the keyboard: the
    // drag-copy key switches between move and copy at once. Then the view's
    // own handling.
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    // The captures went (the drag's window deactivated or closing): the drag
    // is aborted, since it can end no other way.
    void CaptureLost() override;

    // ---- Operations of the drag
    // Leaves the current target, then ends the drag without a drop.
    void Abort() override;
    void EnterTarget(CPatchBackground* target, short h, short v) override;
    void LeaveTarget(CPatchBackground* target) override;
    void MovingOverTarget(CPatchBackground* target, short h, short v) override;
    // Every idle pass of a moving drag: a drag-copy key pressed or released
    // alone (no key event comes with a modifier) switches between move and
    // copy.
    void Moving() override;
    // Frames erased, then the move or the insertion of the prepared modules
    // as one undo/redo pair through the target's patch; nothing when
    // nothing is prepared. A failure is logged and asks for the deferred
    // alert 500128006. The target's scrolling is put back in every case.
    void Drop(CPatchBackground* target) override;
    using CDragDrop::Drop;
    // Over a target: the arrow for a move, kCopyCursor for a copy,
    // kDragCursor when nothing would be inserted.
    void SetDragMouseCursor() override;

private:
    // Starts the drag with the settings of a starter; the mode only when it
    // runs.
    bool Start(NSVostrane::CView* view, EMode mode, EDelay delay, EEcho echo);
    // Drags a new module of the type from the centre of its content; with
    // nothing to drag when the type cannot be made.
    void BeginNewModuleOperation(NSVostrane::CView* view, unsigned char moduleType, EDelay delay);
    // A new module of the type, alone in an owning voice-area content; none
    // when the type cannot be made.
    static std::unique_ptr<CPatchData> NewModuleContent(unsigned char moduleType);
    // Prepares the modules for the target (a move keeps them as they are, a
    // copy is cut, renumbered and checked against the patch's memory); none
    // when that fails.
    void GenerateModifiedSelectionFor(CPatchBackground* target);
    void AdaptForNewModules(CPatchBackground* target);
    // The prepared content no longer matches the copy or move a drop would
    // make now.
    bool IsPreparedStale() const;
    // Frames erased, content prepared again, frames drawn.
    void RegenerateForCopyKey();
    void SetBoxOffset(short h, short v);
    void DropMove(CPatchBackground* target, short x, short y);
    void DropCopy(CPatchBackground* target, short x, short y);

    EMode fMode = kCopiedModules;
    std::unique_ptr<CPatchData> fCopied;
    unsigned char fCopiedVariation = 0;
    std::unique_ptr<CPatchData> fDragged;
    std::unique_ptr<CPatchData> fModified;
    // The drag's reference point (canvas coordinates): the mouse-down point,
    // or the centre of the content.
    NSVostrane::CMouse::CLocalState fStartPoint;
    NSVostrane::s16 fBoxOffsetX = 0;
    NSVostrane::s16 fBoxOffsetY = 0;
    // The prepared content was adapted as a copy.
    bool fAdapted = false;
    bool fBoxesSuppressed = false;
};
