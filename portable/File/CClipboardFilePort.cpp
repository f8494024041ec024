/*
 * Gives the port's operations empty bodies; the destructor goes through Dispose, which has nothing
 * to release.
 */
#include "portable/File/CClipboardFilePort.h"

CClipboardFilePort::~CClipboardFilePort()
{
    Dispose();
}

void CClipboardFilePort::Dispose() {}

void CClipboardFilePort::Save(NSVostrane::CFileSpec const& /*file*/, CBubble& /*bubble*/) {}

void CClipboardFilePort::Load(NSVostrane::CFileSpec const& /*file*/, CPatchData& /*content*/) {}
