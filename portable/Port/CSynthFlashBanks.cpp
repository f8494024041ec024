/*
 * Builds the two flash directories and the dumper for one synth object, and picks the directory
 * that belongs to a file type.
 */
#include "portable/Port/CSynthFlashBanks.h"

CSynthFlashBanks::CSynthFlashBanks(CSynth& synth, NSVostrane::u8 patchBanks,
                                   NSVostrane::u8 performanceBanks)
    : fPatchDirectory(synth, EFlashFileType::kPatch, patchBanks),
      fPerformanceDirectory(synth, EFlashFileType::kPerformance, performanceBanks), fDumper(synth)
{
}

CFlashData& CSynthFlashBanks::GetDirectory(EFlashFileType type)
{
    return type == EFlashFileType::kPatch ? fPatchDirectory : fPerformanceDirectory;
}
