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
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlDEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/CPnlHEnvGraph.h"
#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlModEnvGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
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
    NSTestSupport::CTestModuleBuilder fBuilder;
    CPanel fPanel{nullptr, fBuilder, 0, 0};
};

TEST_F(CustomObjectFactoryTest, EveryGraphIdGivesThePlainGraphBaseForNow)
{
    for (int id : {-1, 0, 9, 36, 47, 100})
    {
        std::unique_ptr<CPnlCustom> item = CCustomObjectFactory::CreateCustom(id, &fPanel, 7, 9, 2);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), std::type_index(typeid(CPnlGraphABC))) << id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

TEST_F(CustomObjectFactoryTest, TheCustomControlIdsGiveTheirControls)
{
    struct SCase
    {
        int id;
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
        std::size_t reserve;
    };
    for (SCase c : {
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
        std::unique_ptr<CPnlCustom> item = CCustomObjectFactory::CreateCustom(id, &fPanel, 0, 0, 3);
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
        EXPECT_EQ(item->GetRect().GetWidth(), 50) << c.count;
    }
}

TEST_F(CustomObjectFactoryTest, TheEnvelopeGraphIdsGiveTheirGraphs)
{
    struct SCase
    {
        int id;
        std::type_index type;
        int width;
        int height;
    };
    for (SCase c :
         {SCase{1, typeid(CPnlADEnvGraph), 45, 24}, SCase{3, typeid(CPnlADSRGraph), 61, 28},
          SCase{4, typeid(CPnlModEnvGraph), 61, 28}, SCase{5, typeid(CPnlAREnvGraph), 45, 24},
          SCase{6, typeid(CPnlDEnvGraph), 31, 22}, SCase{7, typeid(CPnlHEnvGraph), 31, 22},
          SCase{17, typeid(CPnlMultiEnvGraph), 84, 28},
          SCase{23, typeid(CPnlADBDSREnvGraph), 84, 28}, SCase{28, typeid(CPnlAHDEnvGraph), 58, 28},
          SCase{29, typeid(CPnlDXEnvGraph), 85, 28}})
    {
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateCustom(c.id, &fPanel, 7, 9, 2);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.id;
        EXPECT_EQ(item->GetRect().GetWidth(), c.width) << c.id;
        EXPECT_EQ(item->GetRect().GetHeight(), c.height) << c.id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

TEST_F(CustomObjectFactoryTest, TheWaveformGraphIdsGiveTheirGraphs)
{
    struct SCase
    {
        int id;
        std::type_index type;
        int width;
        int height;
    };
    for (SCase c : {SCase{18, typeid(CPnlOscCGraph), 35, 22},
                    SCase{19, typeid(CPnlPulseOscGraph), 35, 20},
                    SCase{24, typeid(CPnlLfoGraph), 35, 20},
                    SCase{32, typeid(CPnlOscSinShapeGraph), 38, 22},
                    SCase{33, typeid(CPnlLfoBGraph), 52, 28},
                    SCase{34, typeid(CPnlLfoCGraph), 52, 28}})
    {
        std::unique_ptr<CPnlCustom> item =
            CCustomObjectFactory::CreateCustom(c.id, &fPanel, 7, 9, 3);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetContainer(), static_cast<CCustomContainerInterface*>(&fPanel));
        EXPECT_EQ(std::type_index(typeid(*item)), c.type) << c.id;
        EXPECT_EQ(item->GetRect().GetWidth(), c.width) << c.id;
        EXPECT_EQ(item->GetRect().GetHeight(), c.height) << c.id;
        EXPECT_EQ(item->GetDependencyCount(), 0u) << c.id;
        int x = 0, y = 0;
        item->GetCoord(x, y);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 9);
    }
}

} // namespace
