#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/patch/CMModuleMoleculeABC.h"

#include <memory>
#include <string>
#include <vector>

class CModule;

// A new module in an area: 0x30, ordinary, bytes may use their top bit. Body:
// module type, context, module id, column, row, colour, band width, locked
// flag (0 or 1), one byte per part selector of the module type, then the name
// as a string of at most 16 characters. The instrument sends it too.
class CMModuleNew : public TplFieldMolecule<CMModuleNew, CMModuleMoleculeABC>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // The number of part selector bytes is the module type's in the module
    // catalogue: a type the catalogue lacks cannot be read past and throws
    // XDrovakBase (kUnknownModuleType), which ends the receiving port as bad
    // data. A context above 2 names no area and refuses the molecule once it
    // is read (XMMalformedMolecule).
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Byte(self.fType);
        ContextAndId(self, fields);
        fields.Byte(self.fColumn);
        fields.Byte(self.fRow);
        fields.Byte(self.fColor);
        fields.Byte(self.fBandWidth);
        fields.Byte(self.fLocked);
        // The type tells how many part selectors a received message holds.
        const std::size_t selectors =
            fields.kReading ? PartSelectorCount(self.fType) : self.fPartSelectors.size();
        fields.Bytes(self.fPartSelectors, selectors);
        fields.String(self.fName, kMaxNameLength);
    }
    // The part selector count of a module type as the catalogue describes it;
    // the name bar, which has no record, has none.
    static unsigned char PartSelectorCount(unsigned char type);

public:
    static constexpr unsigned char kCommand = 0x30;
    static constexpr unsigned short kMaxNameLength = 16;
    // The text of the refusal of a received type the catalogue lacks.
    static constexpr const char* kUnknownModuleType = "Unknown module type";

    CMModuleNew() = default;
    // The module as it stands: its context, id, type, place, colour, band
    // width, lock, part selector values and name.
    explicit CMModuleNew(CModule const& module);

    unsigned char GetType() const { return fType; }
    unsigned char GetColumn() const { return fColumn; }
    unsigned char GetRow() const { return fRow; }
    NSFile_V11::EModuleColor GetColor() const { return fColor; }
    NSFile_V11::EModuleBandWidth GetBandWidth() const { return fBandWidth; }
    bool IsLocked() const { return fLocked; }
    const std::vector<unsigned char>& GetPartSelectors() const { return fPartSelectors; }
    const std::string& GetName() const { return fName; }
    // The value of part selector n; the selector must exist.
    unsigned char GetDSPCodeGroup(unsigned char n) const { return fPartSelectors.at(n); }

    // Applied by CPatch::HandleModuleNew.
    void UseOnPatch(CPatch& patch) const override;

private:
    unsigned char fType = 0;
    unsigned char fColumn = 0;
    unsigned char fRow = 0;
    NSFile_V11::EModuleColor fColor = NSFile_V11::kModuleColor0;
    NSFile_V11::EModuleBandWidth fBandWidth = NSFile_V11::kControlRate;
    bool fLocked = false;
    std::vector<unsigned char> fPartSelectors;
    std::string fName;
};

// Builds the received form of CMModuleNew; its bubbles go to the patch.
using CMBModuleNew =
    TplMoleculeBuilder<CMModuleNew, CMModuleNew::kCommand, CMoleculeBuilder::kPatch>;
