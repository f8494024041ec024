#pragma once

#include <string_view>

struct sd_bus;

// The test's own connection to the mock logind on the system bus that the
// environment names: reads the inhibitor locks it holds and makes it tell
// of sleep and wake. Throws std::runtime_error when the bus or the mock does
// not answer.
class CLogindProbe
{
public:
    CLogindProbe();
    ~CLogindProbe();
    CLogindProbe(const CLogindProbe&) = delete;
    CLogindProbe& operator=(const CLogindProbe&) = delete;

    // Locks held now of that kind ("idle:sleep", "sleep") and mode.
    int CountLocks(std::string_view what, std::string_view mode);
    // The PrepareForSleep signal, emitted by the mock before this returns.
    void EmitPrepareForSleep(bool sleeping);

private:
    sd_bus* fBus = nullptr;
};
