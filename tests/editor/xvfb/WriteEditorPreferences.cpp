/*
 * Saves preferences through CPrefManager into a scratch folder inside the target, then moves the
 * result to the editor's folder name.
 */
#include "tests/editor/xvfb/WriteEditorPreferences.h"

#include "portable/File/CPrefManager.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CScopedEnv.h"

#include <filesystem>
#include <stdexcept>

void WriteEditorPreferences(const std::string& configHome,
                            const std::function<void(CPrefManager&)>& set)
{
    const std::filesystem::path written = std::filesystem::path(configHome) / "written";
    {
        // Declared first, so it is destroyed last, after the preferences and the rig.
        const NSTestSupport::CScopedEnv home("XDG_CONFIG_HOME", written.string());
        NSTestSupport::CHeadlessEditorRig rig(1280, 1024);
        CPrefManager prefs;
        set(prefs);
        if (!prefs.SaveFile())
            throw std::runtime_error("the preferences were not written into " + configHome);
    }
    // Renaming onto a folder that still holds files fails, so the old one goes first.
    std::filesystem::remove_all(std::filesystem::path(configHome) / "Q5Edit");
    for (const auto& folder : std::filesystem::directory_iterator(written))
        std::filesystem::rename(folder.path(), std::filesystem::path(configHome) / "Q5Edit");
    // Removes only an empty folder: anything still left in it throws here.
    std::filesystem::remove(written);
    if (!std::filesystem::is_regular_file(std::filesystem::path(configHome) / "Q5Edit" /
                                          CPrefManager::kFileName))
        throw std::runtime_error("no preferences file for the editor in " + configHome);
}
