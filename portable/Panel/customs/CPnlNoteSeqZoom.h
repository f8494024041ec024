#pragma once

#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>
#include <vector>

namespace NSVostrane
{
class CBitmap32;
}
class CPanel;

// The note sequencer's zoom control, 11 x 91: three zoom levels of the step
// sliders of its parameters (0 shows 37 notes, 1 25, 2 13), one click each
// (0 -> 1 -> 2 -> 0). The level is a view setting kept in the module's custom
// data as the record 0, 1, level: a click asks the panel to store the next
// level as one custom-data change with its undo step, and the control shows
// and steers a level only when custom data is applied to it. Draws section
// (2 - level) x 11 of image "CBMP" 877, whose three faces stand side by side,
// level 2 at the left, read at the first drawing; a missing or unreadable
// image is not drawn. Main thread only.
class CPnlNoteSeqZoom : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 11;
    static constexpr NSVostrane::s16 kHeight = 91;
    static constexpr NSVostrane::u32 kFacesBitmap = 877;
    static constexpr NSVostrane::u8 kMaxZoom = 2;

    CPnlNoteSeqZoom(CPanel* panel, int x, int y);
    ~CPnlNoteSeqZoom() override;

    void AddDependency(CDependencyItem const& dependency) override;
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void Draw() override;
    void UpdateGraphics() override;

    // Steers the sliders and writes the record; false, as the panel does not
    // look at it.
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    void GetCustomData(NSFile_V7::CCustomData& data) const override;
    // Reads the record by position (its first two bytes are passed over) and
    // steers the sliders. A level above 2 is not taken: the control keeps its
    // own. A short record throws XPIncompleteData and changes nothing.
    void SetCustomData(NSFile_V7::CCustomData const& data) override;

    NSVostrane::u8 GetZoom() const { return fZoom; }

private:
    void UpdateDependentSliders() const;

    std::vector<NSVostrane::u8> fParams;
    std::unique_ptr<NSVostrane::CBitmap32> fFaces;
    bool fFacesRead = false;
    NSVostrane::u8 fRedraw = 0;
    NSVostrane::u8 fZoom = 1;
    // The level a click asks for, written while the panel collects the
    // records of its request.
    bool fRequesting = false;
    NSVostrane::u8 fRequestedZoom = 1;
};
