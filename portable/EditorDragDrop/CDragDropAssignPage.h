#pragma once

#include "Vostrane/Core/views/CGroupView.h"
#include "gui/clipboard/CPageTarget.h"
#include "portable/EditorDragDrop/CDragDrop.h"

class CKnobFloaterView;
class CPanel;

extern template class CDragDrop<CPanel const*, CPageTarget const*, NSVostrane::CGroupView*>;

// The drag of a page button of the parameter pages floater onto a module
// panel: the module's parameters go to the knobs of the page (a whole row
// spills over the row's following pages). The targets are not registered:
// on every idle pass the drag looks for the module panel under the mouse in
// the page's patch window (FX area first, then voice area), or the morph
// strip of the main toolbar. The drag ends without a drop when another patch
// comes on top, or none. The drop is one edit: an undo/redo pair of the
// patch, or in global mode (the owner floater's global flag) a bubble of the
// performance without an undo entry. The owner floater is observed and owns
// this view. Main thread only.
class CDragDropAssignPage
    : public CDragDrop<CPanel const*, CPageTarget const*, NSVostrane::CGroupView*>
{
public:
    static constexpr short kNoTargetCursor = 136;
    static constexpr short kTargetCursor = 134;

    explicit CDragDropAssignPage(CKnobFloaterView& owner);
    ~CDragDropAssignPage() override;

    // Follows the mouse as described above, in place of the base's search.
    void Idle() override;
    // The module of the panel onto the source's page; nothing while the
    // patch is locked or no longer on top.
    void Drop(CPanel const* target) override;
    using CDragDrop::Drop;
    // kTargetCursor with a target and a source, else kNoTargetCursor.
    void SetDragMouseCursor() override;

    CPanel const* GetTarget() const { return fTarget; }
    bool IsActive() const { return fActive; }

private:
    // Makes the panel the target, telling the old and the new one.
    void ChangeTarget(CPanel const* panel);

    CKnobFloaterView& fOwner;
};
