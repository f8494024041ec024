#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/CPanel.h"

#include <array>
#include <memory>
#include <string>

class CPnlMorphKnob;
class CPnlMorphName;
class CPnlRotateTextButton;

namespace NSVostrane
{
class CBitmap32;
}

// The morph group strip: the panel of the patch's morph module (type 6,
// index 1 of the patch-settings area) for the top patch. Eight columns of 39
// pixels, one per morph group: the group's name, its amount knob (parameter
// g, 0..127) and its source button (parameter 8 + g: the knob or the group's
// performance controller). A click picks the column's group as the one the
// toolbar focuses for morph edits; the focused group's column is framed.
// The strip holds no patch data: its items read the top patch's morph module
// at every update. It owns its 24 items. Main thread only.
class CMorphContainer : public CPanel
{
public:
    static constexpr int kGroups = 8;
    static constexpr int kColumnWidth = 39;
    static constexpr int kWidth = 311;
    static constexpr int kHeight = 55;
    // The answer of GetMorphGroup for a control that is no amount knob.
    static constexpr NSVostrane::u8 kNoGroup = 8;

    // The strip of the catalogue's morph type; XPOutOfRange kModuleType when
    // the catalogue has none. With a parent it is 311 x 55 pixels and a child
    // of the parent; without one it is the panel of a morph module, neither
    // sized nor shown.
    explicit CMorphContainer(NSVostrane::CGroupView* parent);
    // The same with the morph type's builder, which outlives the strip.
    CMorphContainer(NSVostrane::CGroupView* parent, CBuildModule const& builder);
    ~CMorphContainer() override;

    // Fills the strip with the toolbar face, draws the items and frames the
    // active group's column, all off screen, then shows it in one copy.
    void Draw() override;
    // With a top patch that is not locked: the column's group becomes the
    // requested group, the item under the mouse gets the click (the name
    // only a double click), and a group other than the active one raises
    // the request through an immediate setup pass.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // The top patch of the patch manager; none without one.
    CPatch* GetPatch() const override;
    // The module the strip was made for; otherwise, with a top patch, that
    // patch's morph module; none without either.
    CModule* GetModule() const override;
    // On a group's amount knob, with a top patch: the knob's morph menu
    // (CMorphControlMenu) at the window-local point, its choice one edit of
    // the patch. Any other control: the panel's control menu.
    void ShowControlMenu(CPnlControl const* ctrl, short x, short y) const override;
    // The strip lies on no patch window: its names are asked in a name dialog
    // over the strip's own window; false without one, or when the dialog
    // cannot be shown (the name then as it was).
    bool AskParamName(std::string& name, TPixel position) const override;

    // The group the toolbar focuses (0..7); the strip redraws on a change.
    void SetActiveGroup(NSVostrane::u8 group);
    NSVostrane::u8 GetActiveGroup() const { return fActiveGroup; }
    // True, with the group, while the setup pass that a group click runs
    // asks for it; false otherwise.
    bool GetRequestedChange(NSVostrane::u8& group) const;
    // The group whose amount knob the control is; kNoGroup for any other.
    NSVostrane::u8 GetMorphGroup(CPnlControl const* control) const;

    // The items of group g (0..7).
    CPnlMorphName* GetName(NSVostrane::u8 g) const { return fNames[g].get(); }
    CPnlMorphKnob* GetKnob(NSVostrane::u8 g) const { return fKnobs[g].get(); }
    CPnlRotateTextButton* GetSourceButton(NSVostrane::u8 g) const { return fSources[g].get(); }

private:
    static CBuildModule const& CatalogueMorphBuilder();

    std::array<std::unique_ptr<CPnlMorphName>, kGroups> fNames;
    std::array<std::unique_ptr<CPnlMorphKnob>, kGroups> fKnobs;
    std::array<std::unique_ptr<CPnlRotateTextButton>, kGroups> fSources;
    bool fRequest = false;
    NSVostrane::u8 fRequestedGroup = 0;
    NSVostrane::u8 fActiveGroup = 0;
    // The picture a draw composes the strip in before it goes to the window,
    // repainted whole by every draw. Drawing is never re-entered, so every
    // strip shares one.
    std::shared_ptr<NSVostrane::CBitmap32> fOffscreen;
};
