/*
 * Checks the messages that edit or request modules, and in more depth the one that creates a
 * module. The simple ones go through a table of expected bytes. The new-module message is read
 * from bytes made by hand, written again and compared; its layout depends on the module type,
 * because the catalogue tells how many part selectors stand before the name. The last tests
 * separate its two kinds of refusal: a context that names no area is refused after the whole
 * message is read, and a type that the catalogue lacks is refused as bad data.
 */
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMModuleABCode.h"
#include "messages/patch/CMModuleCustomDataRequest.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNameRequest.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamRequest.h"
#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMModuleRequest.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Utility/XDrovakBase.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MessageTest;

namespace
{
// Short names that keep each entry of the wire table readable.
constexpr auto kOrdinary = CMolecule::kOrdinary;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBUsed = CMolecule::kMSBUsed;
constexpr auto kMSBZero = CMolecule::kMSBZero;

// A catalogue type with one part selector (the logic pulse) and one without.
constexpr unsigned char kTypeWithSelector = 38;
// Searches the catalogue for the first type without part selectors, so the tests do not depend on
// a fixed type number.
unsigned char TypeWithoutSelector()
{
    for (const SModuleTypeEntry& entry : ModuleCatalogue::Types())
    {
        // An entry may come without info, so the pointer is tested before the count is read.
        if (entry.info != nullptr && entry.info->partSelectorCount == 0)
        {
            return entry.type;
        }
    }
    // Marks the running test as failed but does not stop it; the 0 below only gives the function
    // something to return.
    ADD_FAILURE() << "the catalogue has no type without part selectors";
    return 0;
}

// Gives the characters without a closing zero byte. A caller adds 0x00 itself where the message
// needs one.
TBytes Text(const std::string& text)
{
    return TBytes(text.begin(), text.end());
}

// Takes head by value and extends that copy, so the caller's bytes stay as they are.
TBytes Concat(TBytes head, const TBytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
} // namespace

TEST(PatchMessageModule, WireForms)
{
    using std::make_unique;
    ExpectWireCases({
        {"move: Offset(-3, 2) takes column 1 to 254",
         []
         {
             // Offsets add up and the message carries the resulting position. Column 1 - 3 = -2
             // wraps in one byte to 254, or 0xFE, and row 5 + 2 gives 7.
             auto move = make_unique<CMModuleMove>(NSFile_V7::kFXArea, 4);
             move->Offset(1, 5);
             move->Offset(-3, 2);
             return move;
         },
         {0x34, 0x00, 0x04, 0xFE, 0x07},
         kOrdinary,
         kMSBUsed},
        {"delete",
         [] { return make_unique<CMModuleDelete>(NSFile_V7::kVoiceArea, 12); },
         {0x32, 0x01, 0x0C},
         kOrdinary,
         kMSBUsed},
        {"recolour",
         []
         {
             return make_unique<CMModuleRecolor>(NSFile_V7::kVoiceArea, 3,
                                                 static_cast<NSFile_V11::EModuleColor>(5));
         },
         {0x31, 0x01, 0x03, 0x05},
         kOrdinary,
         kMSBUsed},
        {"band width",
         [] { return make_unique<CMModuleABCode>(NSFile_V7::kFXArea, 2, NSFile_V11::kAudioRate); },
         {0x2A, 0x00, 0x02, 0x01},
         kOrdinary,
         kMSBUsed},
        {"part selector",
         [] { return make_unique<CMDSPPartChange>(NSFile_V7::kVoiceArea, 5, 0, 2); },
         {0x2B, 0x01, 0x05, 0x00, 0x02},
         kOrdinary,
         kMSBUsed},
        {"name of 3 characters ends with a zero byte",
         [] { return make_unique<CMModuleName>(NSFile_V7::kVoiceArea, 5, "abc"); },
         {0x33, 0x01, 0x05, 'a', 'b', 'c', 0x00},
         kOrdinary,
         kMSBUsed},
        {"name of 16 characters has no zero byte",
         [] { return make_unique<CMModuleName>(NSFile_V7::kFXArea, 1, "ABCDEFGHIJKLMNOP"); },
         Concat({0x33, 0x00, 0x01}, Text("ABCDEFGHIJKLMNOP")), kOrdinary, kMSBUsed},
        {"a longer name is cut to 16 characters",
         [] { return make_unique<CMModuleName>(NSFile_V7::kFXArea, 1, "ABCDEFGHIJKLMNOPQRST"); },
         Concat({0x33, 0x00, 0x01}, Text("ABCDEFGHIJKLMNOP")), kOrdinary, kMSBUsed},
        {"module request",
         [] { return make_unique<CMModuleRequest>(NSFile_V7::kFXArea); },
         {0x4B, 0x00},
         kRequest,
         kMSBZero},
        {"parameter request: the module id is not sent",
         [] { return make_unique<CMModuleParamRequest>(NSFile_V7::kVoiceArea, 12); },
         {0x4C, 0x01},
         kRequest,
         kMSBZero},
        {"name request",
         [] { return make_unique<CMModuleNameRequest>(NSFile_V7::kFXArea, 3); },
         {0x4E, 0x00},
         kRequest,
         kMSBZero},
        {"custom data request",
         [] { return make_unique<CMModuleCustomDataRequest>(NSFile_V7::kPatchSettings); },
         {0x4F, 0x02},
         kRequest,
         kMSBZero},
    });
}

// Covers what the wire table cannot show: two requests keep a module id that they do not send, and
// a move built without arguments starts at module 0 of the voice area.
TEST(PatchMessageModule, FieldsAsBuilt)
{
    EXPECT_EQ(CMModuleParamRequest(NSFile_V7::kVoiceArea, 12).GetModuleId(), 12);
    EXPECT_EQ(CMModuleNameRequest(NSFile_V7::kFXArea, 3).GetModuleId(), 3);
    const CMModuleMove move;
    EXPECT_EQ(move.GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(move.GetModuleId(), 0);
    // Context, module, selector and value are all passed as plain arguments; distinct numbers show
    // that the last two are not exchanged.
    const CMDSPPartChange change(NSFile_V7::kFXArea, 4, 1, 3);
    EXPECT_EQ(change.GetSelector(), 1);
    EXPECT_EQ(change.GetValue(), 3);
}

// Each byte of the message is checked against its getter, then the molecule is written again and
// must give the same bytes.
TEST(PatchMessageModule, NewModuleReadsBackAndWritesTheSameBytes)
{
    const unsigned char plain = TypeWithoutSelector();
    struct SCase
    {
        std::string name;
        TBytes bytes;
        unsigned char type;
        // The message has no count for these. In the first case the locked flag 0x01 is followed
        // by the selector 0x02 and then directly by the name; only the type tells the reader where
        // the name starts.
        std::vector<unsigned char> selectors;
        // The two cases cover both ways a name can end: "Osc" by a zero byte, and the 16
        // characters by reaching the full length with no zero after them.
        std::string moduleName;
    };
    const std::vector<SCase> cases = {
        {"a type with one part selector",
         Concat({0x30, kTypeWithSelector, 0x01, 0x05, 0x02, 0x03, 0x04, 0x01, 0x01, 0x02},
                Concat(Text("Osc"), {0x00})),
         kTypeWithSelector,
         {0x02},
         "Osc"},
        {"a type without part selectors: the name follows the locked flag",
         Concat({0x30, plain, 0x00, 0x07, 0x7F, 0x00, 0x00, 0x00, 0x00}, Text("ABCDEFGHIJKLMNOP")),
         plain,
         {},
         "ABCDEFGHIJKLMNOP"},
    };
    for (const SCase& c : cases)
    {
        const std::unique_ptr<CMolecule> molecule = ReadWhole(c.bytes);
        ASSERT_NE(molecule, nullptr) << c.name;
        const CMModuleNew& module = As<CMModuleNew>(molecule);
        EXPECT_EQ(module.GetType(), c.type) << c.name;
        // The bytes keep the same order in both cases up to the locked flag at index 8, so these
        // checks can take the expected values from the message itself.
        EXPECT_EQ(module.GetContext(), static_cast<NSFile_V7::EContext>(c.bytes[2])) << c.name;
        EXPECT_EQ(module.GetModuleId(), c.bytes[3]) << c.name;
        EXPECT_EQ(module.GetColumn(), c.bytes[4]) << c.name;
        EXPECT_EQ(module.GetRow(), c.bytes[5]) << c.name;
        EXPECT_EQ(module.GetColor(), c.bytes[6]) << c.name;
        EXPECT_EQ(module.GetBandWidth(), c.bytes[7]) << c.name;
        EXPECT_EQ(module.IsLocked(), c.bytes[8] != 0) << c.name;
        EXPECT_EQ(module.GetPartSelectors(), c.selectors) << c.name;
        EXPECT_EQ(module.GetName(), c.moduleName) << c.name;
        const SWritten written = Write(module);
        EXPECT_EQ(written.bytes, c.bytes) << c.name;
        EXPECT_EQ(written.type, CMolecule::kOrdinary);
        EXPECT_EQ(written.usage, CMolecule::kMSBUsed);
        ExpectRefusedAtEveryCut(c.name, c.bytes);
    }
    // The molecules of the loop are gone by now, so the first message is read again. Its group 0
    // is the value of its one part selector.
    const std::unique_ptr<CMolecule> first = ReadWhole(cases[0].bytes);
    EXPECT_EQ(As<CMModuleNew>(first).GetDSPCodeGroup(0), 0x02);
}

// Context 2 is valid for a new module and must come through with no clamp counted.
TEST(PatchMessageModule, NewModuleInThePatchSettingsKeepsItsContext)
{
    const unsigned char plain = TypeWithoutSelector();
    std::unique_ptr<CMolecule> molecule;
    EXPECT_EQ(ClampsCounted(
                  [&] {
                      molecule = ReadWhole({0x30, plain, 0x02, 0x01, 0, 0, 0, 0, 5, 0});
                  }),
              0u);
    const CMModuleNew& module = As<CMModuleNew>(molecule);
    EXPECT_EQ(module.GetContext(), NSFile_V7::kPatchSettings);
    // The locked byte is 5 here: any value other than 0 counts as locked, not just 1.
    EXPECT_TRUE(module.IsLocked());
    // The lone zero byte at the end is an empty name.
    EXPECT_EQ(module.GetName(), "");
}

// Context 3 is refused here, while a module list with the same value has it clamped to the patch
// settings and counted.
TEST(PatchMessageModule, NewModuleOfAContextThatNamesNoAreaIsRefusedReadWhole)
{
    const unsigned char plain = TypeWithoutSelector();
    const TBytes bytes{0x30, plain, 0x03, 0x01, 0, 0, 0, 0, 5, 0};
    std::uint32_t used = 0;
    ERefusal refusal = ERefusal::kNone;
    // The refusal is stored from inside the counted call, so one read shows both that it was
    // refused and that nothing was clamped first.
    EXPECT_EQ(ClampsCounted([&] { refusal = ReadRefusal(bytes[0], bytes, &used); }), 0u);
    EXPECT_EQ(refusal, ERefusal::kMalformed);
    // All ten bytes are used up despite the refusal, which leaves the reader at the end of the
    // message and not in the middle of it.
    EXPECT_EQ(used, bytes.size());
}

// Without a catalogue entry the number of part selectors is unknown, so the rest of the message
// cannot be split into fields. The refusal must be the general bad-data exception and not the
// malformed kind.
TEST(PatchMessageModule, NewModuleOfATypeTheCatalogueLacksIsBadDataFromTheSynth)
{
    // Wider than the one-byte type, so the step to the next number can be checked before it is cut
    // back to a byte.
    unsigned lastType = 0;
    for (const SModuleTypeEntry& entry : ModuleCatalogue::Types())
        lastType = std::max<unsigned>(lastType, entry.type);
    // Ensures that lastType + 1 still fits in an unsigned char; from 255 it would wrap to 0 and
    // repeat the first case.
    ASSERT_LT(lastType, 255u);
    struct SCase
    {
        std::string name;
        unsigned char type;
    };
    const std::vector<SCase> cases = {
        {"type 0", 0},
        {"a gap in the numbering (2)", 2},
        {"one past the last type", static_cast<unsigned char>(lastType + 1)},
        {"250", 250},
        {"the largest the field holds (255)", 255},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Guards the case itself: if the catalogue ever gains this type, the test stops here and
        // does not blame the reader.
        ASSERT_EQ(ModuleCatalogue::FindType(c.type), nullptr);
        // Bytes enough for any selector count and a name: the type alone
        // refuses the message.
        const TBytes bytes{0x30, c.type, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
        bool refused = false;
        try
        {
            Read(bytes);
        }
        catch (const XMMalformedMolecule&)
        {
            ADD_FAILURE() << "refused as malformed: a receiver would read on past it";
            refused = true;
        }
        catch (const XDrovakBase& error)
        {
            EXPECT_EQ(error.fMessage, "Unknown module type");
            refused = true;
        }
        catch (...)
        {
            ADD_FAILURE() << "refused outside the editor's bad-data family";
            refused = true;
        }
        // Every handler sets the flag, so this fails only when Read returned normally.
        EXPECT_TRUE(refused) << "the message was read";
    }
}
