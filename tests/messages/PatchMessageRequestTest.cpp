/*
 * Checks the patch requests, the patch name and the load report against fixed bytes. Requests are
 * only written here and the load report is only read, while the name goes both ways and so shows
 * where its optional zero byte ends a message. The load report gets the closest look: its figures
 * are compared one by one, and then it is cut at successive lengths to show that a failed read
 * leaves the object as it was.
 */
#include "messages/patch/CMCompletePatchRequest.h"
#include "messages/patch/CMCtrlMapRequest.h"
#include "messages/patch/CMCurrentNotesRequest.h"
#include "messages/patch/CMFlushBlink.h"
#include "messages/patch/CMKnobMapRequest.h"
#include "messages/patch/CMMorphMapRequest.h"
#include "messages/patch/CMPatchHeaderRequest.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchLoadRequest.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/patch/CMPatchNameRequest.h"
#include "messages/patch/CMSendCtrlSnap.h"
#include "messages/patch/CMTextpadRequest.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;

namespace
{
// A load report: every figure distinct, the edge cases of the words.
const TBytes kLoadReport = {
    0x72,
    0x05,                               // context: non-zero is the voice area
    0x01, 0x02,                         // A cycles: 130
    0x00, 0x03,                         // B cycles
    0x07,                               // zero-page memory
    0x03, 0x05,                         // the further figure: 389, of which the low 8 bits are kept
    0x00, 0x0A, 0x00, 0x0B, 0x00, 0x0C, // A X, Y, P memory
    0x00, 0x0D, 0x00, 0x0E, 0x00, 0x0F, // B X, Y, P memory
    0x7F, 0x7F,                         // RAM: 16383
    0x00, 0x01, 0x00, 0x02,             // Q memory: 2^16 + 2
    0x01, 0x00,                         // R memory: 128
};
} // namespace

TEST(PatchMessageRequest, WireForms)
{
    using std::make_unique;
    constexpr auto kOrdinary = CMolecule::kOrdinary;
    constexpr auto kRequest = CMolecule::kRequest;
    constexpr auto kMSBZero = CMolecule::kMSBZero;
    // The class name does not settle the message type: CMPatchNameRequest and
    // CMCurrentNotesRequest are expected as kOrdinary, the other request classes in this table as
    // kRequest. A load request sends 1 for the voice area and 0 for both other contexts.
    ExpectWireCases({
        {"complete patch",
         [] { return make_unique<CMCompletePatchRequest>(); },
         {0x3C},
         kRequest,
         kMSBZero},
        {"patch header",
         [] { return make_unique<CMPatchHeaderRequest>(); },
         {0x20},
         kRequest,
         kMSBZero},
        {"patch name",
         [] { return make_unique<CMPatchNameRequest>(); },
         {0x28},
         kOrdinary,
         kMSBZero},
        {"knob map", [] { return make_unique<CMKnobMapRequest>(); }, {0x63}, kRequest, kMSBZero},
        {"controller map",
         [] { return make_unique<CMCtrlMapRequest>(); },
         {0x61},
         kRequest,
         kMSBZero},
        {"morph map", [] { return make_unique<CMMorphMapRequest>(); }, {0x66}, kRequest, kMSBZero},
        {"text pad", [] { return make_unique<CMTextpadRequest>(); }, {0x6E}, kRequest, kMSBZero},
        {"current notes",
         [] { return make_unique<CMCurrentNotesRequest>(); },
         {0x68},
         kOrdinary,
         kMSBZero},
        {"flush blink", [] { return make_unique<CMFlushBlink>(); }, {0x70}, kOrdinary, kMSBZero},
        {"controller snapshot",
         [] { return make_unique<CMSendCtrlSnap>(); },
         {0x55},
         kOrdinary,
         kMSBZero},
        {"load of the FX area",
         [] { return make_unique<CMPatchLoadRequest>(NSFile_V7::kFXArea); },
         {0x71, 0x00},
         kRequest,
         kMSBZero},
        {"load of the voice area",
         [] { return make_unique<CMPatchLoadRequest>(NSFile_V7::kVoiceArea); },
         {0x71, 0x01},
         kRequest,
         kMSBZero},
        {"load of the patch settings asks as for the FX area",
         [] { return make_unique<CMPatchLoadRequest>(NSFile_V7::kPatchSettings); },
         {0x71, 0x00},
         kRequest,
         kMSBZero},
        {"patch name of 4 characters",
         [] { return make_unique<CMPatchNameDump>("Bass"); },
         {0x27, 'B', 'a', 's', 's', 0x00},
         kOrdinary,
         kMSBZero},
        {"patch name of 20 characters keeps 16, without a zero byte",
         [] { return make_unique<CMPatchNameDump>("0123456789ABCDEFGHIJ"); },
         {0x27, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'},
         kOrdinary,
         kMSBZero},
        {"empty patch name",
         [] { return make_unique<CMPatchNameDump>(); },
         {0x27, 0x00},
         kOrdinary,
         kMSBZero},
    });
}

TEST(PatchMessageRequest, PatchNameReadBack)
{
    // A name shorter than 16 characters needs its zero byte. Cutting off just that byte must
    // already be refused, as the reader cannot know that the name is over.
    const TBytes shortName = {0x27, 'L', 'e', 'a', 'd', 0x00};
    EXPECT_EQ(As<CMPatchNameDump>(ReadWhole(shortName)).GetName(), "Lead");
    ExpectRefusedAtEveryCut("short name", shortName);

    // 16 characters without a zero byte: the byte after them belongs to the
    // next message of the bubble.
    const TBytes fullName = {0x27, '0', '1', '2', '3', '4', '5', '6', '7',
                             '8',  '9', 'A', 'B', 'C', 'D', 'E', 'F', 0x40};
    std::uint32_t used = 0;
    const std::unique_ptr<CMolecule> read = Read(fullName, &used);
    EXPECT_EQ(As<CMPatchNameDump>(read).GetName(), "0123456789ABCDEF");
    // The id and 16 characters. The 0x40 behind them is neither a terminator nor part of the name
    // and must stay unread.
    EXPECT_EQ(used, 17u);
    // Leaves off the 0x40, since the 17 bytes before it are a complete message and would not be
    // refused as a cut.
    ExpectRefusedAtEveryCut("16 characters", TBytes(fullName.begin(), fullName.end() - 1));
}

TEST(PatchMessageRequest, TheLoadReport)
{
    // Ties the table to the size the class declares: one id byte and 28 bytes of body.
    EXPECT_EQ(kLoadReport.size(), 1u + CMPatchLoad::kBodySize);
    const std::unique_ptr<CMolecule> read = ReadWhole(kLoadReport);
    const CMPatchLoad& load = As<CMPatchLoad>(read);
    EXPECT_EQ(load.GetContext(), NSFile_V7::kVoiceArea);
    const SModuleResourceSpec& r = load.GetResources();
    // A two-byte figure is high * 128 + low, so 0x01 0x02 is 130.
    EXPECT_EQ(r.aCycles, 130);
    EXPECT_EQ(r.bCycles, 3);
    EXPECT_EQ(r.zeroPage, 7);
    // 0x03 0x05 is 3 * 128 + 5 = 389, and the field keeps 389 - 256 = 133.
    EXPECT_EQ(r.further, 389 % 256);
    // The report has no bytes for this field, so it stays 0.
    EXPECT_EQ(r.customDataSize, 0);
    EXPECT_EQ(r.aX, 10);
    EXPECT_EQ(r.aY, 11);
    EXPECT_EQ(r.aP, 12);
    EXPECT_EQ(r.bX, 13);
    EXPECT_EQ(r.bY, 14);
    EXPECT_EQ(r.bP, 15);
    EXPECT_EQ(r.ram, 16383u);
    // Four bytes form two words, 1 and 2, and the first of them weighs 65536.
    EXPECT_EQ(r.q, 65536u + 2);
    EXPECT_EQ(r.r, 128u);
    EXPECT_EQ(Write(load).bytes.size(), 0u) << "the editor never sends a load report";

    TBytes fxReport = kLoadReport;
    // Only the context byte changes: 5 gave the voice area, 0 must give the FX area.
    fxReport[1] = 0x00;
    EXPECT_EQ(As<CMPatchLoad>(ReadWhole(fxReport)).GetContext(), NSFile_V7::kFXArea);
}

TEST(PatchMessageRequest, ACutLoadReportIsRefusedAndChangesNothing)
{
    ExpectRefusedAtEveryCut("load report", kLoadReport);
    TBytes fxReport = kLoadReport;
    fxReport[1] = 0x00;
    // From length 2 on, the cut contains the context byte. The FX report is needed because a new
    // CMPatchLoad already stands at the voice area, so a voice context stored too early would go
    // unnoticed.
    for (std::size_t length = 2; length < fxReport.size(); ++length)
    {
        // A new object for each length, so that nothing left by an earlier cut can affect the
        // checks.
        CMPatchLoad load;
        TBytes cut(fxReport.begin(), fxReport.begin() + length);
        CMIDIInStream stream(static_cast<std::uint32_t>(cut.size()), cut.data());
        EXPECT_THROW(load.ReadStream(stream), XMStreamOverflow) << length;
        EXPECT_EQ(load.GetContext(), NSFile_V7::kVoiceArea) << length;
        EXPECT_EQ(load.GetResources().aCycles, 0) << length;
        // The cuts of 27 and 28 bytes hold all of the Q memory and lack only part of the last
        // figure. The reader must therefore take in the whole report before it stores anything.
        EXPECT_EQ(load.GetResources().q, 0u) << length;
    }
}
