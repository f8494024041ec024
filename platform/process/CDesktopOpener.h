#pragma once

#include <cstddef>
#include <string>

namespace NSPlatform
{

// Opens a file or a web address in the desktop's program for it, through
// `xdg-open` found on PATH. The program is started with posix_spawn, never
// through a shell: the target is one argument and nothing in it is
// interpreted. Main thread only.
//
// `xdg-open` is given a moment to answer: its failure status throws; when it
// is still busy after the wait, the viewer is taken to be running and the
// call succeeds. Finished openers are reaped by later calls. Every failure
// of the opener throws XDesktopOpenFailure (an XProcessError), whose cause
// tells them apart: a missing `xdg-open` and its answer that no program can
// show the target are XNoDesktopViewer, its status 2 the missing target, any
// other status or end its failure. A target refused before the opener runs
// throws a plain XProcessError.
class CDesktopOpener
{
public:
    // How long a call waits for `xdg-open` to answer, in milliseconds.
    static constexpr int kAnswerWaitMS = 3000;

    // An absolute path (so that it can never be read as an option).
    // XProcessError for a relative path, a missing `xdg-open` or its failure.
    static void OpenFile(const std::string& absolutePath);
    // A place inside a file: the file's "file://" address with the anchor
    // as its fragment. The path must be absolute (its bytes outside letters,
    // digits and "/-._~" are percent-encoded); the anchor is 1 to
    // kMaxAnchorLength letters, digits, '-', '_' or '.', so that it can
    // change neither the file nor the command. XProcessError for anything
    // else, a missing `xdg-open` or its failure.
    static constexpr std::size_t kMaxAnchorLength = 64;
    static void OpenFileAnchor(const std::string& absolutePath, const std::string& anchor);
    static bool IsValidAnchor(const std::string& anchor);
    // An "http://" or "https://" address without control characters.
    // XProcessError for any other text, a missing `xdg-open` or its failure.
    static void OpenWebAddress(const std::string& address);

private:
    static void Launch(const std::string& target);
    static void ReapFinished();
};

} // namespace NSPlatform
