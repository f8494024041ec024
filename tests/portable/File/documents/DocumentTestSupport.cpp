/*
 * Puts the same small set of fixed values into a patch of either record layout, so that tests can
 * compare documents in which no kind of record is left empty. One template does the work, and the
 * two overloads only make it available to other files for their patch class.
 */
#include "tests/portable/File/documents/DocumentTestSupport.h"

namespace
{
template <class TPatch> void FillRecords(TPatch& patch)
{
    using namespace NSFile_V11;
    patch.fPatchHeaderData.SetVoiceCount(5);
    for (std::size_t area = 0; area < 2; ++area)
    {
        patch.fModuleData[area].PushBack(CModuleData_11::CModuleDumpItem(
            7, 1, 2, 3, kModuleColor0, kControlRate, std::vector<std::uint8_t>{1}));
        patch.fCableData[area].PushBack(CCableSegmentSpec(
            NSFile_V7::CConnector(1, 0, true), NSFile_V7::CConnector(1, 1, false), kCableColor0));
        patch.fModuleNameData[area].AddName(1, area == 0 ? "Voice osc" : "FX osc");
    }
    for (auto& params : patch.fModuleParamData)
    {
        // Settings and module come first, as the values need both. The module has four parameters,
        // so indexes 2 and 3 are in range. Different values in the two settings would reveal
        // settings that were mixed up.
        params.AddParamSetting(0);
        params.AddParamSetting(1);
        params.AddModule(1, 4);
        params.SetParamValue(1, 0, 2, 99);
        params.SetParamValue(1, 1, 3, 17);
    }
    patch.fMorphMapData.AddParamSetting(0);
    patch.fMorphMapData.AddMorph(0, NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 2),
                                 CMorphMapData_11::TMorphGroup(3), -12);
    patch.fKnobMapData.AddKnob(CBarbTargetSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 2)),
                               TKnob(9));
    patch.fCtrlMapData.AddCtrl(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 1, 3), 21);
    auto custom = std::make_unique<NSFile_V7::CCustomData>();
    custom->WriteCustomUBYTE(4);
    patch.fModuleCustomData[1].AddCustomData(1, std::move(custom));
    patch.fTextpadData.SetText("Notes");
}
} // namespace

void FillPatch(CPatchFile_11& patch)
{
    FillRecords(patch);
}

void FillPatch(CPatchFile_13& patch)
{
    FillRecords(patch);
}
