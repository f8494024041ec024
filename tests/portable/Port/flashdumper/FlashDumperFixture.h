#pragma once

// The bank transfer worker of a real synth wired to the simulated instrument
// (CSimWiredSynth), a temporary folder of documents written by the editor's
// own writers, and a log.

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CStringList.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CFlashDumper.h"
#include "portable/Port/EFlashFileType.h"
#include "tests/portable/Port/support/SimWiredSynthFixture.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FailingAllocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSFlashDumperTest
{

using TBytes = std::vector<unsigned char>;

// A bank dump list file: the header line and the lines, each ended by CR LF.
inline std::string ListText(const std::vector<std::string>& lines)
{
    std::string text = std::string(CFlashDumper::kListFileHeader) + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// What a data object writes as a document's binary part: the bytes of a
// raw data message.
inline TBytes RawBytesOf(const CFileData& data)
{
    auto stream = std::make_unique<CFileByteStream>();
    data.Write(*stream);
    const std::uint32_t used = stream->GetUsedBytes();
    stream->ResetIndex();
    TBytes bytes;
    for (std::uint32_t i = 0; i < used; ++i)
        bytes.push_back(stream->GetUByte());
    return bytes;
}

// A patch told apart by its text pad.
inline CPatchFileCurrent Patch(const std::string& text)
{
    CPatchFileCurrent patch;
    patch.fTextpadData.SetText(text);
    return patch;
}

inline CPerformanceFileCurrent Performance(const std::string& text)
{
    CPerformanceFileCurrent performance;
    performance.fPatch[0].fTextpadData.SetText(text);
    return performance;
}

// Helpers are public: the table rows of the tests call them.
class FlashDumperTest : public NSSimWiredSynthTest::SimWiredSynthFixture
{
public:
    CFlashDumper& Dumper() const { return *Synth().GetFlashDumper(); }
    CSimFlashMemory& Flash() const { return fInstrument->Flash(); }

    // ---- The folder
    NSVostrane::CFileSpec Spec(const std::string& name) const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File(name));
        return NSVostrane::CFileSpec(&spec);
    }
    NSVostrane::CDirSpec Folder() const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.Path());
        return NSVostrane::CDirSpec(&spec);
    }
    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        CTempFolder::Write(fFolder.File(name), bytes);
    }
    std::string ReadFile(const std::string& name) const
    {
        return CTempFolder::Read(fFolder.File(name));
    }
    void WritePatch(const std::string& name, const std::string& text) const
    {
        CPatchFilePort().SaveFromEditor(Spec(name), Patch(text));
    }
    void WritePerformance(const std::string& name, const std::string& text) const
    {
        CPatchFilePort().SaveFromEditor(Spec(name), Performance(text));
    }
    // The log, oldest line first.
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        for (long n = fLog.CountStrings() - 1; n >= 0; --n)
            lines.emplace_back(fLog.GetString(n));
        return lines;
    }

    // ---- The instrument
    // A new instrument with empty flash memories, and a new synth with
    // empty directories and its own worker.
    void ResetInstrument()
    {
        fInstrument.reset();
        fInstrument = std::make_unique<CSimWiredSynth>();
        fLog.Clear();
    }
    // The instrument holds a document named and told apart by `name`, and
    // the directory lists it.
    void Hold(EFlashFileType type, const CFlashEntry& location, const std::string& name)
    {
        Flash().Put(type, location, name, NSFile_V11::kNoCategory,
                    type == EFlashFileType::kPatch ? RawBytesOf(Patch(name))
                                                   : RawBytesOf(Performance(name)));
        Directory(type).SetEntry(location, name, NSFile_V11::kNoCategory);
    }
    // The directory lists a location the instrument holds nothing in.
    void HoldEmpty(EFlashFileType type, const CFlashEntry& location)
    {
        Directory(type).SetEntry(location, "Gone", NSFile_V11::kNoCategory);
    }
    CFlashData& Directory(EFlashFileType type) { return *Synth().GetFlashData(type); }
    // Steps and answers until the transfer takes no more steps. In the step
    // numbered fStarvedStep (1 the first) the first allocation fails.
    void RunTransfer()
    {
        std::size_t steps = 0;
        fInstrument->RunToEnd(
            [this, &steps]
            {
                if (++steps == fStarvedStep)
                    NSFailingAllocation::gFailIn = 1;
                const bool more = Dumper().CleanDirtyData();
                NSFailingAllocation::gFailIn = 0;
                return more;
            },
            1000);
    }
    // One step, answered.
    void StepTransfer()
    {
        ASSERT_TRUE(Dumper().CleanDirtyData());
        AnswerSent();
    }
    void AnswerSent() { fInstrument->AnswerAll(); }
    // Frames the synth wrote.
    std::size_t SentCount() const { return fInstrument->Frames().size(); }
    // The locations asked for, in order.
    std::vector<int> Requested() const
    {
        std::vector<int> locations;
        for (const CSimFlashMemory::SRequest& request : Flash().fRequests)
        {
            if (request.fCommand == CSimFlashMemory::kDumpRequest)
                locations.push_back(request.fEntry.fLocation.fValue);
        }
        return locations;
    }
    const std::vector<CSimFlashMemory::SRawData>& Stored() const { return Flash().fReceived; }
    // The locations of that bank the dumper deleted, in order.
    std::vector<int> Deleted(int bank) const
    {
        std::vector<int> locations;
        for (const CSimFlashMemory::SDelete& command : Flash().fDeletes)
        {
            if (command.fOrigin == EFlashCommandOrigin::kDumper &&
                command.fFirst.fBank.fValue == bank)
                locations.push_back(command.fFirst.fLocation.fValue);
        }
        return locations;
    }
    // The frame with that number (1 the next one) fails with what `fail`
    // throws; it never reaches the instrument.
    void ThrowOnSend(std::size_t number, std::function<void()> fail)
    {
        fInstrument->FailSend(number, std::move(fail));
    }
    // The names of the folder's items, in byte order.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fFolder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CTempFolder fFolder;
    NSVostrane::CStringList fLog{300, 255};
    // No step is starved: 0.
    std::size_t fStarvedStep = 0;
};

} // namespace NSFlashDumperTest
