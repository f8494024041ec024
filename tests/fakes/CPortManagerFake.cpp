/*
 * Lets code link against CPortManager without real ports: the USB callbacks do nothing, and
 * DefocusPort appends the port number to a list in gFake.
 */
#include "tests/fakes/CPortManagerFake.h"

#include "portable/Port/CSynthPort.h"
#include "usb/CUSBManager.h"

namespace NSPortManagerFake
{

SFake gFake;

void Reset()
{
    gFake = SFake();
}

} // namespace NSPortManagerFake

CPortManager* CPortManager::gManager = nullptr;
bool CPortManager::gPendingLostContactDisplay = false;

CPortManager::CPortData::~CPortData() = default;

CPortManager::CPortManager() = default;

CPortManager::~CPortManager()
{
    // Destroying a manager other than the current one leaves gManager in place; destroying the
    // current one prevents a dangling pointer.
    if (gManager == this)
        gManager = nullptr;
}

void CPortManager::USBDeviceAddedCallback(signed char) {}

void CPortManager::USBDeviceRemovedCallback(signed char) {}

void CPortManager::USBDeviceExceptionHandler(signed char) {}

void CPortManager::DefocusPort(TPortNumber port)
{
    NSPortManagerFake::gFake.fDefocused.push_back(port.fValue);
}
