#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"

class CSynth;

// The instrument's flash memory as one synth object keeps it: the directory of
// its patches, the directory of its performances and the bank transfer worker.
// The synth object owns them (through this) and routes the flash messages to
// them; they send through the synth they were made for, which outlives them.
//
// Main thread only.
class CSynthFlashBanks
{
public:
    // Directories of the given numbers of banks, none read yet.
    CSynthFlashBanks(CSynth& synth, NSVostrane::u8 patchBanks, NSVostrane::u8 performanceBanks);
    CSynthFlashBanks(CSynthFlashBanks const&) = delete;
    CSynthFlashBanks& operator=(CSynthFlashBanks const&) = delete;

    // The patch directory for type 0, else the performance directory.
    CFlashData& GetDirectory(EFlashFileType type);
    CFlashDumper& GetDumper() { return fDumper; }

private:
    CFlashData fPatchDirectory;
    CFlashData fPerformanceDirectory;
    CFlashDumper fDumper;
};
