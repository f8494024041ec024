/*
 * Saves and loads patches through real files and checks names, edited marks, alerts, dialogs and
 * the bytes on disk. SaveToFile writes to the spec it is given, while SavePatch goes to the
 * remembered document or, when there is none, asks through a save dialog. The fixture plays the
 * user, so answers have to be set up before the save that needs them. A failure may leave
 * SaveToFile as an exception, but SavePatch reports it as false.
 */
#include "LoadSaveFixture.h"

#include "messages/CBubble.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "tests/support/CFileSizeLimit.h"

namespace NSLoadSaveTest
{
namespace
{
constexpr char kNotInSync[] = "Synth and editor is currently not in sync, please try again.";

class PatchLoadSaveTest : public LoadSaveFixture
{
protected:
    // Two modules in the voice area, one in the FX area, a text.
    void FillPatch(CPatch& patch)
    {
        // Module ids count per area: id 1 is used in the voice area and again in the FX area, so a
        // lookup needs both context and id.
        AddModule(patch, NSFile_V7::kVoiceArea, kOscType, 1, 0, 0);
        AddModule(patch, NSFile_V7::kVoiceArea, kEnvType, 2, 0, 10);
        AddModule(patch, NSFile_V7::kFXArea, kOut2Type, 1, 1, 2);
        patch.SetTextpadString("Notes of the patch");
    }

    // A patch document of data version 17, which loads as a converted patch.
    void WriteVersion17(std::string const& name)
    {
        // Written straight from the file class, without a CPatch, because saving a patch would
        // produce the current version instead.
        CPatchFile_17 old;
        old.fTextpadData.SetText("Old text");
        CFileReader_Q5_1::WriteDataFile(Spec(name), old);
    }
};

TEST_F(PatchLoadSaveTest, ASavedPatchLoadsBackEqualAndSavesByteForByteAgain)
{
    FillPatch(*fPatch);
    // Variation 4 is among the nine that a document holds, so the focus survives the round trip;
    // variation 9 would come back as 0.
    fPatch->UpdateParamSettingFocus(4);
    // Makes sure the mark is set beforehand, so that finding it cleared below is the work of the
    // save.
    ASSERT_TRUE(fPatch->IsEdited());

    ASSERT_TRUE(fPatch->SaveToFile(Spec("First Sound.vxp")));
    EXPECT_FALSE(fPatch->IsEdited());
    EXPECT_EQ(fPatch->GetFlashName(), "First Sound");
    EXPECT_EQ(fPatch->GetNameFromDefaultFileSpec(), "First Sound.vxp");

    std::unique_ptr<CPatch> const loaded = LoadPatch("First Sound.vxp");
    EXPECT_EQ(loaded->GetFlashName(), "First Sound");
    EXPECT_FALSE(loaded->IsPatchDirty());
    EXPECT_FALSE(loaded->IsEdited());
    EXPECT_EQ(loaded->GetFocusedParamSetting(), 4);
    EXPECT_EQ(loaded->GetTextpad().GetText(), "Notes of the patch");
    struct SModule
    {
        NSFile_V7::EContext context;
        NSVostrane::u8 id;
        NSVostrane::u8 type;
    } const modules[] = {{NSFile_V7::kVoiceArea, 1, kOscType},
                         {NSFile_V7::kVoiceArea, 2, kEnvType},
                         {NSFile_V7::kFXArea, 1, kOut2Type}};
    for (SModule const& m : modules)
    {
        CModule const* module = loaded->GetPatchData(m.context).GetModule(m.id);
        ASSERT_NE(module, nullptr) << int(m.id);
        EXPECT_EQ(module->GetType(), m.type);
    }
    EXPECT_EQ(loaded->GetPatchData(NSFile_V7::kVoiceArea).size(), 2u);
    EXPECT_EQ(loaded->GetPatchData(NSFile_V7::kFXArea).size(), 1u);

    // The two files have different names and still must match in every byte, so the file's name
    // may not find its way into the content.
    ASSERT_TRUE(loaded->SaveToFile(Spec("Again.vxp")));
    EXPECT_EQ(Bytes("Again.vxp"), Bytes("First Sound.vxp"));
}

TEST_F(PatchLoadSaveTest, DocumentsHoldNineVariationsAndTheDumpForTheSynthTen)
{
    AddModule(*fPatch, NSFile_V7::kVoiceArea, kOscType, 1);
    // Index 9 is the tenth variation, one past the 0 to 8 that go into a document.
    fPatch->UpdateParamSettingFocus(9);

    CPatchParamSetting documentVariations;
    for (unsigned char v = 0; v < 9; ++v)
        documentVariations.AddParamSetting(v);
    CPatchFileCurrent document;
    fPatch->PatchToFile(&document, documentVariations);
    EXPECT_EQ(document.fModuleParamData[1].GetNumberOfParamSettings(), 9);
    // The focused variation 9 is not in the document, so the header falls back to 0 instead of
    // pointing at a missing variation. The dump below keeps 9, as it carries all ten.
    EXPECT_EQ(document.fPatchHeaderData.fFocusedVariation, 0);

    CBubble dump;
    fPatch->GetCompletePatchDump(dump);
    ASSERT_FALSE(dump.fMolecules.empty());
    // The header has to be the first molecule of the dump; the cast gives null if anything else
    // leads.
    auto const* header = dynamic_cast<CMPatchHeaderDump const*>(dump.fMolecules.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->fFocusedVariation, 9);
    // Counted because the check inside the loop would pass silently if no voice area dump were
    // found.
    int voiceParamDumps = 0;
    for (auto const& molecule : dump.fMolecules)
    {
        auto const* params = dynamic_cast<CMModuleParamDump const*>(molecule.get());
        if (params != nullptr && params->GetContext() == NSFile_V7::kVoiceArea)
        {
            ++voiceParamDumps;
            EXPECT_EQ(params->GetNumberOfParamSettings(), 10);
        }
    }
    EXPECT_EQ(voiceParamDumps, 1);
}

TEST_F(PatchLoadSaveTest, LoadingNamesThePatchAfterTheFileAndRemembersTheDocument)
{
    // The name has 20 characters before the extension. The patch name keeps the first 16, "A Name
    // Of Twenty", while the remembered document keeps the full file name.
    ASSERT_TRUE(fPatch->SaveToFile(Spec("A Name Of Twenty Chs.vxp")));
    std::unique_ptr<CPatch> const loaded = LoadPatch("A Name Of Twenty Chs.vxp");
    EXPECT_EQ(loaded->GetFlashName(), "A Name Of Twenty");
    ASSERT_TRUE(loaded->HasDefaultFileSpec());
    EXPECT_EQ(loaded->GetNameFromDefaultFileSpec(), "A Name Of Twenty Chs.vxp");
    // The file still gives the patch's name: it is proposed again; once the
    // patch has another name, a file name is made from that.
    EXPECT_EQ(loaded->GetSuggestedFileName(), "A Name Of Twenty Chs.vxp");
    loaded->SetFlashName("Other: name");
    EXPECT_EQ(loaded->GetSuggestedFileName(), Utils::MakeFileNameFromPatchName("Other: name"));
    EXPECT_EQ(loaded->GetKnobMap().GetFocusedParameterRow(), 0);
    EXPECT_EQ(loaded->GetKnobMap().GetFocusedParameterColumn(), 0);

    ASSERT_TRUE(fPatch->SaveToFile(Spec("Short.vxp")));
    EXPECT_EQ(LoadPatch("Short.vxp")->GetSuggestedFileName(), "Short.vxp");
}

TEST_F(PatchLoadSaveTest, ADefaultPatchFromThePreferencesFolderHasNoDocument)
{
    // The fixture points XDG_CONFIG_HOME at "config", which puts this folder where the editor
    // looks for its preferences. A patch loaded from there takes the file's name but does not
    // remember the file as its document.
    std::filesystem::create_directories(fFolder.File("config/test_patch_loadsave"));
    ASSERT_TRUE(fPatch->SaveToFile(Spec("config/test_patch_loadsave/InitPatch1.vxp")));
    std::unique_ptr<CPatch> const loaded = LoadPatch("config/test_patch_loadsave/InitPatch1.vxp");
    EXPECT_EQ(loaded->GetFlashName(), "InitPatch1");
    EXPECT_FALSE(loaded->HasDefaultFileSpec());
}

TEST_F(PatchLoadSaveTest, ADirtyPatchIsNotSaved)
{
    // Constructed directly and not by NewCleanPatch, so its dirty flags are still set. The save
    // must throw before it creates the file.
    CPatch dirty(false, nullptr);
    try
    {
        dirty.SaveToFile(Spec("Dirty.vxp"));
        ADD_FAILURE() << "saved";
    }
    catch (XFileBase const& error)
    {
        EXPECT_EQ(error.fMessage, kNotInSync);
    }
    EXPECT_FALSE(Exists("Dirty.vxp"));
}

TEST_F(PatchLoadSaveTest, AFailedSaveReportsFailureAndKeepsTheOldFileByteForByte)
{
    FillPatch(*fPatch);
    // This save also makes Kept.vxp the patch's document, so the SavePatch below goes to it
    // without a dialog.
    ASSERT_TRUE(fPatch->SaveToFile(Spec("Kept.vxp")));
    std::string const before = Bytes("Kept.vxp");
    AddModule(*fPatch, NSFile_V7::kFXArea, kOscType, 2);
    // The text alone is longer than the 100 bytes allowed below, so the write is bound to hit the
    // limit.
    fPatch->SetTextpadString(std::string(1000, 'x'));
    ASSERT_TRUE(fPatch->IsEdited());

    AnswerAlerts({kOK});
    {
        // The inner block confines the limit to this one save.
        CFileSizeLimit const limit(100);
        EXPECT_FALSE(fPatch->SavePatch());
    }
    ASSERT_EQ(fAlerts.size(), 1u);
    EXPECT_NE(fAlerts[0].find("File Save Error"), std::string::npos) << fAlerts[0];
    EXPECT_EQ(Bytes("Kept.vxp"), before);
    // Only Kept.vxp may be in the folder: a failed save leaves no partial or temporary file
    // behind.
    EXPECT_EQ(CFileSizeLimit::CountEntries(fFolder.Path()), 1u);
    // The changes are still unsaved, so the mark has to stay.
    EXPECT_TRUE(fPatch->IsEdited());
}

TEST_F(PatchLoadSaveTest, AConvertedPatchAsksOnceAndARefusalWritesNothing)
{
    WriteVersion17("Old Sound.vxp");
    std::string const old = Bytes("Old Sound.vxp");
    fPatch = LoadPatch("Old Sound.vxp");
    EXPECT_EQ(fPatch->GetTextpad().GetText(), "Old text");

    // Refused, to another file and to its own document: nothing is written
    // and File Save reports the refusal as a failure.
    AnswerAlerts({kCancel});
    EXPECT_FALSE(fPatch->SaveToFile(Spec("Elsewhere.vxp")));
    EXPECT_FALSE(Exists("Elsewhere.vxp"));
    AnswerAlerts({kCancel});
    EXPECT_FALSE(fPatch->SavePatch());
    EXPECT_EQ(Bytes("Old Sound.vxp"), old);
    // Closed without a button: refused as well.
    AnswerAlerts({});
    // With the answer queue empty, AnswerAlert closes the box through TryClosing, and that counts
    // as a refusal, not as consent.
    EXPECT_FALSE(fPatch->SavePatch());
    EXPECT_EQ(Bytes("Old Sound.vxp"), old);
    ASSERT_EQ(fAlerts.size(), 3u);
    for (std::string const& alert : fAlerts)
        EXPECT_NE(alert.find("Convert File"), std::string::npos) << alert;

    AnswerAlerts({kOK});
    EXPECT_TRUE(fPatch->SavePatch());
    EXPECT_EQ(fAlerts.size(), 4u);
    // The file on disk now carries version 23 where WriteVersion17 had put 17, so the accepted
    // save really replaced it.
    EXPECT_EQ(CPatchFilePort().LoadRaw(Spec("Old Sound.vxp"), nullptr)->GetVersion(),
              CFileData::kVersion23);

    // Converted once: the next save asks nothing.
    AnswerAlerts({});
    // An alert here would be closed unanswered, failing the save and raising the count to five.
    EXPECT_TRUE(fPatch->SavePatch());
    EXPECT_EQ(fAlerts.size(), 4u);
}

TEST_F(PatchLoadSaveTest, AFailureThatIsNotAFileErrorIsAFailedSave)
{
    WriteVersion17("Old Sound.vxp");
    std::string const old = Bytes("Old Sound.vxp");
    fPatch = LoadPatch("Old Sound.vxp");
    // Without an application the convert alert cannot be shown: its
    // failure is no save.
    fApp.reset();
    // The same failure is seen from both entry points: SaveToFile lets the exception through,
    // SavePatch catches it and returns false. Neither may touch the disk.
    EXPECT_ANY_THROW(fPatch->SaveToFile(Spec("Elsewhere.vxp")));
    EXPECT_FALSE(Exists("Elsewhere.vxp"));
    EXPECT_FALSE(fPatch->SavePatch());
    EXPECT_EQ(Bytes("Old Sound.vxp"), old);
}

TEST_F(PatchLoadSaveTest, SaveAsNamesThePatchAfterTheChosenFileAndTheNextSaveAsksNothing)
{
    FillPatch(*fPatch);
    AnswerSaveDialogs(std::nullopt);
    EXPECT_FALSE(fPatch->SavePatch());
    EXPECT_FALSE(fPatch->HasDefaultFileSpec());

    AnswerSaveDialogs("Lead Sound.vxp");
    EXPECT_TRUE(fPatch->SavePatch());
    // The cancelled dialog recorded a proposal too, so index 1 belongs to the confirmed one.
    ASSERT_EQ(fProposedNames.size(), 2u);
    EXPECT_EQ(fProposedNames[1], "New patch.vxp");
    EXPECT_EQ(fPatch->GetFlashName(), "Lead Sound");
    EXPECT_FALSE(fPatch->IsEdited());
    ASSERT_TRUE(Exists("Lead Sound.vxp"));

    AddModule(*fPatch, NSFile_V7::kFXArea, kOscType, 2);
    fPatch->SetTextpadString("Changed");
    EXPECT_TRUE(fPatch->SavePatch());
    EXPECT_EQ(fProposedNames.size(), 2u);
    EXPECT_EQ(LoadPatch("Lead Sound.vxp")->GetTextpad().GetText(), "Changed");
}

TEST_F(PatchLoadSaveTest, LoadingAppliesWhatItCanAndReportsTheRestAsOneWarning)
{
    CPatchFileCurrent document;
    document.fModuleData[0].PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
        kOscType, 1, 0, 0, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}));
    // Searches downwards for a type without a module builder. If 254 has none it is taken at once;
    // reaching 0 means that none was found, and the assertion stops the test.
    NSVostrane::u8 unknown = 254;
    while (unknown > 0 && fModules->GetModuleBuilder(unknown) != nullptr)
        --unknown;
    ASSERT_GT(unknown, 0) << "every type is in the catalogue";
    document.fModuleData[0].PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
        unknown, 2, 0, 5, NSFile_V11::kModuleColor0, NSFile_V11::kControlRate, {}));
    document.fTextpadData.SetText("Still here");
    CFileReader_Q5_1::WriteDataFile(Spec("Partly.vxp"), document);

    try
    {
        // The throw destroys the patch that LoadPatch was filling, so what was applied can't be
        // inspected here. The second load below therefore works on a patch owned by the test.
        LoadPatch("Partly.vxp");
        ADD_FAILURE() << "loaded without a warning";
    }
    catch (XFileBase const& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kGeneral);
        EXPECT_FALSE(error.fMessage.empty());
    }
    CPatch patch(false, nullptr);
    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(Spec("Partly.vxp"), nullptr);
    // Given a name instead of a file spec, the load names the patch "Slot name" and remembers no
    // document. The exception comes after the usable parts are in place: module 1 and the text are
    // there, only module 2 is left out.
    EXPECT_THROW(patch.LoadFromFile(CPatchFileCurrent(*data), std::string("Slot name")), XFileBase);
    EXPECT_EQ(patch.GetFlashName(), "Slot name");
    EXPECT_NE(patch.GetPatchData(NSFile_V7::kVoiceArea).GetModule(1), nullptr);
    EXPECT_EQ(patch.GetPatchData(NSFile_V7::kVoiceArea).GetModule(2), nullptr);
    EXPECT_EQ(patch.GetTextpad().GetText(), "Still here");
    EXPECT_FALSE(patch.IsPatchDirty());
    EXPECT_FALSE(patch.HasDefaultFileSpec());
}

TEST_F(PatchLoadSaveTest, TheTextpadAndTheCurrentNotesMarkThePatchEdited)
{
    // 1100 characters are cut to the textpad's limit of 1024.
    fPatch->SetTextpadString(std::string(1100, 'a'));
    EXPECT_EQ(fPatch->GetTextpad().GetText(), std::string(1024, 'a'));
    EXPECT_TRUE(fPatch->IsEdited());

    // A locked (dirty) patch keeps the text without sending it.
    CPatch locked(false, nullptr);
    locked.SetTextpadString("Local only");
    EXPECT_EQ(locked.GetTextpad().GetText(), "Local only");
    EXPECT_TRUE(locked.IsEdited());

    // Starts with both marks cleared, so the edited and the dirty mark seen below both come from
    // MarkCurrentNotesAsDirty.
    std::unique_ptr<CPatch> const notes = NewCleanPatch();
    notes->MarkCurrentNotesAsDirty();
    EXPECT_TRUE(notes->IsEdited());
    EXPECT_TRUE(notes->IsPatchDirty());
}

} // namespace
} // namespace NSLoadSaveTest
