#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// Walks the items of a folder one at a time, in byte order of their names.
// The folder is observed, not owned, and must outlive the scanner.
namespace NSVostrane
{

class CDirSpec;
class CFileInfo;

class CDirScanner
{
public:
    explicit CDirScanner(CDirSpec* folder);

    // A new record for the next item and a step on; null at the end (the
    // index then stays, so later calls give null too).
    std::unique_ptr<CFileInfo> CreateFileInfoAndStepToNext();

private:
    u16 fIndex = 0;
    CDirSpec* fDirSpec;
};

} // namespace NSVostrane
