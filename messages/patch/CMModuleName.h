#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

#include <string>

// Renames a module: 0x33, ordinary, bytes may use their top bit; context,
// module id, then the name as a string of at most 16 characters (a zero byte
// after it only when it is shorter).
class CMModuleName
    : public TplFieldMolecule<CMModuleName, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        fields.String(self.fName, kMaxNameLength);
    }

public:
    static constexpr unsigned char kCommand = 0x33;
    static constexpr unsigned short kMaxNameLength = 16;

    CMModuleName() = default;
    CMModuleName(NSFile_V7::EContext context, unsigned char moduleId, const std::string& name)
        : TplFieldMolecule(context, moduleId), fName(name)
    {
    }

    const std::string& GetName() const { return fName; }

    // Applied by CPatch::HandleModuleName.
    void UseOnPatch(CPatch& patch) const override;

private:
    std::string fName;
};
