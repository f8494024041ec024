#pragma once

#include "gui/floaters/knobs/CKnobFloaterView.h"

#include <array>
#include <memory>
#include <string>

class CKnobFloaterOverviewGroup;
class CModule;
class CPatch;
class CTextCheckButton;
class CTextPushButton;

namespace NSVostrane
{
class CClickSpec;
}

// The content of the parameter overview: all 120 knobs of the knob map in
// use as 15 rows of eight name plates under the row letters A to E and the
// columns 1 to 3, each plate with its module label; the "Global Pages",
// "View Buttons" and "View MIDI" check buttons and the "Assign MIDI" and
// "Clear MIDI" push buttons.
//
// A plate shows the bound parameter's name, or with "View Buttons" the name
// of the linked parameter the pages floater's button steps ("--" for none),
// or with "View MIDI" the MIDI controller of the parameter (or of the linked
// one) as "CC# n", empty for none. Every set-up pass rewrites the plates from
// the top patch. "Assign MIDI" gives free controllers to the knob-mapped
// parameters of the top patch, "Clear MIDI" frees theirs, each one undoable
// edit; in global mode both are out of sight and do nothing.
//
// A click on a plate starts the plate drag of CKnobFloaterView unless a
// view mode is on; the plate menu works in every mode. Nothing happens without a
// top patch; clicks are ignored while it is locked. Main thread only.
class CKnobFloaterOverview : public CKnobFloaterView
{
public:
    static constexpr int kKnobs = 120;
    static constexpr int kRows = 15;
    static constexpr int kColumns = 8;
    static constexpr NSVostrane::s16 kButtonWidth = 60;
    static constexpr NSVostrane::s16 kButtonHeight = 14;
    static constexpr NSVostrane::s16 kButtonTop = 4;
    // Where the MIDI buttons stand in global mode.
    static constexpr NSVostrane::s16 kHiddenTop = -100;

    explicit CKnobFloaterOverview(NSVostrane::CGroupView* parent);
    ~CKnobFloaterOverview() override;

    // Deletes the groups and the buttons; runs once (the destructor calls
    // it).
    void Dispose();

    void Click(NSVostrane::CClickSpec const& spec) override;
    void UpdateGraphics() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void PositionSubViews() override;
    void DrawExceptSubViews() override;
    // The knob number of the group whose plate is the view; kNoKnob else.
    NSVostrane::u16 GetKnobIdFromView(NSVostrane::CView const* view) const override;

    bool IsViewButtons() const { return fViewButtons; }
    bool IsViewMIDI() const { return fViewMIDI; }
    CKnobFloaterOverviewGroup& Group(int knob) const { return *fGroups->at(knob); }
    CTextCheckButton& GlobalPagesButton() const { return *fGlobalPages; }
    CTextCheckButton& ViewButtonsButton() const { return *fViewButtonsBox; }
    CTextCheckButton& ViewMIDIButton() const { return *fViewMIDIBox; }
    CTextPushButton& AssignMIDIButton() const { return *fAssignMIDI; }
    CTextPushButton& ClearMIDIButton() const { return *fClearMIDI; }

private:
    struct SLayoutState;
    using TGroups = std::array<std::unique_ptr<CKnobFloaterOverviewGroup>, kKnobs>;

    void SetupGroup(CPatch& top, int knob, SLayoutState& state);
    // The plate text of a bound parameter, as the view modes ask.
    std::string PlateText(CPatch const& patch, CModule const& module,
                          NSFile_V7::CParamSpec const& spec) const;
    void PlaceMIDIButtons(NSVostrane::s16 top);

    bool fViewButtons = false;
    bool fViewMIDI = false;
    std::unique_ptr<TGroups> fGroups;
    std::unique_ptr<CTextCheckButton> fGlobalPages;
    std::unique_ptr<CTextCheckButton> fViewButtonsBox;
    std::unique_ptr<CTextCheckButton> fViewMIDIBox;
    std::unique_ptr<CTextPushButton> fAssignMIDI;
    std::unique_ptr<CTextPushButton> fClearMIDI;
    NSVostrane::s16 fMIDIButtonsTop = kButtonTop;
    bool fDisposed = false;
};
