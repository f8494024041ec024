#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Remembers the current resource file and makes it current again when the
// scope ends, on every way out.
namespace NSVostrane
{

class CMacResSaver
{
public:
    CMacResSaver();
    ~CMacResSaver();
    CMacResSaver(const CMacResSaver&) = delete;
    CMacResSaver& operator=(const CMacResSaver&) = delete;

private:
    s16 fSavedResFile;
};

} // namespace NSVostrane
