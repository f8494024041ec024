#pragma once

#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceData.h"

// The conversion steps of this generation's patch bodies: each fills a
// freshly default-constructed target of the next version from the source
// (read only). Inside a performance they run once per slot; steps 20 to 21
// and 21 to 22 then get the slot's performance data (none for a patch
// document). Errors of record operations pass to the converter, which
// reports them as the step's conversion error.
void ConvertPatch12to13(const CPatchFile_12& source, CPatchFile_13& target);
void ConvertPatch13to14(const CPatchFile_13& source, CPatchFile_14& target);
void ConvertPatch14to15(const CPatchFile_14& source, CPatchFile_15& target);
void ConvertPatch15to16(const CPatchFile_15& source, CPatchFile_16& target);
void ConvertPatch16to17(const CPatchFile_16& source, CPatchFile_17& target);
void ConvertPatch17to18(const CPatchFile_17& source, CPatchFile_18& target);
void ConvertPatch18to19(const CPatchFile_18& source, CPatchFile_19& target);
void ConvertPatch19to20(const CPatchFile_19& source, CPatchFile_20& target);
void ConvertPatch20to21(const CPatchFile_20& source, CPatchFile_21& target,
                        const CPerformanceData* performance);
void ConvertPatch21to22(const CPatchFile_21& source, CPatchFile_22& target,
                        const CPerformanceData* performance);
void ConvertPatch22to23(const CPatchFile_22& source, CPatchFile_23& target);

// The same steps for a source that is dropped right after (the converter's
// own object): its records move into the target instead of being copied, and
// the target is the same. The source is left with emptied records.
void TakePatch12to13(CPatchFile_12&& source, CPatchFile_13& target);
void TakePatch13to14(CPatchFile_13&& source, CPatchFile_14& target);
void TakePatch14to15(CPatchFile_14&& source, CPatchFile_15& target);
void TakePatch15to16(CPatchFile_15&& source, CPatchFile_16& target);
void TakePatch16to17(CPatchFile_16&& source, CPatchFile_17& target);
void TakePatch17to18(CPatchFile_17&& source, CPatchFile_18& target);
void TakePatch18to19(CPatchFile_18&& source, CPatchFile_19& target);
void TakePatch19to20(CPatchFile_19&& source, CPatchFile_20& target);
void TakePatch20to21(CPatchFile_20&& source, CPatchFile_21& target,
                     const CPerformanceData* performance);
void TakePatch21to22(CPatchFile_21&& source, CPatchFile_22& target,
                     const CPerformanceData* performance);
void TakePatch22to23(CPatchFile_22&& source, CPatchFile_23& target);
