/*
 * Checks what CCustomObjectFactory makes from a layout's numbers: CreateCustom picks a class by
 * id, CreateTextField by dependency count. The tests walk tables of expected results, make each
 * item on the fixture's panel and compare its exact class, container and, depending on the test,
 * size, position and room for dependencies. Ids 1 to 46 are split between the control table and
 * the large graph table, and ids outside that range are expected to give the plain base class. An
 * item lives for one pass of its loop, so no state carries over between cases except the shared
 * panel.
 */
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/builders/CCustomObjectFactory.h"
#include "portable/Panel/customs/CDualDependencyText.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/customs/CPnlNoteSeqClrRnd.h"
#include "portable/Panel/customs/CPnlNoteSeqOffset.h"
#include "portable/Panel/customs/CPnlNoteSeqZoom.h"
#include "portable/Panel/customs/CPnlSeqClrRnd.h"
#include "portable/Panel/customs/CPnlVocoderPreset.h"
#include "portable/Panel/customs/CSingelDependencyText.h"
#include "portable/Panel/customs/CTripleDependencyText.h"
#include "portable/Panel/graphs/CPnlADBDSREnvGraph.h"
#include "portable/Panel/graphs/CPnlADEnvGraph.h"
#include "portable/Panel/graphs/CPnlADSRGraph.h"
#include "portable/Panel/graphs/CPnlAHDEnvGraph.h"
#include "portable/Panel/graphs/CPnlAREnvGraph.h"
#include "portable/Panel/graphs/CPnlAmpProcGraph.h"
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlDEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXRouterGraph.h"
#include "portable/Panel/graphs/CPnlDistAGraph.h"
#include "portable/Panel/graphs/CPnlDistBGraph.h"
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlEqMidGraph.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/CPnlHEnvGraph.h"
#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlModEnvGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlOperatorGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"
#include "portable/Panel/graphs/CPnlSaturateGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "portable/Panel/graphs/CPnlWrapGraph.h"
#include "portable/Panel/graphs/CPnlXMuxGraph.h"
#include "tests/support/CTestModuleBuilder.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace
{

// The items are made on a panel of no module, in no window; they are let go
// before it.
class CustomObjectFactoryTest : public ::testing::Test
{
protected:
    // Declared before fPanel because the panel's constructor takes it: members are built in
    // declaration order and destroyed in reverse, so the builder exists for the panel's whole
    // life.
    NSTestSupport::CTestModuleBuilder fBuilder;
    CPanel fPanel{nullptr, fBuilder, 0, 0};
};

TEST_F(CustomObjectFactoryTest, IdsThatNameNoClassGiveThePlainGraphBase)
{
    // 0 and -1 lie below the first id the other tests use, 47 is one past their highest, 46, and
    // 100 is well beyond it. A new class under id 47 would have to move this boundary.
    for (int id : {0, 47, 100, -1})
    {
        std::unique_ptr<CPnlCustom> item = CCustomObjectFactory::CreateCustom(id, &fPanel, 7, 9, 2);
        // A null item ends the whole test here, since ASSERT returns from the function and the
        // lines below dereference the pointer. The EXPECT checks let the remaining ids run.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        // typeid on the dereferenced pointer gives the dynamic type, so this asks for CPnlGraphABC
        // itself; a class derived from it would fail.
        EXPECT_EQ(std::type_index(typeid(*item)), std::type_index(typeid(CPnlGraphABC))) << id;
        // The plain base takes its room from the count passed in, 2 here. The graph classes with a
        // reserve of their own, tested further down, do not.
        EXPECT_EQ(item->GetDependencyRoom(), 2u) << id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        // The two coordinates differ so that a swap of x and y on the way through the factory
        // would show.
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

TEST_F(CustomObjectFactoryTest, TheCustomControlIdsGiveTheirControls)
{
    // These six ids are the ones left out of the large graph table below. Ids 2 and 27 expect the
    // same 21 by 30 size, so only the type check tells them apart.
    struct SCase
    {
        int id;
        // std::type_info cannot be copied, so the table stores the copyable std::type_index, which
        // also compares by type.
        std::type_index type;
        int width;
        int height;
    };
    for (SCase c :
         {SCase{2, typeid(CPnlSeqClrRnd), 21, 30}, SCase{22, typeid(CPnlVocoderPreset), 154, 12},
          SCase{25, typeid(CPnlNoteSeqZoom), 11, 91}, SCase{26, typeid(CPnlNoteSeqOffset), 21, 25},
          SCase{27, typeid(CPnlNoteSeqClrRnd), 21, 30},
          SCase{46, typeid(CPnlDrumPresetSelector), 64, 21}})
    {
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateCustom(c.id, &fPanel, 7, 9, 2);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.id;
        // CreateCustom is given a position but no size, so the width and height have to come from
        // the class made.
        EXPECT_EQ(item->GetRect().GetWidth(), c.width) << c.id;
        EXPECT_EQ(item->GetRect().GetHeight(), c.height) << c.id;
        EXPECT_EQ(item->GetInvalidateMode(), NSVostrane::CView::kInvalidateNothing) << c.id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

TEST_F(CustomObjectFactoryTest, EachGraphIdMakesItsClassWithItsSizeAndReserve)
{
    struct SCase
    {
        int id;
        std::type_index type;
        int width;
        int height;
        // Expected room for dependencies, compared with GetDependencyRoom and not with the number
        // of dependencies added.
        std::size_t reserve;
    };
    for (SCase c : {
             // Each reserve in this table is larger than the count of 1 passed to the factory. Id
             // 13, for example, has to report 4, so a class that merely took over the count would
             // fail in every row.
             SCase{13, typeid(CPnlPhaserGraph), 52, 28, 4},
             SCase{20, typeid(CPnlClassicFilterGraph), 52, 28, 4},
             SCase{21, typeid(CPnlNormalFilterGraph), 52, 28, 6},
             SCase{30, typeid(CPnlSmallFilterGraph), 32, 22, 6},
             SCase{31, typeid(CPnlSmallFilterGraph), 32, 22, 6},
             SCase{35, typeid(CPnlCombFltGraph), 52, 28, 2},
             SCase{40, typeid(CPnlStaticFilterGraph), 52, 28, 5},
         })
    {
        // The layout's dependency count (here 1) does not change the
        // class's own reserve.
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateCustom(c.id, &fPanel, 7, 9, 1);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.id;
        EXPECT_EQ(item->GetRect().GetWidth(), c.width) << c.id;
        EXPECT_EQ(item->GetRect().GetHeight(), c.height) << c.id;
        EXPECT_EQ(item->GetDependencyRoom(), c.reserve) << c.id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
    // The small graph's filter type follows its id.
    for (auto [id, type] : {std::pair{30, CPnlFilterGraphABC::kLowPass},
                            std::pair{31, CPnlFilterGraphABC::kHighPass}})
    {
        // Ids 30 and 31 share class, size and reserve in the table above, so the filter type is
        // what distinguishes them. The position and count passed here are not looked at.
        std::unique_ptr<CPnlCustom> item = CCustomObjectFactory::CreateCustom(id, &fPanel, 0, 0, 3);
        // The factory returns the base pointer, and the cast gives access to GetFilterType. It
        // yields null for an item of another class, which the assertion turns into a failure
        // naming the id.
        auto const* small = dynamic_cast<CPnlSmallFilterGraph const*>(item.get());
        ASSERT_NE(small, nullptr) << id;
        EXPECT_EQ(small->GetFilterType(), type) << id;
    }
}

TEST_F(CustomObjectFactoryTest, TextFieldsFollowTheirDependencyCount)
{
    struct SCase
    {
        int count;
        std::type_index type;
    };
    // Counts 1, 2 and 3 each have a class of their own. 0 and 4, the neighbours of that range, and
    // the negative -1 have to fall back to the default text instead of failing.
    for (SCase c :
         {SCase{1, typeid(CSingelDependencyText)}, SCase{2, typeid(CDualDependencyText)},
          SCase{3, typeid(CTripleDependencyText)}, SCase{0, typeid(Infos::CSmallDefaultText)},
          SCase{4, typeid(Infos::CSmallDefaultText)}, SCase{-1, typeid(Infos::CSmallDefaultText)}})
    {
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateTextField(&fPanel, 3, 4, 50, 12, c.count);
        ASSERT_NE(item, nullptr) << c.count;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.count;
        // Unlike CreateCustom, CreateTextField receives the size from its caller, so the width is
        // the 50 passed in for each class.
        EXPECT_EQ(item->GetRect().GetWidth(), 50) << c.count;
    }
}

// Every graph id of the layout format makes its class, at the place given,
// at the class's own size, with no dependency yet (the layout adds them).
TEST_F(CustomObjectFactoryTest, EveryGraphIdMakesItsClassAtItsPlaceAndSize)
{
    struct SCase
    {
        int id;
        std::type_index type;
        int width;
        int height;
    };
    // An id missing from this list is one of the controls checked earlier: 2, 22, 25, 26, 27 and
    // 46. Two classes appear twice, CPnlEqHiLoGraph under 9 and 36 and CPnlSmallFilterGraph under
    // 30 and 31, so the class alone does not give back the id.
    for (SCase c : {SCase{1, typeid(CPnlADEnvGraph), 45, 24},
                    SCase{3, typeid(CPnlADSRGraph), 61, 28},
                    SCase{4, typeid(CPnlModEnvGraph), 61, 28},
                    SCase{5, typeid(CPnlAREnvGraph), 45, 24},
                    SCase{6, typeid(CPnlDEnvGraph), 31, 22},
                    SCase{7, typeid(CPnlHEnvGraph), 31, 22},
                    SCase{8, typeid(CPnlVocoderGraph), 194, 47},
                    SCase{9, typeid(CPnlEqHiLoGraph), 52, 28},
                    SCase{10, typeid(CPnlEqMidGraph), 52, 28},
                    SCase{11, typeid(CPnlAmpProcGraph), 56, 24},
                    SCase{12, typeid(CPnlXMuxGraph), 34, 22},
                    SCase{13, typeid(CPnlPhaserGraph), 52, 28},
                    SCase{14, typeid(CPnlDistAGraph), 34, 22},
                    SCase{15, typeid(CPnlDistBGraph), 34, 22},
                    SCase{16, typeid(CPnlWrapGraph), 34, 22},
                    SCase{17, typeid(CPnlMultiEnvGraph), 84, 28},
                    SCase{18, typeid(CPnlOscCGraph), 35, 22},
                    SCase{19, typeid(CPnlPulseOscGraph), 35, 20},
                    SCase{20, typeid(CPnlClassicFilterGraph), 52, 28},
                    SCase{21, typeid(CPnlNormalFilterGraph), 52, 28},
                    SCase{23, typeid(CPnlADBDSREnvGraph), 84, 28},
                    SCase{24, typeid(CPnlLfoGraph), 35, 20},
                    SCase{28, typeid(CPnlAHDEnvGraph), 58, 28},
                    SCase{29, typeid(CPnlDXEnvGraph), 85, 28},
                    SCase{30, typeid(CPnlSmallFilterGraph), 32, 22},
                    SCase{31, typeid(CPnlSmallFilterGraph), 32, 22},
                    SCase{32, typeid(CPnlOscSinShapeGraph), 38, 22},
                    SCase{33, typeid(CPnlLfoBGraph), 52, 28},
                    SCase{34, typeid(CPnlLfoCGraph), 52, 28},
                    SCase{35, typeid(CPnlCombFltGraph), 52, 28},
                    SCase{36, typeid(CPnlEqHiLoGraph), 52, 28},
                    SCase{37, typeid(CPnlEqHiMidLoGraph), 52, 28},
                    SCase{38, typeid(CPnlShapeBGraph), 34, 22},
                    SCase{39, typeid(CPnlSaturateGraph), 34, 22},
                    SCase{40, typeid(CPnlStaticFilterGraph), 52, 28},
                    SCase{41, typeid(CPnlOperatorGraph), 63, 24},
                    SCase{42, typeid(CPnlDXRouterGraph), 139, 67},
                    SCase{43, typeid(CPnlTunedNoiseGraph), 31, 22},
                    SCase{44, typeid(CPnlRndDistributionGraph), 35, 22},
                    SCase{45, typeid(CPnlRndTrigGraph), 21, 22}})
    {
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateCustom(c.id, &fPanel, 7, 9, 2);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.id;
        EXPECT_EQ(item->GetRect().GetWidth(), c.width) << c.id;
        EXPECT_EQ(item->GetRect().GetHeight(), c.height) << c.id;
        // The 2 passed to the factory must not show up as dependencies. The count stays 0 until
        // AddDependency is called, whatever room was set aside.
        EXPECT_EQ(item->GetDependencyCount(), 0u) << c.id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7) << c.id;
        EXPECT_EQ(y, 9) << c.id;
    }
}

} // namespace
