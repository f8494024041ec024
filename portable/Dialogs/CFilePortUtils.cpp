/*
 * Puts the convert and save questions to the user in modal boxes and returns the answers. Both
 * public save functions lead into SaveAsDialog and differ only in the file type they hand it. That
 * function empties the caller's pointer, runs the framework's save dialog and checks its result;
 * nothing is kept between calls.
 */
#include "portable/Dialogs/CFilePortUtils.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/File/DocumentTypes.h"
#include "portable/File/ResourceText.h"

namespace
{
constexpr long kTextSavePrompt = 400128101;
constexpr char kConvertScript[] =
    "[WARN][Convert File]File will be converted to new format.[Cancel][OK]";
} // namespace

bool CFilePortUtils::ConvertAlert(std::string const& /*name*/)
{
    // The script's last button (OK) is the box's first.
    return NSVostrane::CAlertBox::DoDefaultAlert(kConvertScript) ==
           NSVostrane::CAlertBox::kFirstButton;
}

bool CFilePortUtils::SaveAsPatchDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                       std::string const& name)
{
    return SaveAsDialog(file, name, kPatchFileTypeQ5);
}

bool CFilePortUtils::SaveAsPerformanceDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                             std::string const& name)
{
    return SaveAsDialog(file, name, kPerformanceFileTypeQ5);
}

bool CFilePortUtils::SaveAsDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                  std::string const& name, NSVostrane::CFileType const& kind)
{
    // Emptied before anything can throw, so that a file left from an earlier call cannot pass for
    // this call's answer in the null test below.
    file.reset();
    bool confirmed = false;
    try
    {
        std::string const prompt = Utils::GetResourceString(kTextSavePrompt);
        confirmed = NSVostrane::CSaveFileDialog::DoSaveDialogOneFileType(
            NSVostrane::CApplication::Get(), prompt.c_str(), name.c_str(), kind, &file, nullptr);
    }
    catch (...)
    {
        // The dialog's failure is no answer: the save is not made. A failure
        // after the dialog answered keeps the answer.
    }
    // A confirmation without a file counts as a cancel, so a caller that gets true may use the
    // pointer without testing it.
    if (file == nullptr)
        confirmed = false;
    return confirmed;
}
