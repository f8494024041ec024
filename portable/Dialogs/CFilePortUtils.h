#pragma once

#include <memory>
#include <string>

namespace NSVostrane
{
class CFileSpec;
class CFileType;
} // namespace NSVostrane

// The questions the patch and performance documents ask the user when they
// are saved: where to, and whether a document converted from an older data
// version may be written in the current one. Modal; main thread only.
class CFilePortUtils
{
public:
    // The alert "Convert File"; true when the user pressed OK. Cancel and a
    // box closed without a button answer false. The name is not shown.
    static bool ConvertAlert(std::string const& name);

    // The save dialog for a patch (performance) document, proposing the name
    // with the document's extension. True when the user confirmed: the chosen
    // file is then in file. Cancelled, or failed before the user answered:
    // false and file empty. Whatever file held before is deleted.
    static bool SaveAsPatchDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                  std::string const& name);
    static bool SaveAsPerformanceDialog(std::unique_ptr<NSVostrane::CFileSpec>& file,
                                        std::string const& name);

private:
    static bool SaveAsDialog(std::unique_ptr<NSVostrane::CFileSpec>& file, std::string const& name,
                             NSVostrane::CFileType const& kind);
};
