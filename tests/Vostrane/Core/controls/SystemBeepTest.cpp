/*
 * Checks that refused input rings the system bell once each time; the headless system counts the
 * beeps. A typed key travels as scripted events through the application's event loop to the
 * focused field, while the paste is handed to the field directly as a menu command.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "platform/window/SInputEvent.h"

namespace NSControlsTest
{
namespace
{

class SystemBeepTest : public NativeControlFixture
{
protected:
    // Scripts a key-down that carries the text and a key-up without any, then turns the loop often
    // enough to deal with both.
    void TypeThroughTheLoop(u16 usage, const char* text)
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
        Pump(4);
    }
};

TEST_F(SystemBeepTest, TheHeadlessBellCountsEachBeep)
{
    EXPECT_EQ(fSystem->BeepCount(), 0);
    SystemBeep();
    EXPECT_EQ(fSystem->BeepCount(), 1);
}

TEST_F(SystemBeepTest, ARefusedKeyAndAFullFieldEachBeepOnce)
{
    static constexpr u32 kPaste = 103;
    fApp->SetCutMenuCommandID(101);
    fApp->SetCopyMenuCommandID(102);
    fApp->SetPasteMenuCommandID(kPaste);
    fApp->SetDeleteMenuCommandID(104);
    // Holds two characters at most, so "ab" fills it.
    CSingleLineTextEditView field(Root(), 2, CSingleLineTextEditView::kEnterPassesOn);
    const CLocalRect r(20, 20, 120, 46);
    field.Position(&r);
    fOwner->fRead = [&] { field.GetRequestedChange(); };
    field.SetString("ab");
    Update();
    field.SetFocus();
    // Taking the focus selected the text: the caret goes to its end.
    field.SetSelection(2, 2);
    // A key the full field refuses.
    TypeThroughTheLoop(6, "c");
    EXPECT_EQ(fSystem->BeepCount(), 1);
    // A paste that does not fit the field.
    const char text[] = "xyz";
    fApp->AddClipping("TEXT", 3, reinterpret_cast<const unsigned char*>(text));
    // One character is selected, so the paste would leave 1 + 3 = 4 characters where 2 fit. It is
    // refused whole, and the selected character stays too.
    field.SetSelection(0, 1);
    field.HandleMenuSelection(nullptr, kPaste);
    EXPECT_EQ(fSystem->BeepCount(), 2);
    char now[CSingleLineTextEditView::kMaxLength + 1];
    field.GetString(now);
    EXPECT_STREQ(now, "ab");
}

} // namespace
} // namespace NSControlsTest
