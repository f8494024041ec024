#pragma once

#include "messages/NSFile_V7/CCustomData.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/TplFieldMolecule.h"
#include "messages/patch/CMModuleMoleculeABC.h"

#include <cstddef>

// A module's custom data: 0x42, ordinary, bytes may use their top bit. Body:
// context, module id, the number of data bytes (one byte), the data bytes.
// Only sent. The message owns a copy of the data.
class CMCustomData
    : public TplFieldMolecule<CMCustomData, CMModuleMoleculeABC, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    // Writes the first 255 bytes of a longer buffer, and that count, as the
    // module custom data record does.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        ContextAndId(self, fields);
        const std::vector<unsigned char>& bytes = self.fData.GetData();
        const auto count = static_cast<unsigned char>(std::min(bytes.size(), kMaxLength));
        fields.Byte(count);
        fields.Bytes(bytes, count);
    }

public:
    static constexpr unsigned char kCommand = 0x42;
    // The count is one byte: at most this many data bytes travel.
    static constexpr std::size_t kMaxLength = 255;

    CMCustomData() = default;
    CMCustomData(NSFile_V7::EContext context, unsigned char moduleId,
                 const NSFile_V7::CCustomData& data)
        : TplFieldMolecule(context, moduleId), fData(data)
    {
    }

    const NSFile_V7::CCustomData& GetCustomData() const { return fData; }

    // Applied by CPatch::HandleCustomData.
    void UseOnPatch(CPatch& patch) const override;

private:
    NSFile_V7::CCustomData fData;
};
