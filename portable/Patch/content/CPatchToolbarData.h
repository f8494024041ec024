#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/content/CPatchData.h"

// The patch settings of a patch: an owning content of context 2 filled once
// (Initiate) with the seven fixed modules of the settings. The modules are
// made through the module catalogue (CModuleFactory::gFactory), which must
// exist. Main thread only.
class CPatchToolbarData : public CPatchData
{
public:
    CPatchToolbarData();
    ~CPatchToolbarData() override;

    // Appends a module of the type with the id, in context 2, whose
    // parameters 0 to count - 1 hold the type's defaults in all variations.
    // XPToMany kModules when 128 or more modules are held; XPDoubleAssignment
    // kModule when the id is in use; a failure of the catalogue or the module
    // passes on. Nothing is added on failure.
    void AddModule(NSVostrane::u8 id, NSVostrane::u8 type, NSVostrane::u8 count);
    // Adds the seven modules: morph, toolbar, glide, bend, vibrato,
    // arpeggiator and miscellaneous, as ids 1 to 7.
    void Initiate();
};
