// The params' side of the dialogs: the custom-area negotiation, the proposed
// name of a save, and the filter of an open dialog.
#include "FileDialogsFixture.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/filedialogs/CNavDialogParams.h"
#include "Vostrane/Core/filedialogs/CNavOpenDialogParams.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/filedialogs/NavCallbacks.h"
#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "Vostrane/Core/services/CAEDesc.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <string>

namespace NSFileDialogsTest
{
namespace
{

// The params measure from the proposal's top left corner: left 10 plus width 400 gives right 410,
// top 300 plus height 40 gives bottom 340. A right edge beyond 410 is kept, while the bottom comes
// back to 340 even when the proposal says 320.
TEST(NavDialogParams, TheCustomAreaIsNegotiatedUntilTheDialogProposesTheAnswer)
{
    // Width 400, height 40: each step's proposal and the answer.
    const struct
    {
        const char* name;
        CLocalRect proposal;
        CLocalRect answer;
    } steps[] = {
        {"first call", CLocalRect(10, 300, 0, 0), CLocalRect(10, 300, 410, 340)},
        {"narrower than wanted", CLocalRect(10, 300, 300, 340), CLocalRect(10, 300, 410, 340)},
        {"the last answer is kept", CLocalRect(10, 300, 410, 340), CLocalRect(10, 300, 410, 340)},
        {"wider is accepted", CLocalRect(10, 300, 500, 340), CLocalRect(10, 300, 500, 340)},
        {"a lower bottom that differs", CLocalRect(10, 300, 500, 320),
         CLocalRect(10, 300, 500, 340)},
    };
    // One object goes through all the steps, so each row is answered by params that have seen the
    // rows before it. Reordering the table changes what is tested.
    CNavDialogParams params(400, 40, nullptr);
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        SNavCBRec rec;
        rec.fCustomRect = step.proposal;
        MyEventProc(CFileDialogWindow::kNavCBCustomize, &rec, &params);
        EXPECT_TRUE(rec.fCustomRect.IsEqual(step.answer))
            << rec.fCustomRect.fLeft << "," << rec.fCustomRect.fTop << "," << rec.fCustomRect.fRight
            << "," << rec.fCustomRect.fBottom;
    }
}

TEST(NavDialogParams, WithoutCustomSizeNothingIsAnswered)
{
    // A zero in either dimension counts as no custom size, not just both together.
    for (const auto& [width, height] : {std::pair<s16, s16>{0, 0}, {400, 0}, {0, 40}})
    {
        CNavDialogParams params(width, height, nullptr);
        SNavCBRec rec;
        // With a size of 400 by 40 this proposal would come back as 10, 300, 410, 340, so an
        // untouched rectangle shows that no answer was written.
        rec.fCustomRect = CLocalRect(10, 300, 0, 0);
        params.EventProc(CFileDialogWindow::kNavCBCustomize, &rec);
        EXPECT_TRUE(rec.fCustomRect.IsEqual(CLocalRect(10, 300, 0, 0)));
    }
}

TEST(NavDialogParams, ThePreviewIsTheFunctionsAnswer)
{
    CNavDialogParams none;
    NSPlatform::SFileSpec spec{"/tmp", "a.vxp"};
    const CFileSpec file(&spec);
    const CUnknownFileType type("Q5Pa");
    struct SCanvas : CABCCanvas
    {
        CABCBitmap* GetDestBitmap() override { return nullptr; }
        u8 GetBitDepth() const override { return 0; }
    } canvas;
    EXPECT_FALSE(none.DrawPreview(canvas, CLocalRect(0, 0, 10, 10), file, type));
    // Being static, the counter needs no capture, and a lambda without captures converts to a
    // plain function pointer.
    static int calls = 0;
    CNavDialogParams drawing(0, 0,
                             [](CABCCanvas&, CLocalRect, const CFileSpec&, const CUnknownFileType&)
                             {
                                 ++calls;
                                 return true;
                             });
    EXPECT_TRUE(drawing.DrawPreview(canvas, CLocalRect(0, 0, 10, 10), file, type));
    EXPECT_EQ(calls, 1);
    // Without a dialog showing a preview area the preview callback draws
    // nothing.
    SNavCBRec rec;
    // The descriptor is a complete one for a file, so the refusal below does not come from missing
    // event data.
    rec.fEventData = CAEDesc(spec).Get();
    EXPECT_FALSE(MyPreviewProc(&rec, &drawing));
    EXPECT_EQ(calls, 1);
}

// The limit is 31 characters including the extension. With .vxp taking 4, the base name keeps 27:
// 40 characters are cut, 27 fit as they are. Without an extension the base name may fill all 31.
TEST(SaveFileDialog, TheProposedNameEndsInTheFirstKindsFirstExtension)
{
    const std::string forty(40, 'n');
    const std::string twentySeven(27, 'n');
    const struct
    {
        const char* name;
        const char* proposed;
        const CFileType* first;
        std::string expected;
    } cases[] = {
        {"untitled", "Untitled", &kPatchKind, "Untitled.vxp"},
        {"40 characters", forty.c_str(), &kPatchKind, twentySeven + ".vxp"},
        {"27 characters", twentySeven.c_str(), &kPatchKind, twentySeven + ".vxp"},
        {"first extension of several", "Set", &kPerformanceKind, "Set.vxf"},
        {"no name", nullptr, &kPatchKind, ".vxp"},
        {"a kind without extension", forty.c_str(), nullptr, std::string(31, 'n')},
    };
    const CFileType bare("Bare", "", "BARE");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CUserFileTypeList kinds;
        kinds.AddFileType(c.first != nullptr ? c.first : &bare);
        // A second kind with an extension of its own shows that only the first one is consulted.
        kinds.AddFileType(&kUnregisteredKind);
        char out[CSaveFileDialog::kMaxProposedNameLength + 1];
        CSaveFileDialog::MakeProposedName(c.proposed, kinds, out);
        EXPECT_EQ(std::string(out), c.expected);
        EXPECT_LE(std::string(out).size(), 31u);
    }
    // Without a first kind there is no extension to take, so an empty list is an error even for a
    // short name.
    CUserFileTypeList empty;
    char out[CSaveFileDialog::kMaxProposedNameLength + 1];
    EXPECT_THROW(CSaveFileDialog::MakeProposedName("Untitled", empty, out), XBase);
}

// Folders pass whatever they are called. A file passes when its extension belongs to one of the
// kinds, in upper or lower case, or when its type code matches exactly: song.VXP gets in, a code
// of q5pa does not.
TEST(NavCallbacks, TheOpenFilterListsFoldersAndFilesOfTheKinds)
{
    CUserFileTypeList kinds;
    kinds.AddFileType(&kPatchKind);
    kinds.AddFileType(&kUnregisteredKind);
    CNavOpenDialogParams params(&kinds, nullptr);

    // Only the folder flag and the type code are filled in, so the extension a case matches by
    // must come from the descriptor.
    auto info = [](bool folder, const char* code)
    {
        CFileInfo i;
        i.fIsDirectoryFlag = folder;
        i.fFileType.Set(code);
        return i;
    };
    auto fileDesc = [](const char* name) {
        return CAEDesc(NSPlatform::SFileSpec{"/tmp", name}).Get();
    };
    NSPlatform::SAEDesc otherType = fileDesc("a.vxp");
    // Only the type changes. The data still names a.vxp, whose extension would be listed, so the
    // type alone decides.
    otherType.fType = CAEDesc::kNullType;
    NSPlatform::SAEDesc damaged = fileDesc("a.txt");
    // Six bytes are too few for the path. An intact a.txt with code TEXT would be refused just as
    // notes.txt is, so listing it shows that an unreadable item is let through rather than
    // dropped.
    damaged.fData.resize(6);

    const struct
    {
        const char* name;
        NSPlatform::SAEDesc item;
        CFileInfo info;
        bool listed;
    } cases[] = {
        {"not a file descriptor", otherType, info(false, "Q5Pa"), false},
        {"a folder", fileDesc("Folder.txt"), info(true, ""), true},
        {"by extension", fileDesc("song.VXP"), info(false, "TEXT"), true},
        {"by type code alone", fileDesc("song"), info(false, "NOTE"), true},
        {"by the second kind's extension", fileDesc("todo.nts"), info(false, ""), true},
        {"another kind", fileDesc("notes.txt"), info(false, "TEXT"), false},
        {"the type code in other case", fileDesc("song"), info(false, "q5pa"), false},
        {"an unreadable descriptor", damaged, info(false, "TEXT"), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MyFilterProc(&c.item, &c.info, &params, 0), c.listed);
    }
}

} // namespace
} // namespace NSFileDialogsTest
