#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "portable/Modules/ParamText.h"
#include "portable/Modules/SModuleInfo.h"

#include <map>
#include <memory>
#include <string>

class CModule;
class CPanel;

// The run-time description of one module type: answers every question about
// the type and turns parameter values into display texts; its builder
// subclasses make modules and panels of the type (BuildModule, BuildPanel). Made once per type when
// the catalogue starts and kept until it ends; main thread only.
//
// The queries do no range checks unless stated: parameter numbers and edit
// positions must belong to the type.
class CBuildModule
{
public:
    class CParamTextRegisterABC;
    class CParamTextRegisterSingel;
    class CParamTextRegisterDual;
    class CParamTextRegisterTripple;

    static constexpr NSVostrane::u8 kNone = 255;

    // Name bar and patch-settings builders: no record, parameter count 255
    // until the subclass sets it.
    CBuildModule();
    // A builder of the record's type with the record's text registers; the
    // resource spec is left for the subclass. The record must outlive the builder.
    explicit CBuildModule(SModuleInfo const& info);
    virtual ~CBuildModule();

    CBuildModule(CBuildModule const&) = delete;
    CBuildModule& operator=(CBuildModule const&) = delete;

    // A new module of this type, values and amounts zero, with its panel.
    virtual std::unique_ptr<CModule> BuildModule() const = 0;
    // A new panel of this type with all its items, in no view and of no module.
    virtual std::unique_ptr<CPanel> BuildPanel() const = 0;

    // BuildModule with every parameter at its default in all variations and
    // the mutator lock of IsModuleLockedByDefault. A patch error while the
    // defaults are set is swallowed: the module comes back with the values
    // set so far, unlocked. Other failures pass on.
    std::unique_ptr<CModule> BuildNewModule() const;
    // BuildPanel completed with CPanel::Init; a patch error of the completion
    // is swallowed and the panel returned. Other failures pass on.
    std::unique_ptr<CPanel> BuildNewPanel() const;

    NSVostrane::u8 GetType() const { return fType; }
    void GetParamName(NSVostrane::u8 param, std::string& name) const;
    bool IsParamMorphable(NSVostrane::u8 param) const;
    // The display text of a raw value: the parameter's register, else the
    // default text. `module` is the module whose values dependencies read.
    void GetParamText(NSVostrane::u8 param, NSVostrane::u8 value, CModule const* module,
                      std::string& text) const;
    // Neighbours in the edit order, wrapping at both ends.
    NSVostrane::u8 GetNextParamFrom(NSVostrane::u8 param) const;
    NSVostrane::u8 GetPreviousParamFrom(NSVostrane::u8 param) const;
    // Context 0, 1 or 2 tests its bit of the context mask; any other is false.
    bool IsValidContext(int context) const;
    void GetToolbarHintText(std::string& text) const { text = fHintText; }
    // "led" when the type has no LED table or n is not one of its LEDs.
    void GetLedName(NSVostrane::u16 n, std::string& name) const;
    bool HasReplaceButton() const { return fReplaceButton; }
    bool HasNameBar() const { return fNameBar; }
    // The bandwidth state of a new module; always kControlRate.
    NSFile_V11::EModuleBandWidth GetBandWidth() const { return fDefaultBandWidth; }
    // The type's toolbar bitmap; its id also names the panel's background
    // picture. Id 0 until the subclass sets it.
    NSVostrane::TBitmapID const& GetBitmapID() const { return fBitmapID; }

    NSVostrane::u8 GetCategoryIndex() const { return fCategoryIndex; }
    void SetCategoryIndex(NSVostrane::u8 n) { fCategoryIndex = n; }
    NSVostrane::u8 GetToolbarIndex() const { return fToolbarIndex; }
    void SetToolbarIndex(NSVostrane::u8 n) { fToolbarIndex = n; }

    std::string const& GetName() const { return fName; }
    NSVostrane::u8 GetHeight() const { return fHeight; }
    NSVostrane::u8 GetParamCount() const { return fParamCount; }
    NSVostrane::u8 GetInputCount() const { return fInputCount; }
    NSVostrane::u8 GetOutputCount() const { return fOutputCount; }
    NSVostrane::u8 GetPartSelectorCount() const { return fPartSelectorCount; }
    NSVostrane::u16 GetLedCount() const { return fLedCount; }
    bool KeepWhenUnused() const { return fKeepWhenUnused != 0; }
    NSVostrane::u32 GetContextMask() const { return fContextMask; }
    SModuleResourceSpec const* GetResourceSpec() const { return fResourceSpec; }
    // The record's tables; null for a builder without a record.
    SParamInfo const* GetParamInfo() const { return fParams; }
    NSVostrane::u8 const* GetDefaultValues() const { return fDefaults; }
    NSVostrane::u8 const* GetEditOrder() const { return fEditOrder; }

    // Binds a text function to a parameter; a later binding of the same
    // parameter takes the place of the earlier one.
    void ConnectText(NSVostrane::u8 param, ParamText::TSingelDependencyTextFunction function);
    void ConnectText(NSVostrane::u8 param, NSVostrane::u8 dependency,
                     ParamText::TDualDependencyTextFunction function);
    void ConnectText(NSVostrane::u8 param, NSVostrane::u8 dependency1, NSVostrane::u8 dependency2,
                     ParamText::TTripleDependencyTextFunction function);
    bool HasTextFunction(NSVostrane::u8 param) const { return fTextRegisters.count(param) != 0; }

    // True for the types whose new modules start locked against the patch mutator.
    static bool IsModuleLockedByDefault(unsigned type);

protected:
    void SetHintText(std::string const& text) { fHintText = text; }
    void SetName(std::string const& name) { fName = name; }
    void SetHeight(NSVostrane::u8 height) { fHeight = height; }
    void SetResourceSpec(SModuleResourceSpec const* spec) { fResourceSpec = spec; }
    void SetParamCount(NSVostrane::u8 count) { fParamCount = count; }
    void SetReplaceButton(bool on) { fReplaceButton = on; }
    void SetNameBar(bool on) { fNameBar = on; }
    void SetBitmapID(NSVostrane::TBitmapID const& id) { fBitmapID = id; }

private:
    NSVostrane::u8 FindEditPosition(NSVostrane::u8 param) const;

    std::string fHintText;
    NSVostrane::u8 fType = 0;
    SModuleResourceSpec const* fResourceSpec = nullptr;
    SParamInfo const* fParams = nullptr;
    NSVostrane::u8 const* fDefaults = nullptr;
    NSVostrane::u8 const* fEditOrder = nullptr;
    SLedInfo const* fLeds = nullptr;
    NSVostrane::u8 fParamCount = kNone;
    NSVostrane::u8 fOutputCount = 0;
    NSVostrane::u8 fInputCount = 0;
    NSVostrane::u8 fPartSelectorCount = 0;
    NSVostrane::u16 fLedCount = 0;
    NSVostrane::u8 fKeepWhenUnused = 0;
    NSVostrane::u32 fContextMask = 7;
    NSVostrane::TBitmapID fBitmapID{0};
    std::string fName;
    NSVostrane::u8 fHeight = 0;
    NSVostrane::u8 fToolbarIndex = kNone;
    NSVostrane::u8 fCategoryIndex = kNone;
    std::map<NSVostrane::u8, std::unique_ptr<CParamTextRegisterABC>> fTextRegisters;
    NSFile_V11::EModuleBandWidth fDefaultBandWidth = NSFile_V11::kControlRate;
    bool fReplaceButton = true;
    bool fNameBar = true;
};
