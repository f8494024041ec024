#pragma once

#include "messages/TplFieldMolecule.h"
#include "portable/Port/CFlashEntry.h"

#include <string>

// Heads a complete dump the editor sends, naming the patch or performance it
// holds: 0x37, a request, every byte below 0x80; a flag byte (0 or 1), the
// flash bank and location bytes, the name as a string of at most 16
// characters with a zero byte after it only when it is shorter. Only sent.
// What the instrument does with the flag and the location is its own; the
// editor always sends flag 0, bank 0, location 0.
class CMDumpBubbleDestination final
    : public TplFieldMolecule<CMDumpBubbleDestination, CMolecule, EFieldWays::kWriteOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only writing walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kRequest, kMSBZero);
        fields.Byte(self.fFlag);
        fields.Entry(self.fLocation);
        fields.String(self.fName, kMaxNameLength);
    }

public:
    static constexpr unsigned char kCommand = 0x37;
    static constexpr unsigned short kMaxNameLength = 16;

    explicit CMDumpBubbleDestination(const std::string& name) : fName(name) {}

    const std::string& GetName() const { return fName; }
    const CFlashEntry& GetLocation() const { return fLocation; }

private:
    bool fFlag = false;
    CFlashEntry fLocation;
    std::string fName;
};
