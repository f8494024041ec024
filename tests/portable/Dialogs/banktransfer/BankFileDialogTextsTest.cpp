// The title and the prompt of the file dialogs the bank transfer dialogs'
// browse buttons open (read by the user stand-in, which then cancels).
#include "tests/portable/Dialogs/banktransfer/BankTransferFixture.h"

#include "tests/support/ParamNames.h"

#include <ostream>

namespace NSBankTransferTest
{
namespace
{

enum class EBrowse
{
    kDownloadList,
    kDownloadFolder,
    kUploadList
};

struct SBrowseCase
{
    const char* fWhat;
    EBrowse fBrowse;
    const char* fText;
};

// Googletest prints a parameter with this operator, so a case appears under its description.
std::ostream& operator<<(std::ostream& out, SBrowseCase const& c)
{
    return out << c.fWhat;
}

class BankFileDialogTexts : public BankTransferFixture,
                            public ::testing::WithParamInterface<SBrowseCase>
{
};

TEST_P(BankFileDialogTexts, ShowTheCallersTitleAndPrompt)
{
    SBrowseCase const& c = GetParam();
    std::vector<std::pair<std::string, std::string>> shown;
    NSVostrane::CFileDialogWindow::SetUserStandIn(
        [this, &shown](NSVostrane::CFileDialogWindow& dialog)
        {
            char title[256] = {};
            dialog.GetTitle(title);
            shown.emplace_back(title, dialog.GetPromptText());
            // Escape cancels the file dialog. Without it the nested loop would wait for a user and
            // the push would not return.
            ScriptKey(NSEditorMenuTest::kEscapeUsage, NSEditorMenuTest::kKeyStep);
        });

    // The braces around each case are needed: a switch may not jump past the initialisation of a
    // dialog reference that is still in scope.
    switch (c.fBrowse)
    {
    case EBrowse::kDownloadList:
    {
        auto& dialog = Open<CDialogPatchDownload>();
        SetupPass();
        Push(dialog.GetBrowseButton());
        break;
    }
    case EBrowse::kDownloadFolder:
    {
        auto& dialog = Open<CDialogPatchDownload>();
        SetupPass();
        Push(dialog.GetBrowseFolderButton());
        break;
    }
    case EBrowse::kUploadList:
    {
        auto& dialog = Open<CDialogPatchUpload>();
        SetupPass();
        Push(dialog.GetBrowseButton());
        break;
    }
    }

    // Asserted before front is used, which is undefined on an empty vector. It also shows that the
    // push opened exactly one file dialog.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().first, c.fText);
    EXPECT_EQ(shown.front().second, c.fText);
}

INSTANTIATE_TEST_SUITE_P(
    Bank, BankFileDialogTexts,
    ::testing::Values(SBrowseCase{"download from a list", EBrowse::kDownloadList, "Bank Dump File"},
                      SBrowseCase{"download from a folder", EBrowse::kDownloadFolder, "Folder"},
                      SBrowseCase{"upload into a list", EBrowse::kUploadList, "Bank File"}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSBankTransferTest
