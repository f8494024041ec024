#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/EModuleColor.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class CBuildModule;
class CModule;
class CPanel;

// The catalogue of all module types: one builder per type id, and the 16
// categories of the module toolbar, each with its name, colour and a row of
// positions (module types and empty spacings). Everything that makes a
// module or a free-standing panel by type id goes through it. The
// constructor registers the whole catalogue, reading every generic type's
// layout from the application's resource file; afterwards only the current
// module colour and the mutator-lock marks change. Main thread only.
class CModuleFactory
{
public:
    // Type ids below this have a slot; a higher one is never registered.
    static constexpr unsigned kSlotCount = 220;

    // How a builder is registered: by type id only, or also at the next
    // position of the last registered category of the toolbar.
    enum EModuleCreator : int
    {
        kByTypeOnly = 0,
        kInToolbar = 1
    };

    // The catalogue the editor application made; it sets and clears this.
    // Not owned.
    static CModuleFactory* gFactory;

    // Registers every category, type and spacing of the catalogue tables,
    // then the seven patch-settings types by type id only. When a builder
    // cannot be made (a layout resource missing) the exception passes on and
    // no builder is left behind.
    CModuleFactory();
    ~CModuleFactory();

    CModuleFactory(CModuleFactory const&) = delete;
    CModuleFactory& operator=(CModuleFactory const&) = delete;

    // ---- Registration
    void RegisterCategory(std::string const& name, NSVostrane::CRGBColor const& colour);
    // Stores the builder in the slot of its type id, taking the place of one
    // there before. In the toolbar it gets the last category and that
    // category's next position. A type id of kSlotCount or more throws
    // XPOutOfRange kModuleType; a toolbar registration before any category
    // throws XPOutOfRange kModulePosition.
    void RegisterModuleBuilder(std::unique_ptr<CBuildModule> builder, EModuleCreator creator);
    // An empty position at the end of the last category.
    void RegisterSpacing();

    // ---- Lookups
    // The type's builder (observed), or none for a type not registered.
    CBuildModule* GetModuleBuilder(NSVostrane::u8 type) const;
    // The type's counts and parameter limits. A type not registered throws
    // XPOutOfRange kModuleType; the parameter must belong to the type.
    NSVostrane::u8 GetParamCount(NSVostrane::u8 type) const;
    NSVostrane::u8 GetInputCount(NSVostrane::u8 type) const;
    NSVostrane::u8 GetOutputCount(NSVostrane::u8 type) const;
    NSVostrane::u8 GetPartSelectorCount(NSVostrane::u8 type) const;
    NSVostrane::u8 GetMaxParamValue(NSVostrane::u8 type, NSVostrane::u8 param) const;
    NSVostrane::u8 GetDefaultParamValue(NSVostrane::u8 type, NSVostrane::u8 param) const;

    // Categories in registration order; n must be below the count.
    NSVostrane::u8 GetNumberOfCategorys() const;
    std::string const& GetCategoryName(NSVostrane::u8 n) const;
    NSVostrane::CRGBColor const& GetCategoryColor(NSVostrane::u8 n) const;
    NSVostrane::u8 GetCategoryItemCount(NSVostrane::u8 n) const;
    // True with the type id and its toolbar hint for the type at that
    // position of the category; false for a spacing or a position past the
    // category.
    bool GetModuleByIndex(NSVostrane::u8 category, NSVostrane::u8 position, NSVostrane::u8& type,
                          std::string& hint) const;

    // ---- Creation: both throw XPOutOfRange kModuleType for a type not
    // registered, and make nothing.
    // A new module of the type (defaults set, mutator lock as the type
    // starts) in the current module colour.
    std::unique_ptr<CModule> CreateModuleFromType(NSVostrane::u8 type) const;
    // A new panel of the type that belongs to no module, in the current
    // module colour; none for a type whose builder makes no panel.
    std::unique_ptr<CPanel> CreatePanelFromType(NSVostrane::u8 type) const;

    // The colour given to modules and panels made by type; 0 at start.
    NSFile_V11::EModuleColor GetCurrentModuleColor() const { return fCurrentModuleColor; }
    void SetCurrentModuleColor(NSFile_V11::EModuleColor colour) { fCurrentModuleColor = colour; }
    // Whether panels added to a patch window show their module's mutator
    // lock; off at start.
    bool IsMutaLockVisible() const { return fMutaLockVisible; }
    void SetMutaLockVisible(bool visible) { fMutaLockVisible = visible; }

    // Deletes every registered builder and empties its slot.
    void Dispose();

private:
    CBuildModule const& RegisteredBuilder(NSVostrane::u8 type) const;
    void RegisterCatalogue();

    std::vector<std::unique_ptr<CBuildModule>> fBuilders;
    std::deque<std::string> fCategoryNames;
    std::deque<NSVostrane::CRGBColor> fCategoryColors;
    std::deque<NSVostrane::u8> fCategoryItemCounts;
    NSFile_V11::EModuleColor fCurrentModuleColor{};
    bool fMutaLockVisible = false;
};
