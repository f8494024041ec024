/*
 * Pins down the byte layout of messages that carry parameters, morph amounts, knob and controller
 * assignments, page focus or custom data. One table builds messages and compares what they write
 * with hand-written bytes; a second reads hand-written bytes and checks the getters, so a mistake
 * shared by writer and reader would still show. The other tests cover contexts that must be
 * refused, edge values sent through both directions, and the ownership of custom data. Cases build
 * their own messages and share no state, so their order is free.
 */
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMParameterPageFocusRequest.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMPerfKnobMapRequest.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;
using NSFile_V11::TKnob;
using TMorphGroup = CMMorphChange::TMorphGroup;

namespace
{
constexpr auto kOrdinary = CMolecule::kOrdinary;
constexpr auto kRealTime = CMolecule::kRealTime;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBUsed = CMolecule::kMSBUsed;
constexpr auto kMSBZero = CMolecule::kMSBZero;

// Builds a buffer of the given length whose bytes count up from 0x80. The cast wraps, so the byte
// at index 128 is 0x00 and the pattern repeats every 256 bytes; size 0 gives an untouched buffer.
// The expected bytes in WireForms repeat this formula by hand, so both have to change together.
NSFile_V7::CCustomData CustomData(std::size_t size)
{
    NSFile_V7::CCustomData data;
    for (std::size_t i = 0; i < size; ++i)
    {
        data.WriteCustomData(static_cast<unsigned char>(0x80 + i));
    }
    return data;
}
} // namespace

TEST(PatchMessageParam, WireForms)
{
    using std::make_unique;
    // Starts the expected form of the oversized custom data case: the id, the FX area as 0, the 7
    // given to the constructor, and 255 as the count.
    TBytes longCustom = {0x42, 0x00, 0x07, 0xFF};
    for (std::size_t i = 0; i < 255; ++i)
    {
        // 255 data bytes after the four above make 259 in all, the last being 0x80 + 254 cut down
        // to 0x7E. Bytes 255 to 299 of the 300-byte buffer must not appear, because a single count
        // byte cannot announce them.
        longCustom.push_back(static_cast<unsigned char>(0x80 + i));
    }
    // A row holds a name, a factory, the expected bytes, the message type and the MSB usage. The
    // MSB usage goes with the kind of message and not with the bytes at hand: deassigning knob 7
    // sends nothing above 0x7F and is still expected as kMSBUsed.
    ExpectWireCases({
        {"parameter change for every setting",
         [] { return make_unique<CMParamChange>(NSFile_V7::kVoiceArea, 3, 5, 100, 127); },
         {0x40, 0x01, 0x03, 0x05, 0x64, 0x7F},
         kRealTime,
         kMSBZero},
        {"morph change: -5 travels as magnitude 5 and sign 1",
         [] {
             // The first argument, the parameter setting, travels last, so 2 is the final byte.
             // The amount is split over two bytes: -5 gives 0x05 then 0x01, and the positive 7 of
             // the next case gives 0x07 then 0x00. The last argument is not sent at all; it only
             // picks between an ordinary and a real-time message.
             return make_unique<CMMorphChange>(2, NSFile_V7::kFXArea, 4, 6, TMorphGroup(3), -5,
                                               false);
         },
         {0x43, 0x00, 0x04, 0x06, 0x03, 0x05, 0x01, 0x02},
         kOrdinary,
         kMSBZero},
        {"morph change, real-time, positive, from a parameter spec",
         []
         {
             // The spec stands in for the separate context, module and parameter arguments and has
             // to fill the same three bytes: 1 for the voice area, then 2 and 9.
             return make_unique<CMMorphChange>(
                 1, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 2, 9), TMorphGroup(7), 7, true);
         },
         {0x43, 0x01, 0x02, 0x09, 0x07, 0x07, 0x00, 0x01},
         kRealTime,
         kMSBZero},
        {"morph change by default: no group",
         [] { return make_unique<CMMorphChange>(false); },
         {0x43, 0x01, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},
         kOrdinary,
         kMSBZero},
        {"knob assign: context 1 and type 1 pack as 0x50",
         []
         {
             // The packed byte keeps the context in its top two bits and the assign type in the
             // next two: 1 << 6 plus 1 << 4 is 0x50. The knob follows as a 16-bit word, high byte
             // first, so knob 100 is 0x00 0x64.
             return make_unique<CMKnobAssign>(NSFile_V7::kVoiceArea, 9, NSFile_V11::kAssignLED, 4,
                                              TKnob(100));
         },
         {0x25, 0x09, 0x04, 0x50, 0x00, 0x64},
         kOrdinary,
         kMSBUsed},
        {"knob assign from a target, its slot ignored",
         []
         {
             // Slot 2 leaves no trace in the bytes: 0x80 is context 2 in the top two bits with
             // assign type 0, and the low four bits stay zero. A target whose slot matters has to
             // travel in a CMGlobalKnobAssign.
             return make_unique<CMKnobAssign>(
                 NSFile_V11::CBarbTargetSpec(NSFile_V11::CBarbTargetSpec::TSlot(2),
                                             NSFile_V7::kPatchSettings, 1, 2,
                                             NSFile_V11::kAssignParameter),
                 TKnob(5));
         },
         {0x25, 0x01, 0x02, 0x80, 0x00, 0x05},
         kOrdinary,
         kMSBUsed},
        {"knob assign by default: knob 120",
         [] { return make_unique<CMKnobAssign>(); },
         {0x25, 0x00, 0x00, 0x40, 0x00, 0x78},
         kOrdinary,
         kMSBUsed},
        {"knob deassign",
         [] { return make_unique<CMKnobDeassign>(TKnob(7)); },
         {0x26, 0x00, 0x07},
         kOrdinary,
         kMSBUsed},
        {"controller assign for controller 119",
         [] { return make_unique<CMCtrlAssign>(NSFile_V7::kVoiceArea, 3, 4, 119); },
         {0x22, 0x01, 0x03, 0x04, 0x77},
         kOrdinary,
         kMSBUsed},
        {"controller assign from a parameter spec",
         []
         { return make_unique<CMCtrlAssign>(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 8, 1), 0); },
         {0x22, 0x00, 0x08, 0x01, 0x00},
         kOrdinary,
         kMSBUsed},
        {"controller deassign",
         [] { return make_unique<CMCtrlDeassign>(119); },
         {0x23, 0x77},
         kOrdinary,
         kMSBZero},
        {"parameter page focus",
         [] { return make_unique<CMParameterPageFocus>(5); },
         {0x2D, 0x05},
         kOrdinary,
         kMSBZero},
        {"parameter page focus request",
         [] { return make_unique<CMParameterPageFocusRequest>(); },
         {0x58},
         kRequest,
         kMSBZero},
        {"global knob assign: type 1, slot B and context 1 pack as 0x54",
         []
         {
             // The packed byte is laid out differently from the one in CMKnobAssign: assign type
             // in bits 7 and 6, slot in 5 and 4, context in 3 and 2, then two bits of padding.
             // Here that is 0x40 + 0x10 + 0x04 = 0x54. It also comes before the module and
             // parameter, where CMKnobAssign sends it after them.
             return make_unique<CMGlobalKnobAssign>(Slot::kTwo, NSFile_V7::kVoiceArea, 4,
                                                    NSFile_V11::kAssignLED, 7, TKnob(9));
         },
         {0x1C, 0x54, 0x04, 0x07, 0x00, 0x09},
         kOrdinary,
         kMSBUsed},
        {"global knob assign from a target in slot D",
         []
         {
             // Here the slot of the target counts: assign type 0, slot 3 and context 2 make 0x30 +
             // 0x08 = 0x38. The default message in the next case sends 0 in the slot bits although
             // it has no slot, so the bytes cannot tell it from slot A.
             return make_unique<CMGlobalKnobAssign>(
                 NSFile_V11::CBarbTargetSpec(NSFile_V11::CBarbTargetSpec::TSlot(3),
                                             NSFile_V7::kPatchSettings, 1, 2,
                                             NSFile_V11::kAssignParameter),
                 TKnob(119));
         },
         {0x1C, 0x38, 0x01, 0x02, 0x00, 0x77},
         kOrdinary,
         kMSBUsed},
        {"global knob assign by default: no slot travels as A, knob 120",
         [] { return make_unique<CMGlobalKnobAssign>(); },
         {0x1C, 0x04, 0x00, 0x00, 0x00, 0x78},
         kOrdinary,
         kMSBUsed},
        {"global knob deassign",
         [] { return make_unique<CMGlobalKnobDeassign>(TKnob(7)); },
         {0x1D, 0x00, 0x07},
         kOrdinary,
         kMSBUsed},
        {"global parameter page focus",
         [] { return make_unique<CMGlobalParameterPageFocus>(14); },
         {0x1E, 0x0E},
         kOrdinary,
         kMSBZero},
        {"global knob map request",
         [] { return make_unique<CMPerfKnobMapRequest>(); },
         {0x5E},
         kRequest,
         kMSBZero},
        {"custom data of an empty buffer: count 0, no data bytes",
         [] { return make_unique<CMCustomData>(); },
         {0x42, 0x01, 0x00, 0x00},
         kOrdinary,
         kMSBUsed},
        {"custom data bytes may use their top bit",
         [] { return make_unique<CMCustomData>(NSFile_V7::kFXArea, 7, CustomData(3)); },
         {0x42, 0x00, 0x07, 0x03, 0x80, 0x81, 0x82},
         kOrdinary,
         kMSBUsed},
        {"custom data longer than 255 bytes: the first 255 and their count",
         [] { return make_unique<CMCustomData>(NSFile_V7::kFXArea, 7, CustomData(300)); },
         longCustom, kOrdinary, kMSBUsed},
    });
}

// Separates two ways of treating a value out of range. Assign type 3 is lowered to kAssignLED and
// counted as a clamp, while knob word 500 or morph group 9 quietly becomes the none value.
TEST(PatchMessageParam, ReadBack)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
        // The exact number of clamps the read must report. Zero is a claim too: it shows that an
        // odd value in the row was accepted without being counted.
        std::uint32_t clamps;
        // Runs only once the read has produced a molecule, so a check may go through the pointer
        // without testing it.
        std::function<void(const std::unique_ptr<CMolecule>&)> check;
    };
    const std::vector<SCase> cases = {
        {"parameter change",
         {0x40, 0x01, 0x03, 0x05, 0x64, 0x7F},
         0,
         [](const auto& m)
         {
             const auto& change = As<CMParamChange>(m);
             EXPECT_EQ(change.GetContext(), NSFile_V7::kVoiceArea);
             EXPECT_EQ(change.GetModuleId(), 3);
             EXPECT_EQ(change.GetParam(), 5);
             EXPECT_EQ(change.GetValue(), 100);
             EXPECT_EQ(change.GetParamSetting(), 127);
         }},
        {"parameter change in the patch settings",
         {0x40, 0x02, 0x03, 0x05, 0x64, 0x00},
         0,
         [](const auto& m)
         { EXPECT_EQ(As<CMParamChange>(m).GetContext(), NSFile_V7::kPatchSettings); }},
        {"morph change: sign byte 2 negates, group 9 is none and not counted",
         {0x43, 0x00, 0x04, 0x06, 0x09, 0x05, 0x02, 0x02},
         0,
         [](const auto& m)
         {
             // Sign byte 0 leaves the amount positive, while 2 negates it just as the 1 sent by
             // the writer does. Group 9 lies beyond 8, the value a default message sends for no
             // group, and is read as kNone.
             const auto& morph = As<CMMorphChange>(m);
             EXPECT_EQ(morph.GetContext(), NSFile_V7::kFXArea);
             EXPECT_EQ(morph.GetModuleId(), 4);
             EXPECT_EQ(morph.GetParam(), 6);
             EXPECT_EQ(morph.GetMorphGroup(), TMorphGroup(TMorphGroup::kNone));
             EXPECT_EQ(morph.GetAmount(), -5);
             EXPECT_EQ(morph.GetParamSetting(), 2);
             // No byte carries this flag, so a morph change built with false does not get that
             // value back after a round trip.
             EXPECT_TRUE(morph.IsRealTime()) << "a received morph change counts as real-time";
         }},
        {"morph change with sign byte 0 in the patch settings",
         {0x43, 0x02, 0x04, 0x06, 0x01, 0x05, 0x00, 0x02},
         0,
         [](const auto& m)
         {
             const auto& morph = As<CMMorphChange>(m);
             EXPECT_EQ(morph.GetContext(), NSFile_V7::kPatchSettings);
             EXPECT_EQ(morph.GetMorphGroup(), TMorphGroup(1));
             EXPECT_EQ(morph.GetAmount(), 5);
         }},
        {"knob assign with packed byte 0x50",
         {0x25, 0x09, 0x04, 0x50, 0x00, 0x64},
         0,
         [](const auto& m)
         {
             const auto& assign = As<CMKnobAssign>(m);
             EXPECT_EQ(assign.GetModuleId(), 9);
             EXPECT_EQ(assign.GetParam(), 4);
             EXPECT_EQ(assign.GetContext(), NSFile_V7::kVoiceArea);
             EXPECT_EQ(assign.GetAssignType(), NSFile_V11::kAssignLED);
             EXPECT_EQ(assign.GetKnob(), TKnob(100));
         }},
        {"knob assign: type bits 3 clamp and count, knob word 500 is none",
         {0x25, 0x09, 0x04, 0xB0, 0x01, 0xF4},
         1,
         [](const auto& m)
         {
             // 0xB0 splits into context 2 and type 3. The type is lowered to kAssignLED, which is
             // the one clamp expected; the word 0x01F4, 500, turns into the no-knob value 120
             // without adding a second.
             const auto& assign = As<CMKnobAssign>(m);
             EXPECT_EQ(assign.GetContext(), NSFile_V7::kPatchSettings);
             EXPECT_EQ(assign.GetAssignType(), NSFile_V11::kAssignLED);
             EXPECT_EQ(assign.GetKnob().fValue, 120);
         }},
        {"knob deassign: word 500 is none, not counted",
         {0x26, 0x01, 0xF4},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMKnobDeassign>(m).GetKnob().fValue, 120); }},
        {"knob deassign of knob 119",
         {0x26, 0x00, 0x77},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMKnobDeassign>(m).GetKnob().fValue, 119); }},
        {"controller assign: byte 0xF7 is controller 119",
         {0x22, 0x01, 0x03, 0x04, 0xF7},
         0,
         [](const auto& m)
         {
             // The controller is the low seven bits of its byte: 0xF7 & 0x7F is 0x77, or 119, and
             // no clamp is counted. Page numbers are not cut this way; in the last row 0x85 comes
             // back whole.
             const auto& assign = As<CMCtrlAssign>(m);
             EXPECT_EQ(assign.GetContext(), NSFile_V7::kVoiceArea);
             EXPECT_EQ(assign.GetModuleId(), 3);
             EXPECT_EQ(assign.GetParam(), 4);
             EXPECT_EQ(assign.GetCtrl(), 119);
         }},
        {"controller assign in the patch settings",
         {0x22, 0x02, 0x03, 0x04, 0x01},
         0,
         [](const auto& m)
         { EXPECT_EQ(As<CMCtrlAssign>(m).GetContext(), NSFile_V7::kPatchSettings); }},
        {"controller deassign: byte 0xF7 is controller 119",
         {0x23, 0xF7},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMCtrlDeassign>(m).GetCtrl(), 119); }},
        {"global knob assign with packed byte 0x54",
         {0x1C, 0x54, 0x04, 0x07, 0x00, 0x09},
         0,
         [](const auto& m)
         {
             const auto& assign = As<CMGlobalKnobAssign>(m);
             EXPECT_EQ(assign.GetAssignType(), NSFile_V11::kAssignLED);
             EXPECT_EQ(assign.GetSlot().fValue, 1);
             EXPECT_EQ(assign.GetContext(), NSFile_V7::kVoiceArea);
             EXPECT_EQ(assign.GetModuleId(), 4);
             EXPECT_EQ(assign.GetParam(), 7);
             EXPECT_EQ(assign.GetKnob(), TKnob(9));
             // Nothing in the bytes names a destination, so it has to follow from the kind of
             // message.
             EXPECT_EQ(assign.GetDestination(), CMolecule::kDestinationPerformance);
         }},
        {"global knob assign: type bits 3 clamp and count, the padding is skipped, "
         "knob word 500 is none",
         {0x1C, 0xFB, 0x04, 0x07, 0x01, 0xF4},
         1,
         [](const auto& m)
         {
             // 0xFB is 11 11 10 11 in binary: type 3, lowered to kAssignLED with one clamp, slot
             // 3, context 2, and two padding bits that are set yet change nothing.
             const auto& assign = As<CMGlobalKnobAssign>(m);
             EXPECT_EQ(assign.GetAssignType(), NSFile_V11::kAssignLED);
             EXPECT_EQ(assign.GetSlot().fValue, 3);
             EXPECT_EQ(assign.GetContext(), NSFile_V7::kPatchSettings);
             EXPECT_EQ(assign.GetModuleId(), 4);
             EXPECT_EQ(assign.GetKnob().fValue, 120);
         }},
        {"global knob deassign: word 500 is none, not counted",
         {0x1D, 0x01, 0xF4},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMGlobalKnobDeassign>(m).GetKnob().fValue, 120); }},
        {"global knob deassign of knob 119",
         {0x1D, 0x00, 0x77},
         0,
         [](const auto& m)
         {
             EXPECT_EQ(As<CMGlobalKnobDeassign>(m).GetKnob().fValue, 119);
             EXPECT_EQ(m->GetDestination(), CMolecule::kDestinationPerformance);
         }},
        {"global parameter page focus",
         {0x1E, 0x0E},
         0,
         [](const auto& m)
         {
             EXPECT_EQ(As<CMGlobalParameterPageFocus>(m).GetPage(), 14);
             EXPECT_EQ(m->GetDestination(), CMolecule::kDestinationPerformance);
         }},
        {"parameter page focus",
         {0x2D, 0x85},
         0,
         [](const auto& m) { EXPECT_EQ(As<CMParameterPageFocus>(m).GetPage(), 0x85); }},
    };
    for (const SCase& c : cases)
    {
        std::unique_ptr<CMolecule> molecule;
        // Only the read runs inside the lambda, so the count covers its clamps alone. The molecule
        // is declared outside to outlive the lambda for the checks below.
        EXPECT_EQ(ClampsCounted([&] { molecule = ReadWhole(c.bytes); }), c.clamps) << c.name;
        // A null molecule ends the whole test here, because the check would dereference it. A
        // wrong clamp count only records a failure and lets the loop go on.
        ASSERT_NE(molecule, nullptr) << c.name;
        c.check(molecule);
        // A row must therefore be exactly one message: with a spare byte at its end, the longest
        // cut would still be readable.
        ExpectRefusedAtEveryCut(c.name, c.bytes);
    }
}

// A context that names no area refuses the molecule once it is read whole:
// nothing is clamped, and the reader stands at the next molecule.
TEST(PatchMessageParam, AContextThatNamesNoAreaRefusesTheWholeMolecule)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
    };
    // The contexts 0, 1 and 2 are the FX area, the voice area and the patch settings, so 3 is the
    // first value without an area. A packed byte has two bits for the context, which leaves 3 as
    // its sole bad value: 0xD0 holds it in bits 7 and 6, 0x5C in bits 3 and 2.
    const std::vector<SCase> cases = {
        {"parameter change, context 3", {0x40, 0x03, 0x03, 0x05, 0x64, 0x00}},
        {"parameter change, context 255", {0x40, 0xFF, 0x03, 0x05, 0x64, 0x00}},
        {"morph change, context 3", {0x43, 0x03, 0x04, 0x06, 0x01, 0x05, 0x00, 0x02}},
        {"knob assign, context bits 3", {0x25, 0x09, 0x04, 0xD0, 0x00, 0x64}},
        {"controller assign, context 9", {0x22, 0x09, 0x03, 0x04, 0x01}},
        {"global knob assign, context bits 3", {0x1C, 0x5C, 0x04, 0x07, 0x00, 0x09}},
        {"focus dump, context 7", {0x2F, 0x00, 0x07, 0x03, 0x05}},
    };
    for (const SCase& c : cases)
    {
        std::uint32_t used = 0;
        ERefusal refusal = ERefusal::kNone;
        EXPECT_EQ(ClampsCounted([&] { refusal = ReadRefusal(c.bytes[0], c.bytes, &used); }), 0u)
            << c.name;
        EXPECT_EQ(refusal, ERefusal::kMalformed) << c.name;
        // A reader that stopped at the bad context would have used 2 of the 6 bytes in the first
        // case, and the other 4 would be taken for the next message.
        EXPECT_EQ(used, c.bytes.size()) << c.name;
    }
}

TEST(PatchMessageParam, RoundTrips)
{
    // Knob 119 is the highest that still names a knob, since 120 means none.
    const CMKnobAssign assign(NSFile_V7::kFXArea, 3, NSFile_V11::kAssignParameter, 8, TKnob(119));
    const std::unique_ptr<CMolecule> read = ReadWhole(Write(assign).bytes);
    EXPECT_EQ(As<CMKnobAssign>(read).GetKnob(), TKnob(119));
    EXPECT_EQ(As<CMKnobAssign>(read).GetContext(), NSFile_V7::kFXArea);
    // An amount of -127 fills all seven low bits of the magnitude byte. The setting 9 goes in
    // first and travels last, so the check on it guards against swapped fields.
    const CMMorphChange morph(9, NSFile_V7::kVoiceArea, 1, 2, TMorphGroup(0), -127, false);
    const std::unique_ptr<CMolecule> readMorph = ReadWhole(Write(morph).bytes);
    EXPECT_EQ(As<CMMorphChange>(readMorph).GetAmount(), -127);
    EXPECT_EQ(As<CMMorphChange>(readMorph).GetParamSetting(), 9);
    const CMGlobalKnobAssign global(Slot::kFour, NSFile_V7::kFXArea, 127,
                                    NSFile_V11::kAssignParameter, 127, TKnob(64));
    const std::unique_ptr<CMolecule> readGlobal = ReadWhole(Write(global).bytes);
    // Compares the targets as a whole, so the slot is covered along with the context, module,
    // parameter and assign type.
    EXPECT_EQ(As<CMGlobalKnobAssign>(readGlobal).GetTarget(), global.GetTarget());
    EXPECT_EQ(As<CMGlobalKnobAssign>(readGlobal).GetKnob(), TKnob(64));
}

// The buffer grows by 0x11 after the message was made, and neither the getter nor the written
// bytes may show it. If the message merely referred to the buffer, the count byte would be 3.
TEST(PatchMessageParam, CustomDataKeepsItsOwnCopy)
{
    NSFile_V7::CCustomData data = CustomData(2);
    const CMCustomData message(NSFile_V7::kVoiceArea, 4, data);
    data.WriteCustomData(0x11);
    EXPECT_EQ(message.GetCustomData().GetSize(), 2u);
    // The parentheses around the initializer list keep the macro from splitting its arguments at
    // the commas.
    EXPECT_EQ(Write(message).bytes, (TBytes{0x42, 0x01, 0x04, 0x02, 0x80, 0x81}));
}
