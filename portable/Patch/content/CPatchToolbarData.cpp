/*
 * Fills a patch's settings content from a fixed table. Initiate passes each row to AddModule,
 * which checks the limit and the id, has the catalogue make the module, sets its defaults and only
 * then hands it to the list.
 */
#include "portable/Patch/content/CPatchToolbarData.h"

#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Utility/XPDoubleAssignment.h"
#include "portable/Utility/XPToMany.h"

#include <array>
#include <utility>

namespace
{
struct SSettingsModule
{
    NSVostrane::u8 fId;
    NSVostrane::u8 fType;
    NSVostrane::u8 fParamCount;
};

// Morph, toolbar, glide, bend, vibrato, arpeggiator, miscellaneous.
constexpr std::array<SSettingsModule, 7> kSettingsModules{
    {{1, 6, 16}, {2, 95, 2}, {3, 135, 2}, {4, 137, 2}, {5, 138, 3}, {6, 136, 4}, {7, 153, 2}}};

// The test comes before the append, so the 128th module is still accepted and the 129th throws.
constexpr std::size_t kMaxSettingsModules = 128;
} // namespace

CPatchToolbarData::CPatchToolbarData() : CPatchData(kOwnsModules, NSFile_V7::kPatchSettings) {}

CPatchToolbarData::~CPatchToolbarData() = default;

void CPatchToolbarData::AddModule(NSVostrane::u8 id, NSVostrane::u8 type, NSVostrane::u8 count)
{
    if (size() >= kMaxSettingsModules)
        throw XPToMany(XPToMany::kModules);
    if (IsModulePresent(id))
        throw XPDoubleAssignment(XPDoubleAssignment::kModule);

    CModuleFactory const& factory = *CModuleFactory::gFactory;
    std::unique_ptr<CModule> module = factory.CreateModuleFromType(type);
    module->SetContext(NSFile_V7::kPatchSettings);
    module->SetModuleID(id);
    // The table row {5, 138, 3} sets parameters 0, 1 and 2 of module 5 to the defaults of type
    // 138.
    for (NSVostrane::u8 p = 0; p < count; ++p)
        module->SetCommonParamValue(p, factory.GetDefaultParamValue(type, p));
    push_back(std::move(module));
}

void CPatchToolbarData::Initiate()
{
    // Rows are added in table order, which becomes the list order. A second call throws at id 1,
    // which is already present, before anything is added.
    for (SSettingsModule const& entry : kSettingsModules)
        AddModule(entry.fId, entry.fType, entry.fParamCount);
}
