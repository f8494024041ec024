#pragma once

#include "Vostrane/Core/CFileSpec.h"
#include "Vostrane/Core/CLowLevelApplication.h"

// The application object of a program built on the framework. This part
// answers the running program's own file; the object itself, its event loop
// and its services complete the class.
namespace NSVostrane
{

class CApplication : public CLowLevelApplication
{
public:
    // The running program's file; XInternalError when it cannot be found.
    static CFileSpec GetFileSpecForCurrentApplication();
};

} // namespace NSVostrane
