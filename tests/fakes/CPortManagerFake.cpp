// A stand-in for the port manager while it is not built: it defines what the
// synth port calls. The tests of the port run without a manager (gManager
// stays null), so a port tells no manager when it loses its synth object.

#include "portable/Port/CPortManager.h"

CPortManager* CPortManager::gManager = nullptr;

void CPortManager::DefocusPort(TPortNumber) {}
