// The framework's resource alerts: their items with the parameter text, the
// answers by item number, the own modal loop that also serves the failed
// start-up, and the failures.
#include "AlertsFixture.h"

#include "Vostrane/Core/alerts/CResourceAlert.h"
#include "Vostrane/Core/alerts/FrameworkAlert.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "platform/window/SInputEvent.h"

namespace NSAlertsTest
{
namespace
{

// The buffer has room for the longest string plus the NUL, and it starts zeroed, so the result
// ends properly even for an empty text.
std::string TextOf(const CStaticTextView* view)
{
    char text[CStaticTextView::kMaxStringLength + 1] = {};
    view->GetString(text);
    return text;
}

std::string TitleOf(const CPushButtonView* button)
{
    char title[256] = {};
    button->GetTitle(title);
    return title;
}

// What an alert showed, read at its first idle pass.
struct SShown
{
    // Texts and titles are kept in item order, so a case can compare whole lists and notice an
    // extra or missing item as well as a wrong one.
    std::vector<std::string> texts;
    std::vector<std::string> titles;
    bool firstIsDefault = false;
};

// The alert runs its own loop inside the call that shows it, so a test arms its idle action first
// and checks what was recorded once the call has returned.
class ResourceAlertTest : public AlertsFixture
{
protected:
    // At the first idle pass: record what the alert shows, then click button
    // `push` (0 is the first button).
    void RecordAndClick(std::size_t push)
    {
        // This must be armed before the alert is shown. The box is gone when the showing call
        // returns, so all that the test needs is copied into fShown here.
        AtFirstIdle<CResourceAlert>(
            [this, push](CResourceAlert* box)
            {
                // GetText and GetButton give null past the last item, which ends both loops
                // without a count being known.
                for (std::size_t i = 0; box->GetText(i) != nullptr; ++i)
                    fShown.texts.push_back(TextOf(box->GetText(i)));
                for (std::size_t i = 0; box->GetButton(i) != nullptr; ++i)
                    fShown.titles.push_back(TitleOf(box->GetButton(i)));
                fShown.firstIsDefault = box->GetDefaultItem() == box->GetButton(0);
                // The click comes last, after everything has been read from the box, because it is
                // what ends the alert.
                ClickView(box->GetButton(push));
            });
    }

    SShown fShown;
};

TEST_F(ResourceAlertTest, EachFrameworkAlertShowsItsTextAndAnswersTheItemPushed)
{
    const struct
    {
        // The button to push counts from 0 but the answer counts from 1: pushing button 1 of alert
        // 10004, "Debug", answers 2.
        s16 id;
        const char* param;
        std::size_t push;
        s16 answer;
        std::vector<std::string> texts;
        std::vector<std::string> titles;
    } cases[] = {
        {10004,
         "Verify failed: a.cpp, line 7",
         1,
         2,
         {"Verify failed: a.cpp, line 7"},
         {"Continue", "Debug"}},
        {10006, "Test cannot run!\rNo.", 0, 1, {"Test cannot run!\rNo."}, {"Quit"}},
        {10007,
         "",
         0,
         1,
         {"Memory is running low. Save your documents and quit the program."},
         {"OK"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        fAnswered = false;
        // The idle action appends to these lists, so without the reset the second case would also
        // hold the texts and titles of the first.
        fShown = {};
        RecordAndClick(c.push);
        EXPECT_EQ(ShowFrameworkAlert(SFrameworkAlertRequest{c.id, c.param}), c.answer);
        EXPECT_EQ(fShown.texts, c.texts);
        EXPECT_EQ(fShown.titles, c.titles);
        EXPECT_TRUE(fShown.firstIsDefault);
        EXPECT_EQ(Find<CResourceAlert>(), nullptr);
    }
}

TEST_F(ResourceAlertTest, ReturnAnswersTheFirstItemWhileTheBoxIsModalAndTheBarDisabled)
{
    // The bar is a local that the application only points to, so the pointer is cleared at the end
    // of the test, before the bar goes out of scope.
    CMenuBar bar;
    bar.Enable();
    fApp->fMenuBar = &bar;
    bool modal = false;
    bool barEnabled = true;
    AtFirstIdle<CResourceAlert>(
        [this, &bar, &modal, &barEnabled](CResourceAlert* box)
        {
            // Both states are read while the alert is up, since the bar is enabled again by the
            // time ShowAndWait returns.
            modal = box->IsModal();
            barEnabled = bar.IsEnabled();
            // Asking it to close is refused: only its buttons end it.
            box->TryClosing();
            TypeKey(kReturnUsage);
        });
    EXPECT_EQ(CResourceAlert::ShowAndWait(CResourceAlert::kVerifyAlertID, "x"), 1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(barEnabled);
    EXPECT_TRUE(bar.IsEnabled());
    fApp->fMenuBar = nullptr;
}

TEST_F(ResourceAlertTest, AnAlertDeletedByOthersAnswersNoItem)
{
    // The box is deleted from inside its own loop. Answers count from 1, so 0 is free to mean that
    // no item was chosen.
    AtFirstIdle<CResourceAlert>([](CResourceAlert*) { CABCWindow::CloseAll(); });
    EXPECT_EQ(CResourceAlert::ShowAndWait(CResourceAlert::kLowMemoryAlertID, ""), 0);
    EXPECT_EQ(Find<CResourceAlert>(), nullptr);
}

TEST_F(ResourceAlertTest, AQuitRequestEndsTheAlertUnansweredAndWaitsForTheMainLoop)
{
    int idleAtQuit = -1;
    AtFirstIdle<CResourceAlert>(
        [this, &idleAtQuit](CResourceAlert*)
        {
            // The count is taken in the same idle pass that scripts the request, so an equal count
            // afterwards proves that no further idle pass ran before the alert ended.
            idleAtQuit = fApp->fIdleCount;
            NSPlatform::SInputEvent quit;
            quit.type = NSPlatform::SInputEvent::EType::kQuit;
            fSystem->Script(quit);
        });

    EXPECT_EQ(CResourceAlert::ShowAndWait(CResourceAlert::kVerifyAlertID, "x"), 0);

    EXPECT_EQ(Find<CResourceAlert>(), nullptr);
    // Ended by the pass that saw the request, without another idle pass.
    EXPECT_EQ(fApp->fIdleCount, idleAtQuit);
    // The alert does not use up the request: it stays waiting, so that the main loop can still act
    // on it.
    EXPECT_TRUE(fApp->IsQuitRequestWaiting());
}

TEST_F(ResourceAlertTest, MissingAlertsAndAMissingApplicationFail)
{
    EXPECT_TRUE(CResourceAlert::Exists(10006));
    EXPECT_FALSE(CResourceAlert::Exists(10008));
    // The missing alert fails before any box is left behind, which the next check confirms.
    EXPECT_THROW(CResourceAlert::ShowAndWait(10008, "x"), XNotFound);
    EXPECT_EQ(Find<CResourceAlert>(), nullptr);

    // Alert 10006 was found a moment ago. With the application gone the same number is no longer
    // found, and showing it throws instead of answering.
    fApp.reset();
    EXPECT_FALSE(CResourceAlert::Exists(10006));
    EXPECT_THROW(ShowFrameworkAlert(SFrameworkAlertRequest{10006, "x"}), XBase);
    EXPECT_EQ(Find<CResourceAlert>(), nullptr);
}

TEST_F(ResourceAlertTest, AnUnsupportedDepthShowsItsAlertUntilAnsweredBeforeTheStartFails)
{
    fApp.reset();
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
    main.isMain = true;
    // Only the depth is unsuitable here; the screen is otherwise an ordinary main screen.
    main.depth = 4;
    NSPlatform::CScreens::SetDevices({main});
    // The key has to be scripted before the application is constructed, because the constructor
    // itself waits in the alert. The key comes at tick 30 and the push lasts 8, which gives the
    // lower bound of 38 below; the upper bound allows two ticks more.
    TypeKey(kReturnUsage, 30);
    const u32 start = fClock.Ticks();
    CApplicationStartupInfo info("Depth", CApplication::GetFileSpecForCurrentApplication());
    EXPECT_THROW(CAlertsApplication app(&info), XBase);
    // The start waited for the Return key, whose 8-tick push of the default
    // button answered the alert, and the alert is gone.
    EXPECT_GE(fClock.Ticks(), start + 38);
    EXPECT_LE(fClock.Ticks(), start + 40);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
    // The alert is also recorded statically, so it can be read although no application object came
    // into being.
    ASSERT_TRUE(CApplication::GetFailedStartAlert().has_value());
    EXPECT_EQ(CApplication::GetFailedStartAlert()->fAlertID, 10006);
}

// Marker ^0 takes the parameter each time it occurs, ^1 to ^3 become nothing, and ^4 or a lone ^
// stays as it is. In the first case the spaces on both sides of ^1^2^3 remain, hence the two
// before ^4. In the last, 990 characters plus 20 would make 1010, and the result stops at 1000, so
// only 10 of the parameter's characters remain.
TEST(ResourceAlertText, MarkersAreReplacedAndTheTextIsBounded)
{
    const struct
    {
        std::string item;
        std::string param;
        std::string merged;
    } cases[] = {
        {"a ^0 b ^1^2^3 ^4", "X", "a X b  ^4"},
        {"^0^0", "P", "PP"},
        {"end ^", "P", "end ^"},
        {std::string(990, 'x') + "^0", std::string(20, 'y'),
         std::string(990, 'x') + std::string(10, 'y')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CResourceAlert::MergeParamText(c.item.c_str(), c.param.c_str()), c.merged)
            << c.item.substr(0, 20);
}

} // namespace
} // namespace NSAlertsTest
