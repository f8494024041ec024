/*
 * Shows a scripted alert at most once per process and prints its answer as a number. Idle passes
 * can call it freely: it returns at once when gShown is set or the environment variable is
 * missing.
 */
#include "tools/fwdemo/AlertDemo.h"

#include "Vostrane/Core/alerts/CAlertBox.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace NSFwdemo
{

namespace
{

constexpr const char* kVariable = "FWDEMO_SHOW_ALERT";
constexpr const char* kScript =
    "[NOTE][Alert Box]The framework shows its messages as alert scripts like this one."
    "[Cancel][Other][OK]";

bool gShown = false;

} // namespace

void ShowDemoAlertOnce()
{
    if (gShown || std::getenv(kVariable) == nullptr)
        return;
    // Set first: the alert's own loop runs idle passes that call here again.
    gShown = true;
    try
    {
        const NSVostrane::CAlertBox::EResult answer =
            NSVostrane::CAlertBox::DoDefaultAlert(kScript);
        std::printf("fwdemo: alert answered %d\n", static_cast<int>(answer));
        // Flushed so that a reader on a pipe gets the answer while the program runs on.
        std::fflush(stdout);
    }
    catch (const std::exception&)
    {
        std::fprintf(stderr, "fwdemo: the alert could not be shown\n");
    }
}

} // namespace NSFwdemo
