#pragma once

namespace NSPlatform
{

// SIGTERM and SIGINT only set a flag; the window system turns it into a
// high-level quit event at its next look for events, so that the
// application's own quit runs (documents are asked to close).
class CQuitSignal
{
public:
    // Installs the handlers of both signals (once is enough; more is harmless).
    static void Install();
    // Whether a signal came since the last call; clears the flag.
    static bool TakeRequest();
};

} // namespace NSPlatform
