#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V11/EModuleBandWidth.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Modules/SModuleDirtyCounts.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBuildModule;
class CPanel;
class CPatch;
struct SModuleResourceSpec;

namespace NSFile_V7
{
class CCustomData;
}

// One module placed in an area of a patch: its parameter values in the ten
// variations, its morph amounts per variation and morph group, its place in
// the area's grid, its name, colour, bandwidth state, part selector values,
// the names the user gave its parameters and its lock against the patch
// mutator. Made by its type's builder (CBuildModule::BuildNewModule) and
// owned by the patch content of its area; it owns its panel.
//
// Variation (0..9), morph group (0..7) and part selector arguments are used
// without a range test unless stated: callers pass numbers that belong to the
// type. Main thread only.
class CModule
{
public:
    using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;

    static constexpr int kNoOfVariations = 10;
    static constexpr int kNoOfMorphGroups = 8;
    static constexpr std::size_t kMaxNameLength = 16;

    // One parameter: its value in each variation and its signed morph amount
    // per variation and morph group. A new one is all zero.
    class CParameterData
    {
    public:
        std::array<NSVostrane::u8, kNoOfVariations> fValue{};
        std::array<std::array<NSVostrane::s8, kNoOfMorphGroups>, kNoOfVariations> fMorphDelta{};
    };

    // A module of the builder's type with its panel (BuildNewPanel). Values
    // and amounts are zero until Init. Passes on XPOutOfRange kind 8 when the
    // type's own name breaks the name rules. The builder outlives the module.
    explicit CModule(CBuildModule const& builder);
    ~CModule();

    CModule(CModule const&) = delete;
    CModule& operator=(CModule const&) = delete;

    // Every parameter takes the type's default in all ten variations.
    void Init();
    // Takes over another module of the same type: id, place, context, name
    // (unchecked), colour (the panel is not recoloured), lock, part
    // selectors, bandwidth state, values, morph amounts and custom data. Not
    // the user's parameter names, the height, the dirty flags or the panel.
    void Copy(CModule const& source);
    // A new module of the same type with Copy applied; nothing is left
    // behind when the copy fails.
    std::unique_ptr<CModule> Clone() const;

    // ---- Values and morphs
    // Stores min(value, maximum of p); p not below the parameter count throws
    // XPDontExist kind 2 and changes nothing.
    void SetParamValue(NSVostrane::u8 p, NSVostrane::u8 v, NSVostrane::u8 value);
    // SetParamValue for variations 0 to 9.
    void SetCommonParamValue(NSVostrane::u8 p, NSVostrane::u8 value);
    NSVostrane::u8 GetParamValue(NSVostrane::u8 p, NSVostrane::u8 v) const;
    NSVostrane::u8 GetMaxParam(NSVostrane::u8 p) const;
    NSVostrane::s8 GetMorphDelta(NSVostrane::u8 p, NSVostrane::u8 v, TMorphGroup g) const;
    // Stores the amount and keeps the morphed count of v; sets no limit.
    void SetMorphDelta(NSVostrane::u8 p, NSVostrane::u8 v, TMorphGroup g, NSVostrane::s8 amount);
    // Value of p in v plus its amount in g, clamped to 0..maximum.
    NSVostrane::u8 GetMorphAbsValue(NSVostrane::u8 v, TMorphGroup g, NSVostrane::u8 p) const;
    bool IsParamMorphed(NSVostrane::u8 v, TMorphGroup g, NSVostrane::u8 p) const;
    // Some amount of p in v, in any group, is not zero.
    bool IsParamMorphed(NSVostrane::u8 v, NSVostrane::u8 p) const;
    // How many parameters have a non-zero amount in some group of v.
    NSVostrane::u8 GetNoOfMorphedParams(NSVostrane::u8 v) const;

    // ---- The type
    CBuildModule const& GetBuilder() const { return *fBuilder; }
    NSVostrane::u8 GetType() const;
    NSVostrane::u8 GetNoOfParams() const;
    NSVostrane::u8 GetNoOfInputs() const;
    NSVostrane::u8 GetNoOfOutputs() const;
    NSVostrane::u8 GetPartSelectorCnt() const;
    SModuleResourceSpec const* GetModuleResourceSpec() const;
    // The type's DSP resource record has B-code cycles or B-code X, Y or P memory.
    bool HasBCode() const;

    // ---- Name and parameter names
    // Stores the first 16 characters with every character outside the
    // instrument's set replaced by a blank; throws XPOutOfRange kind 8 after
    // storing when it had to cut or replace (the panel is then not told).
    // The stored name again only refreshes the panel's name bar.
    void SetName(std::string const& name);
    std::string const& GetName() const { return fName; }
    // The user's name for p, taking the place of an earlier one; unchecked.
    void SetParamName(NSVostrane::u8 p, std::string const& name);
    // The user's name for p, else the user's name of its companion parameter,
    // else the type's name.
    void GetParamName(NSVostrane::u8 p, std::string& name) const;

    // ---- Part selectors; a selector number past the type's does nothing
    // (set) or reads 0 (get): the numbers come from documents and the
    // instrument.
    void SetPartSelectorValue(NSVostrane::u8 n, NSVostrane::u8 value);
    NSVostrane::u8 GetPartSelectorValue(NSVostrane::u8 n) const;
    // Takes as many values as the type has selectors; missing ones keep theirs.
    void SetPartSelectorList(std::vector<NSVostrane::u8> const& list);
    void GetPartSelectorList(std::vector<NSVostrane::u8>& list) const;

    // ---- Custom data, held by the panel's custom items
    void GetCustomData(NSFile_V7::CCustomData& data) const;
    void SetCustomData(NSFile_V7::CCustomData const& data);

    // ---- Appearance, place and state
    // Stores the colour and recolours the panel.
    void SetColor(NSFile_V11::EModuleColor colour);
    NSFile_V11::EModuleColor GetColor() const { return fColor; }
    void SetABCodeState(NSFile_V11::EModuleBandWidth state) { fBandWidth = state; }
    NSFile_V11::EModuleBandWidth GetABCodeState() const { return fBandWidth; }
    // Stores the grid place and sizes the panel as SetQuantHeight does; placing
    // the panel is the canvas's task.
    void SetQuantPos(NSVostrane::u8 column, NSVostrane::u8 row);
    // Stores the height in rows and sizes the panel to 256 x rows x 15.
    void SetQuantHeight(NSVostrane::u8 rows);
    // The column is signed on the canvas grid.
    NSVostrane::u8 GetColumn() const { return fColumn; }
    NSVostrane::u8 GetRow() const { return fRow; }
    NSVostrane::u8 GetHeight() const { return fHeight; }
    NSVostrane::u8 GetModuleID() const { return fModuleID; }
    void SetModuleID(NSVostrane::u8 id) { fModuleID = id; }
    NSFile_V7::EContext GetContext() const { return fContext; }
    void SetContext(NSFile_V7::EContext context) { fContext = context; }

    CPanel* GetPanel() const { return fPanel.get(); }
    // Takes the panel over and makes this its module; the earlier one is
    // deleted.
    void SetPanel(std::unique_ptr<CPanel> panel);
    // The patch of the panel's canvas, or none.
    CPatch* GetPatch() const;

    void Lock(bool flag) { fLocked = flag; }
    bool IsLocked() const { return fLocked; }
    bool AreParamsDirty() const { return fParamsDirty; }
    void SetParamsDirty(bool flag);
    bool IsNameDirty() const { return fNameDirty; }
    void SetNameDirty(bool flag);
    void CleanAllDirtyFlags();
    // The counts of the list that owns this module, which its flags are
    // counted in from now on (none: counted nowhere). Set by that list alone.
    void SetDirtyCounts(SModuleDirtyCounts* counts);

    // ---- Hint texts of a parameter's value in the focused variation of the
    // patch, or of its default value without a patch.
    void GetHintText(NSVostrane::u8 p, std::string& text) const;
    // With a focused morph group in which p is morphed, the range of the
    // morph ("from -- to"); raw adds the numbers for a parameter of 0..127.
    void GetHintTextWithMorph(NSVostrane::u8 p, std::string& text, bool raw) const;
    // The MIDI controller value (0..127) of the value.
    void GetHintTextForParamControllerValue(NSVostrane::u8 p, std::string& text) const;

    // Orders by column, then row.
    friend bool operator<(CModule const& a, CModule const& b);

private:
    // The value the hints show: the focused variation's, else the default.
    NSVostrane::u8 GetHintValue(NSVostrane::u8 p) const;

    CBuildModule const* fBuilder;
    std::unique_ptr<CPanel> fPanel;
    NSVostrane::u8 fColumn = 0;
    NSVostrane::u8 fRow = 0;
    NSVostrane::u8 fHeight = 0;
    std::map<NSVostrane::u8, std::string> fParamNames;
    std::vector<NSVostrane::u8> fPartSelectors;
    bool fParamsDirty = true;
    bool fNameDirty = true;
    SModuleDirtyCounts* fDirtyCounts = nullptr;
    NSVostrane::u8 fModuleID = 0;
    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    std::string fName;
    NSFile_V11::EModuleColor fColor = NSFile_V11::kModuleColor0;
    NSFile_V11::EModuleBandWidth fBandWidth = NSFile_V11::kControlRate;
    std::vector<CParameterData> fParams;
    std::array<NSVostrane::u8, kNoOfVariations> fMorphedCounts{};
    bool fLocked = false;
};
