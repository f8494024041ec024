#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <string>

class CMorphContainer;

// The name of one morph group on the morph strip, 38 x 10 pixels: the morph
// module's name of the group's amount parameter, starting as the name of the
// group's source. A double click renames the group through its amount knob;
// its context menu is the knob's. The name is kept in the module's custom
// data as one record: 1, 8, 8 + group, then the name in 7 bytes (zero
// padded). Main thread only.
class CPnlMorphName : public CPnlCustom
{
public:
    static constexpr int kWidth = 38;
    static constexpr int kHeight = 10;
    static constexpr int kNameLength = 7;

    // At (x, y) of the strip, which outlives the item; group 0..7.
    CPnlMorphName(CMorphContainer* container, NSVostrane::u8 group, int x, int y);
    ~CPnlMorphName() override;

    void Draw() override;
    // Takes the module's name of the group, and redraws when it differs
    // from the one drawn.
    void UpdateGraphics() override;
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    bool OnSecondClick(short x, short y) override;
    // Writes the record with the module's name of the group, which a rename
    // sets before it asks for the change; always a wish.
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    // Reads the record and gives its name to the group's amount parameter of
    // the module. A record of another length is passed over by its length; a
    // short one changes nothing.
    void SetCustomData(NSFile_V7::CCustomData const& data) override;
    // Writes the record with the name the item read at its last update: the
    // one a rename takes back on undo.
    void GetCustomData(NSFile_V7::CCustomData& data) const override;

    NSVostrane::u8 GetGroup() const { return fGroup; }
    std::string const& GetCurrentName() const { return fName; }

private:
    void WriteRecord(NSFile_V7::CCustomData& data, std::string const& name) const;

    CMorphContainer* fContainer;
    NSVostrane::u8 fGroup;
    std::string fName;
    std::string fDrawnName;
};
