/*
 * Runs a single-line number field and a multi-line text field in a real window on a headless
 * desktop. Type() turns characters into key events, Pump() carries them through the application's
 * event loop, and the tests then read back the text, the value and the number of beeps. Where
 * typing could not produce the input, the text or the key is handed to the field directly. Views
 * are built from the window inwards and must be destroyed in the opposite order.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/widgets/CEditTextView.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace NSVostrane;

class CTestWindow : public CDocumentWindow
{
public:
    CTestWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Fields") {}
};

// The owner of the fields: takes every change the number field offers, as a
// settings dialog does.
class COwner : public CView
{
public:
    explicit COwner(CGroupView* parent) : CView(parent) {}
    void HandleChangeRequests() override
    {
        // Null until SetUp() has made the number field, which comes after the owner.
        if (fField != nullptr)
            fField->GetRequestedChange();
    }
    CSingleLineTextEditView* fField = nullptr;
};

// USB HID usages of the keys typed, with the text each types.
struct SKeyStroke
{
    std::uint16_t fUsage;
    const char* fText;
};

// Takes only minus, point, space, return, digits and small letters, because the last line indexes
// the letter table without a check. The texts are literals or static tables, so the returned
// pointer stays valid after the call.
SKeyStroke StrokeOf(char c)
{
    switch (c)
    {
    case '-':
        return {45, "-"};
    case '.':
        return {55, "."};
    case ' ':
        return {44, " "};
    case '\r':
        return {40, "\r"};
    case '0':
        return {39, "0"};
    default:
        break;
    }
    // The usages run from 1 to 9 and put 0 after 9, which is why 0 has its own case above. '3'
    // gives 30 + 2 = 32.
    static const char kDigit[][2] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (c >= '1' && c <= '9')
        return {static_cast<std::uint16_t>(30 + c - '1'), kDigit[c - '1']};
    static const char kLetter[][2] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                      "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                      "s", "t", "u", "v", "w", "x", "y", "z"};
    return {static_cast<std::uint16_t>(4 + c - 'a'), kLetter[c - 'a']};
}

class TextFieldTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start("Fields");
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CTestWindow>(), 100, 100, 320, 240);
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        const CLocalRect all(0, 0, 320, 240);
        fBackdrop->Position(&all);
        fOwner = std::make_unique<COwner>(fBackdrop.get());
        // 24 is the longest text the field holds; the overflow test fills it exactly.
        fNumber = std::make_unique<CSingleLineNumberEditView>(
            fBackdrop.get(), 24, CSingleLineTextEditView::kEnterDropsFocus);
        const CLocalRect numberRect(20, 20, 220, 46);
        fNumber->Position(&numberRect);
        fText = std::make_unique<CEditTextView>(fBackdrop.get());
        const CLocalRect textRect(20, 60, 300, 220);
        fText->Position(&textRect);
        fOwner->fField = fNumber.get();
        Pump();
    }
    void TearDown() override
    {
        // Children go before the backdrop they were built on, and the backdrop before its window
        // is closed. The application and the desktop go last, as the others run on them.
        fText.reset();
        fNumber.reset();
        fOwner.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    void Pump(int passes = 4)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }
    // Each character as a key press and release through the event loop.
    void Type(const std::string& text)
    {
        for (char c : text)
        {
            const SKeyStroke stroke = StrokeOf(c);
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kKey;
            in.pressed = true;
            in.key = stroke.fUsage;
            in.text = stroke.fText;
            fSystem->Script(in);
            // The release carries no text, so a character can only come from the press.
            in.pressed = false;
            in.text.clear();
            fSystem->Script(in);
        }
        // Each character scripts two events, so there is one pass for each and four to spare:
        // "ab\rc" gets 12.
        Pump(4 + 2 * static_cast<int>(text.size()));
    }
    // The number field focused, holding the text, the caret at its end.
    void FocusNumber(const std::string& text)
    {
        fWindow->SetNoFocus();
        fNumber->SetString(text.c_str());
        fApp->ForceInvalidate();
        fNumber->SetFocus();
        // A position far past the longest text, given for both ends, leaves an empty selection at
        // the end, so typed characters are appended.
        fNumber->SetSelection(32767, 32767);
    }
    std::string NumberText() const
    {
        // GetString() is given no size, so the buffer has room for the longest text the class
        // allows and its terminator.
        char text[CSingleLineTextEditView::kMaxLength + 1];
        fNumber->GetString(text);
        return text;
    }
    int Beeps() const { return fSystem->BeepCount(); }

    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
    // Not owned here; TearDown() closes it through CloseAll().
    CTestWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<COwner> fOwner;
    std::unique_ptr<CSingleLineNumberEditView> fNumber;
    std::unique_ptr<CEditTextView> fText;
};

TEST_F(TextFieldTest, TheNumberFieldRefusesAnythingButMinusAndDigitsWithABeep)
{
    struct SCase
    {
        std::string fBefore;
        std::string fTyped;
        int fBeeps;
        std::string fAfter;
    };
    // One beep for each refused character, and a refusal does not stop the ones after it: "z9"
    // after "7" beeps once and leaves "79".
    for (const SCase& c : std::vector<SCase>{{"12", "a", 1, "12"},
                                             {"12", "x.", 2, "12"},
                                             {"", " ", 1, ""},
                                             {"7", "z9", 1, "79"},
                                             {"", "-0123456789", 0, "-0123456789"}})
    {
        SCOPED_TRACE(c.fTyped);
        FocusNumber(c.fBefore);
        // The desktop's count keeps running through the test, so each case compares differences.
        const int before = Beeps();
        Type(c.fTyped);
        EXPECT_EQ(Beeps() - before, c.fBeeps);
        EXPECT_EQ(NumberText(), c.fAfter);
    }
}

TEST_F(TextFieldTest, TheNumberIsWhatTheTextStartsWith)
{
    struct SCase
    {
        std::string fTyped;
        long fValue;
    };
    // Typing checks single characters, not their order, so "1-2" and "--5" stay in the field as
    // typed. Reading stops at the first character that cannot continue the number, and gives 0
    // when no digit was reached.
    for (const SCase& c : std::vector<SCase>{{"-", 0},
                                             {"1-2", 1},
                                             {"-12", -12},
                                             {"", 0},
                                             {"007", 7},
                                             {"--5", 0},
                                             {"99999999999999999999", LONG_MAX}})
    {
        SCOPED_TRACE(c.fTyped);
        FocusNumber("");
        Type(c.fTyped);
        EXPECT_EQ(NumberText(), c.fTyped);
        EXPECT_EQ(fNumber->GetValue(), c.fValue);
    }
}

TEST_F(TextFieldTest, ANumberBeyondLongReadsAsLongsEndOnItsSide)
{
    struct SCase
    {
        const char* fWhat;
        std::string fText;
        long fValue;
    };
    const std::string nines24(24, '9');
    // The limits are those of a 64-bit long. 4294967297 is 2^32 + 1 and would read as 1 if cut to
    // 32 bits. In the longest negative case the minus takes one of the 24 places, leaving 23
    // nines.
    const SCase cases[] = {
        {"in range", "4096", 4096},
        {"beyond 32 bits, within long", "4294967297", 4294967297L},
        {"19 digits within long", "1234567890123456789", 1234567890123456789L},
        {"long's largest", "9223372036854775807", LONG_MAX},
        {"one over long's largest", "9223372036854775808", LONG_MAX},
        {"19 nines", "9999999999999999999", LONG_MAX},
        {"as many digits as the field holds", nines24, LONG_MAX},
        {"an overflowing number followed by more", "99999999999999999999-5", LONG_MAX},
        {"long's smallest", "-9223372036854775808", LONG_MIN},
        {"one under long's smallest", "-9223372036854775809", LONG_MIN},
        {"a negative number as long as the field holds", "-" + nines24.substr(1), LONG_MIN},
        {"a number, then an overflowing one", "12-99999999999999999999", 12},
        {"empty", "", 0},
        {"a minus sign alone", "-", 0},
        {"two minus signs", "--99999999999999999999", 0},
        {"letters", "abc", 0},
        {"digits, then a letter", "7x", 7},
        {"blanks before an overflowing number", "  99999999999999999999", LONG_MAX},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // Set as a paste leaves it: the text need not be typeable.
        FocusNumber(c.fText);
        // Stops here if the field shortened the text, since the value would then belong to another
        // input.
        ASSERT_EQ(NumberText(), c.fText);
        EXPECT_EQ(fNumber->GetValue(), c.fValue);
    }
}

TEST_F(TextFieldTest, ANumberSetIsShownInDecimal)
{
    // Zero, a negative number and the largest 32-bit number have to come back both as text and as
    // a value.
    for (long value : {0l, -345l, 2147483647l})
    {
        fNumber->SetValue(value);
        fApp->ForceInvalidate();
        EXPECT_EQ(NumberText(), std::to_string(value));
        EXPECT_EQ(fNumber->GetValue(), value);
    }
}

TEST_F(TextFieldTest, TheTextFieldTakesTypedLinesAndTellsOfTheChangeOnce)
{
    EXPECT_FALSE(fText->HasStringChanged());
    fText->SetFocus();
    Type("ab\rc");
    EXPECT_EQ(fText->GetString(), "ab\rc");
    // Asking clears the flag, so the second call answers false with the text unchanged.
    EXPECT_TRUE(fText->HasStringChanged());
    EXPECT_FALSE(fText->HasStringChanged());
    // Text set by the program is not reported as a change; only the user's typing is.
    fText->SetString("set");
    EXPECT_EQ(fText->GetString(), "set");
    EXPECT_FALSE(fText->HasStringChanged());
}

TEST_F(TextFieldTest, KeyUpsAndKeysThatTypeNothingLeaveTheTextAlone)
{
    fText->SetString("keep");
    struct SCase
    {
        CKeySpec::EState fState;
        std::uint8_t fCharacter;
    };
    for (const SCase& c : std::vector<SCase>{{CKeySpec::kUp, 'x'},
                                             {CKeySpec::kDown, 0},
                                             {CKeySpec::kRepeat, 0xF0},
                                             {CKeySpec::kUp, 0}})
    {
        SCOPED_TRACE(static_cast<int>(c.fCharacter));
        // Built by hand and passed straight to the handler, as Type() cannot produce a repeat or a
        // key without a character. The character goes into both fields that can carry it.
        CKeySpec key;
        key.fVirtualKey = CKeySpec::kX;
        key.fState = c.fState;
        key.fASCII = c.fCharacter;
        key.fMacMessage = c.fCharacter;
        fText->HandleKeyDownUp(&key);
        EXPECT_EQ(fText->GetString(), "keep");
        EXPECT_FALSE(fText->HasStringChanged());
    }
    // The counterpart: a repeat with a printable character does type, so the repeat above was
    // ignored for its character and not for its state.
    CKeySpec repeat;
    repeat.fVirtualKey = CKeySpec::kX;
    repeat.fState = CKeySpec::kRepeat;
    repeat.fASCII = 'x';
    repeat.fMacMessage = 'x';
    fText->HandleKeyDownUp(&repeat);
    EXPECT_EQ(fText->GetString(), "keepx");
    EXPECT_TRUE(fText->HasStringChanged());
}

TEST_F(TextFieldTest, TextOverTheLimitReadsBackCut)
{
    for (std::size_t length : {0u, 1023u, 1024u, 1025u, 3000u})
    {
        SCOPED_TRACE(length);
        std::string text;
        // The letters change from place to place, so text cut at the wrong end or shifted would
        // not compare equal.
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>('a' + i % 26));
        fText->SetString(text);
        // substr() stops at the end of a shorter text, so one expression covers the empty, the
        // fitting and the cut lengths.
        EXPECT_EQ(fText->GetString(), text.substr(0, CEditTextView::kMaxLength));
    }
}

} // namespace
