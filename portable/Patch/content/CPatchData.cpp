/*
 * Holds the modules and the cable forest of one patch area and answers questions about both. Edits
 * name a module by id and go through ModuleOrThrow, so an unknown id throws before anything is
 * changed. Cable edits first check both ends against the modules' connector counts and then pass
 * to the forest, which knows connectors only by module id and number. Dirty state is kept partly
 * in flags here and partly in the modules, and the module queries report one dirty module at a
 * time.
 */
#include "portable/Patch/content/CPatchData.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/document/CPatchSelection.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPIncompleteData.h"
#include "portable/Utility/XPOutOfRange.h"
#include "portable/Utility/XPToMany.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace
{
// The number that follows a name prefix: up to three characters, blanks and
// a sign allowed before the digits, reading stopping at the first other
// character; no digits read as 0. Kept in 8 bits.
NSVostrane::u8 ReadNameNumber(std::string const& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    // The cast keeps the low 8 bits: "-1" becomes 255 and "999" becomes 231.
    return static_cast<NSVostrane::u8>(negative ? -value : value);
}
} // namespace

bool CPatchData::CGreater::operator()(CModule const& a, CModule const& b) const
{
    // Despite the type's name this sorts ascending: column 1, row 9 comes before column 2, row 0.
    return a.GetColumn() < b.GetColumn() ||
           (a.GetColumn() == b.GetColumn() && a.GetRow() < b.GetRow());
}

bool CPatchData::CSortOnPos::operator()(CPanel const* a, CPanel const* b) const
{
    // Puts the panel further right first and, at equal x, the one further down. Coordinates are
    // compared after being cut to 16 bits.
    const auto ax = static_cast<NSVostrane::s16>(a->GetAbsXCoord());
    const auto bx = static_cast<NSVostrane::s16>(b->GetAbsXCoord());
    if (ax != bx)
        return ax > bx;
    return static_cast<NSVostrane::s16>(a->GetAbsYCoord()) >
           static_cast<NSVostrane::s16>(b->GetAbsYCoord());
}

CPatchData::CPatchData(ESelectionType type, NSFile_V7::EContext context)
    : fModules(type == kOwnsModules), fSelectionType(type), fContext(context)
{
}

CPatchData::CPatchData(CPatchData& other)
    : fModules(false), fCables(other.fCables), fSelectionType(kSharesModules),
      fContext(other.fContext)
{
    // The entries refer to the other content's own modules, so a module edited through either
    // object changes for both, and the other content must outlive every use of these entries.
    for (CModule* module : other.fModules)
        fModules.push_back(*module);
}

CPatchData::~CPatchData()
{
    Clear();
}

std::unique_ptr<CPatchData> CPatchData::Clone() const
{
    auto clone = std::make_unique<CPatchData>(kOwnsModules, fContext);
    for (CModule const* module : fModules)
        clone->push_back(module->Clone());
    clone->fCables.copy_from(fCables);
    return clone;
}

std::unique_ptr<CPatchData> CPatchData::Clone(CPatchSelection const& selection) const
{
    auto clone = std::make_unique<CPatchData>(kOwnsModules, fContext);
    for (CModule const* module : fModules)
    {
        if (selection.IsModulePresent(module->GetModuleID()))
            clone->push_back(module->Clone());
    }
    // The whole forest is copied, not just the cables between selected modules, so a connector in
    // it may name a module for which GetModule answers null here.
    clone->fCables.copy_from(fCables);
    return clone;
}

CModule& CPatchData::push_back(std::unique_ptr<CModule> module)
{
    return fModules.push_back(std::move(module));
}

void CPatchData::Clear()
{
    fModules.clear();
    fCables.clear();
}

CModule* CPatchData::GetModule(NSVostrane::u8 id) const
{
    // The first match in list order wins. The method's const covers the list, not the modules,
    // which is how other const methods also get a module they can change.
    for (CModule* module : fModules)
    {
        if (module->GetModuleID() == id)
            return module;
    }
    return nullptr;
}

CModule& CPatchData::ModuleOrThrow(NSVostrane::u8 id) const
{
    CModule* module = GetModule(id);
    if (module == nullptr)
        throw XPDontExist(XPDontExist::kModule);
    return *module;
}

void CPatchData::RemoveModule(NSVostrane::u8 id)
{
    for (auto it = fModules.begin(); it != fModules.end(); ++it)
    {
        if ((*it)->GetModuleID() == id)
        {
            // Returns at once because the erased position must not be advanced. An id that is not
            // in the list is ignored, and cables that name the module stay in the forest.
            fModules.erase(it);
            return;
        }
    }
}

void CPatchData::SetContext(NSFile_V7::EContext context)
{
    fContext = context;
    for (CModule* module : fModules)
        module->SetContext(context);
}

// Answers the n-th free id, counting from 1. With ids 1, 2 and 4 taken and n = 2, the first round
// moves from 1 past 2 to 3, which is free; the second moves to 4, finds it taken and ends at 5.
// With n = 0 no round runs and the answer is 0.
NSVostrane::u8 CPatchData::GetUniqueID(NSVostrane::u8 n) const
{
    // Counted wide: a full id range must not wrap round to 0, which is no
    // module's id.
    unsigned candidate = 0;
    for (unsigned k = 0; k < n && candidate <= 0xFF; ++k)
    {
        ++candidate;
        // Restarting the scan after each hit finds ids in any list order.
        for (auto it = fModules.begin(); it != fModules.end();)
        {
            if ((*it)->GetModuleID() == candidate)
            {
                ++candidate;
                it = fModules.begin();
            }
            else
            {
                ++it;
            }
        }
    }
    // The outer loop stops once the candidate passes 255, and no 8-bit id can equal it by then, so
    // the scan ends too.
    if (candidate > 0xFF)
        throw XPToMany(XPToMany::kModules);
    return static_cast<NSVostrane::u8>(candidate);
}

int CPatchData::GetFreeNameIndex(std::string const& prefix) const
{
    std::vector<NSVostrane::u8> numbers;
    for (CModule const* module : fModules)
    {
        std::string const& name = module->GetName();
        // The prefix test guarantees that substr starts within the name or at its end, so it
        // cannot throw.
        if (name.starts_with(prefix))
            numbers.push_back(ReadNameNumber(name.substr(prefix.size(), 3)));
    }
    std::sort(numbers.begin(), numbers.end());
    int counter = 0;
    // Looks for the first gap in the sorted numbers. 1, 2, 4 raise the counter to 2, then 4 is not
    // 3, so the answer is 3. Duplicates, and names without a number, which read as 0, equal the
    // counter and are skipped. No matching name gives 1.
    for (NSVostrane::u8 number : numbers)
    {
        if (number == counter)
            continue;
        if (number != counter + 1)
            break;
        ++counter;
    }
    return counter + 1;
}

void CPatchData::MoveModule(NSVostrane::u8 id, NSVostrane::u8 column, NSVostrane::u8 row)
{
    ModuleOrThrow(id).SetQuantPos(column, row);
}

void CPatchData::SetModuleName(NSVostrane::u8 id, std::string const& name)
{
    ModuleOrThrow(id).SetName(name);
}

void CPatchData::SetColor(NSVostrane::u8 id, NSFile_V11::EModuleColor colour)
{
    CModule& module = ModuleOrThrow(id);
    // A colour the module already has is not set again.
    if (module.GetColor() != colour)
        module.SetColor(colour);
}

void CPatchData::SetABCode(NSVostrane::u8 id, NSFile_V11::EModuleBandWidth bandWidth)
{
    ModuleOrThrow(id).SetABCodeState(bandWidth);
}

void CPatchData::SetDSPCodeGroup(NSVostrane::u8 id, NSVostrane::u8 n, NSVostrane::u8 value)
{
    ModuleOrThrow(id).SetPartSelectorValue(n, value);
}

void CPatchData::SetCustomData(NSVostrane::u8 id, NSFile_V7::CCustomData const& data)
{
    ModuleOrThrow(id).SetCustomData(data);
}

void CPatchData::ValidateParamCount(NSVostrane::u8 id, NSVostrane::u8 count) const
{
    // The counts must match exactly; fewer parameters are refused just as more are.
    if (ModuleOrThrow(id).GetNoOfParams() != count)
        throw XPIncompleteData(XPIncompleteData::kParamData);
}

void CPatchData::CopyParamSetting(NSVostrane::u8 from, NSVostrane::u8 to)
{
    // Both settings come from a received message: they must name variations.
    if (from >= CModule::kNoOfVariations || to >= CModule::kNoOfVariations)
        throw XPOutOfRange(XPOutOfRange::kParamValue);
    for (CModule* module : fModules)
    {
        // The parameter count is itself 8 bits wide, so p reaches it before it could wrap.
        for (NSVostrane::u8 p = 0; p < module->GetNoOfParams(); ++p)
            module->SetParamValue(p, to, module->GetParamValue(p, from));
    }
}

void CPatchData::MacModulePositionSort()
{
    if (fModules.size() >= 2)
        fModules.sort(CGreater());
}

void CPatchData::CheckConnectorAndThrow(NSFile_V7::CConnector const& connector) const
{
    CModule const& module = ModuleOrThrow(connector.fModuleId);
    // The direction selects which count applies. Connector numbers start at 0: with two inputs, 0
    // and 1 pass and 2 throws.
    const NSVostrane::u8 count =
        connector.fIsOutput ? module.GetNoOfOutputs() : module.GetNoOfInputs();
    if (connector.fConnector >= count)
        throw XPDontExist(XPDontExist::kConnector);
}

bool CPatchData::IsInTree(NSFile_V11::CConnectorSpec const& spec) const
{
    return fCables.find(spec) != fCables.end();
}

bool CPatchData::IsLeafNode(NSFile_V11::CConnectorSpec const& spec) const
{
    const CCableTree::CConstIterator node = fCables.find(spec);
    // A connector without cables is not in the forest and so does not count as a leaf.
    return node != fCables.end() && node.IsLeaf();
}

NSFile_V11::CConnectorSpec CPatchData::GetCableChainID(NSFile_V11::CConnectorSpec const& spec) const
{
    return fCables.GetCableChainID(spec);
}

bool CPatchData::HasSignal(NSFile_V11::CConnectorSpec const& spec) const
{
    // The chain id is an output whenever the chain holds one. A connector without cables is its
    // own id, so a lone output has a signal and a lone input has none.
    return GetCableChainID(spec).fConnector.fIsOutput;
}

CPatchData::EConnectorColor
CPatchData::GetConnectorColor(NSFile_V11::CConnectorSpec const& spec) const
{
    CheckConnectorAndThrow(spec.fConnector);
    CPanel const* panel = ModuleOrThrow(spec.fConnector.fModuleId).GetPanel();
    // The colour is read from the panel, so a module without one throws here even though the
    // connector passed the check above.
    if (panel == nullptr || panel->GetHole(spec) == nullptr)
        throw XPDontExist(XPDontExist::kConnector);
    return static_cast<EConnectorColor>(panel->GetHoleColor(spec));
}

NSFile_V11::ECableColor
CPatchData::MapConnectorColorToCableColor(NSFile_V11::CConnectorSpec const& connector) const
{
    return MapConnectorColorToCableColor(GetConnectorColor(connector));
}

NSFile_V11::ECableColor CPatchData::MapConnectorColorToCableColor(EConnectorColor colour)
{
    switch (colour)
    {
    case EConnectorColor::kLogic:
        return NSFile_V11::kCableColor2;
    case EConnectorColor::kAudio:
        return NSFile_V11::kCableColor0;
    case EConnectorColor::kControl:
        return NSFile_V11::kCableColor1;
    case EConnectorColor::kLogicAtAudioRate:
        return NSFile_V11::kCableColor3;
    }
    // No connector item answers another code; a chain no output feeds.
    return NSFile_V11::kCableColor6;
}

void CPatchData::GetConnectorAbsCenter(NSFile_V11::CConnectorSpec const& connector,
                                       TPixel& point) const
{
    CPanel const* panel = ModuleOrThrow(connector.fConnector.fModuleId).GetPanel();
    // Without a panel the point is left as the caller passed it, so the caller must set it
    // beforehand.
    if (panel != nullptr)
        panel->GetConnectorAbsCenter(connector, point);
}

void CPatchData::ConnectCable(NSFile_V11::CCableSegmentSpec const& segment)
{
    // Both ends are checked before the forest is touched, so a bad second end cannot leave the
    // first one added.
    CheckConnectorAndThrow(segment.fEndA);
    CheckConnectorAndThrow(segment.fEndB);
    fCables.ConnectCable(segment);
}

void CPatchData::DeleteCable(NSFile_V11::CCableSegmentSpec const& segment)
{
    // The modules must still be in the list at this point, so a module's cables have to be deleted
    // before RemoveModule takes the module away.
    CheckConnectorAndThrow(segment.fEndA);
    CheckConnectorAndThrow(segment.fEndB);
    fCables.DeleteCable(segment);
}

void CPatchData::RecolorCable(NSFile_V11::CCableSegmentSpec const& segment)
{
    // Changes the first matching segment only. A segment that is not found is ignored, where
    // DeleteCable would throw.
    for (CCableSegmentIterator it(*this); !it.IsAtEnd(); ++it)
    {
        if (*it == segment)
        {
            it.SetColor(segment.fColor);
            return;
        }
    }
}

NSVostrane::u16 CPatchData::GetNoOfCableSegments() const
{
    NSVostrane::u16 count = 0;
    for (auto it = fCables.begin(); it != fCables.end(); ++it)
    {
        // Every node except a base has exactly one cable to its parent, so the count is nodes
        // minus trees: five nodes in two trees make three cables.
        if (!it.IsBase())
            ++count;
    }
    return count;
}

bool CPatchData::IsDirty() const
{
    // Changed parameters are not part of this answer; IsModuleParamsDirty reports them.
    return fModuleListDirty || fCablesDirty || fCustomDataDirty || fModules.AnyNameDirty();
}

bool CPatchData::IsCablesDirty(NSVostrane::u16& count) const
{
    if (!fCablesDirty)
        return false;
    // The count is written only when the cables are dirty; otherwise the caller's value stays.
    count = GetNoOfCableSegments();
    return true;
}

bool CPatchData::IsModuleNameDirty(NSVostrane::u8& id) const
{
    if (!fModules.AnyNameDirty())
        return false;
    bool found = false;
    for (CModule const* module : fModules)
    {
        // Finds the lowest dirty id whatever the list order. The found flag is tested first
        // because id holds the caller's value until a match is stored. Clearing that module's flag
        // with ClearDirtyModuleNameFlag and asking again gives the next higher one.
        if (module->IsNameDirty() && (!found || module->GetModuleID() < id))
        {
            id = module->GetModuleID();
            found = true;
        }
    }
    return found;
}

bool CPatchData::IsModuleParamsDirty(NSVostrane::u8& id) const
{
    if (!fModules.AnyParamsDirty())
        return false;
    bool found = false;
    for (CModule const* module : fModules)
    {
        // Picks the lowest id as IsModuleNameDirty does, with ClearDirtyModuleParamsFlag as the
        // step between two questions.
        if (module->AreParamsDirty() && (!found || module->GetModuleID() < id))
        {
            id = module->GetModuleID();
            found = true;
        }
    }
    return found;
}

void CPatchData::ClearDirtyModuleNameFlag(NSVostrane::u8 id)
{
    ModuleOrThrow(id).SetNameDirty(false);
}

void CPatchData::ClearDirtyModuleParamsFlag(NSVostrane::u8 id)
{
    ModuleOrThrow(id).SetParamsDirty(false);
}

void CPatchData::ClearAllDirtyFlags()
{
    fCablesDirty = false;
    fModuleListDirty = false;
    fCustomDataDirty = false;
    for (CModule* module : fModules)
        module->CleanAllDirtyFlags();
}

NSVostrane::u16 CPatchData::GetDynamicSize() const
{
    // Each cable counts 3 and each module adds its ram figure; a module without a resource spec
    // adds nothing. Four cables and modules of 10 and 20 give 42. The sum is kept in 16 bits and
    // wraps above 65535.
    NSVostrane::u16 size = static_cast<NSVostrane::u16>(3 * GetNoOfCableSegments());
    for (CModule const* module : fModules)
    {
        if (SModuleResourceSpec const* spec = module->GetModuleResourceSpec())
            size = static_cast<NSVostrane::u16>(size + spec->ram);
    }
    return size;
}

NSVostrane::CRect CPatchData::GetSummedAbsRect() const
{
    NSVostrane::CRect sum;
    bool first = true;
    for (CModule const* module : fModules)
    {
        CPanel const* panel = module->GetPanel();
        if (panel == nullptr)
            continue;
        // The first panel's rectangle is assigned rather than added, so the default rectangle
        // never enters the sum. It is what the caller gets when no module has a panel.
        if (first)
            sum = panel->GetAbsRect();
        else
            sum.Add(panel->GetAbsRect());
        first = false;
    }
    return sum;
}

void CPatchData::GetSelectionAbsCenter(NSVostrane::s16& x, NSVostrane::s16& y) const
{
    const NSVostrane::CRect sum = GetSummedAbsRect();
    // Half the size is added to the near edge: left 100 and width 50 give x = 125. The result is
    // cut to 16 bits.
    x = static_cast<NSVostrane::s16>(sum.fLeft + sum.GetWidth() / 2);
    y = static_cast<NSVostrane::s16>(sum.fTop + sum.GetHeight() / 2);
}
