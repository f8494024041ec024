// Every floating window at its default frame (empty preferences, opened by
// its menu command or by the first start): the controls of its layout lie
// inside its content area, on a desktop whose window manager frames windows
// only once it shows them and on one without a window manager. A view wider
// than the window by design (the virtual keyboard's picture, scrolled by its
// buttons) need only fit its height; a hidden page's views are left out.

#include "tests/gui/app/editorapp/FloaterTableFixture.h"

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CPagedGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/floaters/keyboard/CKeyboardBmp.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

namespace NSDefaultFramesTest
{
namespace
{

using NSVostrane::CABCWindow;
using NSVostrane::CLocalRect;
using NSVostrane::CView;
using SCase = NSEditorAppTest::FloaterTableFixture::SCase;

// The views that hold no others: the layout's controls.
void CollectControls(const NSVostrane::CGroupView& group, std::vector<const CView*>& out)
{
    for (std::size_t i = 0; i < group.CountSubViews(); ++i)
    {
        const CView* view = group.GetSubView(i);
        if (const auto* inner = dynamic_cast<const NSVostrane::CGroupView*>(view);
            inner != nullptr && inner->CountSubViews() > 0)
            CollectControls(*inner, out);
        else
            out.push_back(view);
    }
}

class DefaultFramesTest : public NSEditorAppTest::FloaterTableFixture,
                          public testing::WithParamInterface<SCase>
{
};

TEST_P(DefaultFramesTest, AtItsDefaultFrameItsControlsLieInsideTheContent)
{
    const SCase& c = GetParam();
    Desktop(c.manager);
    MakeApp().StartRunning();
    Settle();
    // A first start opens the virtual keyboard by itself.
    if (const CABCWindow* window = c.floater.window(); window == nullptr || !window->IsShown())
        Command(c.floater.command);
    Settle();
    const CABCWindow* window = c.floater.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsShown());
    NSVostrane::CGlobalRect client;
    window->GetClientRect(&client);
    std::vector<const CView*> controls;
    CollectControls(*window->GetRootView(), controls);
    ASSERT_FALSE(controls.empty());
    for (const CView* control : controls)
    {
        CLocalRect r = control->GetRect();
        // A hidden page's views are parked far outside.
        if (r.fLeft <= NSVostrane::CPagedGroupView::kParkedPosition / 2)
            continue;
        // A window's scroll bar lies with its outer line under the window's
        // edge.
        if (dynamic_cast<const NSVostrane::CScrollBarView2*>(control) != nullptr)
            r.Shrink(1);
        const bool scrolled = dynamic_cast<const CKeyboardBmp*>(control) != nullptr;
        EXPECT_TRUE(r.fTop >= 0 && r.fBottom <= client.GetHeight() &&
                    (scrolled || (r.fLeft >= 0 && r.fRight <= client.GetWidth())))
            << typeid(*control).name() << " at (" << r.fLeft << ", " << r.fTop << ", " << r.fRight
            << ", " << r.fBottom << ") in a content of " << client.GetWidth() << " x "
            << client.GetHeight();
    }
}

INSTANTIATE_TEST_SUITE_P(Floaters, DefaultFramesTest, testing::ValuesIn(DefaultFramesTest::Cases()),
                         DefaultFramesTest::CaseName);

} // namespace
} // namespace NSDefaultFramesTest
