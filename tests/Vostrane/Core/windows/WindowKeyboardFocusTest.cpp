/*
 * Checks which native control a window reports as holding the keyboard focus. Each test starts
 * with one document window carrying two edit fields and a progress bar, sets the focus through the
 * window and reads it back as a control, and in one place as the view over it. The focus is kept
 * per window, so a second window must neither report nor take the first one's controls.
 */
#include "FloatersFixture.h"

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "platform/controls/ControlTypes.h"

namespace NSFloatersTest
{
namespace
{

// A view over one native control of the given definition.
class CNativeView : public CNativeControlView
{
public:
    CNativeView(CGroupView* parent, s16 procID, const CLocalRect& rect) : CNativeControlView(parent)
    {
        *GetRectPtr() = rect;
        CreateNative(procID, "", rect, 0, 0, 1);
    }
};

class WindowKeyboardFocusTest : public FloatersFixture
{
protected:
    void SetUp() override
    {
        FloatersFixture::SetUp();
        fWindow = OpenDocument();
        fField = std::make_unique<CNativeView>(fWindow->GetRootView(), CNativeView::kEditTextProc,
                                               CLocalRect(10, 60, 110, 80));
        fOtherField = std::make_unique<CNativeView>(
            fWindow->GetRootView(), CNativeView::kEditTextProc, CLocalRect(10, 90, 110, 110));
        // Despite its name this is a progress bar: it stands for a control that takes no keyboard
        // focus.
        fButton = std::make_unique<CNativeView>(
            fWindow->GetRootView(), CNativeView::kProgressBarProc, CLocalRect(10, 120, 110, 140));
    }
    void TearDown() override
    {
        // The views were built on the root view of fWindow, so they go before the base fixture is
        // torn down.
        fButton.reset();
        fOtherField.reset();
        fField.reset();
        FloatersFixture::TearDown();
    }

    CTestDocument* fWindow = nullptr;
    std::unique_ptr<CNativeView> fField;
    std::unique_ptr<CNativeView> fOtherField;
    std::unique_ptr<CNativeView> fButton;
};

TEST_F(WindowKeyboardFocusTest, TheFocusedNativeControlIsReportedUntilTheFocusGoes)
{
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), nullptr);

    fWindow->MacSetKeyboardFocus(fField->GetNativeControl());
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), fField->GetNativeControl());
    EXPECT_EQ(fWindow->GetFocusView(), fField.get());

    fWindow->MacSetKeyboardFocus(fOtherField->GetNativeControl());
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), fOtherField->GetNativeControl());

    // A control that takes no keyboard focus leaves none behind.
    fWindow->MacSetKeyboardFocus(fButton->GetNativeControl());
    // The other field had the focus just before, so null shows that the failed request also
    // dropped the old focus.
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), nullptr);

    // The focus is set again first, otherwise the clearing would have nothing to clear.
    fWindow->MacSetKeyboardFocus(fField->GetNativeControl());
    fWindow->MacClearKeyboardFocus();
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), nullptr);
}

TEST_F(WindowKeyboardFocusTest, EachWindowReportsOnlyItsOwnControls)
{
    CTestDocument* other = OpenDocument(500, 200);
    fWindow->MacSetKeyboardFocus(fField->GetNativeControl());
    EXPECT_EQ(other->MacGetKeyboardFocus(), nullptr);
    // Asking another window to focus this window's control focuses nothing.
    other->MacSetKeyboardFocus(fOtherField->GetNativeControl());
    EXPECT_EQ(other->MacGetKeyboardFocus(), nullptr);
    // The refused request went through the other window, so this window's focus stays on fField
    // and does not move to fOtherField.
    EXPECT_EQ(fWindow->MacGetKeyboardFocus(), fField->GetNativeControl());
}

} // namespace
} // namespace NSFloatersTest
