/*
 * Checks the streams that carry a message as bytes and how CMolecule works with them. On the way
 * out, Initialize has to come first: it stores the message type and MSB usage and writes the
 * command byte, and the fields follow it. On the way in, CheckId takes that byte off the front
 * before the fields are read. The base molecule does neither, so a derived class overrides both
 * stream functions and keeps the same field order in them.
 */
#include "messages/CMolecule.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MIDIOutStream, FreshStream)
{
    std::vector<unsigned char> buffer(4, 0);
    CMIDIOutStream stream(4, buffer.data());
    // A fresh stream already reports kOrdinary, so the type does not show whether Initialize has
    // run; IsInitialized does.
    EXPECT_EQ(stream.fMessageType, CMolecule::kOrdinary);
    EXPECT_FALSE(stream.Need8To7Conversion());
    EXPECT_FALSE(stream.IsInitialized());
    EXPECT_FALSE(stream.IsRealTime());
    EXPECT_FALSE(stream.IsRequest());
    EXPECT_EQ(stream.GetUsedBytes(), 0u);
}

TEST(MIDIOutStream, InitializeStoresKindAndCommandByte)
{
    struct SCase
    {
        unsigned char command;
        CMolecule::EMessageType type;
        CMolecule::EMSBUsage usage;
        bool realTime;
        bool request;
        // Conversion is needed when the command byte has its top bit set or the usage is kMSBUsed:
        // 0x80 and 0x81 need it for the byte, 0x19 for the usage, and 0x7F for neither.
        bool convert;
    };
    const SCase cases[] = {
        {0x40, CMolecule::kRealTime, CMolecule::kMSBZero, true, false, false},
        {0x81, CMolecule::kRequest, CMolecule::kMSBZero, false, true, true},
        {0x80, CMolecule::kOrdinary, CMolecule::kMSBZero, false, false, true},
        {0x7F, CMolecule::kOrdinary, CMolecule::kMSBZero, false, false, false},
        {0x19, CMolecule::kOrdinary, CMolecule::kMSBUsed, false, false, true},
        {0x14, CMolecule::kRequest, CMolecule::kMSBZero, false, true, false},
    };
    for (const SCase& c : cases)
    {
        // The filler differs from the command bytes above, so buffer[0] shows that the byte was
        // really written.
        std::vector<unsigned char> buffer(4, 0xEE);
        CMIDIOutStream stream(4, buffer.data());
        stream.Initialize(c.command, c.type, c.usage);
        EXPECT_TRUE(stream.IsInitialized());
        EXPECT_EQ(stream.IsRealTime(), c.realTime) << int(c.command);
        EXPECT_EQ(stream.IsRequest(), c.request) << int(c.command);
        EXPECT_EQ(stream.Need8To7Conversion(), c.convert) << int(c.command);
        EXPECT_EQ(buffer[0], c.command);
        EXPECT_EQ(stream.GetUsedBytes(), 1u);
    }
}

TEST(MIDIOutStream, FieldsFollowTheCommandByte)
{
    std::vector<unsigned char> buffer(3, 0);
    CMIDIOutStream stream(3, buffer.data());
    stream.Initialize(0x0B, CMolecule::kOrdinary, CMolecule::kMSBZero);
    stream.PutUByte(0x02);
    // Writes the value 5 in 3 bits, filled from the top of the byte: 101 followed by five zeros is
    // 0xA0. The begun byte counts as a whole one in GetUsedBytes.
    stream.PutUBits(3, 5);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0x0B, 0x02, 0xA0}));
    EXPECT_EQ(stream.GetUsedBytes(), 3u);
    // 19 of the 24 bits are taken, and the 5 that are left cannot hold a byte.
    EXPECT_THROW(stream.PutUByte(1), XMStreamOverflow);
}

TEST(MIDIOutStream, InitializeOnAStreamWithoutRoomThrows)
{
    // With no room at all, the command byte itself is what overflows.
    CMIDIOutStream stream(0, nullptr);
    EXPECT_THROW(stream.Initialize(0x40, CMolecule::kOrdinary, CMolecule::kMSBZero),
                 XMStreamOverflow);
}

TEST(MIDIInStream, CheckIdReturnsTheCommandByteAndMovesPastIt)
{
    std::vector<unsigned char> buffer{0x16, 0x01, 0x00};
    CMIDIInStream stream(3, buffer.data());
    EXPECT_FALSE(stream.IsIdChecked());
    EXPECT_EQ(stream.CheckId(0x13), 0x16) << "the byte is not compared";
    EXPECT_TRUE(stream.IsIdChecked());
    // The position counts bits, so one command byte makes 8.
    EXPECT_EQ(stream.GetPos(), 8u);
    EXPECT_EQ(stream.GetUByte(), 0x01);
}

TEST(MIDIInStream, CheckIdOnAnEmptyStreamThrows)
{
    CMIDIInStream stream(0, nullptr);
    EXPECT_THROW(stream.CheckId(0x13), XMStreamOverflow);
}

namespace
{
// A message of one byte field, sent as an ordinary message.
class CMTestMessage : public CMolecule
{
public:
    using CMolecule::ReadStream;
    using CMolecule::WriteStream;

    unsigned char fValue = 0;

    // Overriding one WriteStream hides the base's other overloads of that name, such as the one
    // for a plain CBitStream, unless a using declaration brings them in.
    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.Initialize(0x55, kOrdinary, kMSBZero);
        stream.PutUByte(fValue);
    }
    void ReadStream(CMIDIInStream& stream) override
    {
        stream.CheckId(0x55);
        fValue = stream.GetUByte();
    }
};
} // namespace

TEST(Molecule, BaseWritesReadsAndAppliesNothing)
{
    const CMolecule molecule;
    EXPECT_EQ(molecule.GetDestination(), CMolecule::kDestinationNone);
    EXPECT_FALSE(molecule.IsTerminatingMolecule());
    EXPECT_FALSE(molecule.EditorOnly());

    std::vector<unsigned char> buffer(2, 0xEE);
    CMIDIOutStream out(2, buffer.data());
    molecule.WriteStream(out);
    EXPECT_EQ(out.GetUsedBytes(), 0u);
    EXPECT_FALSE(out.IsInitialized());

    // A plain CBitStream is the other kind of target a molecule can write to; the base leaves it
    // empty as well.
    CBitStream document(2, buffer.data());
    molecule.WriteStream(document);
    EXPECT_EQ(document.GetUsedBytes(), 0u);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0xEE, 0xEE}));

    CMolecule reader(CMolecule::kDestinationPerformance);
    CMIDIInStream in(2, buffer.data());
    reader.ReadStream(in);
    // The base does not even call CheckId, so the command byte is still unread.
    EXPECT_EQ(in.GetPos(), 0u);
    EXPECT_EQ(reader.GetDestination(), CMolecule::kDestinationPerformance);
}

TEST(Molecule, WritesAndReadsItselfThroughTheBase)
{
    CMTestMessage sent;
    sent.fValue = 0x42;
    std::vector<unsigned char> buffer(8, 0);
    CMIDIOutStream out(8, buffer.data());
    // Going through the base shows that the call is virtual: the base's own WriteStream would
    // leave 0 used bytes, not 2.
    const CMolecule& asBase = sent;
    asBase.WriteStream(out);
    EXPECT_EQ(out.GetUsedBytes(), 2u);

    CMTestMessage received;
    // The reader gets the 2 written bytes and not the whole buffer of 8, so reading more than was
    // sent would overflow.
    CMIDIInStream in(out.GetUsedBytes(), buffer.data());
    CMolecule& receiver = received;
    receiver.ReadStream(in);
    EXPECT_EQ(received.fValue, 0x42);
    EXPECT_EQ(in.GetUsedBytes(), 2u);
}
