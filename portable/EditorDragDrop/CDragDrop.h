#pragma once

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

// The editor's one way of dragging something inside its windows: an
// invisible view that, for the length of one drag, hangs as the last child
// of the top patch window's root view and holds the mouse and keyboard
// captures. On every idle pass it finds the registered target under the
// mouse and tells the derived class when the mouse enters, moves over and
// leaves a target; on the mouse-up it drops onto the current target (or,
// with none, onto the owner). Derived classes say what a drag means; this
// class only follows the mouse and draws nothing.
//
// TTarget: a pointer to the view kind that accepts drops (null: none).
// TSource: a pointer to what the drag starts from. When it converts to a
// NSVostrane::CView*, the source can be told of the mouse-up (kEcho);
// otherwise (a plain record) no echo exists, whatever the echo setting.
// TOwner: a pointer to the view that takes a drop over no target; may be
// null. Targets and owner are observed, never owned.
//
// Registration: targets are added at the front of the list and searched
// front to back, so the last one added wins where targets overlap. Whoever
// registers a target removes it before the target goes away; removing the
// current target clears it, so no LeaveTarget or Drop ever reaches a target
// that is gone.
//
// States: idle (detached, not active) -> BeginDrag -> waiting for the mouse
// to move more than kMoveTriggAmount pixels (kDelay only) -> dragging ->
// mouse-up (Release: drop, detach) or Abort (detach, no drop) -> idle.
// Destroying the view during a drag aborts it first. A derived class whose
// Abort undoes more than the captures (frames drawn on screen) aborts in its
// own destructor, since the view's destructor reaches only this Abort.
//
// Main thread only: everything runs from idle passes and mouse and key
// events.
template <class TTarget, class TSource, class TOwner> class CDragDrop : public NSVostrane::CView
{
public:
    enum EDelay
    {
        kDelay = 0,  // the drag starts once the mouse has moved far enough
        kNoDelay = 1 // the drag runs at once
    };
    enum EEcho
    {
        kEcho = 0,  // the source is told of the mouse-up too
        kNoEcho = 1 // it is not
    };
    // A delayed drag starts when the mouse has moved more than this many
    // pixels, horizontally or vertically, from where it began.
    static constexpr NSVostrane::s16 kMoveTriggAmount = 5;

    // Not in any window; no target, no source, not active, kNoDelay,
    // kNoEcho, no targets. cursor: the id of the cursor resource shown while
    // the drag runs over neither a target nor the owner.
    CDragDrop(short cursor, TOwner owner)
        : NSVostrane::CView(nullptr), fOwner(owner), fCursor(cursor)
    {
    }
    // A running drag is aborted (captures given back, the view detached); the
    // targets are not touched.
    ~CDragDrop() override { CDragDrop::Abort(); }

    // ---- Overrides of the view
    void Idle() override;
    // The mouse went up while the view holds the capture.
    void Release() override;
    void SetMouseCursor() override;
    using NSVostrane::CView::Drop;

    // ---- Operations of the drag
    // Ends a running drag without any Drop or LeaveTarget; nothing when idle.
    virtual void Abort();
    // The mouse entered a target; h, v window-local.
    virtual void EnterTarget(TTarget, short /*h*/, short /*v*/) {}
    // The mouse left the target.
    virtual void LeaveTarget(TTarget) {}
    // The mouse moved within the current target; h, v window-local.
    virtual void MovingOverTarget(TTarget, short /*h*/, short /*v*/) {}
    // Every idle pass of a started drag, before the target search.
    virtual void Moving() {}
    // The mouse went up over the target, or over no target (null) when the
    // view has an owner: the derived class decides whether that means
    // anything (for example only with the mouse inside the owner).
    virtual void Drop(TTarget) {}
    // Sets the cursor while the mouse is over a target or over the owner.
    virtual void SetDragMouseCursor() {}

    // Starts a drag from the source; true when it runs. A drag still attached
    // is aborted first. Fails without a top patch window or when a capture
    // is refused, leaving the view idle; with kEcho the source is then told
    // of the mouse-up at once, so the view where the mouse went down still
    // sees the button go up.
    bool BeginDrag(TSource source, EDelay delay, EEcho echo);
    // Drops (onto the current target, or with none onto the owner when there
    // is one) and ends the drag. The drag ends also when Drop throws; the
    // exception passes on.
    void EndDrag();

    // ---- Targets
    // Puts the target at the front of the list.
    void AddTarget(TTarget target) { fTargets.insert(fTargets.begin(), target); }
    // Takes every entry of the target out of the list; the current target
    // stops being current, without LeaveTarget.
    void RemoveTarget(TTarget target);

protected:
    // The source converts to a view that can be told of the mouse-up.
    static constexpr bool kSourceIsView = std::is_convertible_v<TSource, NSVostrane::CView*>;

    // Tells the source of the mouse-up when the echo is on and the source is
    // a view.
    void EchoRelease();
    // Gives back the captures this view holds, detaches it and forgets the
    // source and the target.
    void ReleaseDrag();

    TTarget fTarget{};
    TSource fSource{};
    TOwner fOwner{};
    bool fActive = false;
    // The mouse over fTarget as last reported (window-local).
    NSVostrane::CMouse::CLocalState fTargetMouseState;
    EDelay fDelay = kNoDelay;
    EEcho fEcho = kNoEcho;
    // The mouse when the drag began (global).
    NSVostrane::CMouse::CGlobalState fStartMouseState;
    std::vector<TTarget> fTargets;
    short fCursor;
};

template <class TTarget, class TSource, class TOwner>
bool CDragDrop<TTarget, TSource, TOwner>::BeginDrag(TSource source, EDelay delay, EEcho echo)
{
    if (GetSuperView() != nullptr)
        Abort();
    fSource = source;
    fDelay = delay;
    fEcho = echo;
    CPatch* const top =
        CPatchManager::gManager != nullptr ? CPatchManager::gManager->GetTopPatch() : nullptr;
    CPatchView* const window = top != nullptr ? top->GetPatchView() : nullptr;
    if (window != nullptr)
    {
        window->GetRootView()->AddSubView(this);
        if (BeginMouseCapture())
        {
            if (BeginKeyboardCapture())
            {
                fStartMouseState = NSVostrane::CMouse::GetState();
                fTarget = TTarget{};
                fActive = true;
                return true;
            }
            EndMouseCapture();
        }
        GetSuperView()->RemoveSubView(this);
    }
    EchoRelease();
    fSource = TSource{};
    return false;
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::Idle()
{
    if (fDelay == kDelay)
    {
        const NSVostrane::CMouse::CGlobalState now = NSVostrane::CMouse::GetState();
        if (std::abs(now.fX - fStartMouseState.fX) > kMoveTriggAmount ||
            std::abs(now.fY - fStartMouseState.fY) > kMoveTriggAmount)
            fDelay = kNoDelay;
        return;
    }
    Moving();
    if (!fActive || CPatchManager::gManager == nullptr ||
        CPatchManager::gManager->GetTopPatch() == nullptr)
        return;
    NSVostrane::CABCWindow const* const under = NSVostrane::CABCWindow::GetWindowUnderMouseCursor();
    TTarget found{};
    for (TTarget candidate : fTargets)
    {
        NSVostrane::CABCWindow const* const window = candidate->GetMotherWindow();
        if (window != nullptr && window == under && candidate->IsMouseInsideView())
        {
            found = candidate;
            break;
        }
    }
    if (found == TTarget{})
    {
        if (fTarget != TTarget{})
        {
            LeaveTarget(fTarget);
            fTarget = TTarget{};
        }
        return;
    }
    const NSVostrane::CMouse::CLocalState local = found->GetMouseState();
    if (found == fTarget)
    {
        if (local.fX != fTargetMouseState.fX || local.fY != fTargetMouseState.fY)
        {
            fTargetMouseState = local;
            MovingOverTarget(found, local.fX, local.fY);
        }
        return;
    }
    if (fTarget != TTarget{})
        LeaveTarget(fTarget);
    fTarget = found;
    fTargetMouseState = local;
    EnterTarget(found, local.fX, local.fY);
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    EchoRelease();
    EndDrag();
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::SetMouseCursor()
{
    if (fTarget != TTarget{} || (fOwner != TOwner{} && fOwner->IsMouseInsideView()))
        SetDragMouseCursor();
    else if (fDelay == kNoDelay)
        NSVostrane::CMouse::SetUserShape(fCursor);
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::EndDrag()
{
    const NSVostrane::CScopeExit end(
        [this]
        {
            if (fActive)
                ReleaseDrag();
        });
    if (fTarget != TTarget{})
        Drop(fTarget);
    else if (fOwner != TOwner{})
        Drop(TTarget{});
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::Abort()
{
    if (fActive)
        ReleaseDrag();
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::RemoveTarget(TTarget target)
{
    fTargets.erase(std::remove(fTargets.begin(), fTargets.end(), target), fTargets.end());
    if (fTarget == target)
        fTarget = TTarget{};
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::EchoRelease()
{
    if constexpr (kSourceIsView)
    {
        if (fEcho == kEcho && fSource != TSource{})
            static_cast<NSVostrane::CView*>(fSource)->Release();
    }
}

template <class TTarget, class TSource, class TOwner>
void CDragDrop<TTarget, TSource, TOwner>::ReleaseDrag()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    if (DoesViewHaveKeyboardCapture())
        EndKeyboardCapture();
    if (NSVostrane::CGroupView* parent = GetSuperView())
        parent->RemoveSubView(this);
    fSource = TSource{};
    fTarget = TTarget{};
    fActive = false;
}
