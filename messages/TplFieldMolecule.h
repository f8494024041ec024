#pragma once

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
#include "messages/CMolecule.h"

// The base of a message that is written and read back through its one field
// list: WriteStream and ReadStream walk TMolecule::Fields(self, visitor),
// which the molecule declares in its header and makes accessible to this
// base (a friend).
template <class TMolecule> class TplFieldMolecule : public CMolecule
{
public:
    using CMolecule::CMolecule;

    void WriteStream(CMIDIOutStream& stream) const override
    {
        TMolecule::Fields(static_cast<const TMolecule&>(*this), CFieldWriter(stream));
    }
    void ReadStream(CMIDIInStream& stream) override
    {
        TMolecule::Fields(static_cast<TMolecule&>(*this), CFieldReader(stream));
    }
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;
};
