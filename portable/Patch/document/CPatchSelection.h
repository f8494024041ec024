#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/EContext.h"

#include <list>
#include <memory>

class CPanel;
class CPatchBackground;
class CPatchData;
class CPatchParamSetting;
class CUndoRedoPair;

// The selected module panels of one canvas, in the order they were added.
// The panels and the canvas are observed, not owned; a selection never spans
// two canvases. Panels are named by their module id (CPanel::GetID).
// Main thread only.
class CPatchSelection
{
public:
    CPatchSelection() = default;
    explicit CPatchSelection(CPatchBackground* canvas) : fCanvas(canvas) {}

    // Nothing when the panel is selected already. A panel of another canvas
    // first clears the selection and makes its canvas the selection's. The
    // panel is appended and marked selected.
    void AddToSelection(CPanel* panel);
    // Marks the first panel with the id unselected and drops it; nothing
    // when there is none.
    void RemoveFromSelection(NSVostrane::u8 id);
    // Marks every panel unselected, then empties the list.
    void ClearSelection();

    bool IsModulePresent(NSVostrane::u8 id) const;
    bool IsEmpty() const { return fPanels.empty(); }
    std::list<CPanel*> const& GetPanels() const { return fPanels; }
    // The canvas's area; needs a canvas.
    NSFile_V7::EContext GetContext() const;

    // Both ends of the cable lie on selected modules.
    bool IsInsideSegment(NSFile_V11::CCableSegmentSpec const& segment) const;
    // Exactly one end lies on a selected module: then outside is the other
    // end and inside the selected one.
    bool IsBorderSegment(NSFile_V11::CCableSegmentSpec const& segment,
                         NSFile_V7::CConnector& outside, NSFile_V7::CConnector& inside) const;
    // An owning clone of the selected modules of the canvas's content, with
    // its whole cable tree (CPatchData::Clone(selection)); needs a canvas.
    std::unique_ptr<CPatchData> GetSelectionStrippedClone() const;
    // The module side of deleting the selected modules, panel by panel in
    // selection order: redo deletes the module and it is removed from
    // content (a scratch copy); undo makes it again, then gives back its
    // name, custom data and its values in the variations of the set. A panel
    // without a module adds nothing. On a failure both lists of the pair are
    // cleared and the failure passes on.
    void GetDeleteModuleMolecule(CUndoRedoPair& pair, CPatchParamSetting const& variations,
                                 CPatchData* content) const;

private:
    std::list<CPanel*> fPanels;
    CPatchBackground* fCanvas = nullptr;
};
