/*
 * Reads one mono note and then the poly notes, handing each to its hook as soon as it is decoded.
 */
#include "portable/File/Format_11/R_PlayedNotesData.h"

namespace Format_11
{
namespace
{
// ReadNote takes three 7-bit fields, 3 * 7 = 21.
constexpr std::uint64_t kNoteBits = 21;

R_PlayedNotesData::SNote ReadNote(CBitStreamI& stream)
{
    R_PlayedNotesData::SNote note;
    note.fNote = stream.Rd_U(7);
    note.fVelocity1 = stream.Rd_U(7);
    note.fVelocity2 = stream.Rd_U(7);
    return note;
}
} // namespace

R_Base::EBody R_PlayedNotesData::ReadBody(CBitStreamI& stream)
{
    RdMono(ReadNote(stream));
    const unsigned count = stream.Rd_U(5) + 1;
    // RdMono has already been called when the count is refused.
    if (!Fits(stream, count, kNoteBits))
    {
        return EBody::kRefused;
    }
    for (unsigned i = 0; i < count; ++i)
    {
        RdPoly(ReadNote(stream));
    }
    return EBody::kRead;
}
} // namespace Format_11
