// The save dialog, answered by scripted clicks and keys: the proposed name,
// the kind pop-up, typed names (and the ones refused), replacing.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/filedialogs/CFileNameFieldView.h"
#include "Vostrane/Core/filedialogs/CNavSaveDialogParams.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CControlList.h"
#include "platform/controls/CPopupButtonControl.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"

namespace NSFileDialogsTest
{
namespace
{

// Runs the save dialog in the test's folder through two entry points: SaveOne with a single kind,
// which hands out only a file, and SaveSome with two, which hands out the kind as well. Both
// return once the dialog is finished, so a test registers its script with WhenShown beforehand and
// reads the results from fFile and fKind afterwards.
class SaveDialogTest : public FileDialogsFixture
{
protected:
    bool SaveOne(const char* proposed = "Untitled")
    {
        const std::unique_ptr<CDirSpec> start = Folder();
        return CSaveFileDialog::DoSaveDialogOneFileType(fApp.get(), "Format:", proposed, kPatchKind,
                                                        &fFile, start.get());
    }
    // The order of the kinds matters: patch is item 1 of the pop-up and lends its extension to the
    // proposed name, performance is item 2. The proposed kind may be one that is not in the list.
    bool SaveSome(const CFileType& proposedKind)
    {
        CUserFileTypeList kinds;
        kinds.AddFileType(&kPatchKind);
        kinds.AddFileType(&kPerformanceKind);
        const std::unique_ptr<CDirSpec> start = Folder();
        return CSaveFileDialog::DoSaveDialogSomeFileTypes(
            fApp.get(), "Format:", "Song", kinds, proposedKind, &fFile, &fKind, start.get());
    }
    // Selects the whole name and types another.
    void Retype(const std::string& utf8)
    {
        // Ctrl+A takes in the extension too, unlike the selection the dialog opens with, so the
        // typed text becomes the full name: after typing Set the name is Set, without .vxp.
        Key(kAUsage, kCtrl);
        Type(utf8);
    }
    std::string ChosenPath() const { return fFile ? fFile->GetSpec().Path() : std::string(); }

    std::unique_ptr<CFileSpec> fFile;
    std::unique_ptr<CFileType> fKind;
};

TEST_F(SaveDialogTest, ProposesUntitledWithTheExtensionAndSavesItOnReturn)
{
    std::string field;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            field = dialog.GetNameField()->GetText();
            // One kind: no custom area.
            EXPECT_TRUE(dialog.GetCustomRect().IsEmpty());
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne());

    EXPECT_EQ(field, "Untitled.vxp");
    EXPECT_EQ(ChosenPath(), Path("Untitled.vxp"));
    // The dialog only names the file; the caller writes it.
    EXPECT_FALSE(std::filesystem::exists(Path("Untitled.vxp")));
}

TEST_F(SaveDialogTest, TypingReplacesTheNameButKeepsTheExtensionAtFirst)
{
    // The proposal's base name is selected: typing replaces only it. The
    // typed text is Mac Roman inside and UTF-8 on disk.
    WhenShown(
        [&](CFileDialogWindow&)
        {
            Type("M\xC3\xA9lodie");
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne());

    EXPECT_EQ(ChosenPath(), Path("M\xC3\xA9lodie.vxp"));
}

TEST_F(SaveDialogTest, AFortyCharacterNameIsCutBeforeTheExtension)
{
    const std::string forty(40, 'x');
    std::string field;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            field = dialog.GetNameField()->GetText();
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne(forty.c_str()));

    // 27 + 4 = 31 characters, the most a proposal may have. The cut falls on the base name and the
    // extension stays whole.
    EXPECT_EQ(field, std::string(27, 'x') + ".vxp");
    EXPECT_EQ(ChosenPath(), Path(field));
}

TEST_F(SaveDialogTest, NamesThatLeaveTheFolderOrAreNoNamesAreRefused)
{
    MakeFolder("Sub");
    // 128 characters that take two bytes each on disk: 256 bytes.
    std::string longName;
    // Counted in characters the name would do; it is the 256 bytes that exceed the 255 a file
    // system usually allows for one name.
    for (int i = 0; i < 128; ++i)
        longName += "\xC3\xA9";
    // The table holds bare pointers, so longName must be complete before its c_str is taken and
    // stay unchanged while the cases run.
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {longName.c_str(), "The name is too long."},
        {"../escape.vxp", "A name cannot contain \"/\"."},
        {"Sub/inner.vxp", "A name cannot contain \"/\"."},
        {"..", "The name \"..\" cannot be used."},
        {".", "The name \".\" cannot be used."},
        {"", "Please type a name."},
        {"Sub", "\"Sub\" is a folder. Please choose another name."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        std::string message;
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                Key(kAUsage, kCtrl);
                // Typing an empty string would send no key and leave the selected name standing;
                // Backspace is what empties the field.
                if (*c.typed != 0)
                    Type(c.typed);
                else
                    Key(42); // Backspace
                // A refused name keeps the dialog open, so the message is read between Return and
                // the Escape that ends it. That Escape is also why SaveOne gives false.
                Key(kReturnUsage);
                At([&] { message = dialog.GetMessageText(); });
                Key(kEscapeUsage);
            });
        EXPECT_FALSE(SaveOne());
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(fFile, nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(fFolder + "/../escape.vxp"));
}

TEST_F(SaveDialogTest, AnExistingFileIsReplacedOnlyAfterASecondConfirmation)
{
    MakeFile("Untitled.vxp", "old");
    std::string message;
    // Starts as false, so the test also fails if the queued check never runs.
    bool stillOpen = false;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            Key(kReturnUsage);
            At(
                [&]
                {
                    message = dialog.GetMessageText();
                    stillOpen = CABCWindow::IsWindow(&dialog);
                });
            // The name has not changed since the warning, so this second Return counts as the
            // confirmation.
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne());

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(message, "\"Untitled.vxp\" already exists. Click Save again to replace it.");
    EXPECT_EQ(ChosenPath(), Path("Untitled.vxp"));
}

TEST_F(SaveDialogTest, AFileClickedInTheListLendsItsName)
{
    MakeFile("Older.vxp");
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            ClickRow(dialog, 0);
            // Older.vxp exists, so the first Return only asks about replacing and the second one
            // answers.
            Key(kReturnUsage);
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne());

    EXPECT_EQ(ChosenPath(), Path("Older.vxp"));
}

TEST_F(SaveDialogTest, SavingIntoASubfolderAfterOpeningIt)
{
    MakeFolder("Songs");
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            // Opening the folder leaves the name field alone, so the proposal lands in Songs as
            // Untitled.vxp.
            ClickRow(dialog, 0, 2);
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveOne());

    EXPECT_EQ(ChosenPath(), Path("Songs/Untitled.vxp"));
}

// Pop-up values count from 1. Performance is second in the list and gives 2. A kind that is not in
// the list falls back to the first item, 1, and the patch kind is handed out.
TEST_F(SaveDialogTest, SeveralKindsShowAPopupStartingAtTheProposedKind)
{
    const struct
    {
        const char* name;
        const CFileType* proposed;
        s32 startValue;
    } cases[] = {
        {"the proposed kind", &kPerformanceKind, 2},
        {"a kind not listed", &kUnregisteredKind, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLocalRect custom;
        // Neither case expects 0, so a dialog without the pop-up fails the check below.
        s32 value = 0;
        std::string field;
        WhenShown(
            [&](CFileDialogWindow& dialog)
            {
                custom = dialog.GetCustomRect();
                field = dialog.GetNameField()->GetText();
                const NSPlatform::CControlList& controls = dialog.GetNative()->Controls();
                for (std::size_t i = 0; i < controls.Count(); ++i)
                {
                    if (controls.At(i)->ProcID() == NSPlatform::kFixedWidthPopupButtonProc)
                        value = controls.At(i)->Value();
                }
                Key(kReturnUsage);
            });
        EXPECT_TRUE(SaveSome(*c.proposed));
        EXPECT_EQ(custom.GetWidth(), CNavSaveDialogParams::kCustomWidth);
        EXPECT_EQ(custom.GetHeight(), CNavSaveDialogParams::kCustomHeight);
        EXPECT_EQ(value, c.startValue);
        // The proposal takes the first kind's extension whatever the kind.
        EXPECT_EQ(field, "Song.vxp");
        ASSERT_NE(fKind, nullptr);
        EXPECT_TRUE(fKind->IsEqual(c.startValue == 2 ? &kPerformanceKind : &kPatchKind));
    }
}

TEST_F(SaveDialogTest, TheKindChosenInThePopupIsHandedOut)
{
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            NSPlatform::CPopupButtonControl* popup = nullptr;
            const NSPlatform::CControlList& controls = dialog.GetNative()->Controls();
            for (std::size_t i = 0; i < controls.Count(); ++i)
            {
                if (controls.At(i)->ProcID() == NSPlatform::kFixedWidthPopupButtonProc)
                    popup = static_cast<NSPlatform::CPopupButtonControl*>(controls.At(i));
            }
            ASSERT_NE(popup, nullptr);
            ASSERT_NE(popup->Menu(), nullptr);
            // Press on the box, move to the second item, release there.
            const NSPlatform::SPixelRect box = popup->BoxRect();
            // Works out where item 2 appears once the menu is open. The menu lies with item 1, the
            // current kind, on the box, so the layout is shifted by the difference of their tops:
            // with a box top of 100 and item 1 at 4 the shift is 96, and an item 2 at 20 appears
            // at 116.
            const NSPlatform::CMenuLayout layout(*popup->Menu(), box.Width());
            const NSPlatform::SPixelRect item =
                layout.ItemRect(2).Offset(box.left, box.top - layout.ItemRect(1).top);
            const NSPlatform::SRect client = dialog.GetNative()->ClientBounds();
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kMouseButton;
            in.button = NSPlatform::kInputLeftButton;
            in.pressed = true;
            // The box is measured inside the client area, so the area's own top and left are
            // added. SPoint takes the vertical value first; 5 and 10 move the press off the box's
            // corner to its inside.
            in.position =
                NSPlatform::SPoint{static_cast<std::int16_t>(client.top + box.top + 5),
                                   static_cast<std::int16_t>(client.left + box.left + 10)};
            // Press, drag and release share one starting tick and follow at +0, +10 and +20, so
            // they arrive in this order. The button stays down during the motion, and the release
            // over item 2 makes the choice.
            const std::uint32_t tick = Next();
            Input(in, tick);
            in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
            in.position = NSPlatform::SPoint{
                static_cast<std::int16_t>(client.top + (item.top + item.bottom) / 2),
                static_cast<std::int16_t>(client.left + (item.left + item.right) / 2)};
            Input(in, tick + 10);
            in.type = NSPlatform::SInputEvent::EType::kMouseButton;
            in.pressed = false;
            Input(in, tick + 20);
            Next();
            // The pointer is captured by value because it is a local of the script, which has
            // returned by the time the check runs.
            At([&, popup] { EXPECT_EQ(popup->Value(), 2); });
            Retype("Set");
            Key(kReturnUsage);
        });

    EXPECT_TRUE(SaveSome(kPatchKind));

    ASSERT_NE(fKind, nullptr);
    EXPECT_TRUE(fKind->IsEqual(&kPerformanceKind));
    // The name is what the user typed; the kind does not change it.
    EXPECT_EQ(ChosenPath(), Path("Set"));
}

TEST_F(SaveDialogTest, CancelLeavesNothing)
{
    WhenShown([&](CFileDialogWindow& dialog) { ClickView(dialog, dialog.GetCancelButton()); });

    EXPECT_FALSE(SaveSome(kPatchKind));

    EXPECT_EQ(fFile, nullptr);
    EXPECT_EQ(fKind, nullptr);
}

} // namespace
} // namespace NSFileDialogsTest
