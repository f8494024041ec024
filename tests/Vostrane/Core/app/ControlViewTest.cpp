/*
 * Checks the change-request cycle: a control offers a new value, ForceSetup runs the cycle at
 * once, and an owner view reads the request and stores the value. The control doesn't change its
 * own value; it only holds the request while the cycle runs. One request may start another from
 * inside the cycle, and the inner cycle then completes before the outer one goes on. The last test
 * removes a window in the middle of a cycle.
 */
#include "AppFixture.h"

#include "Vostrane/Core/controls/CControlView.h"

namespace NSAppTest
{
namespace
{

// A control with a value request, following the framework's pattern.
class CValueControl : public CControlView
{
public:
    CValueControl(CGroupView* parent, s16 value) : CControlView(parent), fValue(value) {}

    // Offers a value for the length of one cycle. When this returns, the request has either been
    // read by an owner or been dropped.
    void RequestChange(s16 value)
    {
        // While a request is pending the new value is compared with that request, otherwise with
        // the shown value. Offering what is already there starts no cycle, which also keeps
        // repeated requests from cycling for nothing.
        if (value == (fRequested ? fRequestValue : fValue))
            return;
        fRequested = true;
        fRequestValue = value;
        ++fCycles;
        // The cycle runs inside this call, so the request must be set before it and is cleared
        // straight after it, read or not.
        ForceSetup();
        fRequested = false;
        fRequestValue = kNoRequestValue;
    }
    // Reading uses the request up: the first reader gets the value, and later calls return false
    // and leave *value untouched.
    bool GetRequestedChange(s16* value)
    {
        if (!fRequested)
            return false;
        fRequested = false;
        *value = fRequestValue;
        fRequestValue = kNoRequestValue;
        return true;
    }

    s16 fValue;
    bool fRequested = false;
    s16 fRequestValue = kNoRequestValue;
    int fCycles = 0;
};

// The owner: reads the first control's request, and presses the second
// control from inside the cycle (a nested cycle).
class COwner : public CView
{
public:
    COwner(CGroupView* parent, CValueControl* first, CValueControl* second)
        : CView(parent), fFirst(first), fSecond(second)
    {
    }
    // This is entered again from within itself: the request made to the second control runs a
    // nested cycle that comes back here before the outer call goes on.
    void HandleChangeRequests() override
    {
        s16 value = 0;
        if (fFirst->GetRequestedChange(&value))
        {
            fLog.push_back("first " + std::to_string(value));
            // The owner stores the value before starting the nested cycle, so that cycle already
            // sees the new value.
            fFirst->fValue = value;
            fSecond->RequestChange(static_cast<s16>(value * 2));
            s16 again = 0;
            if (fFirst->GetRequestedChange(&again))
                fLog.push_back("read twice");
        }
        // The nested call reads this request. Back in the outer call it is gone, so "second" is
        // logged just once.
        if (fSecond->GetRequestedChange(&value))
        {
            fLog.push_back("second " + std::to_string(value));
            fSecond->fValue = value;
        }
    }
    void SetupState() override { fLog.push_back("setup"); }

    CValueControl* fFirst;
    CValueControl* fSecond;
    std::vector<std::string> fLog;
};

class ControlViewTest : public AppFixture
{
};

TEST_F(ControlViewTest, RequestsAreReadOnceAndNestedCyclesRunInside)
{
    CTestWindow* window = OpenWindow();
    CValueControl first(window->GetRootView(), 1);
    CValueControl second(window->GetRootView(), 2);
    COwner owner(window->GetRootView(), &first, &second);

    first.RequestChange(5);
    // The outer cycle logs "first 5" and then offers 10 to the second control. The nested cycle
    // logs "second 10" and its own "setup", and the outer cycle ends with the other "setup".
    EXPECT_EQ(owner.fLog, (std::vector<std::string>{"first 5", "second 10", "setup", "setup"}));
    EXPECT_EQ(first.fValue, 5);
    EXPECT_EQ(second.fValue, 10);
    EXPECT_FALSE(first.fRequested);
    EXPECT_EQ(first.fRequestValue, CControlView::kNoRequestValue);
    EXPECT_EQ(second.fRequestValue, CControlView::kNoRequestValue);
}

TEST_F(ControlViewTest, TheShownValueOffersNothingAndAnUnreadRequestIsGoneAfterwards)
{
    CTestWindow* window = OpenWindow();
    CValueControl control(window->GetRootView(), 3);
    // The control already shows 3, so no cycle starts; 4 starts one, but no view here reads it.
    control.RequestChange(3);
    EXPECT_EQ(control.fCycles, 0);
    control.RequestChange(4);
    EXPECT_EQ(control.fCycles, 1);
    s16 value = 0;
    EXPECT_FALSE(control.GetRequestedChange(&value));
    EXPECT_EQ(control.fRequestValue, CControlView::kNoRequestValue);
}

TEST_F(ControlViewTest, TheCycleReadsTheWindowCountAgainAfterEachWindow)
{
    // A window that closes another one during its change-request pass.
    struct CClosingWindow : CTestWindow
    {
        using CTestWindow::CTestWindow;
        CABCWindow* fOther = nullptr;
        int fPasses = 0;
        void HandleChangeRequests() override
        {
            ++fPasses;
            if (fOther != nullptr)
            {
                // Take removes the window from the list and hands over its ownership, so the reset
                // deletes it at once, not at a later idle pass.
                CABCWindow::Take(fOther).reset();
                fOther = nullptr;
            }
        }
    };
    auto* closing = CABCWindow::Adopt(std::make_unique<CClosingWindow>("Closer"));
    OpenWindow("Second");
    closing->fOther = OpenWindow("Third");
    // Opening the windows may already have caused passes; only those of the ForceSetup below are
    // to count.
    closing->fPasses = 0;
    ASSERT_EQ(CABCWindow::CountWindows(), 3);
    // The cycle starts with three windows and loses one on the way. Going by the count read at the
    // start, it would reach for a window that no longer exists.
    EXPECT_NO_THROW(fApp->ForceSetup());
    EXPECT_EQ(CABCWindow::CountWindows(), 2);
    EXPECT_EQ(closing->fPasses, 1);
}

} // namespace
} // namespace NSAppTest
