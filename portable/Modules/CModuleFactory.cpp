/*
 * Builds and serves the table of module builders, one slot per type id. The constructor walks the
 * catalogue tables category by category and hands each entry's builder to RegisterModuleBuilder,
 * which assigns toolbar positions from a running count kept for the last category. Counts, limits
 * and creation by type id go through RegisteredBuilder, which turns an empty slot into an
 * exception, while GetModuleBuilder returns a null pointer for it. Category names, colours and
 * item counts lie in three parallel lists that share one index.
 */
#include "portable/Modules/CModuleFactory.h"

#include "Vostrane/Core/images/TBitmapID.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CBModuleName.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/builders/CMBGeneric.h"
#include "portable/Utility/XPOutOfRange.h"

#include <algorithm>

CModuleFactory* CModuleFactory::gFactory = nullptr;

namespace
{
// The builder of one catalogue type: the name bar, a patch-settings type
// (no layout) or a type built from its layout.
std::unique_ptr<CBuildModule> MakeBuilder(SModuleTypeEntry const& entry)
{
    // Tested first because the other two cases dereference info.
    if (entry.info == nullptr)
        return std::make_unique<CBModuleName>();
    if (entry.layoutId < 0)
        return std::make_unique<CBModuleToolbar>(*entry.info, entry.toolbarName);
    return std::make_unique<CMBGeneric>(
        entry.layoutId, NSVostrane::TBitmapID(static_cast<NSVostrane::u32>(entry.bitmapId)),
        *entry.info);
}
} // namespace

// All slots are made here and start empty, so registering a type never resizes the table. If
// RegisterCatalogue throws, the destructor does not run; the members' own destructors then release
// the builders stored so far.
CModuleFactory::CModuleFactory() : fBuilders(kSlotCount)
{
    RegisterCatalogue();
}

CModuleFactory::~CModuleFactory()
{
    Dispose();
    // The pointer may name another catalogue by now, so it is cleared only when it still names
    // this one.
    if (gFactory == this)
        gFactory = nullptr;
}

void CModuleFactory::RegisterCatalogue()
{
    auto types = ModuleCatalogue::Types();
    auto categories = ModuleCatalogue::Categories();
    for (std::size_t c = 0; c < categories.size(); ++c)
    {
        SCategoryInfo const& category = categories[c];
        // The category has to come before its types, because RegisterModuleBuilder and
        // RegisterSpacing work on the last category registered.
        RegisterCategory(category.name,
                         NSVostrane::CRGBColor(category.red, category.green, category.blue));
        std::vector<SModuleTypeEntry const*> row;
        for (SModuleTypeEntry const& entry : types)
            if (entry.category == c)
                row.push_back(&entry);
        // The walk below only moves forward, so it needs the types in rising toolbar order
        // whatever their order in the table.
        std::stable_sort(row.begin(), row.end(),
                         [](auto const* a, auto const* b)
                         { return a->toolbarIndex < b->toolbarIndex; });
        // The positions the row skips, and those after its last type, are
        // spacings.
        unsigned position = 0;
        // position runs in step with the category's item count, so types with distinct indices
        // land on their toolbarIndex. With itemCount 6 and types at 1 and 3 the calls are spacing,
        // type, spacing, type, spacing, spacing.
        for (SModuleTypeEntry const* entry : row)
        {
            for (; position < entry->toolbarIndex; ++position)
                RegisterSpacing();
            RegisterModuleBuilder(MakeBuilder(*entry), kInToolbar);
            ++position;
        }
        for (; position < category.itemCount; ++position)
            RegisterSpacing();
    }
    for (SModuleTypeEntry const& entry : types)
        if (entry.category == SModuleTypeEntry::kNone)
            RegisterModuleBuilder(MakeBuilder(entry), kByTypeOnly);
}

// The slots stay, so a later lookup finds null and RegisteredBuilder throws; the categories and
// their counts stay too. Modules keep a pointer to their builder, so they must be gone before this
// runs.
void CModuleFactory::Dispose()
{
    for (std::unique_ptr<CBuildModule>& builder : fBuilders)
        builder.reset();
}

// ---- Registration

void CModuleFactory::RegisterCategory(std::string const& name, NSVostrane::CRGBColor const& colour)
{
    fCategoryNames.push_back(name);
    fCategoryColors.push_back(colour);
    fCategoryItemCounts.push_back(0);
}

void CModuleFactory::RegisterModuleBuilder(std::unique_ptr<CBuildModule> builder,
                                           EModuleCreator creator)
{
    // Read before the builder is moved away below. A u8 id can reach 255 while the last slot is
    // 219; on a throw the builder is deleted with the argument and no count has changed.
    NSVostrane::u8 type = builder->GetType();
    if (type >= kSlotCount)
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    switch (creator)
    {
    case kByTypeOnly:
        break;
    case kInToolbar:
        if (fCategoryItemCounts.empty())
            throw XPOutOfRange(XPOutOfRange::kModulePosition);
        builder->SetCategoryIndex(static_cast<NSVostrane::u8>(fCategoryItemCounts.size() - 1));
        // The count before the increase is the position: the first item of a category gets 0 and
        // leaves the count at 1.
        builder->SetToolbarIndex(fCategoryItemCounts.back()++);
        break;
    }
    // This deletes a builder already in the slot, so no module made by it may still exist. A
    // toolbar position the earlier builder held stays counted.
    fBuilders[type] = std::move(builder);
}

// Only the count grows. No builder is given that position, which is how GetModuleByIndex comes to
// report it as a spacing.
void CModuleFactory::RegisterSpacing()
{
    if (!fCategoryItemCounts.empty())
        ++fCategoryItemCounts.back();
}

// ---- Lookups

CBuildModule* CModuleFactory::GetModuleBuilder(NSVostrane::u8 type) const
{
    return type < fBuilders.size() ? fBuilders[type].get() : nullptr;
}

CBuildModule const& CModuleFactory::RegisteredBuilder(NSVostrane::u8 type) const
{
    CBuildModule const* builder = GetModuleBuilder(type);
    if (builder == nullptr)
        throw XPOutOfRange(XPOutOfRange::kModuleType);
    return *builder;
}

NSVostrane::u8 CModuleFactory::GetParamCount(NSVostrane::u8 type) const
{
    return RegisteredBuilder(type).GetParamCount();
}

NSVostrane::u8 CModuleFactory::GetInputCount(NSVostrane::u8 type) const
{
    return RegisteredBuilder(type).GetInputCount();
}

NSVostrane::u8 CModuleFactory::GetOutputCount(NSVostrane::u8 type) const
{
    return RegisteredBuilder(type).GetOutputCount();
}

NSVostrane::u8 CModuleFactory::GetPartSelectorCount(NSVostrane::u8 type) const
{
    return RegisteredBuilder(type).GetPartSelectorCount();
}

// Only the type is checked; param is used directly as an index and must be below
// GetParamCount(type).
NSVostrane::u8 CModuleFactory::GetMaxParamValue(NSVostrane::u8 type, NSVostrane::u8 param) const
{
    return RegisteredBuilder(type).GetParamInfo()[param].maximum;
}

NSVostrane::u8 CModuleFactory::GetDefaultParamValue(NSVostrane::u8 type, NSVostrane::u8 param) const
{
    return RegisteredBuilder(type).GetDefaultValues()[param];
}

NSVostrane::u8 CModuleFactory::GetNumberOfCategorys() const
{
    return static_cast<NSVostrane::u8>(fCategoryNames.size());
}

// The reference stays valid while further categories are registered, since appending to a deque
// does not move its elements.
std::string const& CModuleFactory::GetCategoryName(NSVostrane::u8 n) const
{
    return fCategoryNames[n];
}

NSVostrane::CRGBColor const& CModuleFactory::GetCategoryColor(NSVostrane::u8 n) const
{
    return fCategoryColors[n];
}

NSVostrane::u8 CModuleFactory::GetCategoryItemCount(NSVostrane::u8 n) const
{
    return fCategoryItemCounts[n];
}

bool CModuleFactory::GetModuleByIndex(NSVostrane::u8 category, NSVostrane::u8 position,
                                      NSVostrane::u8& type, std::string& hint) const
{
    // Searches the slots in order of type id and stops at the first match; type and hint are
    // written only then.
    for (std::unique_ptr<CBuildModule> const& builder : fBuilders)
        if (builder && builder->GetCategoryIndex() == category &&
            builder->GetToolbarIndex() == position)
        {
            type = builder->GetType();
            builder->GetToolbarHintText(hint);
            return true;
        }
    return false;
}

// ---- Creation

std::unique_ptr<CModule> CModuleFactory::CreateModuleFromType(NSVostrane::u8 type) const
{
    // The colour is set after building, so it replaces the one the module starts with and reaches
    // its panel as well.
    std::unique_ptr<CModule> module = RegisteredBuilder(type).BuildNewModule();
    if (module)
        module->SetColor(fCurrentModuleColor);
    return module;
}

std::unique_ptr<CPanel> CModuleFactory::CreatePanelFromType(NSVostrane::u8 type) const
{
    // The panel is coloured directly, as there is no module to pass the colour on.
    std::unique_ptr<CPanel> panel = RegisteredBuilder(type).BuildNewPanel();
    if (panel)
        panel->SetColor(fCurrentModuleColor);
    return panel;
}
