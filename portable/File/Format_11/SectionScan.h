#pragma once

#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/R_Base.h"
#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
// Walks the sections of a stream from its position with one reader until
// `found()` holds after a Parse: sections of other kinds are skipped, a
// damaged one is passed over. False at the stream's end. Every turn moves
// the position forward, so the walk ends.
template <class TFound> bool ScanSections(R_Base& reader, CBitStreamI& stream, TFound found)
{
    while (stream.GetPos() < stream.GetSize())
    {
        const std::uint32_t before = stream.GetPos();
        reader.Parse(stream);
        if (found())
        {
            return true;
        }
        if (stream.GetPos() <= before)
        {
            try
            {
                R_Base::Skip(stream);
            }
            catch (const XMStreamOverflow&)
            {
                return false;
            }
        }
    }
    return false;
}
} // namespace Format_11
