// The patch as a document: its image in the current document records, its
// loading through the dump molecules a synth upload is made of, its saving,
// the names it takes from and gives to files, and its textpad and current
// notes.

#include "portable/Patch/document/CPatch.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "messages/CBubble.h"
#include "messages/CMoleculeFactory.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMMutaSetMarker.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchNameDump.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/mutator/CMutaSynthData.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
constexpr char kNotInSync[] = "Synth and editor is currently not in sync, please try again.";
constexpr char kSaveErrorScript[] = "[STOP][File Save Error]%.100s[OK]";
// Documents hold variations 0 to 8; the tenth stays in the editor.
constexpr unsigned char kDocumentVariations = 9;

// Whether the document lies directly in the preferences folder, where the
// default patches are kept. A preferences folder that cannot be found holds
// no document.
bool IsInPreferenceFolder(NSVostrane::CFileSpec const& spec)
{
    try
    {
        std::unique_ptr<NSVostrane::CDirSpec> const preferences =
            NSVostrane::CDirSpec::NewFromPreferenceFolder();
        std::unique_ptr<NSVostrane::CDirSpec> const parent =
            NSVostrane::CDirSpec::NewParentDirForFile(&spec);
        return parent->IsEqual(preferences.get());
    }
    catch (NSVostrane::XBase const&)
    {
        return false;
    }
}

void ShowSaveError(std::string const& message)
{
    char script[256] = {};
    std::snprintf(script, sizeof script, kSaveErrorScript, message.c_str());
    try
    {
        NSVostrane::CAlertBox::DoDefaultAlert(script);
    }
    catch (NSVostrane::XBase const&)
    {
        // Without an application there is nobody to tell; the result
        // reports the failure.
    }
}
} // namespace

// ---- The document image

void CPatch::PatchToFile(CPatchFileCurrent* file, CPatchParamSetting const& settings) const
{
    CMPatchHeaderDump header(*fPatchHeader);
    if (!settings.DoesParamSettingExist(header.fFocusedVariation))
        header.fFocusedVariation = 0;
    file->fPatchHeaderData = header;

    file->fModuleData[0] = CMModuleDump(fVoiceArea);
    file->fModuleData[1] = CMModuleDump(fFxArea);
    file->fCurrentVoiceData = CMCurrentNotesDump(fCurrentNotes);
    file->fCableData[0] = CMCableDump(fVoiceArea);
    file->fCableData[1] = CMCableDump(fFxArea);
    file->fModuleParamData[0] = CMModuleParamDump(settings, fPatchSettings);
    file->fModuleParamData[1] = CMModuleParamDump(settings, fVoiceArea);
    file->fModuleParamData[2] = CMModuleParamDump(settings, fFxArea);
    file->fMorphMapData = CMMorphMapDump(settings, *fMorphMap);
    file->fKnobMapData = CMKnobMapDump(*fKnobMap);
    file->fCtrlMapData = CMCtrlMapDump(*fCtrlMap);
    file->fModuleCustomData[0] = CMModuleCustomDataDump(fPatchSettings);
    file->fModuleCustomData[1] = CMModuleCustomDataDump(fVoiceArea);
    file->fModuleCustomData[2] = CMModuleCustomDataDump(fFxArea);
    file->fModuleNameData[0] = CMModuleNameDump(fVoiceArea);
    file->fModuleNameData[1] = CMModuleNameDump(fFxArea);
    file->fTextpadData = CMNotePadDump(fTextpad);
}

void CPatch::FileToBubble(CPatchFileCurrent const& file, CBubble* bubble) const
{
    if (!CMoleculeFactory::gFactory)
        throw std::logic_error("CPatch::FileToBubble: no molecule factory");
    // The chunks' tags are the command bytes of the dump molecules, so the
    // body written as a document reads back molecule by molecule.
    auto stream = std::make_unique<CFileByteStream>();
    file.WriteMolecules(*stream);
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    while (!stream->IsAtEnd())
    {
        std::unique_ptr<CMolecule> molecule =
            CMoleculeFactory::gFactory->CreateMoleculeFromID(stream->PeekUByte());
        if (molecule == nullptr)
            throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
        molecule->ReadStream(static_cast<CBitStream&>(*stream));
        bubble->fMolecules.push_back(std::move(molecule));
    }
}

void CPatch::GetCompletePatchDump(CBubble& bubble) const
{
    auto file = std::make_unique<CPatchFileCurrent>();
    PatchToFile(file.get(), *fParamSettings);
    FileToBubble(*file, &bubble);
}

// ---- Loading

void CPatch::LoadFromFile(CPatchFileCurrent const& file, std::string const& name)
{
    // A load that fails leaves nothing marked to be fetched from the synth.
    NSVostrane::CScopeExit clearOnFailure([this] { ClearAllDirtyFlags(); });
    try
    {
        SetFlashName(name);
        CBubble bubble;
        FileToBubble(file, &bubble);
        BubbleInput(bubble, kForceSetup);
        fKnobMap->SetFocusedParameterPage(0);
        fSync.MarkClean(ERecord::kPageFocus);
        UpdateParamSettingFocus(file.fPatchHeaderData.fFocusedVariation);
        // The patch now holds what the editor made: nothing is to be fetched.
        if (IsPatchDirty())
            ClearAllDirtyFlags();
        TakeDocumentImage();
    }
    catch (XFileBase const&)
    {
        // Already a document's failure: it passes as it is.
        throw;
    }
    catch (XDrovakBase const& error)
    {
        throw XFileBase(error.fMessage);
    }
    clearOnFailure.Dismiss();
}

void CPatch::LoadFromFile(CPatchFileCurrent const& file, NSVostrane::CFileSpec const& spec)
{
    LoadFromFile(file, Utils::MakePatchNameFromFileName(spec));
    fConverted = file.fConverted;
    // A default patch from the preferences folder is saved through the
    // save-as dialog, never over itself.
    if (!IsInPreferenceFolder(spec))
        fFileSpec = std::make_unique<NSVostrane::CFileSpec>(spec);
}

// ---- Saving

std::unique_ptr<CPatchFileCurrent> CPatch::DocumentImage() const
{
    if (IsPatchDirty())
        throw XFileBase(kNotInSync);
    CPatchParamSetting documentVariations;
    for (unsigned char v = 0; v < kDocumentVariations; ++v)
        documentVariations.AddParamSetting(v);
    auto file = std::make_unique<CPatchFileCurrent>();
    PatchToFile(file.get(), documentVariations);
    return file;
}

void CPatch::FoldAudition()
{
    if (!HasUnsavedAudition())
        return;
    if (IsLocked())
        throw XFileBase(kNotInSync);
    constexpr NSVostrane::u8 audition = CMutaSynthData::kAuditionVariation;
    const NSVostrane::u8 target = fDocumentFocus;
    CPatchParamSetting targetOnly;
    targetOnly.AddParamSetting(target);

    auto pair = std::make_unique<CUndoRedoPair>(false);
    pair->PushRedoMolecule(std::make_unique<CMParamSettingCopy>(audition, target));
    pair->PushRedoMolecule(std::make_unique<CMParamSettingFocus>(target));
    // Undo runs from the last pushed: the marker on the auditioned
    // individual, the audition's focus, then the target's own values and
    // morphs.
    for (NSFile_V7::EContext context :
         {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        pair->PushUndoMolecule(
            std::make_unique<CMModuleParamDump>(targetOnly, GetPatchData(context)));
    pair->PushUndoMolecule(std::make_unique<CMMorphMapDump>(targetOnly, *fMorphMap));
    pair->PushUndoMolecule(std::make_unique<CMParamSettingFocus>(audition));
    if (fMutaSynthData != nullptr)
    {
        if (const CMutaBoxSpec marker = fMutaSynthData->GetFocus(); marker.IsValid())
            pair->PushUndoMolecule(std::make_unique<CMMutaSetMarker>(marker));
    }
    UndoUserBubbleOutput(std::move(pair));
    // A step the synth could not take left the audition where it was: the
    // document would not hold what is heard.
    if (HasUnsavedAudition())
        throw XFileBase(kNotInSync);
}

void CPatch::PutInCanonicalOrder(CPatchFile_23& file)
{
    using NSFile_V11::CCableData_11;
    using NSFile_V11::CCableSegmentSpec;
    using NSFile_V11::CModuleData_11;
    for (CModuleData_11& modules : file.fModuleData)
    {
        std::vector<CModuleData_11::CModuleDumpItem> items;
        for (CModuleData_11::CConstIterator it(modules); !it.IsAtEnd(); ++it)
            items.push_back(*it);
        std::stable_sort(items.begin(), items.end(),
                         [](auto const& a, auto const& b) { return a.fId < b.fId; });
        CModuleData_11 sorted(modules.GetContext());
        for (auto const& item : items)
            sorted.PushBack(item);
        modules = std::move(sorted);
    }
    auto const key = [](NSFile_V7::CConnector const& end)
    { return std::tuple(end.fModuleId, end.fIsOutput, end.fConnector); };
    for (CCableData_11& cables : file.fCableData)
    {
        std::vector<CCableSegmentSpec> segments;
        for (CCableData_11::CIterator it(cables); !it.IsAtEnd(); ++it)
        {
            CCableSegmentSpec segment = *it;
            // A segment joins its two ends whichever comes first.
            if (key(segment.fEndB) < key(segment.fEndA))
                std::swap(segment.fEndA, segment.fEndB);
            segments.push_back(segment);
        }
        std::stable_sort(segments.begin(), segments.end(),
                         [&key](CCableSegmentSpec const& a, CCableSegmentSpec const& b)
                         {
                             return std::tuple(key(a.fEndA), key(a.fEndB), a.fColor) <
                                    std::tuple(key(b.fEndA), key(b.fEndB), b.fColor);
                         });
        CCableData_11 sorted(cables.GetContext());
        for (CCableSegmentSpec const& segment : segments)
            sorted.PushBack(segment);
        cables = std::move(sorted);
    }
}

CEditedMark::TImage CPatch::EditedMarkImage() const
{
    try
    {
        CPatchParamSetting documentVariations;
        for (unsigned char v = 0; v < kDocumentVariations; ++v)
            documentVariations.AddParamSetting(v);
        auto file = std::make_unique<CPatchFileCurrent>();
        PatchToFile(file.get(), documentVariations);
        PutInCanonicalOrder(*file);
        return CEditedMark::ImageOf(*file, GetFlashName());
    }
    catch (...)
    {
        // A model that cannot be written has no image to compare: the mark
        // follows the edits alone, and Save reports the failure itself.
        return std::nullopt;
    }
}

bool CPatch::SaveToFile(NSVostrane::CFileSpec const& spec)
{
    bool const wasSaving = fSaving;
    fSaving = true;
    NSVostrane::CScopeExit const saved([this, wasSaving] { fSaving = wasSaving; });
    if (IsPatchDirty())
        throw XFileBase(kNotInSync);

    if (fConverted && !ConvertAlert(GetFlashName()))
        return false;
    // What is heard is what is written: an audition becomes a step of the
    // patch before its image is taken.
    FoldAudition();
    std::unique_ptr<CPatchFileCurrent> const file = DocumentImage();
    // A failure of the write leaves the old file, and this patch, as they
    // were: nothing below runs.
    CPatchFilePort().SaveFromEditor(spec, *file);
    fConverted = false;

    if (fFileSpec.get() != &spec)
        fFileSpec = std::make_unique<NSVostrane::CFileSpec>(spec);

    std::string const fileName = Utils::MakePatchNameFromFileName(spec);
    if (fileName != GetFlashName() && !IsLocked())
    {
        // Renamed as the patch name dialog renames it: sent to a connected
        // slot and applied here through the user output.
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMPatchNameDump>(fileName));
        // The document is written: a port that fails the name does not undo
        // the save. The failure goes to the log.
        try
        {
            UserBubbleOutput(bubble);
        }
        catch (XDrovakBase const&)
        {
            NSVostrane::LogException(std::current_exception());
        }
    }

    // What was written is the document now (with the name the file gives).
    TakeDocumentImage();
    ForceSetup();
    return true;
}

void CPatch::SaveCopyToFile(NSVostrane::CFileSpec const& spec)
{
    bool const wasSaving = fSaving;
    fSaving = true;
    NSVostrane::CScopeExit const saved([this, wasSaving] { fSaving = wasSaving; });
    // The copy is written as the document would be; the patch is left as it
    // was, its own document and edited state included.
    CPatchFilePort().SaveFromEditor(spec, *DocumentImage());
}

bool CPatch::SavePatch()
{
    bool const wasSaving = fSaving;
    fSaving = true;
    NSVostrane::CScopeExit const saved([this, wasSaving] { fSaving = wasSaving; });
    try
    {
        if (fFileSpec != nullptr && Utils::MakePatchNameFromFileName(*fFileSpec) == GetFlashName())
            return SaveToFile(*fFileSpec);

        std::unique_ptr<NSVostrane::CFileSpec> chosen;
        if (!SaveAsPatchDialog(chosen, Utils::MakeFileNameFromPatchName(GetFlashName())))
            return false;
        return SaveToFile(*chosen);
    }
    catch (XFileBase const& error)
    {
        ShowSaveError(error.fMessage);
        return false;
    }
    catch (...)
    {
        // Not a document's failure: no text to show, but no save either.
        return false;
    }
}

// ---- Names

std::string CPatch::GetNameFromDefaultFileSpec() const
{
    if (fFileSpec == nullptr)
        return {};
    char name[NSVostrane::CFileSpec::kMaxNameLength + 1] = {};
    fFileSpec->GetFileNameWithExtension(name);
    return name;
}

std::string CPatch::GetSuggestedFileName() const
{
    if (fFileSpec != nullptr && Utils::MakePatchNameFromFileName(*fFileSpec) == GetFlashName())
        return GetNameFromDefaultFileSpec();
    return Utils::MakeFileNameFromPatchName(GetFlashName());
}

// ---- Textpad and current notes

void CPatch::SetTextpadString(std::string const& text)
{
    fTextpad.SetText(text);
    if (!IsLocked())
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMNotePadDump>(fTextpad));
        UserBubbleOutput(bubble);
    }
    SetEdited();
}

void CPatch::MarkCurrentNotesAsDirty()
{
    SetEdited();
    fSync.MarkDirty(ERecord::kCurrentNotes);
}
