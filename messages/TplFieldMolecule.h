#pragma once

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "messages/CMolecule.h"
#include "messages/EFieldWays.h"

// The base of a message that is written and read through its one field
// list: WriteStream and ReadStream walk TMolecule::Fields(self, visitor),
// which the molecule defines in its header and makes accessible to this
// base (a friend). TBase is the molecule's own base, a CMolecule whose
// constructors this base takes over; kWays tells which of the two stream
// functions walk the list, the other stays TBase's.
template <class TMolecule, class TBase = CMolecule, EFieldWays kWays = EFieldWays::kWriteAndRead>
class TplFieldMolecule : public TBase
{
public:
    using TBase::TBase;

    void WriteStream(CMIDIOutStream& stream) const override
    {
        if constexpr (kWays != EFieldWays::kReadOnly)
            TMolecule::Fields(static_cast<const TMolecule&>(*this), CFieldWriter(stream));
        else
            TBase::WriteStream(stream);
    }
    void ReadStream(CMIDIInStream& stream) override
    {
        if constexpr (kWays != EFieldWays::kWriteOnly)
        {
            CFieldReader reader(stream);
            TMolecule::Fields(static_cast<TMolecule&>(*this), reader);
            reader.Finish();
        }
        else
            TBase::ReadStream(stream);
    }
    using TBase::ReadStream;
    using TBase::WriteStream;
};
