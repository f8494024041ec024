#pragma once

// A small real patch for the cable edit tests, built only through molecules
// applied by the patch (new modules as the instrument sends them, cables as
// single-edit connects), and readable pictures of undo/redo molecule lists
// and of the cable trees. Shared by the cable generator, bandwidth, cable
// edit and randomised cable tests.

#include "messages/CBubble.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMModuleABCode.h"
#include "messages/patch/CMModuleNew.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchDataCableIterators.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NSCableTest
{
using NSFile_V7::CConnector;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

// Catalogue types without part selectors: an oscillator with one static
// audio output; an LFO with one static control output; an amplifier with
// one dynamic input and one dynamic output; a four-input output module with
// static audio inputs.
constexpr u8 kOscType = 97;
constexpr u8 kLfoType = 26;
constexpr u8 kAmpType = 81;
constexpr u8 kOut4Type = 3;

constexpr CConnector In(u8 id, u8 n)
{
    return CConnector(id, n, false);
}

constexpr CConnector Out(u8 id, u8 n)
{
    return CConnector(id, n, true);
}

// One cable applied to set a patch up.
struct SCable
{
    CConnector fFrom;
    CConnector fTo;
    NSFile_V11::ECableColor fColour;
};

inline std::string Name(CConnector const& c)
{
    return std::to_string(c.fModuleId) + (c.fIsOutput ? "o" : "i") + std::to_string(c.fConnector);
}

// "v connect 1o0-3i0 c0 k0", "f delete 3i0-1o0 k0", "v recolor 6i0-3o0 c1",
// "v abcode 3 1": the area, the kind, the connectors in the molecule's order,
// the colour, the part-of-dump kind; the module and its bandwidth state.
inline std::vector<std::string> Describe(CBubble const& bubble)
{
    std::vector<std::string> lines;
    for (auto const& molecule : bubble.fMolecules)
    {
        if (auto const* m = dynamic_cast<CMCableABC const*>(molecule.get()))
        {
            const std::string head = std::string(m->GetContext() == kFXArea ? "f " : "v ");
            const std::string ends =
                Name(m->GetSegment().fEndA) + "-" + Name(m->GetSegment().fEndB);
            const std::string colour = " c" + std::to_string(m->GetSegment().fColor);
            if (auto const* c = dynamic_cast<CMCableConnect const*>(m))
                lines.push_back(head + "connect " + ends + colour + " k" +
                                std::to_string(c->GetPartOfDump()));
            else if (auto const* d = dynamic_cast<CMCableDelete const*>(m))
                lines.push_back(head + "delete " + ends + " k" +
                                std::to_string(d->GetPartOfDump()));
            else
                lines.push_back(head + "recolor " + ends + colour);
        }
        else if (auto const* a = dynamic_cast<CMModuleABCode const*>(molecule.get()))
        {
            lines.push_back(std::string(a->GetContext() == kFXArea ? "f " : "v ") + "abcode " +
                            std::to_string(a->GetModuleId()) + " " +
                            std::to_string(a->GetBandWidth()));
        }
        else
        {
            lines.push_back("other molecule");
        }
    }
    return lines;
}

class CCablePatchFixture : public NSTestSupport::CModelPatchTest
{
protected:
    // A module of the type at the id, as the instrument announces it:
    // column id, row 0, colour 0, control rate, unlocked, no name.
    void NewModule(NSFile_V7::EContext context, u8 type, u8 id)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(MessageTest::Read(
            {CMModuleNew::kCommand, type, static_cast<u8>(context), id, id, 0, 0, 0, 0, 0}));
        fPatch->BubbleInput(bubble, kNoForceSetup);
        ASSERT_NE(Module(context, id), nullptr) << "module type " << int(type);
        fPatch->ClearEditedFlag();
    }

    // Replaces fPatch by a new, editable patch without modules in its areas.
    void NewPatch()
    {
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        fPatch->ClearEditedFlag();
    }

    void Cables(NSFile_V7::EContext context, std::vector<SCable> const& cables)
    {
        const std::size_t before = Area(context).GetNoOfCableSegments();
        CBubble bubble;
        for (SCable const& c : cables)
            bubble.fMolecules.push_back(std::make_unique<CMCableConnect>(
                context, c.fFrom, c.fTo, c.fColour, CMCableABC::kSingleEdit));
        fPatch->BubbleInput(bubble, kNoForceSetup);
        ASSERT_EQ(Area(context).GetNoOfCableSegments(), before + cables.size())
            << "a set-up cable was refused";
        fPatch->ClearEditedFlag();
    }

    CPatchData& Area(NSFile_V7::EContext context) { return fPatch->GetPatchData(context); }

    // The segment's colour as the area holds it (the lower node's), or -1
    // when the area has no such cable.
    int CableColour(NSFile_V7::EContext context, CConnector const& a, CConnector const& b)
    {
        for (CPatchData::CCableSegmentIterator it(Area(context)); !it.IsAtEnd(); ++it)
            if (*it == NSFile_V11::CCableSegmentSpec(a, b, NSFile_V11::kCableColor0))
                return (*it).fColor;
        return -1;
    }

    int BandWidth(NSFile_V7::EContext context, u8 id)
    {
        CModule const* module = Module(context, id);
        return module != nullptr ? int(module->GetABCodeState()) : -1;
    }
};

} // namespace NSCableTest
