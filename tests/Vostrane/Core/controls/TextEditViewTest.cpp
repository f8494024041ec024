/*
 * Tests the single-line text field and the integer field built on it. A key the field accepts is
 * offered to the owner as a change, and the text is altered only when the owner takes it, here by
 * passing it to InsertChange. Pasted characters go the same way, while cut and delete act on the
 * text without asking. Text from SetString appears after an update pass, but not while the field
 * has the focus. The integer field lets digits through and reports a number once, when the entry
 * ends.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CIntegerNumberEditView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "platform/window/SInputEvent.h"

#include <cstring>
#include <string>
#include <vector>

namespace NSControlsTest
{
namespace
{

using CField = CSingleLineTextEditView;

// A group that records the keys that come up the view tree to it.
class CKeyCatcher : public CGroupView
{
public:
    explicit CKeyCatcher(CGroupView* parent) : CGroupView(parent) {}
    // The state is not looked at, so a key-up passed on to here would be recorded as well.
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(key->fVirtualKey); }
    std::vector<CKeySpec::EVirtualKey> fKeys;
};

class TextEditViewTest : public NativeControlFixture
{
protected:
    // Any distinct numbers other than 0 would do; 0 means that the application has no such
    // command.
    static constexpr u32 kCut = 101, kCopy = 102, kPaste = 103, kDelete = 104;

    void SetUp() override
    {
        NativeControlFixture::SetUp();
        // Parent of the fields, so keys they do not use themselves arrive here.
        fCatcher = std::make_unique<CKeyCatcher>(Root());
        const CLocalRect all(0, 0, 320, 240);
        fCatcher->Position(&all);
        fApp->SetCutMenuCommandID(kCut);
        fApp->SetCopyMenuCommandID(kCopy);
        fApp->SetPasteMenuCommandID(kPaste);
        fApp->SetDeleteMenuCommandID(kDelete);
        // The owner takes every change it is offered.
        fOwner->fRead = [this]
        {
            // The list is built anew in every cycle, so it follows fields that are replaced and
            // meets null while fNext is not in use.
            for (CField* field : {fField.get(), fNext.get()})
            {
                CField::CChange change;
                if (field != nullptr && field->GetRequestedChange(&change))
                {
                    fOffered.push_back(change);
                    // This call is what alters the text; taking the change alone would leave it as
                    // it was.
                    field->InsertChange(change);
                }
            }
        };
    }
    void TearDown() override
    {
        // The fields are children of the catcher and go before it.
        fNext.reset();
        fField.reset();
        fCatcher.reset();
        NativeControlFixture::TearDown();
    }

    // Replaces the field of an earlier call, so pointers from that call are dead afterwards. The
    // fixture keeps ownership of the returned field.
    CField* MakeField(long maxLength, CField::ELoseFocusStyle style = CField::kEnterDropsFocus)
    {
        fField = std::make_unique<CField>(fCatcher.get(), maxLength, style);
        const CLocalRect r(20, 20, 220, 46);
        fField->Position(&r);
        Update();
        return fField.get();
    }
    std::string Text(const CField& field) const
    {
        char text[CField::kMaxLength + 1];
        field.GetString(text);
        return text;
    }
    static CKeySpec Key(CKeySpec::EVirtualKey key, char c = 0,
                        CKeySpec::EState state = CKeySpec::kDown)
    {
        CKeySpec spec;
        spec.fVirtualKey = key;
        spec.fState = state;
        // Goes through u8 so that a character code above 127 does not turn into a negative number
        // on the way.
        spec.fASCII = static_cast<u8>(c);
        spec.fMacMessage = static_cast<u8>(c);
        return spec;
    }
    // Hands one key-down straight to the view, past the event loop and whatever view has the
    // focus.
    void Type(CView& view, CKeySpec::EVirtualKey key, char c)
    {
        const CKeySpec spec = Key(key, c);
        view.HandleKeyDownUp(&spec);
    }
    void PutOnClipboard(const std::string& text)
    {
        // The size is passed along, so the string's closing zero stays out of the clipboard.
        fApp->AddClipping("TEXT", static_cast<long>(text.size()),
                          reinterpret_cast<const unsigned char*>(text.data()));
    }
    int Beeps() const { return fSystem->BeepCount(); }

    std::unique_ptr<CKeyCatcher> fCatcher;
    std::unique_ptr<CField> fField;
    std::unique_ptr<CField> fNext;
    std::vector<CField::CChange> fOffered;
};

TEST_F(TextEditViewTest, TheMaximumLengthIsHeldToTheBuffer)
{
    // A maximum of 300 is held to 255 and one of 0 is raised to 1.
    for (const auto& [asked, held] :
         std::vector<std::pair<long, s32>>{{300, 255}, {0, 1}, {16, 16}})
        EXPECT_EQ(MakeField(asked)->GetMaxLength(), held) << asked;
    CField* field = MakeField(300);
    field->SetString(std::string(400, 'x').c_str());
    Update();
    EXPECT_EQ(Text(*field), std::string(255, 'x'));
}

TEST_F(TextEditViewTest, TypingIntoAFullFieldBeepsUnlessTextIsSelected)
{
    CField* field = MakeField(16);
    field->SetString("0123456789abcdef");
    Update();
    field->SetFocus();
    field->SetSelection(16, 16);
    Type(*field, CKeySpec::kX, 'x');
    EXPECT_EQ(Beeps(), 1);
    // The field refuses the key by itself, before the owner hears of it.
    EXPECT_TRUE(fOffered.empty());
    // With three characters selected there is room: 16 - 3 + 1 = 14 characters remain.
    field->SetSelection(0, 3);
    Type(*field, CKeySpec::kX, 'x');
    EXPECT_EQ(Beeps(), 1);
    ASSERT_EQ(fOffered.size(), 1u);
    EXPECT_EQ(fOffered[0].fKind, CField::kCharChange);
    EXPECT_EQ(Text(*field), "x3456789abcdef");
}

TEST_F(TextEditViewTest, AChangeNobodyTakesIsDropped)
{
    CField* field = MakeField(16);
    field->SetFocus();
    // With no reader the change goes untaken, and the field must stay empty although it has the
    // focus and room.
    fOwner->fRead = nullptr;
    Type(*field, CKeySpec::kA, 'a');
    EXPECT_EQ(Text(*field), "");
    // A reader of characters gets them handed out, not inserted.
    std::vector<char> chars;
    fOwner->fRead = [&]
    {
        // This form of GetRequestedChange hands out the bare character. Nothing is given back to
        // InsertChange, so the text stays empty.
        char c = 0;
        if (field->GetRequestedChange(&c))
            chars.push_back(c);
    };
    Type(*field, CKeySpec::kA, 'a');
    EXPECT_EQ(chars, std::vector<char>{'a'});
    EXPECT_EQ(Text(*field), "");
}

TEST_F(TextEditViewTest, PasteTakesTheFirstLineAndBeepsWhenItDoesNotFit)
{
    CField* field = MakeField(16);
    field->SetFocus();
    PutOnClipboard("ab\rcd");
    field->HandleMenuSelection(nullptr, kPaste);
    EXPECT_EQ(Text(*field), "ab");
    // The return character ends the paste, and each of the two characters before it is offered as
    // a change of its own.
    EXPECT_EQ(fOffered.size(), 2u);
    PutOnClipboard(std::string(20, 'z'));
    // Selects the whole text, so even replacing all of it would not make room for 20 characters in
    // 16. The refused paste must leave the selected "ab" in place.
    field->SetSelection(0, 32767);
    field->HandleMenuSelection(nullptr, kPaste);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Text(*field), "ab");
}

TEST_F(TextEditViewTest, CutCopyAndDeleteGoThroughTheClipboard)
{
    CField* field = MakeField(32);
    field->SetString("hello world");
    Update();
    field->SetFocus();
    field->SetSelection(0, 5);
    field->HandleMenuSelection(nullptr, kCopy);
    EXPECT_EQ(fSystem->DesktopClipboard(), "hello");
    EXPECT_EQ(Text(*field), "hello world");
    field->SetSelection(5, 11);
    field->HandleMenuSelection(nullptr, kCut);
    EXPECT_EQ(fSystem->DesktopClipboard(), " world");
    EXPECT_EQ(Text(*field), "hello");
    field->SetSelection(0, 1);
    field->HandleMenuSelection(nullptr, kDelete);
    EXPECT_EQ(Text(*field), "ello");
    // Nothing of this was offered to the owner.
    EXPECT_TRUE(fOffered.empty());
    // Without the application's edit commands the field takes no command.
    fApp->SetCutMenuCommandID(0);
    field->SetSelection(0, 4);
    // The ID for delete is still set; clearing the one for cut is enough to make the field ignore
    // this command too.
    field->HandleMenuSelection(nullptr, kDelete);
    EXPECT_EQ(Text(*field), "ello");
}

TEST_F(TextEditViewTest, SetStringWaitsWhileTheUserTypes)
{
    CField* field = MakeField(16);
    field->SetFocus();
    // Having the focus counts as busy, even before a key is typed.
    EXPECT_TRUE(field->IsBusyWithUser());
    field->SetString("program");
    Update();
    EXPECT_EQ(Text(*field), "");
    fWindow->SetNoFocus();
    EXPECT_FALSE(field->IsBusyWithUser());
    // Leaving the field offered the end of the entry.
    ASSERT_FALSE(fOffered.empty());
    EXPECT_EQ(fOffered.back().fKind, CField::kUserEntryFinished);
    // The text is set once more now that the focus is gone, so the test does not settle whether
    // the earlier one would still arrive.
    field->SetString("program");
    Update();
    EXPECT_EQ(Text(*field), "program");
}

TEST_F(TextEditViewTest, ReturnActsByTheLoseFocusStyle)
{
    // Drops the focus.
    CField* field = MakeField(16, CField::kEnterDropsFocus);
    field->SetFocus();
    Type(*field, CKeySpec::kReturn, 13);
    EXPECT_EQ(fWindow->GetFocusView(), nullptr);
    // Passes the key up the view tree.
    field = MakeField(16, CField::kEnterPassesOn);
    field->SetFocus();
    // Enter on the number pad acts by the same style as Return.
    Type(*field, CKeySpec::kNumberPadEnter, 3);
    EXPECT_EQ(fCatcher->fKeys, std::vector<CKeySpec::EVirtualKey>{CKeySpec::kNumberPadEnter});
    EXPECT_EQ(fWindow->GetFocusView(), field);
    // Moves to the next field of the tab order.
    field = MakeField(16, CField::kEnterNextField);
    fNext = std::make_unique<CField>(fCatcher.get(), 16, CField::kEnterNextField);
    const CLocalRect r(20, 60, 220, 86);
    fNext->Position(&r);
    // The order of these two calls makes fNext the field that follows in the tab order.
    field->AddToEndOfTabOrder();
    fNext->AddToEndOfTabOrder();
    field->SetFocus();
    Type(*field, CKeySpec::kReturn, 13);
    EXPECT_EQ(fWindow->GetFocusView(), fNext.get());
    // A key-up of Return does nothing.
    const CKeySpec up = Key(CKeySpec::kReturn, 13, CKeySpec::kUp);
    // This field has the next-field style as well, so a key-up taken for a key-down would try to
    // move the focus on.
    fNext->HandleKeyDownUp(&up);
    EXPECT_EQ(fWindow->GetFocusView(), fNext.get());
}

TEST_F(TextEditViewTest, EditKeysAreOfferedAndAKeyUpChangesNothing)
{
    CField* field = MakeField(16);
    field->SetString("abc");
    Update();
    field->SetFocus();
    field->SetSelection(3, 3);
    const CKeySpec up = Key(CKeySpec::kArrowLeft, 0x1C, CKeySpec::kUp);
    // The key-up is offered and even passed to InsertChange, yet the caret stays at 3; the
    // key-down further on moves it to 2.
    field->HandleKeyDownUp(&up);
    ASSERT_EQ(fOffered.size(), 1u);
    EXPECT_EQ(fOffered[0].fKind, CField::kKeyChange);
    long start = 0, end = 0;
    field->GetSelection(&start, &end);
    EXPECT_EQ(start, 3);
    Type(*field, CKeySpec::kArrowLeft, 0x1C);
    field->GetSelection(&start, &end);
    EXPECT_EQ(start, 2);
    // The caret stands at 2, so this removes the "b" before it.
    Type(*field, CKeySpec::kBackspace, 0x08);
    EXPECT_EQ(Text(*field), "ac");
    // Tab and Escape go up the view tree.
    Type(*field, CKeySpec::kTab, 0x09);
    Type(*field, CKeySpec::kEscape, 0x1B);
    EXPECT_EQ(fCatcher->fKeys,
              (std::vector<CKeySpec::EVirtualKey>{CKeySpec::kTab, CKeySpec::kEscape}));
}

TEST_F(TextEditViewTest, PartsOfTheTextAreHeldToIt)
{
    CField* field = MakeField(16);
    field->SetString("abcdef");
    Update();
    char out[CField::kMaxLength + 1];
    struct SCase
    {
        long start, length;
        const char* text;
    };
    // A length past the end is cut to what is there: from 4, only "ef". A negative start is taken
    // as 0 with the length kept, so -5 and 2 give "ab". A start past the end or a negative length
    // gives an empty string.
    for (const SCase& c : {SCase{1, 3, "bcd"}, SCase{4, 100, "ef"}, SCase{-5, 2, "ab"},
                           SCase{10, 2, ""}, SCase{2, -1, ""}})
    {
        field->GetString(c.start, c.length, out);
        EXPECT_STREQ(out, c.text) << c.start << "," << c.length;
    }
    EXPECT_EQ(field->GetStringLength(), 6);
}

TEST_F(TextEditViewTest, KeysTypedThroughTheEventLoopReachTheField)
{
    CField* field = MakeField(16);
    field->SetFocus();
    // Key 42 carries no text and takes back the first "i", so the five keys end as "hi1"; were it
    // ignored, the result would be "hii1".
    for (const auto& [usage, text] : std::vector<std::pair<u16, const char*>>{
             {11, "h"}, {12, "i"}, {42, ""}, {12, "i"}, {30, "1"}})
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.pressed = true;
        in.key = usage;
        in.text = text;
        fSystem->Script(in);
        in.pressed = false;
        in.text.clear();
        fSystem->Script(in);
    }
    // Five keys make ten queued events, a press and a release each, and twelve turns leave some to
    // spare.
    Pump(12);
    EXPECT_EQ(Text(*field), "hi1");
}

// ---- The integer field

class IntegerNumberEditViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fNumber = std::make_unique<CIntegerNumberEditView>(Root(), 10, CField::kEnterDropsFocus);
        const CLocalRect r(20, 20, 120, 46);
        fNumber->Position(&r);
        fOwner->fRead = [this]
        {
            long n = 0;
            if (fNumber->GetRequestedChange(&n))
                fReported.push_back(n);
        };
        Update();
    }
    void TearDown() override
    {
        fNumber.reset();
        NativeControlFixture::TearDown();
    }
    // Sends each character as a key straight to the edit view inside the number field.
    void Type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
        {
            CKeySpec key;
            // Only tells letters from the rest: every digit goes out as the 1 key, and the
            // character in fASCII says which one is meant.
            key.fVirtualKey = *c >= 'a' ? CKeySpec::kA : CKeySpec::k1;
            key.fASCII = static_cast<u8>(*c);
            fNumber->GetEditView().HandleKeyDownUp(&key);
        }
    }
    std::string Text()
    {
        char text[CField::kMaxLength + 1];
        fNumber->GetEditView().GetString(text);
        return text;
    }

    std::unique_ptr<CIntegerNumberEditView> fNumber;
    std::vector<long> fReported;
};

TEST_F(IntegerNumberEditViewTest, OnlyDigitsAreTaken)
{
    EXPECT_TRUE(fNumber->GetEditView().GetRect().IsEqual(fNumber->GetRect()));
    fNumber->GetEditView().SetFocus();
    Type("1a2");
    EXPECT_EQ(Text(), "12");
}

TEST_F(IntegerNumberEditViewTest, ANewNumberIsReportedOnceWhenTheEntryEnds)
{
    fNumber->SetNumber(12);
    Update();
    EXPECT_EQ(Text(), "12");
    fNumber->GetEditView().SetFocus();
    fWindow->SetNoFocus();
    // Entering and leaving the field without typing ends an entry too, but the number is still 12,
    // so there is nothing to report.
    EXPECT_TRUE(fReported.empty());
    // Moves the number away from 12, so that typing 12 further on counts as a new number.
    fNumber->SetNumber(7);
    Update();
    fNumber->GetEditView().SetFocus();
    // Makes the typed digits replace the "7" instead of joining it.
    fNumber->GetEditView().SelectAll();
    Type("0012");
    EXPECT_EQ(Text(), "0012");
    fWindow->SetNoFocus();
    // The text "0012" is reported as the number 12, and leaving the field, not each digit, is what
    // reports it.
    EXPECT_EQ(fReported, std::vector<long>{12});
    long again = 0;
    EXPECT_FALSE(fNumber->GetRequestedChange(&again));
}

} // namespace
} // namespace NSControlsTest
