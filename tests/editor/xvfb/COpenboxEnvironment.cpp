/*
 * Opens the X display and starts openbox on it, then undoes both. SetUp ends at the first need not
 * met, and waits until openbox manages the screen, since starting the process alone doesn't mean
 * that.
 */
#include "tests/editor/xvfb/COpenboxEnvironment.h"

#include "tests/editor/xvfb/CX11Desktop.h"
#include "tests/editor/xvfb/CXTestInput.h"
#include "tests/editor/xvfb/FindInPath.h"
#include "tests/editor/xvfb/WaitFor.h"
#include "tests/support/probe/CProbeWindow.h"

void COpenboxEnvironment::SetUp()
{
    fDisplay = CProbeWindow::OpenDisplay();
    ASSERT_NE(fDisplay, nullptr) << "no display";
    ASSERT_TRUE(CXTestInput::IsAvailable(fDisplay)) << "the display has no XTest extension";
    const std::string openbox = FindInPath("openbox");
    ASSERT_FALSE(openbox.empty()) << "openbox is not installed (scripts/setup installs it)";
    fManager = std::make_unique<CProbedProgram>(fProgram.c_str(), "openbox");
    ASSERT_TRUE(fManager->Start(openbox.c_str())) << "openbox did not start";
    const CX11Desktop desktop(fDisplay);
    ASSERT_TRUE(WaitFor([&] { return desktop.HasWindowManager(); }))
        << "openbox did not take the screen";
}

void COpenboxEnvironment::TearDown()
{
    // Holds after a failed SetUp too: resetting an empty pointer does nothing and an unopened
    // display isn't closed.
    fManager.reset();
    if (fDisplay != nullptr)
        XCloseDisplay(fDisplay);
    fDisplay = nullptr;
}
