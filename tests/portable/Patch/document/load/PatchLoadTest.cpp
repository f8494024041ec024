/*
 * Drives a CPatchLoad through its three areas and checks the figures it derives. Load reaches it
 * along two paths: modules and cables add to the local figures of their area, while
 * SetDspReportedLoad puts a whole report in front of them until that area next changes. From
 * whichever figures count, it computes a percentage of a fixed budget per resource, and stores for
 * each area the memory kind nearest its limit. The helpers build modules with chosen figures, and
 * the last test feeds a decoded message stream into the same path. Each test builds its own
 * CPatchLoad, so no counts carry over between tests.
 */
#include "portable/Patch/document/CPatchLoad.h"

#include "messages/patch/CMPatchLoad.h"
#include "messages/stream/CMIDIInStream.h"
#include "portable/Modules/CModule.h"
#include "tests/support/CTestModuleBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using TPercent = float (CPatchLoad::*)(EContext) const;
using TCeil = NSVostrane::u16 (CPatchLoad::*)(EContext) const;

// Not an area: operations take it as the voice area or the patch settings.
constexpr EContext kOther = static_cast<EContext>(5);

// A module type without parameters whose resource record is the given one
// (none: the type states no resources).
class CLoadTestBuilder : public NSTestSupport::CTestModuleBuilder
{
public:
    // The record is set during construction, so it is in place before CModuleMaker calls
    // BuildModule on the builder.
    explicit CLoadTestBuilder(SModuleResourceSpec const* spec) { SetResourceSpec(spec); }
};

// Resource figures by name, the others 0; the type bytes are always 0.
struct SFigures
{
    // The defaults let a case name just the figures it is about. Designated initializers must
    // follow this declaration order, so moving a field here breaks cases that name several.
    NSVostrane::u16 aCycles = 0;
    NSVostrane::u16 bCycles = 0;
    NSVostrane::u8 zeroPage = 0;
    NSVostrane::u16 aX = 0;
    NSVostrane::u16 aY = 0;
    NSVostrane::u16 aP = 0;
    NSVostrane::u16 bX = 0;
    NSVostrane::u16 bY = 0;
    NSVostrane::u16 bP = 0;
    NSVostrane::u32 ram = 0;
    NSVostrane::u32 q = 0;
    NSVostrane::u32 r = 0;

    operator SModuleResourceSpec() const
    {
        // The positional order must match the fields of SModuleResourceSpec: a slip between two
        // u16 figures would still compile and quietly test the wrong resource. The conversion is
        // implicit so that an SFigures can stand wherever a spec is expected, in case tables and
        // in calls.
        return {aCycles, bCycles, zeroPage, 0, 0, aX, aY, aP, bX, bY, bP, ram, q, r};
    }
};

// 137 A cycles and 40 B cycles, B memory of its own, and type bytes that are
// never summed.
constexpr SModuleResourceSpec kOscillator{137, 40, 2, 80, 1, 100, 60, 200, 50, 30, 20, 10, 7, 1};

// Makes modules of test types; the types outlive the modules made before
// the maker.
class CModuleMaker
{
public:
    // The default state, kControlRate, keeps the B figures apart from the A figures when the
    // module is added. kAudioRate has them folded into A.
    std::unique_ptr<CModule> Make(SModuleResourceSpec const* spec, EContext context,
                                  NSFile_V11::EModuleBandWidth state = NSFile_V11::kControlRate)
    {
        // A builder is made for each module, so modules with different records or none can live
        // side by side in a test.
        fBuilders.push_back(std::make_unique<CLoadTestBuilder>(spec));
        std::unique_ptr<CModule> module = fBuilders.back()->BuildModule();
        // Area and state are set before the module is handed out, because AddModule uses them to
        // pick the area and to decide how the B figures count.
        module->SetContext(context);
        module->SetABCodeState(state);
        return module;
    }

private:
    // Builders are held by pointer, so they keep their addresses when the vector grows. A test
    // declares its maker before its modules; locals are destroyed in reverse order, so the modules
    // go first.
    std::vector<std::unique_ptr<CLoadTestBuilder>> fBuilders;
};

// One row of the percentage table. Both member pointers must name the same resource, since they
// are checked against the same spec.
struct SPercentCase
{
    std::string fName;
    SModuleResourceSpec fSpec;
    TPercent fPercent;
    TCeil fCeil;
    // Must not be 0: the tolerance is a fraction of this value, so a zero would demand an exact
    // match.
    float fExpected;
    NSVostrane::u16 fCeilExpected;
};
} // namespace

TEST(PatchLoadTest, Budgets)
{
    // These budgets are the divisors of the percentages worked out by hand in the other tests, so
    // changing one shifts those expectations too: 1084 words of X are 25 percent only of 4336.
    EXPECT_EQ(CPatchLoad::kMaxCyc, 1371u);
    EXPECT_EQ(CPatchLoad::kMaxXmem, 4336u);
    EXPECT_EQ(CPatchLoad::kMaxYmem, 2992u);
    EXPECT_EQ(CPatchLoad::kMaxPmem, 6498u);
    EXPECT_EQ(CPatchLoad::kMaxZmem, 128u);
    EXPECT_EQ(CPatchLoad::kMaxDynMem, 131072u);
    EXPECT_EQ(CPatchLoad::kMaxQmem, 260096u);
    EXPECT_EQ(CPatchLoad::kMaxRmem, 256u);
    // The numeric order of the kinds runs from cycles at 0 to R at 7. Memory kinds are preferred
    // in this order when two are equally loaded.
    EXPECT_EQ(CPatchLoad::kCycles, 0);
    EXPECT_EQ(CPatchLoad::kXmem, 1);
    EXPECT_EQ(CPatchLoad::kRmem, 7);
}

TEST(PatchLoadTest, PercentFormulas)
{
    // Each percentage is use times 100 over budget. For cycles, 137 + 40 / 4 = 147, and 14700 /
    // 1371 = 10.7221, which the Ceil variant raises to 11. For X, 1000 + 84 = 1084 of 4336 is 25
    // exactly, so rounding up leaves it at 25.
    const std::vector<SPercentCase> cases = {
        {"cycles: B counts a quarter", SFigures{.aCycles = 137, .bCycles = 40},
         &CPatchLoad::GetCycles, &CPatchLoad::GetCyclesCeil, 10.7221f, 11},
        {"X: A and B in full", SFigures{.aX = 1000, .bX = 84}, &CPatchLoad::GetXmem,
         &CPatchLoad::GetXmemCeil, 25.0f, 25},
        {"Y", SFigures{.aY = 700, .bY = 48}, &CPatchLoad::GetYmem, &CPatchLoad::GetYmemCeil, 25.0f,
         25},
        {"P", SFigures{.aP = 3000, .bP = 249}, &CPatchLoad::GetPmem, &CPatchLoad::GetPmemCeil,
         50.0f, 50},
        {"zero page", SFigures{.zeroPage = 32}, &CPatchLoad::GetZPmem, &CPatchLoad::GetZPmemCeil,
         25.0f, 25},
        {"RAM", SFigures{.ram = 32768}, &CPatchLoad::GetRAM, &CPatchLoad::GetRAMCeil, 25.0f, 25},
        {"Q", SFigures{.q = 65024}, &CPatchLoad::GetQmem, &CPatchLoad::GetQmemCeil, 25.0f, 25},
        {"R", SFigures{.r = 64}, &CPatchLoad::GetRmem, &CPatchLoad::GetRmemCeil, 25.0f, 25},
        {"a little X rounds up to 1", SFigures{.aX = 1}, &CPatchLoad::GetXmem,
         &CPatchLoad::GetXmemCeil, 0.0230627f, 1},
        {"a little Q rounds up to 1", SFigures{.q = 1}, &CPatchLoad::GetQmem,
         &CPatchLoad::GetQmemCeil, 0.000384474f, 1},
        {"a full budget", SFigures{.ram = 131072}, &CPatchLoad::GetRAM, &CPatchLoad::GetRAMCeil,
         100.0f, 100},
    };
    for (SPercentCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CPatchLoad load;
        // A report is the shortest way to set arbitrary figures, as it needs no module.
        load.SetDspReportedLoad(kVoiceArea, c.fSpec);
        EXPECT_NEAR((load.*c.fPercent)(kVoiceArea), c.fExpected, 1e-4f * c.fExpected);
        EXPECT_EQ((load.*c.fCeil)(kVoiceArea), c.fCeilExpected);
        EXPECT_EQ((load.*c.fPercent)(kFXArea), 0.0f) << "the other areas stay empty";
    }
    // The same cycle formula is reachable without a load object, straight from a spec.
    EXPECT_NEAR(CPatchLoad::CalcModuleCyclePercent(SFigures{.aCycles = 137, .bCycles = 40}),
                10.7221f, 1e-4f);
}

TEST(PatchLoadTest, EmptyPatchShowsNothingAndItsCriticalKindTurnsToXOnTheFirstUpdate)
{
    CPatchLoad load;
    for (EContext context : {kFXArea, kVoiceArea, kPatchSettings})
    {
        SCOPED_TRACE(context);
        EXPECT_FALSE(load.IsLoadReported(context));
        EXPECT_EQ(load.GetLoad(context), SModuleResourceSpec{});
        for (TPercent percent : {&CPatchLoad::GetCycles, &CPatchLoad::GetXmem, &CPatchLoad::GetYmem,
                                 &CPatchLoad::GetPmem, &CPatchLoad::GetZPmem, &CPatchLoad::GetRAM,
                                 &CPatchLoad::GetQmem, &CPatchLoad::GetRmem})
            EXPECT_EQ((load.*percent)(context), 0.0f);
        // The stored kind starts as kCycles, a value the search itself does not pick in these
        // tests, so it shows that nothing was computed yet. It still holds here for the second and
        // third area, because updating one area leaves the others alone.
        EXPECT_EQ(load.GetCriticalResourceType(context), CPatchLoad::kCycles);
        EXPECT_EQ(load.GetCriticalResource(context), 0.0f);
        load.UpdateCriticalResource(context);
        EXPECT_EQ(load.GetCriticalResourceType(context), CPatchLoad::kXmem);
        EXPECT_EQ(load.GetCriticalResource(context), 0.0f);
    }
    EXPECT_EQ(load.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem);
    EXPECT_EQ(load.GetModuleCount(), 0);
    EXPECT_EQ(load.GetCableCount(), 0);
}

TEST(PatchLoadTest, ModuleCountsInItsAreaWithItsBCodeByBandwidthState)
{
    CModuleMaker maker;
    CPatchLoad load;
    std::unique_ptr<CModule> control = maker.Make(&kOscillator, kVoiceArea);
    load.AddModule(control.get());
    EXPECT_NEAR(load.GetCycles(kVoiceArea), 10.7221f, 1e-4f);
    EXPECT_EQ(load.GetCyclesCeil(kVoiceArea), 11);
    // At control rate the A and B figures are added field by field, so the 40 B cycles stay in
    // their own field and are still weighted by a quarter.
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea),
              (SModuleResourceSpec{137, 40, 2, 0, 0, 100, 60, 200, 50, 30, 20, 10, 7, 1}))
        << "the custom-data size and the further byte are not summed";
    // 100 A words plus 50 B words give 150 of 4336, about 3.46 percent.
    EXPECT_NEAR(load.GetXmem(kVoiceArea), 150 * 100.0f / 4336, 1e-4f);
    EXPECT_EQ(load.GetModuleCount(), 1);
    EXPECT_EQ(load.GetLocalLoad(kFXArea), SModuleResourceSpec{});

    std::unique_ptr<CModule> audio = maker.Make(&kOscillator, kFXArea, NSFile_V11::kAudioRate);
    load.AddModule(audio.get());
    // At audio rate the B cycles count in full: 137 + 40 = 177, and 17700 / 1371 = 12.9103,
    // against 10.7221 for the same module at control rate.
    EXPECT_NEAR(load.GetCycles(kFXArea), 12.9103f, 1e-4f);
    EXPECT_EQ(load.GetCyclesCeil(kFXArea), 13);
    // The B figures have moved into A: cycles 137 + 40, X 100 + 50, Y 60 + 30, P 200 + 20. Zero
    // page, RAM, Q and R have no B part and stay as they were.
    EXPECT_EQ(load.GetLocalLoad(kFXArea),
              (SModuleResourceSpec{177, 0, 2, 0, 0, 150, 90, 220, 0, 0, 0, 10, 7, 1}));
    EXPECT_NEAR(load.GetXmem(kFXArea), load.GetXmem(kVoiceArea), 1e-6f)
        << "B memory counts in full either way";
    EXPECT_EQ(load.GetModuleCount(), 2);

    // Removal must subtract just what adding put in, including the folded form of the audio-rate
    // module. A module's area and state therefore have to be the same at both calls for the sums
    // to return to zero.
    load.RemoveModule(control.get());
    load.RemoveModule(audio.get());
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea), SModuleResourceSpec{});
    EXPECT_EQ(load.GetLocalLoad(kFXArea), SModuleResourceSpec{});
    EXPECT_EQ(load.GetModuleCount(), 0);
}

TEST(PatchLoadTest, ModuleOfATypeWithoutResourcesCountsZero)
{
    CModuleMaker maker;
    CPatchLoad load;
    std::unique_ptr<CModule> module = maker.Make(nullptr, kPatchSettings);
    load.AddModule(module.get());
    EXPECT_EQ(load.GetModuleCount(), 1);
    EXPECT_EQ(load.GetLocalLoad(kPatchSettings), SModuleResourceSpec{});
    // The kind has moved from its initial kCycles to kXmem, so adding a module recomputes it even
    // when no figure changes.
    EXPECT_EQ(load.GetCriticalResourceType(kPatchSettings), CPatchLoad::kXmem);
    load.RemoveModule(module.get());
    EXPECT_EQ(load.GetModuleCount(), 0);
}

TEST(PatchLoadTest, CablesCostThreeRamEach)
{
    CPatchLoad load;
    load.AddCable(kFXArea);
    load.AddCable(kFXArea);
    EXPECT_EQ(load.GetLocalLoad(kFXArea).ram, 6u);
    // Free RAM is the budget less the RAM of the areas together. Here 2 cables at 3 each take 6;
    // the two added below bring it to 12.
    EXPECT_EQ(load.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem - 6);
    EXPECT_EQ(load.GetCableCount(), 2);

    load.AddCable(kOther);
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea).ram, 3u) << "another context counts as the voice area";
    load.AddCable(kPatchSettings);
    EXPECT_EQ(load.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem - 12);
    // The 6 units of RAM are the sole memory in use in this area, so a tiny share is enough to
    // make RAM critical.
    EXPECT_EQ(load.GetCriticalResourceType(kFXArea), CPatchLoad::kRAM);

    load.RemoveCable(kFXArea);
    // Removal maps the other context to the voice area just as adding did, which is why the voice
    // area returns to 0 and the patch settings keep their 3.
    load.RemoveCable(kOther);
    EXPECT_EQ(load.GetLocalLoad(kFXArea).ram, 3u);
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea).ram, 0u);
    EXPECT_EQ(load.GetCableCount(), 2);
}

TEST(PatchLoadTest, ReportCountsUntilTheNextLocalChangeOfItsArea)
{
    CModuleMaker maker;
    CPatchLoad load;
    // Chosen so that P leads clearly: 3249 of 6498 is 50 percent, while 100 of 131072 RAM is below
    // 0.1. The 274 cycles make 27400 / 1371 = 19.9854 percent.
    const SModuleResourceSpec report = SFigures{.aCycles = 274, .aP = 3249, .ram = 100};
    load.SetDspReportedLoad(kVoiceArea, report);
    EXPECT_TRUE(load.IsLoadReported(kVoiceArea));
    EXPECT_FALSE(load.IsLoadReported(kFXArea));
    EXPECT_EQ(load.GetLoad(kVoiceArea), report);
    // The report is kept beside the local figures and does not overwrite them, so they are ready
    // to count again once the report is dropped.
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea), SModuleResourceSpec{});
    EXPECT_NEAR(load.GetCycles(kVoiceArea), 19.9854f, 1e-4f);
    EXPECT_EQ(load.GetCriticalResourceType(kVoiceArea), CPatchLoad::kPmem);
    EXPECT_EQ(load.GetCriticalResource(kVoiceArea), 50.0f);

    // Another context reads the computed figures of the voice area.
    EXPECT_EQ(load.GetCycles(kOther), 0.0f);
    EXPECT_EQ(load.GetLoad(kOther), SModuleResourceSpec{});
    EXPECT_FALSE(load.IsLoadReported(kOther));
    // Unlike the figures above, the critical kind and its percentage are stored per area, so
    // reading them through the other context returns what the voice area's report produced.
    EXPECT_EQ(load.GetCriticalResourceType(kOther), CPatchLoad::kPmem);
    EXPECT_EQ(load.GetCriticalResource(kOther), 50.0f);

    std::unique_ptr<CModule> module = maker.Make(&kOscillator, kVoiceArea);
    // A local change ends the report and recomputes from the local figures alone: nothing of the
    // reported 274 cycles remains, and X at about 3.46 percent is ahead of P at 220 of 6498, about
    // 3.39.
    load.AddModule(module.get());
    EXPECT_FALSE(load.IsLoadReported(kVoiceArea));
    EXPECT_NEAR(load.GetCycles(kVoiceArea), 10.7221f, 1e-4f);
    EXPECT_EQ(load.GetCriticalResourceType(kVoiceArea), CPatchLoad::kXmem);
    EXPECT_NEAR(load.GetCriticalResource(kVoiceArea), 150 * 100.0f / 4336, 1e-4f);
}

TEST(PatchLoadTest, ReportsAndUpdatesOfOtherContexts)
{
    CPatchLoad load;
    const SModuleResourceSpec report = SFigures{.r = 128};
    // A report for the other context is dropped, not redirected to the voice area as a cable would
    // be.
    load.SetDspReportedLoad(kOther, report);
    for (EContext context : {kFXArea, kVoiceArea, kPatchSettings, kOther})
        EXPECT_FALSE(load.IsLoadReported(context)) << context;
    EXPECT_EQ(load.GetCriticalResourceType(kVoiceArea), CPatchLoad::kCycles)
        << "nothing was computed";

    load.SetDspReportedLoad(kPatchSettings, report);
    load.SetDspReportedLoad(kFXArea, report);
    EXPECT_EQ(load.GetCriticalResourceType(kPatchSettings), CPatchLoad::kRmem);
    EXPECT_EQ(load.GetCriticalResource(kPatchSettings), 50.0f);
    // The update discards the report of the patch settings and searches their local figures. Those
    // are all 0, so the result falls back to kXmem at 0 percent.
    load.UpdateCriticalResource(kOther);
    EXPECT_FALSE(load.IsLoadReported(kPatchSettings)) << "another context updates context 2";
    EXPECT_EQ(load.GetCriticalResourceType(kPatchSettings), CPatchLoad::kXmem);
    EXPECT_EQ(load.GetCriticalResource(kPatchSettings), 0.0f);
    EXPECT_TRUE(load.IsLoadReported(kFXArea));

    // A group change also drops the report, and R returns from 50 percent to the local 0.
    load.DspGroupChanged(kFXArea);
    EXPECT_FALSE(load.IsLoadReported(kFXArea));
    EXPECT_EQ(load.GetRmem(kFXArea), 0.0f);
}

TEST(PatchLoadTest, CriticalKindIsTheHighestMemoryEarlierKindsWinningTies)
{
    struct SCase
    {
        std::string fName;
        SModuleResourceSpec fSpec;
        CPatchLoad::EResource fKind;
        float fPercent;
    };
    // A later kind wins only with a strictly higher percentage, and X is the answer when all are
    // 0. In the first tie, 2168 of 4336 and 1496 of 2992 are both 50, so X stays. Percentages are
    // not capped: 512 of 256 R gives 200. In the last row, cycles stand at 100 percent, yet 1 of
    // 128 zero page wins.
    const std::vector<SCase> cases = {
        {"nothing", {}, CPatchLoad::kXmem, 0.0f},
        {"X and Y both at 50", SFigures{.aX = 2168, .bY = 1496}, CPatchLoad::kXmem, 50.0f},
        {"Y and P both at 50 over X", SFigures{.aX = 10, .aY = 1496, .aP = 3249}, CPatchLoad::kYmem,
         50.0f},
        {"RAM and Q tied at 25", SFigures{.ram = 32768, .q = 65024}, CPatchLoad::kRAM, 25.0f},
        {"R over everything", SFigures{.aX = 4336, .r = 512}, CPatchLoad::kRmem, 200.0f},
        {"cycles are never critical", SFigures{.aCycles = 1371, .zeroPage = 1}, CPatchLoad::kZPmem,
         0.78125f},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CPatchLoad load;
        load.SetDspReportedLoad(kFXArea, c.fSpec);
        EXPECT_EQ(load.FindCriticalResourceType(kFXArea), c.fKind);
        // No row expects kCycles, so this start value shows that the call really writes its
        // result.
        CPatchLoad::EResource kind = CPatchLoad::kCycles;
        // Exact comparison works because the expected percentages have exact float values.
        EXPECT_EQ(load.CalculateCriticalResource(kFXArea, &kind), c.fPercent);
        EXPECT_EQ(kind, c.fKind);
        EXPECT_EQ(load.GetCriticalResourceType(kFXArea), c.fKind);
        EXPECT_EQ(load.GetCriticalResource(kFXArea), c.fPercent);
    }
}

TEST(PatchLoadTest, FoldingTheBCodeIntoTheACodeWraps)
{
    CPatchLoad load;
    // The first A sums overflow 16 bits: 65535 + 2 = 65537 becomes 1, and 65534 + 3 also becomes
    // 1. Y and P add up normally to 14 and 25, the B fields are cleared and the rest is untouched.
    SModuleResourceSpec spec{65535, 2, 9, 4, 5, 65534, 10, 20, 3, 4, 5, 6, 7, 8};
    load.B2AConvertResourceSpec(&spec);
    EXPECT_EQ(spec, (SModuleResourceSpec{1, 0, 9, 4, 5, 1, 14, 25, 0, 0, 0, 6, 7, 8}));
}

TEST(PatchLoadTest, RemovingWhatWasNeverAddedGivesHugeFigures)
{
    CModuleMaker maker;
    CPatchLoad load;
    std::unique_ptr<CModule> module = maker.Make(&kOscillator, kVoiceArea);
    load.RemoveModule(module.get());
    load.RemoveCable(kVoiceArea);
    // Unsigned subtraction wraps: 0 - 10 for the module and - 3 for the cable is 2^32 - 13. The
    // 16-bit counts go from 0 to 65535 in the same way.
    EXPECT_EQ(load.GetLocalLoad(kVoiceArea).ram, 4294967283u);
    EXPECT_EQ(load.GetModuleCount(), 65535);
    EXPECT_EQ(load.GetCableCount(), 65535);
    EXPECT_GT(load.GetRAM(kVoiceArea), 3.0e6f);
    // The true percentage is about 3276800, far beyond 16 bits, so the rounded result stops at the
    // largest u16.
    EXPECT_EQ(load.GetRAMCeil(kVoiceArea), 65535) << "held to the result's range";
    // The cycle fields wrap at 16 bits before weighting: 65399 + 65496 / 4 = 81773, which is
    // 5964.5 percent of 1371 and rounds up to 5965.
    EXPECT_EQ(load.GetCyclesCeil(kVoiceArea), 5965);
    // The wrap cancels out here: subtracting 2^32 - 13 in 32 bits is the same as adding 13.
    EXPECT_EQ(load.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem + 13);
    // R wraps to 2^32 - 1 against a budget of just 256, which puts its percentage far above those
    // of RAM and Q.
    EXPECT_EQ(load.GetCriticalResourceType(kVoiceArea), CPatchLoad::kRmem);
}

TEST(PatchLoadTest, LoadReportMapsOntoTheResourceFigures)
{
    // Whole cycles to A cycles, quarter cycles to B cycles, the first X, Y and
    // P memories to A, the second to B, the further figure to the further
    // byte; the report carries no custom-data size.
    struct SCase
    {
        unsigned char fContextByte;
        EContext fContext;
    };
    for (SCase const& c : {SCase{0x00, kFXArea}, SCase{0x01, kVoiceArea}})
    {
        SCOPED_TRACE(c.fContext);
        // The stream holds the command byte, then the context byte, then the figures in the fixed
        // order below.
        std::vector<unsigned char> bytes = {CMPatchLoad::kCommand, c.fContextByte};
        // Two-byte figures carry 7 bits per byte, high part first: 0x07 0x68 is 7 * 128 + 104 =
        // 1000. Q is different, with four full bytes: 0xFE00 is 65024.
        const std::vector<unsigned char> figures = {
            0x01, 0x09,             // whole cycles: 137
            0x00, 0x28,             // quarter cycles: 40
            0x20,                   // zero-page memory: 32
            0x00, 0x05,             // the further figure
            0x07, 0x68,             // first X: 1000
            0x05, 0x3C,             // first Y: 700
            0x17, 0x38,             // first P: 3000
            0x00, 0x54,             // second X: 84
            0x00, 0x30,             // second Y: 48
            0x01, 0x79,             // second P: 249
            0x40, 0x00,             // RAM: 8192
            0x00, 0x00, 0xFE, 0x00, // Q: 65024
            0x00, 0x40,             // R: 64
        };
        bytes.insert(bytes.end(), figures.begin(), figures.end());
        // Made after the insert, since growing the vector may move its data and leave an earlier
        // pointer dangling.
        CMIDIInStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
        CMPatchLoad report;
        report.ReadStream(stream);
        // Asserted, not just expected, because the checks below look up the load under this
        // context.
        ASSERT_EQ(report.GetContext(), c.fContext);

        CPatchLoad load;
        load.SetDspReportedLoad(report.GetContext(), report.GetResources());
        // The fourth field, 0, is the custom-data size, and the 5 after it is the further figure.
        EXPECT_EQ(load.GetLoad(c.fContext), (SModuleResourceSpec{137, 40, 32, 0, 5, 1000, 700, 3000,
                                                                 84, 48, 249, 8192, 65024, 64}));
        EXPECT_NEAR(load.GetCycles(c.fContext), 10.7221f, 1e-4f);
        EXPECT_EQ(load.GetXmem(c.fContext), 25.0f);
        EXPECT_EQ(load.GetYmem(c.fContext), 25.0f);
        EXPECT_EQ(load.GetPmem(c.fContext), 50.0f);
        EXPECT_EQ(load.GetZPmem(c.fContext), 25.0f);
        EXPECT_EQ(load.GetRAM(c.fContext), 6.25f);
        EXPECT_EQ(load.GetQmem(c.fContext), 25.0f);
        EXPECT_EQ(load.GetRmem(c.fContext), 25.0f);
        EXPECT_EQ(load.GetCriticalResourceType(c.fContext), CPatchLoad::kPmem);
        EXPECT_EQ(load.GetCriticalResource(c.fContext), 50.0f);
        EXPECT_TRUE(load.IsLoadReported(c.fContext));
    }
}
