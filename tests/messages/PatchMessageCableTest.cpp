/*
 * Pins down the byte form of the cable messages: connect, delete, recolour and request. Two fixed
 * connectors, an output and an input, run through a table of builders, where each case pairs a
 * built message with its expected bytes, type and usage. Further tests look at the fields as the
 * object holds them, at the ids for which the factory builds nothing, and at the room a connect
 * needs in its buffer. The tests share only constants, so their order does not matter.
 */
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMCableRequest.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;
using NSFile_V7::CConnector;

namespace
{
// A connector takes two bytes on the wire: the module, then the index with 0x40 added for an
// output. This one gives 0x07, 0x43 and kInput3 gives 0x09, 0x03, so swapped ends show up in the
// expected bytes.
constexpr CConnector kOutput3{7, 3, true};
constexpr CConnector kInput3{9, 3, false};
constexpr auto kOrdinary = CMolecule::kOrdinary;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBUsed = CMolecule::kMSBUsed;
constexpr auto kMSBZero = CMolecule::kMSBZero;
} // namespace

TEST(PatchMessageCable, WireForms)
{
    using std::make_unique;
    ExpectWireCases({
        {"connect, voice area, single edit, colour 5",
         []
         {
             // The second byte packs three fields: 0x10 for a single edit, 0x08 for the voice area
             // and the colour in the low bits. Here 0x10 + 0x08 + 5 = 0x1D; the next case, part of
             // a dump, loses the 0x10 and gives 0x0D.
             return make_unique<CMCableConnect>(NSFile_V7::kVoiceArea, kOutput3, kInput3,
                                                NSFile_V11::kCableColor5, CMCableABC::kSingleEdit);
         },
         {0x50, 0x1D, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"connect, voice area, part of a module edit",
         []
         {
             return make_unique<CMCableConnect>(NSFile_V7::kVoiceArea, kOutput3, kInput3,
                                                NSFile_V11::kCableColor5, CMCableABC::kPartOfDump);
         },
         {0x50, 0x0D, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"connect, patch settings write the voice bit 0, ends in the segment's order",
         []
         {
             // One bit carries the area, so the patch settings leave 0x08 clear: 0x10 + 2 = 0x12.
             // The ends go out as the segment holds them, which here puts the input first.
             return make_unique<CMCableConnect>(
                 NSFile_V7::kPatchSettings,
                 NSFile_V11::CCableSegmentSpec(kInput3, kOutput3, NSFile_V11::kCableColor2),
                 CMCableABC::kSingleEdit);
         },
         {0x50, 0x12, 0x09, 0x03, 0x07, 0x43},
         kOrdinary,
         kMSBUsed},
        {"connect by default: voice area, colour 6, single edit",
         [] { return make_unique<CMCableConnect>(); },
         {0x50, 0x1E, 0x00, 0x00, 0x00, 0x00},
         kOrdinary,
         kMSBUsed},
        {"delete, FX area, part of a module edit",
         []
         {
             // A delete packs its second byte differently: 0x02 for a single edit and 0x01 for the
             // voice area, with no colour. This case sets neither bit and gives 0x00.
             return make_unique<CMCableDelete>(NSFile_V7::kFXArea, kOutput3, kInput3,
                                               CMCableABC::kPartOfDump);
         },
         {0x51, 0x00, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"delete, FX area, single edit",
         []
         {
             return make_unique<CMCableDelete>(NSFile_V7::kFXArea, kOutput3, kInput3,
                                               CMCableABC::kSingleEdit);
         },
         {0x51, 0x02, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"delete, voice area, single edit",
         []
         {
             return make_unique<CMCableDelete>(NSFile_V7::kVoiceArea, kInput3, kOutput3,
                                               CMCableABC::kSingleEdit);
         },
         {0x51, 0x03, 0x09, 0x03, 0x07, 0x43},
         kOrdinary,
         kMSBUsed},
        {"delete, patch settings, single edit",
         []
         {
             // The same 0x02 as for the FX area above: the bytes of a delete do not tell these two
             // areas apart.
             return make_unique<CMCableDelete>(NSFile_V7::kPatchSettings, kOutput3, kInput3,
                                               CMCableABC::kSingleEdit);
         },
         {0x51, 0x02, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"recolour, voice area, colour 3",
         []
         {
             // The area bit and the colour sit as in a connect, 0x08 + 3 = 0x0B, but 0x10 stays
             // clear.
             return make_unique<CMCableRecolor>(NSFile_V7::kVoiceArea, kOutput3, kInput3,
                                                NSFile_V11::kCableColor3);
         },
         {0x54, 0x0B, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"recolour, FX area, colour 6",
         []
         {
             return make_unique<CMCableRecolor>(NSFile_V7::kFXArea, kOutput3, kInput3,
                                                NSFile_V11::kCableColor6);
         },
         {0x54, 0x06, 0x07, 0x43, 0x09, 0x03},
         kOrdinary,
         kMSBUsed},
        {"request: two bytes whatever the number",
         [] { return make_unique<CMCableRequest>(NSFile_V7::kVoiceArea, 0x1234); },
         {0x53, 0x01},
         kRequest,
         kMSBZero},
        {"request for the FX area",
         [] { return make_unique<CMCableRequest>(NSFile_V7::kFXArea, 0); },
         {0x53, 0x00},
         kRequest,
         kMSBZero},
    });
}

TEST(PatchMessageCable, FieldsAsBuilt)
{
    const CMCableDelete deletion(NSFile_V7::kFXArea, kOutput3, kInput3, CMCableABC::kPartOfDump);
    // A delete is given no colour, yet its segment has the field, which then reads as colour 0.
    EXPECT_EQ(deletion.GetSegment().fColor, NSFile_V11::kCableColor0);
    EXPECT_EQ(deletion.GetSegment().fEndA, kOutput3);
    EXPECT_EQ(deletion.GetPartOfDump(), CMCableABC::kPartOfDump);
    // The number stays in the object although the two-byte wire form leaves it out.
    EXPECT_EQ(CMCableRequest(NSFile_V7::kFXArea, 17).GetNumber(), 17);
    EXPECT_EQ(CMCableConnect().GetContext(), NSFile_V7::kVoiceArea);
}

TEST(PatchMessageCable, TheInstrumentNeverSendsThem)
{
    const CMoleculeFactory factory;
    for (unsigned char id : {0x50, 0x51, 0x53, 0x54})
    {
        // Null means that the factory has no class to build for this id. The cast prints the id as
        // a number, since an unsigned char would come out as a character.
        EXPECT_EQ(factory.CreateMoleculeFromID(id), nullptr) << int(id);
    }
}

TEST(PatchMessageCable, WritingPastTheBufferOverflows)
{
    const CMCableConnect connect(NSFile_V7::kVoiceArea, kOutput3, kInput3, NSFile_V11::kCableColor1,
                                 CMCableABC::kSingleEdit);
    // A connect is six bytes long, so each room from 0 to 5 must throw, wherever in the message
    // the space runs out. The write with room for exactly 6 then shows that the limit is not one
    // byte too strict.
    for (std::uint32_t room = 0; room < 6; ++room)
    {
        EXPECT_THROW(Write(connect, room), XMStreamOverflow) << room;
    }
    EXPECT_EQ(Write(connect, 6).bytes.size(), 6u);
}
