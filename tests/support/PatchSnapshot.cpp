#include "tests/support/PatchSnapshot.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCableDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace
{

using TMorphGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
constexpr unsigned kVariations = 10;

std::string Connector(NSFile_V7::CConnector const& c)
{
    return std::to_string(c.fModuleId) + (c.fIsOutput ? "o" : "i") + std::to_string(c.fConnector);
}

std::string Spec(NSFile_V7::CParamSpec const& spec)
{
    return "c" + std::to_string(spec.fContext) + " m" + std::to_string(spec.fModuleId) + " p" +
           std::to_string(spec.fParamNumber);
}

void AddModule(std::vector<std::string>& lines, std::string const& area, CModule const& module)
{
    std::ostringstream head;
    head << area << " module " << int(module.GetModuleID()) << " type " << int(module.GetType())
         << " at " << int(module.GetColumn()) << "," << int(module.GetRow()) << " colour "
         << int(module.GetColor()) << " band " << int(module.GetABCodeState()) << " locked "
         << module.IsLocked() << " name '" << module.GetName() << "' selectors";
    std::vector<NSVostrane::u8> selectors;
    module.GetPartSelectorList(selectors);
    for (NSVostrane::u8 s : selectors)
        head << " " << int(s);
    NSFile_V7::CCustomData custom;
    module.GetCustomData(custom);
    head << " custom";
    for (unsigned char b : custom.GetData())
        head << " " << int(b);
    lines.push_back(head.str());

    for (NSVostrane::u8 p = 0; p < module.GetNoOfParams(); ++p)
    {
        std::ostringstream values;
        values << area << " module " << int(module.GetModuleID()) << " param " << int(p)
               << " values";
        for (unsigned v = 0; v < kVariations; ++v)
            values << " " << int(module.GetParamValue(p, NSVostrane::u8(v)));
        lines.push_back(values.str());
        for (unsigned v = 0; v < kVariations; ++v)
            for (unsigned g = 0; g < NSFile_V11::CMorphMapData_11::kNumberOfGroups; ++g)
                if (const int amount =
                        module.GetMorphDelta(p, NSVostrane::u8(v), TMorphGroup(NSVostrane::u8(g)));
                    amount != 0)
                    lines.push_back(area + " module " + std::to_string(module.GetModuleID()) +
                                    " param " + std::to_string(p) + " morph v" + std::to_string(v) +
                                    " g" + std::to_string(g) + " " + std::to_string(amount));
    }
}

void AddArea(std::vector<std::string>& lines, CPatch const& patch, NSFile_V7::EContext context)
{
    const std::string area = "area " + std::to_string(context);
    CPatchData const& content = patch.GetPatchData(context);
    for (CModule const* module : content)
        AddModule(lines, area, *module);

    std::vector<std::string> cables;
    const CMCableDump dump(content);
    for (NSFile_V11::CCableData_11::CConstIterator it(dump); !it.IsAtEnd(); ++it)
    {
        std::string a = Connector(it->fEndA);
        std::string b = Connector(it->fEndB);
        if (b < a)
            std::swap(a, b);
        cables.push_back(area + " cable " + a + "-" + b + " colour " + std::to_string(it->fColor));
    }
    std::sort(cables.begin(), cables.end());
    lines.insert(lines.end(), cables.begin(), cables.end());

    SModuleResourceSpec const& load = patch.GetPatchLoad().GetLocalLoad(context);
    std::ostringstream figures;
    figures << area << " load cycles " << load.aCycles << "/" << load.bCycles << " ram " << load.ram
            << " x " << load.aX << "/" << load.bX << " y " << load.aY << "/" << load.bY << " p "
            << load.aP << "/" << load.bP << " zp " << int(load.zeroPage) << " q " << load.q << " r "
            << load.r;
    lines.push_back(figures.str());
}

} // namespace

PatchSnapshot::PatchSnapshot(CPatch const& patch)
{
    for (NSFile_V7::EContext context :
         {NSFile_V7::kFXArea, NSFile_V7::kVoiceArea, NSFile_V7::kPatchSettings})
        AddArea(fLines, patch, context);

    CMorphMap const& morphs = patch.GetMorphMap();
    for (CMorphMap::CParamSettingIdIterator v(morphs); !v.IsAtEnd(); ++v)
    {
        fLines.push_back("morph map v" + std::to_string(*v));
        for (CMorphMap::CMorphSpecIterator m(morphs, *v); !m.IsAtEnd(); ++m)
            fLines.push_back(
                "morph v" + std::to_string(*v) + " " +
                Spec(NSFile_V7::CParamSpec(m.GetContext(), m.GetModuleID(), m.GetParamNo())) +
                " g" + std::to_string(m.GetMorphGroup().fValue) + " " +
                std::to_string(m.GetMorphDelta()));
    }

    for (auto const& [target, knob] : patch.GetKnobMap())
        fLines.push_back("knob " + std::to_string(knob.fValue) + " " + Spec(target.fParamSpec) +
                         " type " + std::to_string(target.fAssignType) + " slot " +
                         std::to_string(target.fSlot.fValue));
    for (auto const& [spec, ctrl] : patch.GetCtrlMap())
        fLines.push_back("ctrl " + std::to_string(ctrl) + " " + Spec(spec));

    CPatchHeader const& header = patch.GetPatchHeader();
    std::ostringstream head;
    head << "header voices " << int(header.GetVoiceCount()) << " mode " << header.fVoiceMode
         << " octave " << int(header.GetOctaveShift()) << " splitter " << header.GetSplitterPos()
         << " category " << int(header.GetCategory()) << " variation "
         << int(header.fFocusedVariation) << " cables " << header.AreCablesVisible() << " colours";
    for (unsigned char c = 0; c < NSFile_V11::CPatchHeaderData_11::kNumberOfCableColors; ++c)
        head << " " << header.IsCabelColorVisible(c);
    fLines.push_back(head.str());
    fLines.push_back("name '" + patch.GetFlashName() + "'");
}

void PrintTo(PatchSnapshot const& snapshot, std::ostream* out)
{
    for (std::string const& line : snapshot.GetLines())
        *out << "\n  " << line;
}
