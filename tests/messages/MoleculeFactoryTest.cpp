/*
 * Checks CMoleculeFactory, which finds a builder by a message's command byte and gets from it a
 * new molecule and the destination of the bubble. The expected bytes stand in kReceived and
 * kRegistrationOrder, which are first compared with each other. A new factory already holds its
 * own builders; the fixture replaces them with test builders that count themselves, to check
 * lookup, replacement and ownership. The tests at the end leave the factory as it is made and
 * compare each molecule's class, destination and written form with the rows of Registered().
 */
#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashDumpMarker.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashUsageDump.h"
#include "messages/patch/CMBarbMapChangeNotify.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerfBarbMapChangeNotify.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/synth/CMMidiLearn.h"
#include "messages/synth/CMNumberOfVoicesDump.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMSessionNumberDump.h"
#include "messages/synth/CMSessionPatchRelease.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSysClockInfo.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace
{
using EDestination = CMoleculeBuilder::EDestination;

// The received column of the protocol's command-byte table: every byte that
// has a builder, and where a bubble that starts with it goes.
struct SReceived
{
    unsigned char id;
    // This is the builder's destination, a different enum from the molecule's own GetDestination,
    // and the two need not agree: 0x07 goes to kPerformance, while its molecule answers
    // kDestinationNone.
    EDestination destination;
};
constexpr EDestination S = CMoleculeBuilder::kSynth;
constexpr EDestination P = CMoleculeBuilder::kPatch;
constexpr EDestination F = CMoleculeBuilder::kPerformance;
// The size is part of the type, so a row too many does not compile. A row too few leaves a
// zero-filled entry for byte 0x00, which the comparison with kRegistrationOrder then reports. The
// rows ascend by byte, but the lookup does not depend on it.
constexpr std::array<SReceived, 50> kReceived = {{
    {0x03, S}, {0x05, S}, {0x07, F}, {0x09, F}, {0x0D, S}, {0x0F, F}, {0x11, F}, {0x12, S},
    {0x13, S}, {0x15, S}, {0x16, S}, {0x18, S}, {0x19, S}, {0x1C, F}, {0x1D, F}, {0x1E, F},
    {0x1F, S}, {0x21, P}, {0x22, P}, {0x23, P}, {0x25, P}, {0x26, P}, {0x27, P}, {0x29, F},
    {0x2D, P}, {0x2F, P}, {0x30, P}, {0x36, S}, {0x38, S}, {0x3F, F}, {0x40, P}, {0x43, P},
    {0x44, P}, {0x4A, P}, {0x4D, P}, {0x52, P}, {0x5A, P}, {0x5B, P}, {0x5D, S}, {0x5F, F},
    {0x60, P}, {0x62, P}, {0x65, P}, {0x69, P}, {0x6A, P}, {0x6F, P}, {0x72, P}, {0x74, P},
    {0x75, F}, {0x80, S},
}};

// The order in which the factory registers the builders.
constexpr std::array<unsigned char, 50> kRegistrationOrder = {
    0x12, 0x13, 0x16, 0x15, 0x03, 0x5D, 0x11, 0x3F, 0x29, 0x21, 0x27, 0x69, 0x6F,
    0x4A, 0x52, 0x43, 0x40, 0x4D, 0x25, 0x26, 0x22, 0x23, 0x5B, 0x5A, 0x65, 0x62,
    0x60, 0x36, 0x38, 0x07, 0x09, 0x0F, 0x05, 0x2F, 0x6A, 0x44, 0x72, 0x30, 0x18,
    0x0D, 0x19, 0x74, 0x75, 0x2D, 0x1F, 0x5F, 0x1C, 0x1D, 0x1E, 0x80};

// Looks the byte up row by row. A byte without a row gives kNone, the same answer the factory is
// expected to give, so the two can be compared directly for all 256 bytes.
EDestination DestinationOf(unsigned char id)
{
    for (const SReceived& r : kReceived)
    {
        if (r.id == id)
        {
            return r.destination;
        }
    }
    return CMoleculeBuilder::kNone;
}

// A molecule that knows the byte it was built for.
class CMTestMolecule : public CMolecule
{
public:
    explicit CMTestMolecule(unsigned char id = 0) : fId(id) {}
    unsigned char fId;
};

// A builder for any byte; counts the builders alive.
class CMBTest : public CMoleculeBuilder
{
public:
    // Takes the counter by reference, because the destructor has to count down in the same
    // variable that was counted up here.
    CMBTest(unsigned char id, EDestination destination, int& alive)
        : CMoleculeBuilder(destination), fId(id), fAlive(alive)
    {
        ++fAlive;
    }
    ~CMBTest() override { --fAlive; }

    unsigned char GetId() const override { return fId; }
    std::unique_ptr<CMolecule> BuildMolecule() const override
    {
        // Hands its own byte to the molecule, so a test can tell which builder made it.
        return std::make_unique<CMTestMolecule>(fId);
    }

private:
    unsigned char fId;
    // The counter belongs to the test and must outlive the builder, which a factory may delete as
    // late as in its own destructor.
    int& fAlive;
};

class MoleculeFactoryTest : public ::testing::Test
{
protected:
    // A new factory already has a builder for each of these bytes, and registering replaces it.
    // Afterwards the factory holds test builders for all 50, so fAlive accounts for everything it
    // owns.
    void SetUp() override
    {
        for (unsigned char id : kRegistrationOrder)
        {
            fFactory.RegisterMoleculeBuilder(
                std::make_unique<CMBTest>(id, DestinationOf(id), fAlive));
        }
    }

    // Has to be declared before fFactory. Members are destroyed in reverse order, so the factory
    // goes first and its builders can still count down here.
    int fAlive = 0;
    CMoleculeFactory fFactory;
};
} // namespace

TEST(CommandByteTable, RegistrationOrderCoversEveryReceivedByteOnce)
{
    // A set drops duplicates, so equal sizes mean that no byte is registered twice.
    const std::set<unsigned char> registered(kRegistrationOrder.begin(), kRegistrationOrder.end());
    EXPECT_EQ(registered.size(), kRegistrationOrder.size());
    std::set<unsigned char> received;
    for (const SReceived& r : kReceived)
    {
        received.insert(r.id);
    }
    // Equality works in both directions: a byte received but not registered fails as much as one
    // registered but not received.
    EXPECT_EQ(registered, received);
}

TEST_F(MoleculeFactoryTest, EveryByteYieldsItsBuilderOrNone)
{
    // The counter is wider than a byte on purpose: an unsigned char would go from 0xFF back to 0
    // and the loop would not end.
    for (unsigned byte = 0; byte <= 0xFF; ++byte)
    {
        const auto id = static_cast<unsigned char>(byte);
        const EDestination expected = DestinationOf(id);
        std::unique_ptr<CMolecule> molecule = fFactory.CreateMoleculeFromID(id);
        EXPECT_EQ(fFactory.GetDestination(id), expected) << std::hex << byte;
        if (expected == CMoleculeBuilder::kNone)
        {
            EXPECT_EQ(molecule, nullptr) << std::hex << byte;
        }
        else
        {
            // ASSERT leaves the test on failure, so the null pointer is not followed in the next
            // line.
            ASSERT_NE(molecule, nullptr) << std::hex << byte;
            // A molecule from one of the factory's own builders would make this cast throw
            // std::bad_cast, so it also shows that the test builder took its place.
            EXPECT_EQ(dynamic_cast<CMTestMolecule&>(*molecule).fId, id);
        }
    }
}

TEST_F(MoleculeFactoryTest, DestinationsOfNamedBytes)
{
    EXPECT_EQ(fFactory.GetDestination(0x40), CMoleculeBuilder::kPatch);
    EXPECT_EQ(fFactory.GetDestination(0x1C), CMoleculeBuilder::kPerformance);
    EXPECT_EQ(fFactory.GetDestination(0x80), CMoleculeBuilder::kSynth);
    // These bytes have no row in kReceived, though some have a neighbour there: 0x39 comes after
    // 0x38, 0x3E before 0x3F and 0x7F before 0x80.
    for (unsigned char id : {0x3E, 0x00, 0xFF, 0x7E, 0x7F, 0x39})
    {
        EXPECT_EQ(fFactory.CreateMoleculeFromID(id), nullptr) << int(id);
        EXPECT_EQ(fFactory.GetDestination(id), CMoleculeBuilder::kNone) << int(id);
    }
}

TEST_F(MoleculeFactoryTest, EachCallBuildsANewMolecule)
{
    std::unique_ptr<CMolecule> first = fFactory.CreateMoleculeFromID(0x40);
    std::unique_ptr<CMolecule> second = fFactory.CreateMoleculeFromID(0x40);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The molecules belong to the caller. Deleting them must leave the builder in place, so that
    // it can make another one below.
    first.reset();
    second.reset();
    // Counts builders, not molecules: still the 50 from SetUp, however many molecules were made
    // and deleted.
    EXPECT_EQ(fAlive, 50);
    EXPECT_NE(fFactory.CreateMoleculeFromID(0x40), nullptr);
}

TEST_F(MoleculeFactoryTest, DisposeDeletesEveryBuilder)
{
    EXPECT_EQ(fAlive, 50);
    fFactory.Dispose();
    EXPECT_EQ(fAlive, 0);
    // A disposed factory can still be asked; it answers as it does for a byte without a builder.
    EXPECT_EQ(fFactory.CreateMoleculeFromID(0x40), nullptr);
    EXPECT_EQ(fFactory.GetDestination(0x40), CMoleculeBuilder::kNone);
}

TEST(MoleculeFactory, DestroyingTheFactoryDeletesItsBuilders)
{
    // Stands outside the inner block so that it is still there to be counted down, and read, after
    // the factory is gone.
    int alive = 0;
    {
        CMoleculeFactory factory;
        factory.RegisterMoleculeBuilder(std::make_unique<CMBTest>(0x03, S, alive));
        factory.RegisterMoleculeBuilder(std::make_unique<CMBTest>(0x21, P, alive));
        // The factory's own builders, the two replaced here among them, do not touch this counter.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(MoleculeFactory, ANewFactoryHasNoBuilderForUnknownBytes)
{
    CMoleculeFactory factory;
    // A new factory does have builders, but none for these three bytes.
    for (unsigned char id : {0x00, 0x3E, 0xFF})
    {
        EXPECT_EQ(factory.CreateMoleculeFromID(id), nullptr);
        EXPECT_EQ(factory.GetDestination(id), CMoleculeBuilder::kNone);
    }
}

TEST(MoleculeFactory, RegisteringAgainReplacesTheBuilder)
{
    int alive = 0;
    CMoleculeFactory factory;
    factory.RegisterMoleculeBuilder(std::make_unique<CMBTest>(0x40, P, alive));
    // Same byte, other destination. The count goes 1, 2 and back to 1 as the factory lets go of
    // the first builder, and the lookup below must give the destination of the second.
    factory.RegisterMoleculeBuilder(std::make_unique<CMBTest>(0x40, F, alive));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(factory.GetDestination(0x40), CMoleculeBuilder::kPerformance);
}

TEST(MoleculeFactory, RefusesBuildersWithoutASlot)
{
    int alive = 0;
    CMoleculeFactory factory;
    // A null builder has no byte to be filed under; it is refused with an exception and not passed
    // over silently.
    EXPECT_THROW(factory.RegisterMoleculeBuilder(nullptr), std::invalid_argument);
    // 0xFF is the one byte value tried here that cannot be registered. The builder counts up to 1
    // when it is made, and since the call took over its ownership, it is deleted on the way out of
    // the exception.
    EXPECT_THROW(factory.RegisterMoleculeBuilder(std::make_unique<CMBTest>(0xFF, S, alive)),
                 std::invalid_argument);
    EXPECT_EQ(alive, 0) << "the refused builder is deleted";
    EXPECT_EQ(factory.GetDestination(0xFF), CMoleculeBuilder::kNone);
}

TEST(MoleculeFactory, TemplateBuilder)
{
    using TBuilder = TplMoleculeBuilder<CMTestMolecule, 0x4A, CMoleculeBuilder::kPatch>;
    CMoleculeFactory factory;
    // Takes the place of the factory's own builder for 0x4A, which makes a CMModuleDump. Without
    // the replacement the cast at the end of this test would give null.
    factory.RegisterMoleculeBuilder(std::make_unique<TBuilder>());
    // The byte comes from the template argument, so a builder made without constructor arguments
    // already knows it.
    EXPECT_EQ(TBuilder().GetId(), 0x4A);
    EXPECT_EQ(factory.GetDestination(0x4A), CMoleculeBuilder::kPatch);
    std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(0x4A);
    ASSERT_NE(molecule, nullptr);
    EXPECT_NE(dynamic_cast<CMTestMolecule*>(molecule.get()), nullptr);
}

namespace
{
// How the default molecule of a registered builder writes itself: as a
// message with its command byte, type and MSB usage; as a record chunk (the
// stream left uninitialised, as the synth settings record also leaves it); or
// not at all (only received).
enum class EWrites
{
    kMessage,
    kChunk,
    kNothing
};

struct SRegistered
{
    unsigned char id;
    EDestination destination;
    // Keeps the class to test for inside a function, so rows for unrelated classes fit in one
    // vector.
    std::function<bool(const CMolecule&)> isClass;
    EWrites writes;
    // Type and usage are not compared for rows marked kNothing, because the test goes on to the
    // next row before it reaches them.
    CMolecule::EMessageType type;
    CMolecule::EMSBUsage usage;
};

// The cast looks at the real type of the molecule at run time. A class derived from T would pass
// as well.
template <class T> std::function<bool(const CMolecule&)> IsA()
{
    return [](const CMolecule& m) { return dynamic_cast<const T*>(&m) != nullptr; };
}

// The builders the factory registers so far, each with what its default
// molecule writes.
std::vector<SRegistered> Registered()
{
    constexpr auto O = CMolecule::kOrdinary;
    constexpr auto R = CMolecule::kRealTime;
    constexpr auto Q = CMolecule::kRequest;
    constexpr auto Z = CMolecule::kMSBZero;
    constexpr auto U = CMolecule::kMSBUsed;
    constexpr auto M = EWrites::kMessage;
    // In these rows the type stays kOrdinary, as no Initialize sets another. The usage still has
    // to be right: it is kMSBUsed for the record chunks here, with 0x03 as the exception.
    constexpr auto C = EWrites::kChunk;
    constexpr auto N = EWrites::kNothing;
    // One row for each byte of kReceived, in the same ascending order. A new builder needs a row
    // here and in kReceived, and its byte in kRegistrationOrder; the sizes and sets are compared
    // with each other.
    return {
        {0x03, S, IsA<CMSynthDataDump>(), C, O, Z},
        {0x05, S, IsA<CMNumberOfVoicesDump>(), N, O, Z},
        {0x07, F, IsA<CMSlotSelectionDump>(), M, O, Z},
        {0x09, F, IsA<CMSlotFocusDump>(), M, Q, Z},
        {0x0D, S, IsA<CMFlashCommandResult>(), N, O, Z},
        {0x0F, F, IsA<CMKeyboardFocusDump>(), M, O, Z},
        {0x11, F, IsA<CMPerformanceHeaderDump>(), C, O, U},
        {0x12, S, IsA<CMFlashDeleteRangeDump>(), N, O, Z},
        {0x13, S, IsA<CMFlashUsageDump>(), N, O, Z},
        {0x15, S, IsA<CMFlashDeleteDump>(), N, O, Z},
        {0x16, S, IsA<CMFlashDataDump>(), N, O, Z},
        {0x18, S, IsA<CMFlashDumpMarker>(), N, O, Z},
        {0x19, S, IsA<CMFlashDumpRawData>(), M, O, U},
        {0x1C, F, IsA<CMGlobalKnobAssign>(), M, O, U},
        {0x1D, F, IsA<CMGlobalKnobDeassign>(), M, O, U},
        {0x1E, F, IsA<CMGlobalParameterPageFocus>(), M, O, Z},
        {0x1F, S, IsA<CMPerformanceRelease>(), N, O, Z},
        {0x21, P, IsA<CMPatchHeaderDump>(), C, O, U},
        {0x22, P, IsA<CMCtrlAssign>(), M, O, U},
        {0x23, P, IsA<CMCtrlDeassign>(), M, O, Z},
        {0x25, P, IsA<CMKnobAssign>(), M, O, U},
        {0x26, P, IsA<CMKnobDeassign>(), M, O, U},
        {0x27, P, IsA<CMPatchNameDump>(), M, O, Z},
        {0x29, F, IsA<CMPerformanceNameDump>(), M, O, U},
        {0x2D, P, IsA<CMParameterPageFocus>(), M, O, Z},
        {0x2F, P, IsA<CMParamFocusDump>(), M, R, Z},
        {0x30, P, IsA<CMModuleNew>(), M, O, U},
        {0x36, S, IsA<CMSessionNumberDump>(), N, O, Z},
        {0x38, S, IsA<CMSessionPatchRelease>(), N, O, Z},
        {0x3F, F, IsA<CMPerformanceHeaderParam>(), M, O, U},
        {0x40, P, IsA<CMParamChange>(), M, R, Z},
        {0x43, P, IsA<CMMorphChange>(), M, R, Z},
        {0x44, P, IsA<CMParamSettingCopy>(), M, O, Z},
        {0x4A, P, IsA<CMModuleDump>(), C, O, U},
        {0x4D, P, IsA<CMModuleParamDump>(), C, O, U},
        {0x52, P, IsA<CMCableDump>(), C, O, U},
        {0x5A, P, IsA<CMModuleNameDump>(), C, O, U},
        {0x5B, P, IsA<CMModuleCustomDataDump>(), C, O, U},
        {0x5D, S, IsA<CMSysClockInfo>(), N, O, Z},
        {0x5F, F, IsA<CMPerformanceKnobMapDump>(), C, O, U},
        {0x60, P, IsA<CMCtrlMapDump>(), C, O, U},
        {0x62, P, IsA<CMKnobMapDump>(), C, O, U},
        {0x65, P, IsA<CMMorphMapDump>(), C, O, U},
        {0x69, P, IsA<CMCurrentNotesDump>(), C, O, U},
        {0x6A, P, IsA<CMParamSettingFocus>(), M, O, Z},
        {0x6F, P, IsA<CMNotePadDump>(), C, O, U},
        {0x72, P, IsA<CMPatchLoad>(), N, O, Z},
        {0x74, P, IsA<CMBarbMapChangeNotify>(), N, O, Z},
        {0x75, F, IsA<CMPerfBarbMapChangeNotify>(), N, O, Z},
        {0x80, S, IsA<CMMidiLearn>(), N, O, Z},
    };
}
} // namespace

TEST(MoleculeFactoryBuilders, EachRegisteredBuilderMakesItsClass)
{
    const CMoleculeFactory factory;
    const std::vector<SRegistered> registered = Registered();
    // Holds unsigned and not unsigned char, to match the loop counter that is looked up in it at
    // the end.
    std::set<unsigned> ids;
    for (const SRegistered& r : registered)
    {
        ids.insert(r.id);
        // Compares the two hand-written tables first, so a slip in one of them is reported apart
        // from a wrong answer of the factory.
        EXPECT_EQ(DestinationOf(r.id), r.destination) << std::hex << int(r.id);
        EXPECT_EQ(factory.GetDestination(r.id), r.destination) << std::hex << int(r.id);
        const std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(r.id);
        ASSERT_NE(molecule, nullptr) << std::hex << int(r.id);
        EXPECT_TRUE(r.isClass(*molecule)) << std::hex << int(r.id);
        // The global knob messages and the header parameter stand in a
        // patch's undo/redo pairs and are handed on to its performance.
        const bool forThePerformance = (r.id >= 0x1C && r.id <= 0x1E) || r.id == 0x3F;
        // Here the molecule itself is asked, not its builder. Only 0x1C, 0x1D, 0x1E and 0x3F name
        // the performance; other bytes that the factory sends to kPerformance, such as 0x29, still
        // answer kDestinationNone.
        EXPECT_EQ(molecule->GetDestination(), forThePerformance ? CMolecule::kDestinationPerformance
                                                                : CMolecule::kDestinationNone)
            << std::hex << int(r.id);

        // The molecule is written just as the factory made it, with no field set, so the row
        // describes its default form.
        const MessageTest::SWritten written = MessageTest::Write(*molecule);
        switch (r.writes)
        {
        case EWrites::kMessage:
            EXPECT_TRUE(written.initialized) << std::hex << int(r.id);
            break;
        case EWrites::kChunk:
            // Bytes were written although Initialize never ran: a chunk puts its own id in front,
            // which is why the check of the first byte below holds for it too.
            EXPECT_FALSE(written.initialized) << std::hex << int(r.id);
            break;
        case EWrites::kNothing:
            EXPECT_TRUE(written.bytes.empty()) << std::hex << int(r.id);
            // Goes on with the next row of the for loop, not just out of the switch. A molecule
            // such as the one for 0x05 has written no first byte that could be compared.
            continue;
        }
        // Leaves the test when nothing was written, since the next line reads element 0.
        ASSERT_FALSE(written.bytes.empty()) << std::hex << int(r.id);
        EXPECT_EQ(written.bytes[0], r.id);
        EXPECT_EQ(written.type, r.type) << std::hex << int(r.id);
        EXPECT_EQ(written.usage, r.usage) << std::hex << int(r.id);
    }
    // Shows that no byte has two rows. As each row also matched a destination from kReceived, and
    // both tables have the same size, the two cover the same bytes.
    EXPECT_EQ(ids.size(), registered.size());
    EXPECT_EQ(registered.size(), kReceived.size());
    // The counterpart to the rows: the 256 - 50 = 206 remaining bytes must yield no molecule.
    for (unsigned byte = 0; byte <= 0xFF; ++byte)
    {
        if (!ids.contains(byte))
        {
            EXPECT_EQ(factory.CreateMoleculeFromID(static_cast<unsigned char>(byte)), nullptr)
                << std::hex << byte << " is not registered yet";
        }
    }
}

TEST(MoleculeFactoryBuilders, AReceivedMorphChangeIsRealTime)
{
    const CMoleculeFactory factory;
    const std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(0x43);
    // Asks the molecule itself, while the row for 0x43 above checks the type it gives to the
    // stream. A molecule fresh from the factory, before it has read anything, must already count
    // as real time.
    EXPECT_TRUE(dynamic_cast<const CMMorphChange&>(*molecule).IsRealTime());
}
