// The note sequencer's zoom and octave controls on the panel of type 121 as
// laid out in the built resource file, in a real patch on slot A of the
// real synth of the simulated instrument: a zoom click or an octave step files one custom-data
// change with one undo step, the control shows and steers what is applied,
// the faces drawn follow the zoom (checked by pixels), the octave limits
// send nothing, and records read from a document or the instrument steer
// every step slider, out-of-range values being ignored and short records
// refused.

#include "tests/portable/Panel/panel/PanelFixture.h"

#include "gui/widgets/CLeftRightButton.h"
#include "gui/widgets/CTextView.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "messages/patch/CMCustomData.h"
#include "portable/Panel/customs/CPnlNoteSeqOffset.h"
#include "portable/Panel/customs/CPnlNoteSeqZoom.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Utility/XPIncompleteData.h"

#include <cstdint>
#include <vector>

namespace NSPanelTest
{
namespace
{

// The command bytes of the molecules of one frame.
using TCommands = std::vector<std::uint8_t>;
using TBytes = std::vector<unsigned char>;

constexpr u8 kNoteSequencer = 121;
constexpr u8 kId = 4;
constexpr s16 kPanelX = 10;
constexpr s16 kPanelY = 10;

// The notes shown and the lowest one, by zoom, for octave 5.
constexpr int kRanges[3] = {37, 25, 13};

class NoteSeqZoomOffsetTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        CBuildModule const* builder = fFactory->GetModuleBuilder(kNoteSequencer);
        ASSERT_NE(builder, nullptr);
        fModule = AddModule(*builder, kId, kPanelX, kPanelY);
        fPanel = fModule->GetPanel();
        for (std::size_t i = 0; i < fPanel->CountSubViews(); ++i)
        {
            CView* view = fPanel->GetSubView(i);
            if (auto* zoom = dynamic_cast<CPnlNoteSeqZoom*>(view))
                fZoom = zoom;
            if (auto* offset = dynamic_cast<CPnlNoteSeqOffset*>(view))
                fOffset = offset;
            if (auto* slider = dynamic_cast<CPnlSeqSlider*>(view))
                fSliders.push_back(slider);
        }
        ASSERT_NE(fZoom, nullptr);
        ASSERT_NE(fOffset, nullptr);
        ASSERT_EQ(fSliders.size(), 16u);
        Connect();
        Pump(2);
    }

    TBytes PanelCustomData() const
    {
        NSFile_V7::CCustomData data;
        fPanel->GetCustomData(data);
        return data.GetData();
    }

    // The records applied as the patch applies a module's custom data.
    void Apply(TBytes const& bytes)
    {
        NSFile_V7::CCustomData data;
        for (unsigned char b : bytes)
            data.WriteCustomUBYTE(b);
        fModule->SetCustomData(data);
    }

    // Every step slider shows `range` notes from `low`.
    void ExpectWindows(int range, int low) const
    {
        for (std::size_t i = 0; i < fSliders.size(); ++i)
        {
            EXPECT_EQ(fSliders[i]->GetRange(), range) << "slider " << i;
            EXPECT_EQ(fSliders[i]->GetLowLimit(), low) << "slider " << i;
        }
    }

    void ClickZoom()
    {
        const CLocalRect r = fZoom->GetRect();
        ClickAt(static_cast<short>(r.fLeft + 5), static_cast<short>(r.fTop + 45));
    }

    // The stepper's right (up) or left (down) half.
    void Step(bool up)
    {
        const CLocalRect r = fOffset->GetStepper().GetRect();
        ClickAt(static_cast<short>(r.fLeft + (up ? 15 : 4)), static_cast<short>(r.fTop + 5));
    }

    // The pairs the history holds, each undone and all redone, the
    // instrument taking each step before the next; what it received is
    // forgotten.
    std::size_t FiledPairs()
    {
        std::size_t pairs = 0;
        for (; fPatch->AnyUndo(); ++pairs)
        {
            fPatch->Undo();
            fSlotRig->Settle();
        }
        for (std::size_t i = 0; i < pairs; ++i)
        {
            fPatch->Redo();
            fSlotRig->Settle();
        }
        Forget();
        return pairs;
    }

    // The window's pixels under the octave name.
    std::vector<NSPlatform::SColor> TextPixels() const
    {
        const CLocalRect r = fOffset->GetTextView().GetRect();
        std::vector<NSPlatform::SColor> pixels;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }

    // Whether the zoom face's bar covers the row of the face (window pixels).
    bool BarAt(int row) const
    {
        const CLocalRect r = fZoom->GetRect();
        const NSPlatform::SColor c = Pixel(r.fLeft + 5, r.fTop + row);
        return c.RedByte() < 100 && c.GreenByte() < 100 && c.BlueByte() < 100;
    }

    CModule* fModule = nullptr;
    CPanel* fPanel = nullptr;
    CPnlNoteSeqZoom* fZoom = nullptr;
    CPnlNoteSeqOffset* fOffset = nullptr;
    std::vector<CPnlSeqSlider*> fSliders;
};

TEST_F(NoteSeqZoomOffsetTest, ANewPanelShowsZoomOneAtOctaveFiveAndWritesBothRecords)
{
    EXPECT_EQ(fZoom->GetZoom(), 1);
    EXPECT_EQ(fOffset->GetOffset(), 5);
    EXPECT_EQ(PanelCustomData(), (TBytes{0, 1, 1, 0, 1, 5}));
    EXPECT_EQ(fZoom->GetRect().GetWidth(), 11);
    EXPECT_EQ(fZoom->GetRect().GetHeight(), 91);
    EXPECT_EQ(fOffset->GetRect().GetWidth(), 21);
    EXPECT_EQ(fOffset->GetRect().GetHeight(), 25);
    // The text over the stepper, which lies 14 pixels lower.
    const CLocalRect item = fOffset->GetRect();
    const CLocalRect text = fOffset->GetTextView().GetRect();
    const CLocalRect stepper = fOffset->GetStepper().GetRect();
    EXPECT_TRUE(text.IsEqual(CLocalRect(item.fLeft, item.fTop, item.fLeft + 21, item.fTop + 14)));
    EXPECT_EQ(stepper.fLeft, item.fLeft);
    EXPECT_EQ(stepper.fTop, item.fTop + 14);
    EXPECT_EQ(stepper.GetWidth(), 21);
    EXPECT_EQ(stepper.GetHeight(), 11);
}

TEST_F(NoteSeqZoomOffsetTest, EachZoomClickFilesOneChangeAndDrawsTheNextFace)
{
    struct SCase
    {
        u8 zoom;
        int faceX; // the section of the faces image drawn
        bool barAt10;
        bool barAt25;
    };
    // Face rows 10 and 25 tell the faces apart: the bar of zoom 0 reaches
    // both, of zoom 1 row 25 only, of zoom 2 neither; row 40 is always dark.
    const SCase cases[] = {{2, 0, false, false}, {0, 22, true, true}, {1, 11, false, true}};
    std::size_t filed = 0;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(int(c.zoom));
        ClickZoom();
        EXPECT_EQ(fZoom->GetZoom(), c.zoom);
        EXPECT_EQ((CPnlNoteSeqZoom::kMaxZoom - fZoom->GetZoom()) * CPnlNoteSeqZoom::kWidth,
                  c.faceX);
        EXPECT_EQ(Sent(false), (std::vector<TCommands>{{CMCustomData::kCommand}}));
        EXPECT_EQ(PanelCustomData(), (TBytes{0, 1, c.zoom, 0, 1, 5}));
        ExpectWindows(kRanges[c.zoom], 60 - (c.zoom == 0 ? 24 : c.zoom == 1 ? 12 : 0));
        ASSERT_EQ(FiledPairs(), ++filed);
        Paint();
        EXPECT_EQ(BarAt(10), c.barAt10);
        EXPECT_EQ(BarAt(25), c.barAt25);
        EXPECT_TRUE(BarAt(40));
    }

    // Each click is one undo step back to the level before it.
    for (u8 before : {0, 2, 1})
    {
        fPatch->Undo();
        EXPECT_EQ(fZoom->GetZoom(), before);
        EXPECT_EQ(PanelCustomData(), (TBytes{0, 1, before, 0, 1, 5}));
    }
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(NoteSeqZoomOffsetTest, AnOctaveStepFilesOneChangeAndTheLimitsSendNothing)
{
    Paint();
    const std::vector<NSPlatform::SColor> shownC5 = TextPixels();
    Step(true);
    EXPECT_EQ(fOffset->GetOffset(), 6);
    EXPECT_EQ(Sent(false), (std::vector<TCommands>{{CMCustomData::kCommand}}));
    EXPECT_EQ(PanelCustomData(), (TBytes{0, 1, 1, 0, 1, 6}));
    ExpectWindows(25, 60);
    Paint();
    EXPECT_NE(TextPixels(), shownC5) << "the name follows the octave";
    ASSERT_EQ(FiledPairs(), 1u);
    fPatch->Undo();
    EXPECT_EQ(fOffset->GetOffset(), 5);
    ExpectWindows(25, 48);
    Paint();
    EXPECT_EQ(TextPixels(), shownC5);
    fSlotRig->Settle();
    Forget();

    struct SCase
    {
        u8 octave;
        bool up;
    };
    for (SCase c : {SCase{9, true}, SCase{0, false}})
    {
        SCOPED_TRACE(int(c.octave));
        Apply({0, 1, 1, 0, 1, c.octave});
        const std::size_t pairs = FiledPairs();
        Step(c.up);
        EXPECT_EQ(fOffset->GetOffset(), c.octave);
        EXPECT_TRUE(fSlotRig->Received().empty());
        EXPECT_EQ(FiledPairs(), pairs);
    }
}

TEST_F(NoteSeqZoomOffsetTest, RecordsSteerEveryStepSliderAndOutOfRangeValuesAreIgnored)
{
    struct SCase
    {
        char const* name;
        TBytes records;
        u8 zoom;
        u8 octave;
    };
    const SCase cases[] = {
        {"zoom 2, octave 3", {0, 1, 2, 0, 1, 3}, 2, 3},
        {"first bytes are not looked at", {9, 9, 0, 7, 0, 8}, 0, 8},
        {"zoom 3 is kept out", {0, 1, 3, 0, 1, 4}, 0, 4},
        {"octave 10 is kept out", {0, 1, 1, 0, 1, 10}, 1, 4},
        {"both out", {0, 1, 255, 0, 1, 255}, 1, 4},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Apply(c.records);
        EXPECT_EQ(fZoom->GetZoom(), c.zoom);
        EXPECT_EQ(fOffset->GetOffset(), c.octave);
        ExpectWindows(kRanges[c.zoom], c.octave * 12 - (c.zoom == 0 ? 24 : c.zoom == 1 ? 12 : 0));
    }
    // Zoom 2 at octave 3: 13 notes from 36.
    Apply({0, 1, 2, 0, 1, 3});
    ExpectWindows(13, 36);

    // A short record is refused whole, as the reader refuses it; what was
    // read before it stands.
    struct SShort
    {
        char const* name;
        TBytes records;
        u8 zoom;
    };
    for (SShort const& c :
         {SShort{"two bytes", {0, 1}, 2}, SShort{"offset cut", {0, 1, 0, 0, 1}, 0}})
    {
        SCOPED_TRACE(c.name);
        NSFile_V7::CCustomData data;
        for (unsigned char b : c.records)
            data.WriteCustomUBYTE(b);
        EXPECT_THROW(fModule->SetCustomData(data), XPIncompleteData);
        EXPECT_EQ(fZoom->GetZoom(), c.zoom);
        EXPECT_EQ(fOffset->GetOffset(), 3);
    }
}

} // namespace
} // namespace NSPanelTest
