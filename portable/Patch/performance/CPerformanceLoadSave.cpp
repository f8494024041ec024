// The performance as a document: its image in the current document records,
// its saving, and the names it takes from and proposes for files. Loading,
// which makes slot patches through the patch manager, is in
// CPerformanceLoad.cpp, so that a program that only saves does not need the
// managers.

#include "portable/Patch/performance/CPerformance.h"

#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"

#include <memory>

namespace
{
constexpr char kNotInSync[] = "Synth and editor is currently not in sync, please try again.";
// Documents hold variations 0 to 8 of each slot patch.
constexpr unsigned char kDocumentVariations = 9;
} // namespace

void CPerformance::PerformanceToFile(CPerformance const* performance, CPerformanceFileCurrent* file)
{
    file->fPerformanceHeader = performance->fHeader;
    file->fGlobalKnobMapData = performance->fKnobMap;

    CPatchParamSetting documentVariations;
    for (unsigned char v = 0; v < kDocumentVariations; ++v)
        documentVariations.AddParamSetting(v);
    for (std::size_t slot = 0; slot < kNumberOfSlots; ++slot)
    {
        // A performance with an empty slot is dirty and never saved; its
        // image keeps an empty patch there.
        CPatch const* patch = performance->fPatch[slot];
        if (patch == nullptr)
            continue;
        auto image = std::make_unique<CPatchFileCurrent>();
        patch->PatchToFile(image.get(), documentVariations);
        file->fPatch[slot] = *image;
        // The slot's patch name as the patch has it now: a slot patch renamed
        // in a local performance keeps its new name in the document.
        file->fPerformanceHeader.SetPatchName(CPerformanceHeader::TSlot(slot),
                                              patch->GetFlashName());
    }
}

void CPerformance::SaveToFile(NSVostrane::CFileSpec const& spec)
{
    if (IsDirty())
        throw XFileBase(kNotInSync);
    // What each slot plays is what is written: an audition becomes a step of
    // its patch before the image is taken.
    for (CPatch* patch : fPatch)
    {
        if (patch != nullptr)
            patch->FoldAudition();
    }
    auto file = std::make_unique<CPerformanceFileCurrent>();
    PerformanceToFile(this, file.get());
    CPatchFilePort().SaveFromEditor(spec, *file);

    SetPerformanceNameWhenPossible(Utils::MakePerformanceNameFromFileName(spec));
    if (fFileSpec.get() != &spec)
        fFileSpec = std::make_unique<NSVostrane::CFileSpec>(spec);
    // What was written is the document now (with the name the file gives).
    TakeDocumentImage();
}

CEditedMark::TImage CPerformance::EditedMarkImage() const
{
    try
    {
        auto file = std::make_unique<CPerformanceFileCurrent>();
        PerformanceToFile(this, file.get());
        for (CPatchFile_23& patch : file->fPatch)
            CPatch::PutInCanonicalOrder(patch);
        return CEditedMark::ImageOf(*file, GetName());
    }
    catch (...)
    {
        // A model that cannot be written has no image to compare: the mark
        // follows the edits alone, and Save reports the failure itself.
        return std::nullopt;
    }
}

std::string CPerformance::GetNameFromDefaultFileSpec() const
{
    if (fFileSpec == nullptr)
        return {};
    char name[NSVostrane::CFileSpec::kMaxNameLength + 1] = {};
    fFileSpec->GetFileNameWithExtension(name);
    return name;
}

std::string CPerformance::GetSuggestedFileName() const
{
    if (fFileSpec != nullptr && Utils::MakePerformanceNameFromFileName(*fFileSpec) == GetName())
        return GetNameFromDefaultFileSpec();
    return Utils::MakeFileNameFromPerformanceName(GetName());
}
