// The simulated instrument's editor side, frame by frame: what it answers,
// how it stamps its answers, what it applies to its copy, and its scripts.
#include "tests/sim/CSimEditorProtocol.h"

#include "messages/stream/CRC.h"
#include "portable/File/CFileByteStream.h"
#include "tests/sim/SimMolecules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using TBytes = std::vector<std::uint8_t>;
using EKind = CSimEditorProtocol::SScript::EKind;

// The void bit in the session byte marks a frame that belongs to no slot's or performance's
// session; the tests put a small number in the bits below it. The other two are flag bits, which
// share their byte with the slot number.
constexpr std::uint8_t kVoid = 0x40;
constexpr std::uint8_t kRealtime = 0x10;
constexpr std::uint8_t kBeginEnd = 0x28;

// Builds a frame as if it had already been parsed and checked, so the protocol is tested without
// the wire's framing. The slot goes into the low bits of the flags: slot 1 with the default flags
// gives 0x29. Slots 0 to 3 are the patches, 4 is the synth or the performance.
NSSim::SHostFrame Frame(std::uint8_t slot, std::uint8_t session, TBytes data,
                        std::uint8_t flags = kBeginEnd)
{
    NSSim::SHostFrame frame;
    frame.fWellFormed = true;
    frame.fCrcOk = true;
    frame.fFlags = static_cast<std::uint8_t>(flags | slot);
    frame.fSession = session;
    frame.fData = std::move(data);
    return frame;
}

// One message as the instrument sends it, read back.
struct SMessage
{
    std::uint8_t fSlot = 0;
    bool fResponse = false;
    std::uint8_t fSession = 0;
    TBytes fData;
    bool fCrcOk = false;
};

// Three bytes come before the data and two of CRC after it, so anything under five bytes gives an
// empty message whose fCrcOk is false. Byte 1 holds the slot in its low three bits and the
// response flag in 0x08: 0x09 is an answer for slot 1. The CRC covers everything before it, header
// included, and is sent high byte first.
SMessage Read(const TBytes& message)
{
    SMessage read;
    if (message.size() < 5)
        return read;
    read.fSlot = message[1] & 0x07;
    read.fResponse = (message[1] & 0x08) != 0;
    read.fSession = message[2];
    read.fData.assign(message.begin() + 3, message.end() - 2);
    const auto crc = CRC_Get16(message.data(), static_cast<int>(message.size() - 2), 0);
    read.fCrcOk = crc == (message[message.size() - 2] << 8 | message.back());
    return read;
}

// The body of a patch document as the file layer writes it.
TBytes Body(const CPatchFileCurrent& document)
{
    auto stream = std::make_unique<CFileByteStream>();
    document.WriteMolecules(*stream);
    // The size is taken after the writing and before the index goes back to the start for reading.
    const std::uint32_t size = stream->GetUsedBytes();
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    TBytes bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = stream->GetUByte();
    return bytes;
}

// A document with two voice modules (ids 1 and 2: 3 and 2 parameters), one
// FX module (id 1: 1 parameter), two variations, and a text.
CPatchFileCurrent Document()
{
    CPatchFileCurrent document;
    using NSFile_V11::CModuleData_11;
    // The two kinds of list are indexed differently: in fModuleData 0 is voice and 1 is FX, while
    // in fModuleParamData 0 is the patch settings, 1 is voice and 2 is FX. On the wire it is
    // different again: 1 is voice, 0 is FX and 2 is the patch settings.
    document.fModuleData[0].PushBack(CModuleData_11::CModuleDumpItem(
        7, 1, 0, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}));
    document.fModuleData[0].PushBack(CModuleData_11::CModuleDumpItem(
        9, 2, 0, 4, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}));
    document.fModuleData[1].PushBack(CModuleData_11::CModuleDumpItem(
        3, 1, 1, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}));
    for (auto& params : document.fModuleParamData)
    {
        // Settings 0 and 1 are the two variations that the parameter tests address.
        params.AddParamSetting(0);
        params.AddParamSetting(1);
    }
    document.fModuleParamData[1].AddModule(1, 3);
    document.fModuleParamData[1].AddModule(2, 2);
    document.fModuleParamData[2].AddModule(1, 1);
    document.fTextpadData.SetText("Simulated");
    return document;
}

class CSimEditorProtocolTest : public testing::Test
{
protected:
    // CRC_Init has to run before the first message is built or read back. Only slot 1 gets the
    // test document; the others keep what the simulator starts with. The tests also rely on the
    // starting sessions: slot n has n + 1, so slot 1 has 2, and the performance has 5.
    void SetUp() override
    {
        CRC_Init();
        fSim.fSlots[1].fDocument = Document();
    }

    // The one message sent for the frame, read back.
    SMessage Only(const NSSim::SHostFrame& frame)
    {
        const std::vector<TBytes> sent = fSim.Frame(frame);
        EXPECT_EQ(sent.size(), 1u);
        // EXPECT_EQ does not end the test, so an empty message is returned when nothing was sent,
        // and the caller's own checks then fail without reading a missing front element.
        return sent.empty() ? SMessage{} : Read(sent.front());
    }

    CSimEditorProtocol fSim;
};

TEST_F(CSimEditorProtocolTest, RequestsAreAnsweredFromTheRecordsWithTheResponseFlag)
{
    fSim.fSlots[0].fVoices = 3;
    fSim.fSlots[3].fVoices = 7;
    fSim.fClock.fInternalClock = 0;
    // 133 does not fit in seven bits, so the answer shows how the rate is split: {0x00, 0x85} is a
    // 16-bit word, high byte first, where two 7-bit bytes would be {1, 5}.
    fSim.fClock.fRate = 133;
    fSim.fLearn = {2, 21};
    fSim.fSlots[1].fPageFocus = 4;
    fSim.fSlots[1].fParamFocus = {0, 1, 0};
    fSim.fPerformance.fPageFocus = 6;
    fSim.fPerformance.fHeader.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(2);
    fSim.fSlots[1].fName = "Bass";
    struct SCase
    {
        std::uint8_t fSlot;
        std::uint8_t fSession;
        TBytes fRequest;
        TBytes fAnswer;
    };
    // Most rows return the values set above. The voice counts come in slot order, with 1 for the
    // two slots left alone. Request 0x35 gives the session of the slot it names, 3 for slot 2; 4
    // names the performance, and 9, which names nothing, is answered as if it were 4.
    const SCase cases[] = {
        {4, kVoid | 1, {0x04}, {0x05, 3, 1, 1, 7}},
        {4, kVoid | 1, {0x35, 0x02}, {0x36, 2, 3}},
        {4, kVoid | 1, {0x35, 0x04}, {0x36, 4, 5}},
        {4, kVoid | 1, {0x35, 0x09}, {0x36, 4, 5}},
        {4, kVoid | 1, {0x3B}, {0x5D, 0, 0x00, 0x85}},
        {4, kVoid | 1, {0x81}, {0x80, 2, 21}},
        {1, 2, {0x28}, {0x27, 'B', 'a', 's', 's', 0}},
        {1, 2, {0x58}, {0x2D, 4}},
        {1, 2, {0x2E}, {0x2F, 0, 0, 1, 0}},
        {4, 5, {0x59}, {0x1E, 6}},
        {4, 5, {0x08}, {0x09, 2}},
        {4, kVoid | 1, {0x02}, fSim.SettingsData()},
        {4, 5, {0x10}, NSSim::WriteChunk(fSim.fPerformance.fHeader)},
        {4, 5, {0x5E}, NSSim::WriteChunk(fSim.fPerformance.fKnobMap)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "request 0x" << std::hex << int(c.fRequest[0]));
        const SMessage answer = Only(Frame(c.fSlot, c.fSession, c.fRequest));
        EXPECT_TRUE(answer.fCrcOk);
        EXPECT_TRUE(answer.fResponse);
        EXPECT_EQ(answer.fSlot, c.fSlot);
        EXPECT_EQ(answer.fData, c.fAnswer);
    }
}

TEST_F(CSimEditorProtocolTest, AnEmptySlotHoldsThePatchSettingsInNineVariations)
{
    const auto& settings = fSim.fSlots[0].fDocument.fModuleParamData[0];
    // Entry i belongs to module id i + 1, since the ids of the patch settings start at 1.
    const std::uint8_t counts[] = {16, 2, 2, 2, 3, 4, 2};
    ASSERT_EQ(settings.GetNumberOfModules(), 7);
    for (std::uint8_t id = 1; id <= 7; ++id)
        EXPECT_EQ(settings.GetNumberOfParameters(id), counts[id - 1]) << "module " << int(id);
    for (const auto& params : fSim.fSlots[3].fDocument.fModuleParamData)
        EXPECT_EQ(params.GetNumberOfParamSettings(), 9);
    // The patch settings' request is answered with all of them.
    NSFile_V11::CModuleParamData_11 answered(NSFile_V7::kPatchSettings);
    // ReadChunk takes the answer's bytes from the tag on, so this also shows that the answer is a
    // plain chunk with nothing in front of it.
    NSSim::ReadChunk(Only(Frame(0, 1, {0x4C, 0x02})).fData, answered);
    EXPECT_EQ(answered.GetNumberOfModules(), 7);
    EXPECT_EQ(answered.GetNumberOfParameters(1), 16);
}

TEST_F(CSimEditorProtocolTest, ThePatchRequestsInDocumentOrderGiveTheDocumentsBody)
{
    // The chunks of the body, each asked for as the patch asks for it.
    const TBytes requests[] = {
        {0x20},       {0x4B, 0x01}, {0x4B, 0x00}, {0x68},       {0x53, 0x01}, {0x53, 0x00},
        {0x4C, 0x02}, {0x4C, 0x01}, {0x4C, 0x00}, {0x66},       {0x63},       {0x61},
        {0x4F, 0x02}, {0x4F, 0x01}, {0x4F, 0x00}, {0x4E, 0x01}, {0x4E, 0x00}, {0x6E},
    };
    // The answers are joined without separators: each one is a chunk with its own tag and length,
    // so the row of them can be read as a body.
    TBytes answers;
    for (const TBytes& request : requests)
    {
        const SMessage answer = Only(Frame(1, 2, request));
        answers.insert(answers.end(), answer.fData.begin(), answer.fData.end());
    }
    // Comparing the bytes catches a chunk that is missing, doubled or out of order, and not only
    // one with wrong content.
    EXPECT_EQ(answers, Body(fSim.fSlots[1].fDocument));
    // Read back as the patch reads it, the answers are the document.
    EXPECT_EQ(Body(NSSim::ReadPatchBody(answers)), Body(Document()));
}

TEST_F(CSimEditorProtocolTest,
       ACompletePatchRequestGivesHeaderAndNameAndALoadRequestTheAreasFigures)
{
    fSim.fSlots[2].fName = "Lead";
    const SMessage complete = Only(Frame(2, 3, {0x3C}));
    // One answer carries two messages, the header's chunk and right after it the name with its
    // closing zero.
    TBytes expected = NSSim::WriteChunk(fSim.fSlots[2].fDocument.fPatchHeaderData);
    expected.insert(expected.end(), {0x27, 'L', 'e', 'a', 'd', 0});
    EXPECT_EQ(complete.fData, expected);

    // The two values show two encodings. 130 is sent as 14 bits in 7-bit bytes, 1 * 128 + 2, hence
    // {0x01, 0x02}; 0x10002 is sent in full bytes, high first, hence {0, 1, 0, 2}. The area byte
    // of the request is the index into fLoads: 1 is voice.
    fSim.fSlots[2].fLoads[1].fCycles = 130;
    fSim.fSlots[2].fLoads[1].fQ = 0x10002;
    const SMessage voice = Only(Frame(2, 3, {0x71, 0x01}));
    ASSERT_EQ(voice.fData.size(), 29u);
    EXPECT_EQ(TBytes(voice.fData.begin(), voice.fData.begin() + 4), (TBytes{0x72, 1, 0x01, 0x02}));
    EXPECT_EQ(TBytes(voice.fData.end() - 6, voice.fData.end() - 2), (TBytes{0, 1, 0, 2}));
    EXPECT_EQ(Only(Frame(2, 3, {0x71, 0x00})).fData[1], 0);
}

TEST_F(CSimEditorProtocolTest, AnswersCarryTheSessionOfTheirAddressee)
{
    struct SCase
    {
        std::uint8_t fSlot;
        std::uint8_t fSession;
        std::uint8_t fStamp;
    };
    // The stamp is the addressee's current session and not the one received: slot 2 is asked with
    // 9 and answers with 3, the performance is asked with 7 and answers with 5. A void session is
    // answered with the bare void bit, so 0x42 comes back as 0x40.
    const SCase cases[] = {
        {0, 1, 1},         {3, 4, 4}, {2, 9, 3}, {4, 5, 5}, {4, 7, 5}, {1, kVoid | 2, kVoid},
        {4, kVoid, kVoid},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "slot " << int(c.fSlot) << " session " << int(c.fSession));
        const SMessage answer = Only(Frame(c.fSlot, c.fSession, {0x70}));
        EXPECT_EQ(answer.fSession, c.fStamp);
        EXPECT_EQ(answer.fData, TBytes{0x7F});
    }
}

TEST_F(CSimEditorProtocolTest, EverythingThatAsksForNothingIsAcknowledgedAndRealTimeIsNot)
{
    // The list includes a frame without data, which is acknowledged like the others.
    const TBytes acknowledged[] = {
        {0x7D, 0x01}, {0x70}, {0x55}, {0x56, 0x00, 0x3C}, {0x2A, 0x01, 0x02}, {}, {0x3D},
    };
    for (const TBytes& data : acknowledged)
    {
        SCOPED_TRACE(testing::Message() << "data of " << data.size() << " bytes");
        EXPECT_EQ(Only(Frame(4, kVoid, data)).fData, TBytes{0x7F});
    }
    // The real-time flag alone decides this; the same parameter change in a user frame gets its
    // acknowledgement.
    EXPECT_TRUE(fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x01, 0x00, 0x55, 0x00}, kRealtime)).empty());
}

TEST_F(CSimEditorProtocolTest, ASlotsRequestForNoSlotAndACutShortChangeAreOnlyAcknowledged)
{
    // Slot 4 names the synth or the performance, never slot D.
    for (const TBytes& request : {TBytes{0x20}, TBytes{0x28}, TBytes{0x2E}, TBytes{0x58},
                                  TBytes{0x71, 0x01}, TBytes{0x4B, 0x01}})
    {
        SCOPED_TRACE(testing::Message() << "request " << int(request[0]));
        EXPECT_EQ(Only(Frame(4, kVoid, request)).fData, TBytes{0x7F});
    }
    // A copy, taken before the cut changes are sent, to compare the slot with afterwards.
    const CPatchFileCurrent before = fSim.fSlots[1].fDocument;
    const auto focus = fSim.fSlots[1].fParamFocus;
    const auto pageFocus = fSim.fSlots[1].fPageFocus;
    // Each change ends before the bytes it reads.
    for (const TBytes& cut : {TBytes{0x40, 0x01, 0x01, 0x02}, TBytes{0x2F, 0x00, 0x01},
                              TBytes{0x2D}, TBytes{0x1E}, TBytes{0x09}, TBytes{0x3E}})
    {
        SCOPED_TRACE(testing::Message() << "change " << int(cut[0]));
        // Slot and session are the current ones, so the missing bytes are the only reason for a
        // change not to be applied. The first, for example, stops after the parameter number and
        // lacks the value and the setting.
        EXPECT_EQ(Only(Frame(1, 2, cut)).fData, TBytes{0x7F});
    }
    EXPECT_EQ(Body(fSim.fSlots[1].fDocument), Body(before));
    EXPECT_EQ(fSim.fSlots[1].fParamFocus.fModule, focus.fModule);
    EXPECT_EQ(fSim.fSlots[1].fParamFocus.fParam, focus.fParam);
    EXPECT_EQ(fSim.fSlots[1].fPageFocus, pageFocus);
}

TEST_F(CSimEditorProtocolTest, ParameterChangesApplyToTheSlotsCurrentContentOnly)
{
    // The argument orders differ. On the wire a change is 0x40, area, module, parameter, value,
    // setting; GetParamValue takes module, setting, parameter.
    const auto& voice = fSim.fSlots[1].fDocument.fModuleParamData[1];
    // Real time, setting 1 only.
    fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x01, 0x02, 0x55, 0x01}, kRealtime));
    EXPECT_EQ(voice.GetParamValue(1, 1, 2), 0x55);
    EXPECT_EQ(voice.GetParamValue(1, 0, 2), 0);
    // Every setting, in a user frame, answered.
    EXPECT_EQ(Only(Frame(1, 2, {0x40, 0x01, 0x02, 0x01, 0x33, 127})).fData, TBytes{0x7F});
    // 127 in the place of the setting means all of them, so both variations have the value.
    EXPECT_EQ(voice.GetParamValue(2, 0, 1), 0x33);
    EXPECT_EQ(voice.GetParamValue(2, 1, 1), 0x33);
    // A stale session, a missing module, a parameter past the module's count.
    fSim.Frame(Frame(1, 9, {0x40, 0x01, 0x01, 0x00, 0x11, 0x00}, kRealtime));
    // The document has no module 5 in the voice area, and module 2 has parameters 0 and 1 only, so
    // the next frame's parameter 2 is one too many. The frame before fails on its session, 9
    // instead of 2.
    fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x05, 0x00, 0x11, 0x00}, kRealtime));
    fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x02, 0x02, 0x11, 0x00}, kRealtime));
    EXPECT_EQ(voice.GetParamValue(1, 0, 0), 0);
    // An unchanged size shows that the rejected changes did not add a module or a parameter on the
    // way.
    EXPECT_EQ(Body(fSim.fSlots[1].fDocument).size(), Body(Document()).size());
    // The FX area's context.
    fSim.Frame(Frame(1, 2, {0x40, 0x00, 0x01, 0x00, 0x7F, 0x00}, kRealtime));
    EXPECT_EQ(fSim.fSlots[1].fDocument.fModuleParamData[2].GetParamValue(1, 0, 0), 0x7F);
}

TEST_F(CSimEditorProtocolTest, HeaderNameFocusAndPerformanceMessagesApplyToTheCopy)
{
    NSFile_V11::CPatchHeaderData_11 header;
    header.SetVoiceCount(9);
    TBytes frame = NSSim::WriteChunk(header);
    // The frame holds three messages in a row: header chunk, name, page focus. The name's zero
    // byte tells where the next one starts. All three are applied, but the frame gets a single
    // acknowledgement.
    frame.insert(frame.end(), {0x27, 'N', 'e', 'w', 0, 0x2D, 0x03});
    EXPECT_EQ(Only(Frame(1, 2, frame)).fData, TBytes{0x7F});
    EXPECT_EQ(fSim.fSlots[1].fDocument.fPatchHeaderData.GetVoiceCount(), 9);
    EXPECT_EQ(fSim.fSlots[1].fName, "New");
    // The performance header has its own copy of each slot's patch name, which must follow the
    // slot's.
    EXPECT_EQ(fSim.fPerformance.fHeader.fSlots[1].fPatchName, "New");
    EXPECT_EQ(fSim.fSlots[1].fPageFocus, 3);

    Only(
        Frame(4, 5, {0x29, 'L', 'i', 'v', 'e', 0, 0x3F, 0xFF, 0x01, 0x82, 0x07, 0x0A, 0x09, 0x02}));
    EXPECT_EQ(fSim.fPerformance.fHeader.fName, "Live");
    EXPECT_EQ(fSim.fPerformance.fHeader.fMasterClockRate, 0x82);
    // The slots are enabled by a bit mask in which slot 0 has the highest of four bits: 0x0A is
    // 1010, so slots 0 and 2 are on, 1 and 3 off.
    EXPECT_TRUE(fSim.fPerformance.fHeader.fSlots[0].fEnabled);
    EXPECT_FALSE(fSim.fPerformance.fHeader.fSlots[1].fEnabled);
    EXPECT_TRUE(fSim.fPerformance.fHeader.fSlots[2].fEnabled);
    EXPECT_FALSE(fSim.fPerformance.fHeader.fSlots[3].fEnabled);
    EXPECT_EQ(fSim.fPerformance.fHeader.fFocusedSlot.fValue, 2);
    // For an old performance session nothing changes.
    Only(Frame(4, 7, {0x29, 'O', 'l', 'd', 0}));
    EXPECT_EQ(fSim.fPerformance.fHeader.fName, "Live");
}

TEST_F(CSimEditorProtocolTest, ACompletePatchDumpBecomesTheSlotsDocumentUnderANewSession)
{
    // The dump begins with a 0x37 message that ends in the zero-terminated name; the chunks of the
    // body follow directly.
    TBytes dump = {0x37, 0x00, 0x00, 0x00, 'K', 'e', 'y', 's', 0};
    const TBytes body = Body(Document());
    dump.insert(dump.end(), body.begin(), body.end());
    // The dump goes out under a void session and still replaces the slot's document, unlike a
    // parameter change, for which a stale session is enough to be ignored.
    EXPECT_EQ(Only(Frame(3, kVoid | 19, dump)).fData, TBytes{0x7F});
    EXPECT_EQ(Body(fSim.fSlots[3].fDocument), body);
    EXPECT_EQ(fSim.fSlots[3].fName, "Keys");
    // 4 was the slot's session at the start. The new one makes frames stamped with the old session
    // stale, and the editor learns it by asking with 0x35.
    EXPECT_NE(fSim.fSlots[3].fSession, 4);
    EXPECT_EQ(Only(Frame(4, kVoid, {0x35, 0x03})).fData,
              (TBytes{0x36, 3, fSim.fSlots[3].fSession}));
    // The dump and the session request; both were kept, in the order of their arrival.
    ASSERT_EQ(fSim.Received().size(), 2u);
    EXPECT_TRUE(fSim.Received()[0].fComplete);
    EXPECT_EQ(fSim.Received()[0].fMolecules.size(), 19u); // the destination and 18 chunks
}

TEST_F(CSimEditorProtocolTest, ScriptsTakeThePlaceOfTheNextAnswersOneEach)
{
    // Scripts are used up in the order they were queued, one for each frame that would be
    // answered.
    fSim.ScriptNextAnswer({EKind::kNoAnswer, {}});
    fSim.ScriptNextAnswer({EKind::kException, {0x05}});
    fSim.ScriptNextAnswer({EKind::kData, {0x3E, 0x01, 0x00}});
    // A script waits for a frame that is answered: real time passes it by.
    fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x01, 0x00, 0x44, 0x00}, kRealtime));
    EXPECT_EQ(fSim.fSlots[1].fDocument.fModuleParamData[1].GetParamValue(1, 0, 0), 0x44);

    EXPECT_TRUE(fSim.Frame(Frame(1, 2, {0x40, 0x01, 0x01, 0x00, 0x22, 0x00})).empty());
    // A frame that meets the no-answer script is not applied either: the value is still 0x44 and
    // not 0x22.
    EXPECT_EQ(fSim.fSlots[1].fDocument.fModuleParamData[1].GetParamValue(1, 0, 0), 0x44);
    const SMessage exception = Only(Frame(0, 1, {0x20}));
    // The exception answer is 0x7E followed by the script's bytes.
    EXPECT_EQ(exception.fData, (TBytes{0x7E, 0x05}));
    EXPECT_TRUE(exception.fResponse);
    EXPECT_EQ(Only(Frame(4, kVoid, {0x02})).fData, (TBytes{0x3E, 0x01, 0x00}));
    EXPECT_EQ(fSim.ScriptsLeft(), 0u);
    // With the queue empty, frames get their ordinary answers again.
    EXPECT_EQ(Only(Frame(0, 1, {0x70})).fData, TBytes{0x7F});
}

TEST_F(CSimEditorProtocolTest, MessagesOfItsOwnCarryNewSessionsAndNoResponseFlag)
{
    // ReleaseSlot gives the slot a new session first and then announces it in the message, so the
    // last data byte is compared with the slot's state after the call.
    const SMessage release = Read(fSim.ReleaseSlot(2));
    EXPECT_FALSE(release.fResponse);
    EXPECT_EQ(release.fSession, kVoid);
    ASSERT_EQ(release.fData.size(), 3u);
    EXPECT_EQ(release.fData[0], 0x38);
    EXPECT_EQ(release.fData[1], 2);
    EXPECT_EQ(release.fData[2], fSim.fSlots[2].fSession);
    EXPECT_NE(fSim.fSlots[2].fSession, 3);

    const SMessage performance = Read(fSim.ReleasePerformance());
    EXPECT_EQ(performance.fData, (TBytes{0x1F, fSim.fPerformance.fSession}));
    // Slots and performance must not share a session number, or a frame for one could pass as
    // current for the other.
    EXPECT_NE(fSim.fPerformance.fSession, release.fData[2]);

    // A turned parameter is sent under the slot's own session, not a void one, and is applied to
    // the simulator's copy as well, here to every setting because of the 127.
    const SMessage turned = Read(fSim.TurnParameter(1, 1, 2, 0, 0x61, 127));
    EXPECT_EQ(turned.fData, (TBytes{0x40, 1, 2, 0, 0x61, 127}));
    EXPECT_EQ(turned.fSession, 2);
    EXPECT_EQ(turned.fSlot, 1);
    EXPECT_EQ(fSim.fSlots[1].fDocument.fModuleParamData[1].GetParamValue(2, 1, 0), 0x61);

    const TBytes values = {0x1B, 0xE4};
    const SMessage blink = Read(CSimEditorProtocol::BlinkMessage(3, 0x39, 38, values));
    EXPECT_EQ(blink.fData, (TBytes{0x39, 38, 0x1B, 0xE4}));
    EXPECT_EQ(blink.fSlot, 3);
    EXPECT_FALSE(blink.fResponse);
}

TEST_F(CSimEditorProtocolTest, DirectoryAnswersComeInPiecesAndStoresAndLoadsMoveSlotDocuments)
{
    // Three entries with two to a message need two requests. The first answer holds locations 3
    // and 4 of bank 1 and ends with 5, for more to come; the second request goes on from bank 1,
    // location 5, finds location 9 and ends with 4.
    fSim.fFlash.fEntriesPerMessage = 2;
    for (unsigned char location : {3, 4, 9})
        fSim.fFlash.Put(EFlashFileType::kPatch,
                        CFlashEntry(CFlashEntry::TBank(1), CFlashEntry::TLocation(location)), "P");
    const TBytes first = Only(Frame(4, kVoid, {0x14, 0x00, 0x00, 0x00})).fData;
    EXPECT_EQ(first.back(), 5); // more follow
    const TBytes rest = Only(Frame(4, kVoid, {0x14, 0x00, 0x01, 0x05})).fData;
    EXPECT_EQ(rest.back(), 4); // complete

    // Slot B stored into bank 2, location 7: a notice, then the result.
    const std::vector<TBytes> stored = fSim.Frame(Frame(4, kVoid, {0x0B, 0x01, 0x02, 0x07}));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(Read(stored[0]).fResponse);
    EXPECT_EQ(Read(stored[0]).fData[0], 0x16);
    // The result repeats the bank and location of the request, and its last byte is the result
    // code, 0 for success.
    EXPECT_EQ(Read(stored[1]).fData, (TBytes{0x0D, 0x00, 0x02, 0x07, 0x00, 0x00}));
    const CFlashEntry entry(CFlashEntry::TBank(2), CFlashEntry::TLocation(7));
    const CSimFlashMemory::SContent* content = fSim.fFlash.Find(EFlashFileType::kPatch, entry);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->fName, "Slot B");
    // Flash holds a whole document file, so it is read back through the file layer before the
    // bodies are compared.
    EXPECT_EQ(Body(NSSim::ReadPatchDocument(content->fData)), Body(Document()));

    // Loaded into slot D: the slot's new document, announced by a release.
    const std::vector<TBytes> loaded = fSim.Frame(Frame(4, kVoid, {0x0A, 0x03, 0x02, 0x07}));
    ASSERT_EQ(loaded.size(), 2u);
    const SMessage release = Read(loaded[0]);
    // The release carries the session the slot has after the load, so the editor knows the new one
    // before the result arrives.
    EXPECT_EQ(release.fData, (TBytes{0x38, 3, fSim.fSlots[3].fSession}));
    EXPECT_EQ(Read(loaded[1]).fData, (TBytes{0x0D, 0x00, 0x02, 0x07, 0x00, 0x00}));
    EXPECT_EQ(Body(fSim.fSlots[3].fDocument), Body(Document()));
    EXPECT_EQ(fSim.fSlots[3].fName, "Slot B");

    // Protected: the store fails with result 4; a silenced dump is unanswered.
    fSim.fFlash.fProtected = true;
    // A store that fails sends its result alone, without the notice that came first above.
    EXPECT_EQ(Only(Frame(4, kVoid, {0x0B, 0x00, 0x02, 0x08})).fData,
              (TBytes{0x0D, 0x00, 0x02, 0x08, 0x00, 0x04}));
    fSim.fFlash.fDumpAnswer = CSimFlashMemory::EDumpAnswer::kNothing;
    // Bank 2, location 7 still holds the patch stored above, so the silence comes from the dump
    // setting and not from an empty place.
    EXPECT_TRUE(fSim.Frame(Frame(4, kVoid, {0x17, 0x00, 0x02, 0x07})).empty());
}

TEST_F(CSimEditorProtocolTest, ReceivedFramesAreKeptCutIntoMolecules)
{
    // Three molecules without separators, of 6, 6 and 3 bytes; the cut has to find their ends from
    // the command bytes and, for the name, from its zero byte.
    fSim.Frame(Frame(1, 2, {0x40, 1, 1, 0, 5, 0, 0x40, 1, 1, 1, 6, 0, 0x27, 'A', 0}));
    fSim.Frame(Frame(0, 1, {0x22, 0x01, 0x7F}));
    ASSERT_EQ(fSim.Received().size(), 2u);
    const CSimEditorProtocol::SReceived& first = fSim.Received()[0];
    EXPECT_EQ(first.Slot(), 1);
    EXPECT_EQ(first.Session(), 2);
    EXPECT_FALSE(first.IsVoidSession());
    EXPECT_TRUE(first.IsBubbleBegin());
    EXPECT_TRUE(first.IsBubbleEnd());
    EXPECT_TRUE(first.fComplete);
    EXPECT_EQ(first.fMolecules.size(), 3u);
    // This collects by command byte, so the name molecule is not among them.
    EXPECT_EQ(fSim.ReceivedMolecules(0x40).size(), 2u);
    // A byte the instrument cannot measure ends the cut.
    EXPECT_FALSE(fSim.Received()[1].fComplete);
    EXPECT_TRUE(fSim.Received()[1].fMolecules.empty());
    // The command is still known although no molecule could be cut, so a test can tell which frame
    // it was.
    EXPECT_EQ(fSim.Received()[1].Command(), 0x22);
}
} // namespace
