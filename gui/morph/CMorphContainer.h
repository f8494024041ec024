#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/hints/CHintInterface.h"
#include "portable/Panel/CPanel.h"

#include <array>
#include <memory>
#include <string>

class CHintViewList;
class CMorphStripRequests;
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
// at every update. It is its own canvas's hint sink: the hints of its
// parameters (the top patch's morph module, context 2, module 1) lie in its
// own hint list and are drawn over it. It owns its 24 items and the hint
// list. Main thread only.
class CMorphContainer : public CPanel, public CHintInterface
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

    // The hint list's delays and time-outs, then the group's idle.
    void Idle() override;
    // The group view's: the strip's items read the top patch at every pass.
    void SetupState() override;
    // The strip's controls edit through the panel's requests, with the
    // strip's hooks around a click and a release.
    CControlContainerInterface& GetControlContainer() override;
    // With a top patch that has a window and is not locked, that window
    // shows the morph amounts of the control's group on both areas; then the
    // panel's click (the knob's edit begins).
    void CtrlClick(CPnlControl const* control) const;
    // The panel's release (the knob turn's undo pair is filed); then, with a
    // top patch that has a window, every hint of that window and of the
    // strip goes.
    void CtrlRelease(CPnlControl const* control) const;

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

    // ---- Hints. The module arguments are not used: the strip's parameter
    // hints are those of context 2, module 1. A parameter hint shows only
    // with a top patch and where the panel allows one (CanShowParamHint).
    void InsertStaticParamHint(unsigned char module, unsigned char param) override;
    void InsertDelayedParamHint(unsigned char module, unsigned char param) override;
    void InsertStaticHint(std::string const& text, short x, short y,
                          NSFile_V7::CParamSpec const& spec) override;
    void InsertTimeoutHint(std::string const& text, short x, short y,
                           NSFile_V7::CParamSpec const& spec) override;
    void ConvertToTimeoutParamHint(unsigned char module, unsigned char param) override;
    void RemoveParamHint(unsigned char module, unsigned char param) override;
    // The parameter's hint as a timed hint with its current text.
    void UpdateParamHint(unsigned char module, unsigned char param);
    void BringDownHintViews();
    // The centre of the parameter's hint, window-local: a 40 x 15 box
    // centred on the control; a source button's (parameters 8 to 15) 18
    // pixels up, parameter 8's 1 right, parameter 15's 5 left; an amount
    // knob's 35 right, or 35 left where that box would leave the strip.
    void GetStripHintCenter(NSVostrane::u8 param, TPixel& centre) const;
    CHintViewList const& GetHintList() const { return *fHints; }

    // The items of group g (0..7).
    CPnlMorphName* GetName(NSVostrane::u8 g) const { return fNames[g].get(); }
    CPnlMorphKnob* GetKnob(NSVostrane::u8 g) const { return fKnobs[g].get(); }
    CPnlRotateTextButton* GetSourceButton(NSVostrane::u8 g) const { return fSources[g].get(); }

private:
    static CBuildModule const& CatalogueMorphBuilder();
    // The parameter's hint text and centre; false when no hint may show.
    bool ParamHint(NSVostrane::u8 param, std::string& text, TPixel& centre) const;

    std::unique_ptr<CHintViewList> fHints;
    std::unique_ptr<CMorphStripRequests> fRequests;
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
