#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

class CPanel;

namespace NSVostrane
{
class CGlobalRect;
}

// One sound being edited: a local document or the image of one slot of a
// connected synth. It owns its contents, selection, variations, maps,
// headers and undo history and has at most one patch window. Declared here
// are the operations the module panels and modules use: the focused
// variation, morph group and parameter, and the selection of panels.
// Main thread only.
class CPatch
{
public:
    using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;

    // openView: the patch opens its window at once, at the frame or at the
    // default place when none.
    CPatch(bool openView, NSVostrane::CGlobalRect const* frame);
    ~CPatch();

    CPatch(CPatch const&) = delete;
    CPatch& operator=(CPatch const&) = delete;

    // The focused variation (0..9).
    NSVostrane::u8 GetFocusedParamSetting() const;
    // The morph group focused in the main toolbar; none (8) without one.
    TMorphGroup GetFocusedMorphGroup() const;
    // The focused parameter; module 0 means no focus.
    NSFile_V7::CParamSpec GetParamFocus() const;
    // Moves the focus to the parameter (held back while the patch is locked).
    void InternalSetFocus(NSFile_V7::CParamSpec const& spec);

    // Adds the panel to the selection and moves the focus onto its module.
    void AddToSelection(CPanel* panel);
    void RemoveFromSelection(CPanel* panel);
    // Every selected panel is marked unselected; the selection is emptied.
    void ClearSelection();
};
