// What each file dialog shows of its caller's text: the window's title and
// the prompt above the list; without a text the window bears the program's
// name and no prompt shows.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/filedialogs/FolderChooserDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "tests/support/ParamNames.h"

#include <ostream>

namespace NSFileDialogsTest
{
namespace
{

// The dialog entry point a case goes through; Show maps each value to one call.
enum class ECall
{
    kOpenOne,
    kOpenSome,
    kSaveOne,
    kSaveSome,
    kFolder
};

// One row of the table: the call to make, the text handed to it, and the title and prompt expected
// on the window.
struct STitleCase
{
    const char* fWhat;
    ECall fCall;
    // The caller's text; null for none.
    const char* fText;
    const char* fTitle;
    const char* fPrompt;
};

// GoogleTest prints a parameter through this operator, so a case appears as its words and not as
// raw bytes.
std::ostream& operator<<(std::ostream& out, STitleCase const& c)
{
    return out << c.fWhat;
}

class FileDialogTitle : public FileDialogsFixture, public ::testing::WithParamInterface<STitleCase>
{
protected:
    // Runs the chosen dialog modally and returns once it has closed, so the script must be set
    // with WhenShown beforehand. The results land in locals and are dropped, as the tests look
    // only at the text.
    void Show(ECall call, const char* text)
    {
        const std::unique_ptr<CDirSpec> start = Folder();
        std::unique_ptr<CFileSpec> file;
        std::unique_ptr<CFileType> kind;
        std::unique_ptr<CDirSpec> folder;
        // Both kinds are offered by the two calls that take a list; the others take kPatchKind
        // alone or no kind.
        CUserFileTypeList kinds;
        kinds.AddFileType(&kPatchKind);
        kinds.AddFileType(&kPerformanceKind);
        switch (call)
        {
        case ECall::kOpenOne:
            COpenFileDialog::DoOpenDialogOneFilterType(fApp.get(), text, kPatchKind, &file,
                                                       start.get(), nullptr);
            return;
        case ECall::kOpenSome:
            COpenFileDialog::DoOpenDialogSomeFileTypes(fApp.get(), text, kinds, &kind, &file,
                                                       start.get(), nullptr);
            return;
        case ECall::kSaveOne:
            CSaveFileDialog::DoSaveDialogOneFileType(fApp.get(), text, "Song", kPatchKind, &file,
                                                     start.get());
            return;
        case ECall::kSaveSome:
            CSaveFileDialog::DoSaveDialogSomeFileTypes(fApp.get(), text, "Song", kinds, kPatchKind,
                                                       &file, &kind, start.get());
            return;
        case ECall::kFolder:
            DoFolderChooserDialog(fApp.get(), text, &folder, start.get());
            return;
        }
    }
};

TEST_P(FileDialogTitle, ShowsTheCallersText)
{
    STitleCase const& c = GetParam();
    std::string title;
    std::string prompt;
    // The texts are copied while the dialog is open, because Show returns only after it has
    // closed. The Escape queued last is what ends the modal loop.
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            char text[256] = {};
            dialog.GetTitle(text);
            title = text;
            prompt = dialog.GetPromptText();
            Key(kEscapeUsage);
        });

    Show(c.fCall, c.fText);

    // Guards the comparisons below: had the script not run, `prompt` would still be empty and
    // would match the cases that expect no prompt.
    ASSERT_EQ(fDialogsShown.size(), 1u);
    EXPECT_EQ(title, c.fTitle);
    EXPECT_EQ(prompt, c.fPrompt);
}

// Where the text is null the title is "Q5Test", the name under which the fixture starts its
// application, and the prompt is empty. In the other rows the same text is expected in both
// places.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FileDialogTitle,
    ::testing::Values(
        STitleCase{"open of one kind", ECall::kOpenOne, "Bank Dump File", "Bank Dump File",
                   "Bank Dump File"},
        STitleCase{"open of two kinds", ECall::kOpenSome, "Open", "Open", "Open"},
        STitleCase{"open without a prompt", ECall::kOpenOne, nullptr, "Q5Test", ""},
        STitleCase{"save of one kind", ECall::kSaveOne,
                   "Save the document as:", "Save the document as:", "Save the document as:"},
        STitleCase{"save of two kinds", ECall::kSaveSome, "Format:", "Format:", "Format:"},
        STitleCase{"save without a label", ECall::kSaveOne, nullptr, "Q5Test", ""},
        STitleCase{"folder chooser", ECall::kFolder, "Folder", "Folder", "Folder"},
        STitleCase{"folder chooser without a prompt", ECall::kFolder, nullptr, "Q5Test", ""}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSFileDialogsTest
