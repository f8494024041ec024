/*
 * Checks how a bubble port turns the bytes an instrument sends into bubbles of typed molecules.
 * For answers, a test scripts the data, sends a small cleaner bubble so that the simulated
 * instrument replies, and hands the received message to HandleRequestedData; the outcome is then
 * read from GetRequestDataResult. The script has to be set before the send, because the instrument
 * picks its answer when the frame arrives. Messages the instrument starts itself need no request
 * and go through BuildBubbleFromSynthInitiatedData instead. Results are compared first by the
 * molecules' dynamic types in order, then by the values they carry.
 */
#include "tests/portable/Port/bubbleport/BubblePortFixture.h"

#include "messages/flash/CMFlashUsageDump.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMParamChange.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "portable/File/CLimit.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Utility/XMHostMidi.h"
#include "portable/Utility/XMUnregisteredMolecule.h"

#include <iterator>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

using namespace NSBubbleTest;

namespace
{
// How parsing an answer ended: with a normal return, or with one of the two exceptions the test
// catches.
enum class EFailure
{
    kNone,
    kHostMidi,
    kUnregistered,
};

// Molecules the factory builds, as the instrument sends them.
const TBytes kUsage{0x13, 0x05, 0x01};                   // usage 5 + 1 * 128
// The last five bytes all differ, so a field read from the wrong position shows up as a wrong
// value: context 1, module 2, parameter 3, value 4, setting 5.
const TBytes kParam{0x40, 0x01, 0x02, 0x03, 0x04, 0x05}; // voice area, module 2, ...
// The zero byte ends the name; whatever follows it belongs to the next molecule.
const TBytes kName{0x29, 'A', 'b', 0x00};                // performance name "Ab"

// Joins byte runs in the order given, so a case can mix the named molecules with literal bytes
// such as {0x7F}.
TBytes Cat(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Lists the dynamic type of each molecule in bubble order. The typeid is taken of the dereferenced
// molecule, not of the pointer, so it names the derived class; a null entry would throw
// std::bad_typeid.
std::vector<std::type_index> TypesOf(const CBubble& bubble)
{
    std::vector<std::type_index> types;
    for (const std::unique_ptr<CMolecule>& molecule : bubble.fMolecules)
        types.emplace_back(typeid(*molecule));
    return types;
}

const std::type_index kUsageType = typeid(CMFlashUsageDump);
const std::type_index kParamType = typeid(CMParamChange);
const std::type_index kNameType = typeid(CMPerformanceNameDump);

class BubblePortParseTest : public CBubblePortFixture
{
};
} // namespace

// The parse loop over an answer's data: molecules up to the acknowledgement,
// the instrument's exception message with its code (0 when the exception
// byte ends the data), bytes without a builder; the molecules read before a
// failure stay; the first molecule decides the destination.
TEST_F(BubblePortParseTest, AnswersBecomeBubblesUpToTheAcknowledgementOrAFailure)
{
    // The bytes used as unknown have no builder.
    ASSERT_EQ(CMoleculeFactory::gFactory->CreateMoleculeFromID(0xFF), nullptr);
    ASSERT_EQ(CMoleculeFactory::gFactory->CreateMoleculeFromID(0x7D), nullptr);
    // One answer and what must come of it. fCode is the exception's code and stays 0 in the rows
    // that raise no host MIDI exception.
    struct SCase
    {
        const char* fName;
        TBytes fData;
        std::vector<std::type_index> fMolecules;
        CMoleculeBuilder::EDestination fDestination;
        EFailure fFailure;
        unsigned char fCode;
    };
    // The 0xFF and 0x7E after the acknowledgement in the second row would each raise a failure if
    // parsing went on past 0x7F. The performance row has no acknowledgement at all: running out of
    // data at a molecule boundary also ends the parse normally.
    const SCase cases[] = {
        {"an acknowledgement alone", {0x7F}, {}, CMoleculeBuilder::kNone, EFailure::kNone, 0},
        {"two molecules, then the acknowledgement ends the data",
         Cat({kUsage, kParam, {0x7F, 0xFF, 0x7E}}),
         {kUsageType, kParamType},
         CMoleculeBuilder::kSynth,
         EFailure::kNone,
         0},
        {"the first molecule decides: patch",
         Cat({kParam, kUsage, {0x7F}}),
         {kParamType, kUsageType},
         CMoleculeBuilder::kPatch,
         EFailure::kNone,
         0},
        {"the first molecule decides: performance",
         Cat({kName, kParam}),
         {kNameType, kParamType},
         CMoleculeBuilder::kPerformance,
         EFailure::kNone,
         0},
        {"an exception with its code",
         {0x7E, 0x05},
         {},
         CMoleculeBuilder::kNone,
         EFailure::kHostMidi,
         5},
        {"an exception after molecules",
         Cat({kUsage, kParam, {0x7E, 0x05}}),
         {kUsageType, kParamType},
         CMoleculeBuilder::kSynth,
         EFailure::kHostMidi,
         5},
        {"an exception byte alone", {0x7E}, {}, CMoleculeBuilder::kNone, EFailure::kHostMidi, 0},
        {"an exception byte that ends the data",
         Cat({kParam, {0x7E}}),
         {kParamType},
         CMoleculeBuilder::kPatch,
         EFailure::kHostMidi,
         0},
        {"a byte without a builder",
         {0x7D, 0x7F},
         {},
         CMoleculeBuilder::kNone,
         EFailure::kUnregistered,
         0},
        {"0xFF after a molecule",
         Cat({kUsage, {0xFF}}),
         {kUsageType},
         CMoleculeBuilder::kSynth,
         EFailure::kUnregistered,
         0},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.fName);
        Script({test.fData});
        // The content of this bubble doesn't matter; it makes the port await an answer, since one
        // that nobody awaits is not parsed. It is a cleaner bubble because that is the kind
        // ReSendMessages can repeat, which gives the last check of the loop its meaning.
        fBubblePort->SendCleanerBubble(*BubbleOf(0x20));
        std::vector<std::unique_ptr<CInputMessage>> answers = Receive();
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_EQ(static_cast<std::size_t>(answers[0]->GetSize()), test.fData.size());

        EFailure failure = EFailure::kNone;
        unsigned char code = 0;
        // Keeps its false when HandleRequestedData throws, so a failed parse must also count as
        // not complete.
        bool complete = false;
        try
        {
            complete = fBubblePort->HandleRequestedData(*answers[0]);
        }
        catch (const XMHostMidi& error)
        {
            failure = EFailure::kHostMidi;
            code = error.fErrorCode;
        }
        catch (const XMUnregisteredMolecule&)
        {
            failure = EFailure::kUnregistered;
        }
        EXPECT_EQ(failure, test.fFailure);
        EXPECT_EQ(code, test.fCode);
        EXPECT_EQ(complete, test.fFailure == EFailure::kNone);
        // Read after a failure too, as the molecules parsed before the throw must still be there.
        // The test clears nothing between cases, so the exact match also shows that no molecule is
        // carried over from the previous answer.
        const CBubble& result = fBubblePort->GetRequestDataResult();
        EXPECT_EQ(TypesOf(result), test.fMolecules);
        EXPECT_EQ(result.fDestination, test.fDestination);
        // Whatever happened, nothing is outstanding any more.
        EXPECT_FALSE(fBubblePort->ReSendMessages());
    }
}

// A new module or a knob assignment from the instrument whose context names
// no area is dropped and counted, and the molecules around it are read as
// sent; a context that names an area reaches the bubble in that area.
TEST_F(BubblePortParseTest, AMoleculeWhoseContextNamesNoAreaIsDroppedAndCounted)
{
    // The new-module bytes below hold nothing for part selectors, so the test needs a module type
    // that has none. It takes the first such entry of the catalogue, passing over entries without
    // module info.
    unsigned char plain = 0;
    for (const SModuleTypeEntry& entry : ModuleCatalogue::Types())
    {
        if (entry.info != nullptr && entry.info->partSelectorCount == 0)
        {
            plain = entry.type;
            break;
        }
    }
    ASSERT_NE(ModuleCatalogue::FindType(plain), nullptr);
    // Module type, context, id 4, column, row, colour, band width, unlocked,
    // the name "M".
    const auto moduleNew = [plain](unsigned char context)
    { return TBytes{0x30, plain, context, 0x04, 0x01, 0x02, 0x00, 0x00, 0x00, 'M', 0x00}; };
    // Module 9, parameter 4, the packed byte's top two bits the context,
    // knob 100.
    const auto knobAssign = [](unsigned char context)
    {
        // The shift binds before the or, so context 1 gives 0x40 | 0x10 = 0x50 and context 3 gives
        // 0xD0. Two bits hold no more than 3, which is why the knob cases stop there while the new
        // module's whole context byte is tried up to 255.
        const auto packed = static_cast<unsigned char>(context << 6 | 0x10);
        return TBytes{0x25, 0x09, 0x04, packed, 0x00, 0x64};
    };
    // An empty area marks the cases whose molecule must not reach the bubble.
    const std::optional<NSFile_V7::EContext> kDropped;
    struct SCase
    {
        const char* fName;
        TBytes fMolecule;
        std::optional<NSFile_V7::EContext> fArea;
    };
    const SCase cases[] = {
        {"new module, FX area", moduleNew(0), NSFile_V7::kFXArea},
        {"new module, voice area", moduleNew(1), NSFile_V7::kVoiceArea},
        {"new module, patch settings", moduleNew(2), NSFile_V7::kPatchSettings},
        {"new module, context 3", moduleNew(3), kDropped},
        {"new module, context 4", moduleNew(4), kDropped},
        {"new module, context 7", moduleNew(7), kDropped},
        {"new module, context 255", moduleNew(255), kDropped},
        {"knob assign, FX area", knobAssign(0), NSFile_V7::kFXArea},
        {"knob assign, voice area", knobAssign(1), NSFile_V7::kVoiceArea},
        {"knob assign, patch settings", knobAssign(2), NSFile_V7::kPatchSettings},
        {"knob assign, context bits 3", knobAssign(3), kDropped},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.fName);
        // The molecule under test stands between two known ones. The first fixes the destination
        // as patch; the second comes out right only if the reader used up exactly the bytes of the
        // molecule before it, dropped or not.
        Script({Cat({kParam, test.fMolecule, kParam, {0x7F}})});
        fBubblePort->SendCleanerBubble(*BubbleOf(0x20));
        // Both counters are static and keep growing over the cases, so they are compared with
        // their values just before the parse. The clamp count must not move: a bad context is
        // dropped, not forced into range.
        const std::uint32_t droppedBefore = CBubblePort::gMalformedCnt;
        const std::uint32_t clampsBefore = CLimit::gLimitCnt;
        // True in the dropped cases as well, because a dropped molecule does not fail the answer.
        ASSERT_TRUE(Answer());

        const CBubble& result = fBubblePort->GetRequestDataResult();
        EXPECT_EQ(result.fDestination, CMoleculeBuilder::kPatch);
        EXPECT_EQ(CLimit::gLimitCnt, clampsBefore);
        // Building an empty molecule from the command byte gives the expected type, so one loop
        // serves both new modules and knob assignments.
        const std::unique_ptr<CMolecule> fresh =
            CMoleculeFactory::gFactory->CreateMoleculeFromID(test.fMolecule.front());
        const std::type_index sent = typeid(*fresh);
        if (!test.fArea)
        {
            EXPECT_EQ(CBubblePort::gMalformedCnt, droppedBefore + 1);
            // The parentheses around the vector keep the macro from splitting its argument at the
            // commas inside the braces.
            EXPECT_EQ(TypesOf(result), (std::vector<std::type_index>{kParamType, kParamType}));
            continue;
        }
        EXPECT_EQ(CBubblePort::gMalformedCnt, droppedBefore);
        ASSERT_EQ(TypesOf(result), (std::vector<std::type_index>{kParamType, sent, kParamType}));
        const CMolecule& read = **std::next(result.fMolecules.begin());
        if (const auto* module = dynamic_cast<const CMModuleNew*>(&read))
        {
            EXPECT_EQ(module->GetContext(), *test.fArea);
            EXPECT_EQ(module->GetModuleId(), 4);
            EXPECT_EQ(module->GetName(), "M");
        }
        else
        {
            // The reference cast throws std::bad_cast if the molecule is neither of the two kinds,
            // so a wrong type can't slip through this branch.
            const auto& assign = dynamic_cast<const CMKnobAssign&>(read);
            EXPECT_EQ(assign.GetContext(), *test.fArea);
            EXPECT_EQ(assign.GetModuleId(), 9);
            EXPECT_EQ(assign.GetKnob(), NSFile_V11::TKnob(100));
        }
        // The molecule after it is read from its own bytes.
        const auto& after = static_cast<const CMParamChange&>(*result.fMolecules.back());
        EXPECT_EQ(after.GetParamSetting(), 5);
    }
}

// The molecules read carry the message's values.
TEST_F(BubblePortParseTest, MoleculesAreReadFromTheirBytes)
{
    Script({Cat({kUsage, kParam, kName, {0x7F}})});
    fBubblePort->SendCleanerBubble(*BubbleOf(0x20));
    ASSERT_TRUE(Answer());

    const CBubble& result = fBubblePort->GetRequestDataResult();
    ASSERT_EQ(TypesOf(result), (std::vector<std::type_index>{kUsageType, kParamType, kNameType}));
    // Each later read advances the iterator before dereferencing it, so the checks must stay in
    // the order in which the molecules were sent.
    auto molecule = result.fMolecules.begin();
    // 0x05 + 0x01 * 128 = 133: the low part comes first.
    EXPECT_EQ(static_cast<const CMFlashUsageDump&>(**molecule).GetUsage(), 133);
    const auto& param = static_cast<const CMParamChange&>(**++molecule);
    EXPECT_EQ(param.GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(param.GetModuleId(), 2);
    EXPECT_EQ(param.GetParam(), 3);
    EXPECT_EQ(param.GetValue(), 4);
    EXPECT_EQ(param.GetParamSetting(), 5);
    EXPECT_EQ(static_cast<const CMPerformanceNameDump&>(**++molecule).GetName(), "Ab");
}

// A message the instrument sends on its own becomes a bubble of its slot and
// session (or void session), emptied before each message.
TEST_F(BubblePortParseTest, SynthInitiatedMessagesTakeTheirSlotAndSession)
{
    // Bit 0x40 of the session byte marks a void session: 0x43 is void, while 0x3F is session 63,
    // the largest number that fits below that bit.
    struct SCase
    {
        std::uint8_t fSlotByte;    // frame byte 1
        std::uint8_t fSessionByte; // frame byte 2
        TBytes fData;
        unsigned char fSlot;
        bool fVoid;
        unsigned char fSession;
        std::vector<std::type_index> fMolecules;
        CMoleculeBuilder::EDestination fDestination;
    };
    const SCase cases[] = {
        {0x02,
         0x09,
         Cat({kParam, kParam}),
         2,
         false,
         9,
         {kParamType, kParamType},
         CMoleculeBuilder::kPatch},
        {0x04, 0x43, kUsage, 4, true, 0, {kUsageType}, CMoleculeBuilder::kSynth},
        {0x00, 0x3F, kName, 0, false, 63, {kNameType}, CMoleculeBuilder::kPerformance},
        {0x03, 0x40, {0x7F}, 3, true, 0, {}, CMoleculeBuilder::kNone},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "slot byte " << int(test.fSlotByte) << ", session byte "
                                        << int(test.fSessionByte));
        // Sent without any request, so the message must not arrive marked as a response.
        fSim.Send(NSSim::MakeMessage(0x01, test.fSlotByte, test.fSessionByte, test.fData));
        std::vector<std::unique_ptr<CInputMessage>> messages = Receive();
        ASSERT_EQ(messages.size(), 1u);
        ASSERT_FALSE(messages[0]->IsResponse());

        const CBubble& bubble = fBubblePort->BuildBubbleFromSynthInitiatedData(*messages[0]);
        EXPECT_EQ(bubble.fSlot.fValue, test.fSlot);
        EXPECT_EQ(bubble.fSessionVoid, test.fVoid);
        // With a void session the number has no meaning, and the 0 in those rows is not compared.
        if (!test.fVoid)
        {
            EXPECT_EQ(bubble.fSession, test.fSession);
        }
        EXPECT_EQ(TypesOf(bubble), test.fMolecules);
        EXPECT_EQ(bubble.fDestination, test.fDestination);
        fBubblePort->ClearSynthInitiatedResultBubble();
        // The reference obtained before the clear now shows an empty bubble, so it refers to the
        // port's own result and not to a copy. Whatever is needed from it must be read before
        // clearing.
        EXPECT_TRUE(bubble.fMolecules.empty());
    }
}
