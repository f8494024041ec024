/*
 * Holds one module's state: place, name, parameter values per variation, morph amounts, part
 * selectors and dirty flags. Facts about the type come from the builder, which must outlive the
 * module. The module owns its panel, passes appearance and custom data on to it, and reaches the
 * patch only through it. Values enter through setters that clamp them, and SetMorphDelta keeps the
 * per-variation count of morphed parameters in step. The dirty flags are mirrored in counters that
 * SetDirtyCounts attaches.
 */
#include "portable/Modules/CModule.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "portable/File/DocumentNames.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"

#include <algorithm>

using NSVostrane::s8;
using NSVostrane::u8;

CModule::CModule(CBuildModule const& builder) : fBuilder(&builder), fHeight(builder.GetHeight())
{
    // The panel does not exist yet, so this name is only stored. A type name that SetName has to
    // cut or clean makes the constructor throw.
    SetName(builder.GetName());
    fBandWidth = builder.GetBandWidth();
    // 255 is the builder's mark for a count that was not set, and is taken as no parameters.
    const u8 params = builder.GetParamCount() == CBuildModule::kNone ? 0 : builder.GetParamCount();
    if (params == 0)
        fParamsDirty = false;
    fParams.resize(params);
    fPartSelectors.assign(builder.GetPartSelectorCount(), 0);
    fPanel = builder.BuildNewPanel();
    // The panel is told of its module last, when the values and selectors it may ask for have
    // their final size.
    if (fPanel)
        fPanel->SetModule(this);
}

CModule::~CModule() = default;

// Sets each parameter to its default in all variations; a builder without a default table leaves
// the values as they are.
void CModule::Init()
{
    u8 const* defaults = fBuilder->GetDefaultValues();
    if (defaults == nullptr)
        return;
    for (u8 p = 0; p < GetNoOfParams(); ++p)
        SetCommonParamValue(p, defaults[p]);
}

// Takes over the source's state, its module ID and position included. The source must have at
// least as many parameters as this module, since its values are read without a range check.
void CModule::Copy(CModule const& source)
{
    fModuleID = source.fModuleID;
    fColumn = source.fColumn;
    fRow = source.fRow;
    fContext = source.fContext;
    fName = source.fName;
    fColor = source.fColor;
    fLocked = source.fLocked;
    fPartSelectors = source.fPartSelectors;
    fBandWidth = source.fBandWidth;
    for (u8 p = 0; p < GetNoOfParams(); ++p)
        for (u8 v = 0; v < kNoOfVariations; ++v)
        {
            // Values and morph amounts go through the setters, so values are clamped again and
            // fMorphedCounts follows without being copied itself.
            SetParamValue(p, v, source.GetParamValue(p, v));
            for (u8 g = 0; g < kNoOfMorphGroups; ++g)
                SetMorphDelta(p, v, TMorphGroup(g), source.GetMorphDelta(p, v, TMorphGroup(g)));
        }
    if (source.fPanel && fPanel)
    {
        // The panels hold the custom data, so it travels from one to the other through a temporary
        // object and only when both exist.
        NSFile_V7::CCustomData data;
        source.fPanel->GetCustomData(data);
        fPanel->SetCustomData(data);
    }
}

// Builds a module with defaults and then overwrites them. The clone carries the same module ID,
// column and row as this module, so a caller that wants both in one place must change them.
std::unique_ptr<CModule> CModule::Clone() const
{
    std::unique_ptr<CModule> clone = fBuilder->BuildNewModule();
    clone->Copy(*this);
    return clone;
}

// ---- Values and morphs

void CModule::SetParamValue(u8 p, u8 v, u8 value)
{
    if (p >= fParams.size())
        throw XPDontExist(XPDontExist::kParameter);
    // A value above the maximum is cut, not refused: 200 for a parameter with maximum 127 is
    // stored as 127. Only a wrong parameter number throws; v must be a valid variation.
    fParams[p].fValue[v] = std::min(value, GetMaxParam(p));
}

void CModule::SetCommonParamValue(u8 p, u8 value)
{
    for (u8 v = 0; v < kNoOfVariations; ++v)
        SetParamValue(p, v, value);
}

u8 CModule::GetParamValue(u8 p, u8 v) const
{
    return fParams[p].fValue[v];
}

u8 CModule::GetMaxParam(u8 p) const
{
    // Reads the record's parameter table, so it needs a builder with a record and a parameter
    // number of the type.
    return fBuilder->GetParamInfo()[p].maximum;
}

s8 CModule::GetMorphDelta(u8 p, u8 v, TMorphGroup g) const
{
    return fParams[p].fMorphDelta[v][g.fValue];
}

// fMorphedCounts[v] counts the parameters with at least one nonzero amount in variation v, not the
// amounts. If a parameter gets amounts in two groups the count rises once, and it falls again only
// when the second of them is cleared.
void CModule::SetMorphDelta(u8 p, u8 v, TMorphGroup g, s8 amount)
{
    s8& stored = fParams[p].fMorphDelta[v][g.fValue];
    if (amount != 0 && stored == 0)
    {
        // Asked while the stored amount is still 0, so the answer covers the other groups only;
        // storing first would always find the parameter morphed.
        if (!IsParamMorphed(v, p))
            ++fMorphedCounts[v];
    }
    else if (amount == 0 && stored != 0)
    {
        // Cleared before the test, so that this group's old amount does not keep the parameter
        // counted.
        stored = 0;
        if (!IsParamMorphed(v, p))
            --fMorphedCounts[v];
    }
    stored = amount;
}

u8 CModule::GetMorphAbsValue(u8 v, TMorphGroup g, u8 p) const
{
    // Added as int, so the sum cannot wrap before the clamp: 100 + 50 gives 127 at maximum 127,
    // and 20 - 50 gives 0.
    const int sum = GetParamValue(p, v) + GetMorphDelta(p, v, g);
    return static_cast<u8>(std::clamp(sum, 0, static_cast<int>(GetMaxParam(p))));
}

bool CModule::IsParamMorphed(u8 v, TMorphGroup g, u8 p) const
{
    return GetMorphDelta(p, v, g) != 0;
}

// Takes the variation before the parameter, the reverse of GetParamValue; both are u8, so swapped
// arguments still compile.
bool CModule::IsParamMorphed(u8 v, u8 p) const
{
    auto const& groups = fParams[p].fMorphDelta[v];
    return std::any_of(groups.begin(), groups.end(), [](s8 amount) { return amount != 0; });
}

u8 CModule::GetNoOfMorphedParams(u8 v) const
{
    return fMorphedCounts[v];
}

// ---- The type

u8 CModule::GetType() const
{
    return fBuilder->GetType();
}

u8 CModule::GetNoOfParams() const
{
    // The cast loses nothing, because the constructor sizes the vector from a u8 count.
    return static_cast<u8>(fParams.size());
}

u8 CModule::GetNoOfInputs() const
{
    return fBuilder->GetInputCount();
}

u8 CModule::GetNoOfOutputs() const
{
    return fBuilder->GetOutputCount();
}

u8 CModule::GetPartSelectorCnt() const
{
    return fBuilder->GetPartSelectorCount();
}

SModuleResourceSpec const* CModule::GetModuleResourceSpec() const
{
    return fBuilder->GetResourceSpec();
}

bool CModule::HasBCode() const
{
    SModuleResourceSpec const* spec = fBuilder->GetResourceSpec();
    return spec != nullptr &&
           (spec->bCycles != 0 || spec->bX != 0 || spec->bY != 0 || spec->bP != 0);
}

// ---- Names

void CModule::SetName(std::string const& name)
{
    if (name == fName)
    {
        // Setting the stored name again still reaches the panel. That matters after the throw
        // below, which leaves the panel without the new name.
        if (fPanel)
            fPanel->SetName(fName);
        return;
    }
    std::string cleaned = name.substr(0, kMaxNameLength);
    const bool replaced = Utils::RemoveNonVelorixChars(cleaned);
    // Stored before the throw: a caller that catches XPOutOfRange finds the module already
    // carrying the cut and cleaned name.
    fName = cleaned;
    if (replaced || name.size() > kMaxNameLength)
        throw XPOutOfRange(XPOutOfRange::kModuleName);
    if (fPanel)
        fPanel->SetName(fName);
}

void CModule::SetParamName(u8 p, std::string const& name)
{
    fParamNames[p] = name;
}

// Looks for a name set on this parameter, then one set on its companion, and last takes the type's
// own name. A companion of kNone, or the parameter itself, is passed over.
void CModule::GetParamName(u8 p, std::string& name) const
{
    if (auto own = fParamNames.find(p); own != fParamNames.end())
    {
        name = own->second;
        return;
    }
    const u8 companion = fBuilder->GetParamInfo()[p].companion;
    if (companion != CBuildModule::kNone && companion != p)
    {
        if (auto named = fParamNames.find(companion); named != fParamNames.end())
        {
            name = named->second;
            return;
        }
    }
    fBuilder->GetParamName(p, name);
}

// ---- Part selectors

void CModule::SetPartSelectorValue(u8 n, u8 value)
{
    // A selector number the type does not have is ignored here and reads back as 0 in
    // GetPartSelectorValue.
    if (n < fPartSelectors.size())
        fPartSelectors[n] = value;
}

u8 CModule::GetPartSelectorValue(u8 n) const
{
    return n < fPartSelectors.size() ? fPartSelectors[n] : 0;
}

void CModule::SetPartSelectorList(std::vector<u8> const& list)
{
    // Copies only what both sides have: two values for three selectors leave the third unchanged,
    // and surplus values are dropped.
    const std::size_t n = std::min(list.size(), fPartSelectors.size());
    std::copy_n(list.begin(), n, fPartSelectors.begin());
}

void CModule::GetPartSelectorList(std::vector<u8>& list) const
{
    list = fPartSelectors;
}

// ---- Custom data

void CModule::GetCustomData(NSFile_V7::CCustomData& data) const
{
    // Without a panel, data is left as the caller passed it.
    if (fPanel)
        fPanel->GetCustomData(data);
}

void CModule::SetCustomData(NSFile_V7::CCustomData const& data)
{
    if (fPanel)
        fPanel->SetCustomData(data);
}

// ---- Appearance, place and state

void CModule::SetColor(NSFile_V11::EModuleColor colour)
{
    fColor = colour;
    if (fPanel)
        fPanel->SetColor(colour);
}

void CModule::SetQuantPos(u8 column, u8 row)
{
    fColumn = column;
    fRow = row;
    // Passing the current height back changes nothing in the module but sizes the panel again.
    SetQuantHeight(fHeight);
}

void CModule::SetQuantHeight(u8 rows)
{
    fHeight = rows;
    if (fPanel)
        fPanel->SetSize(CPanel::kWidthQuant,
                        static_cast<NSVostrane::s16>(rows * CPanel::kHeightQuant));
}

void CModule::SetPanel(std::unique_ptr<CPanel> panel)
{
    // The assignment destroys the previous panel, so pointers to it end here. Null is allowed and
    // leaves the module without a panel, and so without a patch.
    fPanel = std::move(panel);
    // A panel answers from its module only once it knows it.
    if (fPanel != nullptr)
        fPanel->SetModule(this);
}

CPatch* CModule::GetPatch() const
{
    return fPanel ? fPanel->GetPatch() : nullptr;
}

void CModule::SetParamsDirty(bool flag)
{
    // The counters hold how many modules are dirty, so they move only when the flag changes:
    // setting true twice counts once. The comparison needs the old flag, which is therefore stored
    // afterwards.
    if (fDirtyCounts != nullptr && flag != fParamsDirty)
        flag ? ++fDirtyCounts->fParams : --fDirtyCounts->fParams;
    fParamsDirty = flag;
}

void CModule::SetNameDirty(bool flag)
{
    if (fDirtyCounts != nullptr && flag != fNameDirty)
        flag ? ++fDirtyCounts->fNames : --fDirtyCounts->fNames;
    fNameDirty = flag;
}

void CModule::CleanAllDirtyFlags()
{
    SetParamsDirty(false);
    SetNameDirty(false);
}

void CModule::SetDirtyCounts(SModuleDirtyCounts* counts)
{
    // This module's share leaves the old counters before the pointer changes and then joins the
    // new ones. Null detaches the module; attached counters must stay alive until then.
    if (fDirtyCounts != nullptr)
    {
        fDirtyCounts->fParams -= fParamsDirty ? 1 : 0;
        fDirtyCounts->fNames -= fNameDirty ? 1 : 0;
    }
    fDirtyCounts = counts;
    if (fDirtyCounts != nullptr)
    {
        fDirtyCounts->fParams += fParamsDirty ? 1 : 0;
        fDirtyCounts->fNames += fNameDirty ? 1 : 0;
    }
}

// ---- Hints

u8 CModule::GetHintValue(u8 p) const
{
    // In a patch the focused variation supplies the value; outside one the type's default stands
    // in, or 0 when there is no default table.
    if (CPatch const* patch = GetPatch())
        return GetParamValue(p, patch->GetFocusedParamSetting());
    u8 const* defaults = fBuilder->GetDefaultValues();
    return defaults != nullptr ? defaults[p] : 0;
}

void CModule::GetHintText(u8 p, std::string& text) const
{
    fBuilder->GetParamText(p, GetHintValue(p), this, text);
}

void CModule::GetHintTextWithMorph(u8 p, std::string& text, bool raw) const
{
    const u8 value = GetHintValue(p);
    const u8 maximum = GetMaxParam(p);
    const auto number = [](int n) { return std::to_string(n); };
    if (CPatch const* patch = GetPatch())
    {
        const u8 v = patch->GetFocusedParamSetting();
        const TMorphGroup g = patch->GetFocusedMorphGroup();
        // The kNone test must come first, since the group number is used as an index into the
        // morph amounts.
        if (g.fValue != TMorphGroup::kNone && GetMorphDelta(p, v, g) != 0)
        {
            // A parameter with maximum 127 shows its value and its morphed value, so 100 with an
            // amount of 50 runs from 100 to 127. Any other maximum shows the whole range: with
            // maximum 3, the texts of 0 and 3.
            const u8 from = maximum == 127 ? value : 0;
            const u8 to = maximum == 127 ? GetMorphAbsValue(v, g, p) : maximum;
            std::string fromText, toText;
            fBuilder->GetParamText(p, from, this, fromText);
            fBuilder->GetParamText(p, to, this, toText);
            text = fromText + " -- " + toText;
            if (raw && maximum == 127)
                text += "\n(" + number(from) + " -- " + number(to) + ")";
            return;
        }
    }
    fBuilder->GetParamText(p, value, this, text);
    if (raw && maximum == 127)
        text += "\n(" + number(value) + ")";
}

void CModule::GetHintTextForParamControllerValue(u8 p, std::string& text) const
{
    // Scales to 128 steps with integer division: value 2 of maximum 3 gives 2 * 128 / 4 = 64,
    // while a maximum of 127 leaves the value unchanged.
    text = std::to_string(GetHintValue(p) * 128 / (GetMaxParam(p) + 1));
}

bool operator<(CModule const& a, CModule const& b)
{
    // Orders by column and then by row, so column 1, row 5 comes before column 2, row 0. The
    // context is not compared: modules at the same place in different areas count as equivalent.
    if (a.fColumn != b.fColumn)
        return a.fColumn < b.fColumn;
    return a.fRow < b.fRow;
}
