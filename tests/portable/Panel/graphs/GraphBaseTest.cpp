/*
 * Checks what graphs share through their base class on a fake panel container: where a click goes,
 * when dependencies are read again, and what stands in for a missing one. A small graph with two
 * dependencies serves as the probe, counting its own updates. The tests set parameter and selector
 * values on the container, run the graph's update by hand and compare its copied bytes with the
 * window's update region. Painting between steps empties that region, so each step sees only its
 * own invalidation.
 */
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Panel/popups/CMenuFloater.h"
#include "tests/portable/Panel/popups/PopupsFixture.h"

namespace NSPopupsTest
{
namespace
{

// A graph family in the making: it follows the redraw cycle every graph
// follows, copying its first two dependencies into bytes of its own.
class CTwoValueGraph : public CPnlGraphABC
{
public:
    CTwoValueGraph() : CPnlGraphABC(nullptr, 0, 0, 2) { SetSize(30, 20); }

    void UpdateGraphics() override
    {
        // Either reason is enough to go on: a requested update, or a dependency marked as changed.
        if (!fUpdateRequest && !IsDirtyDependencies())
            return;
        fFirst = GetDependencyValue(0);
        fSecond = GetDependencyValue(1);
        ++fUpdates;
        // Both marks have to be cleared here; if either stayed set, the next pass would read and
        // invalidate again with nothing changed.
        fUpdateRequest = false;
        CleanDirtyDependencies();
        Invalidate(true);
    }

    u8 fFirst = 0;
    u8 fSecond = 0;
    // Counts the passes that got beyond the early return, which the copied values alone can't show
    // when they come out the same.
    int fUpdates = 0;
};

class GraphBaseTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Graph::InitBitmaps();
    }
    void TearDown() override
    {
        // Undoes the set-up in reverse order, the graph bitmaps before the fixture's own state.
        Graph::DisposeBitmaps();
        PopupsFixture::TearDown();
    }

    // A graph made without a panel and then put on the test container at
    // (x, y), which a module panel would be.
    template <class TGraph, class... TArgs> TGraph* Place(int x, int y, TArgs&&... args)
    {
        auto* graph = Make<TGraph>(std::forward<TArgs>(args)...);
        fContainer->AddSubView(graph);
        graph->PositionXY(static_cast<s16>(x), static_cast<s16>(y));
        return graph;
    }
    CSelectorView* MakeSelector(short x, short y)
    {
        auto* selector = Make<CSelectorView>(fContainer.get(), x, y, 40, 16, 0);
        selector->AddMenuItems(fStrip.get(), 2);
        return selector;
    }

    // The selectors get only a raw pointer to this strip, so the fixture holds it for the whole
    // test.
    std::unique_ptr<CBitmap32> fStrip = MakeStrip(40, 20, {CRGBColor::kRed, CRGBColor::kBlue});
};

TEST_F(GraphBaseTest, AClickGoesToTheFirstPartSelectorItDependsOn)
{
    CSelectorView* first = MakeSelector(20, 150);
    CSelectorView* second = MakeSelector(120, 150);
    auto* graph = Place<CPnlGraphABC>(20, 20, nullptr, 0, 0, 3);
    graph->AddDependency(CDependencyItem(CDependencyItem::kParameter, 0));
    // Selector 1 is added ahead of selector 0, so "first" is tested as the order of adding and not
    // as the lowest index.
    graph->AddDependency(CDependencyItem(CDependencyItem::kPartSelector, 1));
    graph->AddDependency(CDependencyItem(CDependencyItem::kPartSelector, 0));
    EXPECT_EQ(fContainer->fSelectorAsked, std::vector<int>{1}) << "only the first is looked up";
    EXPECT_EQ(graph->GetDependencyCount(), 3u);

    EXPECT_TRUE(graph->OnClick(25, 25));
    EXPECT_EQ(CView::GetMouseCaptureOwner(), second);
    ASSERT_NE(second->GetFloater(), nullptr);
    EXPECT_TRUE(second->GetFloater()->IsShown());
    EXPECT_FALSE(first->GetFloater()->IsShown());
    // Gives the mouse back, so that the null capture owner expected after the second click proves
    // that click took nothing.
    second->EndMouseCapture();
    second->GetFloater()->Hide();

    auto* plain = Place<CPnlGraphABC>(60, 20, nullptr, 0, 0, 1);
    plain->AddDependency(CDependencyItem(CDependencyItem::kParameter, 0));
    EXPECT_FALSE(plain->OnClick(65, 25));
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
}

TEST_F(GraphBaseTest, DependencyValuesAreCopiedAndTheGraphInvalidatedOnAChange)
{
    auto* graph = Place<CTwoValueGraph>(40, 40);
    graph->AddDependency(CDependencyItem(CDependencyItem::kParameter, 3));
    graph->AddDependency(CDependencyItem(CDependencyItem::kPartSelector, 1));
    fContainer->fParams[3] = 40;
    fContainer->fSelectorValues[1] = 2;
    const CLocalRect r = graph->GetRect();
    // Samples one point 5 pixels in from the corner, well inside the 30 by 20 graph.
    const auto pending = [&]
    { return fWindow->GetNative()->UpdateRegion().ContainsPoint(r.fLeft + 5, r.fTop + 5); };
    // Paints away what placing the graph left pending, so later hits come from the steps alone.
    fWindow->ForcePaint();
    ASSERT_FALSE(pending());

    struct SStep
    {
        int param;
        int selector;
        bool selectorChanged;
        int updates;
        int first, second;
    };
    // The steps share one graph, so the update counts add up: 1, 1, 2, 2, 3. In the fourth the
    // selector already holds 3, yet the graph keeps its copy of 2 until the fifth reports the
    // change.
    for (SStep s : {SStep{40, 2, false, 1, 40, 2}, // the first update always reads
                    SStep{40, 2, false, 1, 40, 2}, // nothing changed
                    SStep{41, 2, false, 2, 41, 2}, // a parameter changed
                    SStep{41, 3, false, 2, 41, 2}, // a part selector's value alone is
                    SStep{41, 3, true, 3, 41, 3}}) // read once the panel reports it
    {
        fContainer->fParams[3] = static_cast<u8>(s.param);
        fContainer->fSelectorValues[1] = static_cast<u8>(s.selector);
        if (s.selectorChanged)
        {
            EXPECT_TRUE(graph->SelectorChange(1));
        }
        const int before = graph->fUpdates;
        graph->UpdateGraphics();
        EXPECT_EQ(graph->fUpdates, s.updates);
        EXPECT_EQ(graph->fFirst, s.first);
        EXPECT_EQ(graph->fSecond, s.second);
        EXPECT_EQ(pending(), graph->fUpdates != before);
        fWindow->ForcePaint();
    }
}

TEST_F(GraphBaseTest, ADependencyTheLayoutDidNotGiveKeepsTheGraphsOwnValue)
{
    auto* graph = Place<CTwoValueGraph>(40, 40);
    graph->AddDependency(CDependencyItem(CDependencyItem::kParameter, 3));
    // Zero is chosen because a lookup that took 0 for "not given" would return the fallback 9
    // instead.
    fContainer->fParams[3] = 0;
    EXPECT_EQ(graph->DependencyOr(0, 9), 0) << "a given dependency's 0 is its value";
    EXPECT_EQ(graph->DependencyOr(1, 9), 9);
    // An index far beyond the single dependency given must also yield the fallback.
    EXPECT_EQ(graph->DependencyOr(255, 7), 7);
}

} // namespace
} // namespace NSPopupsTest
