// The editor's preferences file. The input is the file, put where the
// preferences live (the scratch folder is the process's $XDG_CONFIG_HOME).
// A manager reads it, which never fails; then every line of the input is
// added to its recent-file list: the list never grows beyond its length, a
// name the file can give back is first and once, the others before it stay
// in order behind it, any other name changes nothing, and every menu text
// made of an entry fits its width. The manager saves; a fresh manager reads
// what was saved and must hold every field the file keeps the same, and save
// the same bytes.

#include "Vostrane/Core/files/CDirSpec.h"
#include "fuzz/CScratchFolder.h"
#include "fuzz/FuzzSupport.h"
#include "gui/app/EditorMenuCommands.h"
#include "portable/File/CPrefManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using SData = CPrefManager::SPreferenceData;
using SWindow = SData::SWindowRecord;

std::string Window(const SWindow& w)
{
    return std::to_string(w.fRect.fLeft) + " " + std::to_string(w.fRect.fTop) + " " +
           std::to_string(w.fRect.fRight) + " " + std::to_string(w.fRect.fBottom) + " " +
           std::to_string(w.fOpenOnStart) + "\n";
}

// Every field the file keeps, as one comparable text (the ids of the recent
// files are not kept).
std::string Describe(const SData& d)
{
    std::string text = std::to_string(d.fCableStyle) + " " + std::to_string(d.fSpareNumber) + " " +
                       std::to_string(d.fKnobMode) + " " + std::to_string(d.fMaximizePatchWindows) +
                       " " + std::to_string(d.fSecondClickDrag) + " " +
                       std::to_string(d.fColorMode) + "\n";
    for (const SWindow* w : {&d.fNotesDialog, &d.fKnobFloater, &d.fKeyboardFloater,
                             &d.fSynthFloater, &d.fPerformanceDialog, &d.fKnobOverview,
                             &d.fMutatorDialog, &d.fGlobalModifiersDialog, &d.fBrowser})
        text += Window(*w);
    text += std::to_string(d.fKeyboardOctave) + " " + std::to_string(d.fKeyboardMode) + "\n[" +
            d.fBrowserFolder + "]\n";
    for (const auto& file : d.fRecentFiles)
        text += "[" + file.fName + "]\n";
    return text;
}

std::vector<std::string> Names(const CPrefManager& prefs)
{
    std::vector<std::string> names;
    for (const auto& file : prefs.fData.fRecentFiles)
        names.push_back(file.fName);
    return names;
}

// The menu text of a recent file, by its documented form: a name of at most
// the width whole; a longer one as its head up to the first '/' from
// position 4 on (when that lies within the first 61 characters), "...", and
// the name's end to fill the width.
void CheckMenuText(const std::string& name)
{
    constexpr std::size_t kWidth = NSEditorMenuCommands::kMaxRecentItemLength;
    std::string expected = name;
    if (name.size() > kWidth)
    {
        const std::size_t separator = name.find('/', 4);
        const std::string head =
            separator != std::string::npos && separator <= 60 ? name.substr(0, separator + 1) : "";
        expected = head + "..." + name.substr(name.size() - (kWidth - head.size() - 3));
    }
    const std::string shown = NSEditorMenuCommands::ShortenRecentFileName(name);
    if (shown.size() > kWidth)
        NSFuzz::Fail("a recent file's menu text is wider than its menu");
    if (shown != expected)
        NSFuzz::Fail("a recent file's menu text is not its name or the name's head and end");
}

void AddRecent(CPrefManager& prefs, const std::string& name)
{
    const std::vector<std::string> before = Names(prefs);
    prefs.AddRecentFileName(name, 7, 8);
    const std::vector<std::string> after = Names(prefs);
    const bool kept = !name.empty() && name.size() <= CPrefManager::kMaxRecentName &&
                      name.find_first_of("\r\n") == std::string::npos;
    std::vector<std::string> expected = before;
    if (kept)
    {
        std::erase(expected, name);
        expected.insert(expected.begin(), name);
        if (expected.size() > CPrefManager::kMaxRecentFiles)
            expected.resize(CPrefManager::kMaxRecentFiles);
    }
    if (after != expected)
        NSFuzz::Fail("adding a recent file did not put it first and once, or changed the rest");
    if (prefs.GetNumberOfRecentFiles() != after.size())
        NSFuzz::Fail("the recent-file count differs from the list");
    for (const std::string& entry : after)
        CheckMenuText(entry);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const NSFuzz::CScratchFolder scratch;
    static const bool configured = ::setenv("XDG_CONFIG_HOME", scratch.Path().c_str(), 1) == 0;
    if (!configured)
        NSFuzz::Fail("cannot point the preferences at the scratch folder");
    const std::string file = CPrefManager::GetPrefDir()->GetPath() + "/" + CPrefManager::kFileName;
    NSFuzz::CScratchFolder::Write(file, data, size);

    CPrefManager prefs;
    prefs.ReadFile();
    for (const std::string& name : Names(prefs))
        CheckMenuText(name);
    if (prefs.GetNumberOfRecentFiles() > CPrefManager::kMaxRecentFiles)
        NSFuzz::Fail("the file gave more recent files than the list holds");
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t from = 0;
    for (int n = 0; n < 8 && from <= input.size(); ++n)
    {
        const std::size_t to = std::min(input.find('\n', from), input.size());
        AddRecent(prefs, input.substr(from, to - from));
        from = to + 1;
    }

    if (!prefs.SaveFile())
        NSFuzz::Fail("the preferences were not saved");
    const std::vector<std::uint8_t> saved = NSFuzz::CScratchFolder::Read(file);
    CPrefManager again;
    again.ReadFile();
    if (Describe(again.fData) != Describe(prefs.fData))
        NSFuzz::Fail("saved preferences read back otherwise");
    if (!again.SaveFile() || NSFuzz::CScratchFolder::Read(file) != saved)
        NSFuzz::Fail("preferences read back save other bytes");
    return 0;
}
