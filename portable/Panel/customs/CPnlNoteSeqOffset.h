#pragma once

#include "portable/Panel/customs/CPnlCustom.h"

#include <array>
#include <memory>
#include <vector>

class CLeftRightButton;
class CPanel;
class CTextView;

// The note sequencer's octave control, 21 x 25: a text view showing the
// octave ("C0" to "C9", 21 x 14) over a left/right stepper. The octave
// places the window of the step sliders of its parameters: it starts 24, 12
// or 0 notes (by zoom) below octave x 12. The octave is a view setting kept
// in the module's custom data as the record 0, 1, octave: a step asks the
// panel to store the next octave as one custom-data change with its undo
// step, and the control shows and steers an octave only when custom data is
// applied to it; a step past "C0" or "C9" asks for nothing. The child views
// are owned here and leave the item when it goes. Main thread only.
class CPnlNoteSeqOffset : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 25;
    static constexpr NSVostrane::s16 kTextHeight = 14;
    static constexpr NSVostrane::u8 kMaxOffset = 9;
    // The octave names, by octave, zero-filled.
    static const std::array<char[4], kMaxOffset + 1> fOcts;

    CPnlNoteSeqOffset(CPanel* panel, int x, int y);
    ~CPnlNoteSeqOffset() override;

    void AddDependency(CDependencyItem const& dependency) override;
    void PositionSubViews() override;
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void Draw() override;
    void HandleChangeRequests() override;
    void SetupState() override;
    void UpdateGraphics() override {}

    // Steers the sliders and writes the record; false, as the panel does not
    // look at it.
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    void GetCustomData(NSFile_V7::CCustomData& data) const override;
    // Reads the record by position (its first two bytes are passed over) and
    // steers the sliders. An octave above 9 is not taken: the control keeps
    // its own. A short record throws XPIncompleteData and changes nothing.
    void SetCustomData(NSFile_V7::CCustomData const& data) override;

    NSVostrane::u8 GetOffset() const { return fOffset; }
    CTextView const& GetTextView() const { return *fText; }
    CLeftRightButton const& GetStepper() const { return *fStepper; }

private:
    void UpdateDependentSliders() const;

    std::vector<NSVostrane::u8> fParams;
    std::unique_ptr<CTextView> fText;
    std::unique_ptr<CLeftRightButton> fStepper;
    NSVostrane::u8 fOffset = 5;
    NSVostrane::u8 fOffsetChanged = 0;
    // The octave a step asks for, written while the panel collects the
    // records of its request.
    bool fRequesting = false;
    NSVostrane::u8 fRequestedOffset = 5;
};
