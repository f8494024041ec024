#pragma once

// A recording stand-in for the port manager while it is not built: it
// defines what portable/Port/CPortManager.h declares that the synth port and
// its tests reach. A test makes a CPortManager (it does nothing; the USB
// layer is the test's own), publishes it in gManager, and reads which ports
// lost their synth object. Call Reset() before each test.

#include "portable/Port/CPortManager.h"

#include <vector>

namespace NSPortManagerFake
{

struct SFake
{
    // DefocusPort's ports, in order.
    std::vector<unsigned char> fDefocused;
};

extern SFake gFake;

void Reset();

} // namespace NSPortManagerFake
