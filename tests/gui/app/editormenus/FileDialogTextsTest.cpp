// The title and the prompt each of the editor's open and save calls shows in
// its file dialog (read by the user stand-in, which then cancels).
#include "EditorMenuFixture.h"

#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/ParamNames.h"

#include <ostream>

namespace NSEditorMenuTest
{
namespace
{

enum class EInFront
{
    kNothing,
    kPatch,
    kPerformance
};

struct SDialogTextCase
{
    const char* fWhat;
    TMenuCommandID fCommand;
    EInFront fInFront;
    const char* fTitle;
    const char* fPrompt;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its short
// description instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, SDialogTextCase const& c)
{
    return out << c.fWhat;
}

class FileDialogTexts : public EditorMenuFixture,
                        public ::testing::WithParamInterface<SDialogTextCase>
{
};

TEST_P(FileDialogTexts, ShowTheCallersTitleAndPrompt)
{
    SDialogTextCase const& c = GetParam();
    switch (c.fInFront)
    {
    case EInFront::kNothing:
        break;
    case EInFront::kPatch:
        CPatchManager::gManager->CreateEmptyLocalPatch()->OpenPatchView(nullptr);
        break;
    case EInFront::kPerformance:
    {
        CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
        for (unsigned char slot = 0; slot < 4; ++slot)
            performance->GetPatch(CPatch::TSlot(slot))->OpenPatchView(nullptr);
        break;
    }
    }
    // One entry is added per dialog, so the later check for exactly one entry also catches a
    // command that shows no dialog or a second one.
    std::vector<std::pair<std::string, std::string>> shown;
    NSVostrane::CFileDialogWindow::SetUserStandIn(
        [this, &shown](NSVostrane::CFileDialogWindow& dialog)
        {
            char title[256] = {};
            dialog.GetTitle(title);
            shown.emplace_back(title, dialog.GetPromptText());
            // The key is scheduled one step ahead, to arrive once the dialog is running.
            ScriptKey(kEscapeUsage, kKeyStep);
        });

    Command(c.fCommand);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().first, c.fTitle);
    EXPECT_EQ(shown.front().second, c.fPrompt);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

// Slot commands 125 and 129 need a performance in front. Command 103 on something never saved has
// to ask for a name, with a wording of its own that differs from the "Save" of 104.
INSTANTIATE_TEST_SUITE_P(
    Menu, FileDialogTexts,
    ::testing::Values(SDialogTextCase{"open", 101, EInFront::kNothing, "Open", "Open"},
                      SDialogTextCase{"open into slot A", 125, EInFront::kPerformance, "Open",
                                      "Open"},
                      SDialogTextCase{"save as", 104, EInFront::kPatch, "Save", "Save"},
                      SDialogTextCase{"save slot A", 129, EInFront::kPerformance, "Save", "Save"},
                      SDialogTextCase{"save of a new patch", 103, EInFront::kPatch,
                                      "Save the document as:", "Save the document as:"},
                      SDialogTextCase{"save of a new performance", 103, EInFront::kPerformance,
                                      "Save the document as:", "Save the document as:"}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSEditorMenuTest
