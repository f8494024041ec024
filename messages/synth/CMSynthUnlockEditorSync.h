#pragma once

#include "messages/TplFieldMolecule.h"

// Frames the editor's synchronisation with the instrument: 0x7D, ordinary,
// every byte below 0x80; the flag byte, 1 before the editor starts bringing
// the instrument and itself into step, 0 when everything is clean. Only sent.
class CMSynthUnlockEditorSync final
    : public TplFieldMolecule<CMSynthUnlockEditorSync, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBZero);
        fields.Byte(self.fFlag);
    }

public:
    static constexpr unsigned char kCommand = 0x7D;

    explicit CMSynthUnlockEditorSync(bool flag) : fFlag(flag) {}

    bool GetFlag() const { return fFlag; }

private:
    bool fFlag;
};
