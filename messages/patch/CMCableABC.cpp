/*
 * Writes the two ends of a cable segment as byte pairs, end A before end B.
 */
#include "messages/patch/CMCableABC.h"

namespace
{
constexpr unsigned char kOutputFlag = 0x40;

void PutConnector(CBitStream& stream, const NSFile_V7::CConnector& connector)
{
    stream.PutUByte(connector.fModuleId);
    // Output 3 goes out as 0x43 and input 3 as 0x03, so connector numbers must stay below 0x40 to
    // keep the flag distinct.
    stream.PutUByte(
        static_cast<unsigned char>(connector.fConnector + (connector.fIsOutput ? kOutputFlag : 0)));
}
} // namespace

void CMCableABC::PutConnectors(CBitStream& stream) const
{
    PutConnector(stream, fSegment.fEndA);
    PutConnector(stream, fSegment.fEndB);
}
