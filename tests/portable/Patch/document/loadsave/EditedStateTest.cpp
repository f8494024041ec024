// The edited mark of patch and performance documents: set by every kind of
// change, cleared by undoing back to the document as it was read, set again
// by the redo, and cleared by the save that writes it. The mark a window
// shows follows once an idle pass has run.
#include "LoadSaveFixture.h"

#include "messages/patch/CMParamChange.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentNames.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"

#include <array>
#include <functional>
#include <string>

namespace NSLoadSaveTest
{
namespace
{

using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;

// An oscillator (1) whose first output may feed the first input of an
// output module (2).
constexpr NSVostrane::u8 kCableOscType = 97;
constexpr NSVostrane::u8 kCableOutType = 3;
constexpr NSVostrane::u8 kOsc = 1;
constexpr NSVostrane::u8 kOut = 2;

enum class EDocument
{
    kPatch,
    kPerformance
};

// The document under test: a lone patch, or a performance with the patch in
// its slot A.
struct SDocument
{
    CPatch* fPatch = nullptr;
    CPerformance* fPerformance = nullptr;
    // The names as opened.
    std::string fPatchName;
    std::string fPerformanceName;
};

using TStep = std::function<void(SDocument&)>;

class EditedStateTest : public LoadSaveFixture
{
protected:
    void TearDown() override
    {
        fLoadedPatch.reset();
        fLoadedPerformance.reset();
        LoadSaveFixture::TearDown();
    }

    // A clean patch with the oscillator and the output module, not cabled.
    static std::unique_ptr<CPatch> NewDocumentPatch(std::string const& text)
    {
        std::unique_ptr<CPatch> patch = NewCleanPatch();
        AddModule(*patch, kVoiceArea, kCableOscType, kOsc, 0, 0);
        AddModule(*patch, kVoiceArea, kCableOutType, kOut, 1, 0);
        patch->SetTextpadString(text);
        patch->ClearEditedFlag();
        return patch;
    }

    // The document written to a file, then read into the model as the
    // editor opens it.
    SDocument Open(EDocument kind)
    {
        if (kind == EDocument::kPatch)
        {
            fPatch = NewDocumentPatch("Lone");
            EXPECT_TRUE(fPatch->SaveToFile(Spec("Lone.vxp")));
            fLoadedPatch = LoadPatch("Lone.vxp");
            return {fLoadedPatch.get(), nullptr, fLoadedPatch->GetFlashName(), {}};
        }
        CPerformance written;
        std::array<std::unique_ptr<CPatch>, 4> slots;
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            slots[slot] = NewDocumentPatch(std::string("Slot ") + char('A' + slot));
            slots[slot]->ConnectPerformance(&written, CPatch::TSlot{slot});
        }
        written.ClearAllDirtyFlags();
        written.SaveToFile(Spec("Live.vxf"));
        for (auto& slot : slots)
            slot.reset();

        NSVostrane::CFileSpec const spec = Spec("Live.vxf");
        fLoadedPerformance = std::make_unique<CPerformance>();
        fLoadedPerformance->LoadFromFile(
            CPerformanceFileCurrent(*CPatchFilePort().Load(spec, nullptr)), spec);
        CPatch* slotA = fLoadedPerformance->GetPatch(CPerformance::TSlot{0});
        return {slotA, fLoadedPerformance.get(), slotA != nullptr ? slotA->GetFlashName() : "",
                fLoadedPerformance->GetName()};
    }

    // The mark of the document: the performance's for a performance.
    static bool Edited(SDocument const& document)
    {
        return document.fPerformance != nullptr ? document.fPerformance->IsEdited()
                                                : document.fPatch->IsEdited();
    }

    // The mark the patch's window shows after an idle pass.
    void IdlePass(SDocument& document)
    {
        fManager->Idle();
        if (document.fPerformance != nullptr)
            document.fPerformance->RefreshEditedMark();
    }

    // Save as the File menu's command does, the save dialog (shown when the
    // name no longer gives the file's) answered with the name's file.
    bool Save(SDocument& document)
    {
        if (document.fPerformance != nullptr)
        {
            AnswerSaveDialogs(
                Utils::MakeFileNameFromPerformanceName(document.fPerformance->GetName()));
            return CPerformanceManager::SavePerformance(document.fPerformance);
        }
        AnswerSaveDialogs(Utils::MakeFileNameFromPatchName(document.fPatch->GetFlashName()));
        return document.fPatch->SavePatch();
    }

    std::unique_ptr<CPatch> fLoadedPatch;
    std::unique_ptr<CPerformance> fLoadedPerformance;
};

// ---- The changes

void Undo(SDocument& document)
{
    ASSERT_TRUE(document.fPatch->AnyUndo());
    document.fPatch->Undo();
}

void Redo(SDocument& document)
{
    ASSERT_TRUE(document.fPatch->AnyRedo());
    document.fPatch->Redo();
}

void DeleteOscillator(SDocument& document)
{
    CPatch& patch = *document.fPatch;
    patch.ClearSelection();
    patch.AddToSelection(patch.GetPatchData(kVoiceArea).GetModule(kOsc)->GetPanel());
    patch.InternalDeleteSelection();
    ASSERT_EQ(patch.GetPatchData(kVoiceArea).GetModule(kOsc), nullptr);
}

void TurnFirstKnob(SDocument& document)
{
    CPatch& patch = *document.fPatch;
    NSVostrane::u8 const variation = patch.GetFocusedParamSetting();
    NSVostrane::u8 const old =
        patch.GetPatchData(kVoiceArea).GetModule(kOsc)->GetParamValue(0, variation);
    NSVostrane::u8 const changed = static_cast<NSVostrane::u8>(old == 10 ? 20 : 10);
    auto pair = std::make_unique<CUndoRedoPair>(false);
    pair->PushRedoMolecule(
        std::make_unique<CMParamChange>(kVoiceArea, kOsc, 0, changed, variation));
    pair->PushUndoMolecule(std::make_unique<CMParamChange>(kVoiceArea, kOsc, 0, old, variation));
    patch.UndoUserBubbleOutput(std::move(pair));
    ASSERT_EQ(patch.GetPatchData(kVoiceArea).GetModule(kOsc)->GetParamValue(0, variation), changed);
}

void ConnectCable(SDocument& document)
{
    document.fPatch->InternalCableConnect(kVoiceArea,
                                          NSFile_V11::CCableSegmentSpec(CConnector(kOsc, 0, true),
                                                                        CConnector(kOut, 0, false),
                                                                        NSFile_V11::kCableColor0));
    ASSERT_TRUE(document.fPatch->AnyUndo());
}

// A name is not an undoable edit: the user types the old one back.
void RenamePatch(SDocument& document)
{
    document.fPatch->SendFlashNameDump("Renamed");
}

void NamePatchBack(SDocument& document)
{
    document.fPatch->SendFlashNameDump(document.fPatchName);
}

void RenamePerformance(SDocument& document)
{
    document.fPerformance->SetPerformanceNameWhenPossible("Other Set");
}

void NamePerformanceBack(SDocument& document)
{
    document.fPerformance->SetPerformanceNameWhenPossible(document.fPerformanceName);
}

// The settings, likewise set and set back as the settings floater sends
// them.
using THeaderChange = std::function<void(CPerformanceHeader&)>;
TStep ChangeSettings(THeaderChange change)
{
    return [change](SDocument& document)
    {
        CPerformanceHeader header = document.fPerformance->GetPerformanceHeader();
        change(header);
        document.fPerformance->SetPerformanceHeaderWhenPossible(header);
    };
}

constexpr CPerformanceHeader::TSlot kSlotA{0};
constexpr CPerformanceHeader::TSlot kSlotB{1};

TEST_F(EditedStateTest, EveryChangeMarksItsDocumentUndoClearsRedoMarksAndSaveClears)
{
    struct SCase
    {
        const char* change;
        EDocument document;
        TStep edit;
        TStep undo;
        TStep redo;
    };
    const TStep keyRange =
        ChangeSettings([](CPerformanceHeader& h) { h.SetKbdRangeUpper(kSlotA, 100); });
    const TStep keyRangeBack =
        ChangeSettings([](CPerformanceHeader& h) { h.SetKbdRangeUpper(kSlotA, 127); });
    const TStep keyboardOn =
        ChangeSettings([](CPerformanceHeader& h) { h.EnableKeyboard(kSlotB, true); });
    const TStep keyboardOff =
        ChangeSettings([](CPerformanceHeader& h) { h.EnableKeyboard(kSlotB, false); });
    const TStep clock = ChangeSettings([](CPerformanceHeader& h) { h.fMasterClockRate = 140; });
    const TStep clockBack = ChangeSettings([](CPerformanceHeader& h) { h.fMasterClockRate = 120; });
    const SCase cases[] = {
        {"module", EDocument::kPatch, DeleteOscillator, Undo, Redo},
        {"parameter", EDocument::kPatch, TurnFirstKnob, Undo, Redo},
        {"cable", EDocument::kPatch, ConnectCable, Undo, Redo},
        {"name", EDocument::kPatch, RenamePatch, NamePatchBack, RenamePatch},
        {"slot module", EDocument::kPerformance, DeleteOscillator, Undo, Redo},
        {"slot parameter", EDocument::kPerformance, TurnFirstKnob, Undo, Redo},
        {"slot cable", EDocument::kPerformance, ConnectCable, Undo, Redo},
        {"slot name", EDocument::kPerformance, RenamePatch, NamePatchBack, RenamePatch},
        {"performance name", EDocument::kPerformance, RenamePerformance, NamePerformanceBack,
         RenamePerformance},
        {"keyboard range", EDocument::kPerformance, keyRange, keyRangeBack, keyRange},
        {"keyboard enable", EDocument::kPerformance, keyboardOn, keyboardOff, keyboardOn},
        {"clock rate", EDocument::kPerformance, clock, clockBack, clock},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.change);
        SDocument document = Open(c.document);
        ASSERT_NE(document.fPatch, nullptr);
        EXPECT_FALSE(Edited(document)) << "as opened";

        c.edit(document);
        EXPECT_TRUE(Edited(document)) << "after the change";
        IdlePass(document);
        EXPECT_TRUE(document.fPatch->ShowsEdited()) << "shown after the change";

        c.undo(document);
        EXPECT_FALSE(Edited(document)) << "after the undo";
        IdlePass(document);
        EXPECT_FALSE(document.fPatch->ShowsEdited()) << "shown after the undo";

        c.redo(document);
        EXPECT_TRUE(Edited(document)) << "after the redo";
        IdlePass(document);
        EXPECT_TRUE(document.fPatch->ShowsEdited()) << "shown after the redo";

        EXPECT_TRUE(Save(document));
        EXPECT_FALSE(Edited(document)) << "after the save";
        IdlePass(document);
        EXPECT_FALSE(document.fPatch->ShowsEdited()) << "shown after the save";
        EXPECT_FALSE(document.fPatch->IsEdited()) << "the slot patch after the save";

        fLoadedPatch.reset();
        fLoadedPerformance.reset();
    }
}

} // namespace
} // namespace NSLoadSaveTest
