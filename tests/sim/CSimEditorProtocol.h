#pragma once

#include "portable/File/CPatchFile.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/CSysClockInfo.h"
#include "tests/sim/CSimFlashMemory.h"
#include "tests/sim/SimFrames.h"

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace NSVostrane
{
class CFileSpec;
}

// The simulated instrument's editor side: what the instrument holds of the
// editor's world and how it answers the editor's frames (CSimInstrument
// consults it instead of its default acknowledgement).
//
// It holds, per slot A to D, a patch document body with its name, session
// number, voice count, parameter page focus, focused parameter and the DSP
// load figures of its two areas; the performance header (its name and the
// slots' enabled and keyboard flags included), the global knob map, the
// global page focus and the performance's session number; the settings
// record, the clock, the last MIDI learn; and both flash memories
// (CSimFlashMemory). Every answer is encoded from these records.
//
// Answers: every frame that is not real-time gets one answer message, with
// the response flag and the frame's slot: the requests it holds answered in
// order with their dumps (below), or the acknowledgement 0x7F when it holds
// none. The answer carries the session number of its addressee: a slot's
// for a slot frame, the performance's for a frame of slot 4 with a session,
// and the void mark 0x40 for a frame of void session. Flash notices go first,
// as messages of their own without the response flag.
//
//   0x02 settings            0x03 the settings record
//   0x04 voices              0x05 the four slots' voice counts
//   0x35 session (slot)      0x36 slot, session number (slot 4: the
//                            performance's)
//   0x3B clock               0x5D internal flag, rate
//   0x81 MIDI learn          0x80 slot, controller of the last learn
//   0x3C complete patch      0x21 header, 0x27 name
//   0x20 header, 0x28 name   0x21, 0x27
//   0x4B/0x53/0x4C/0x4E/0x4F (context)  0x4A/0x52/0x4D/0x5A/0x5B of the area
//   0x61/0x63/0x66 maps      0x60/0x62/0x65
//   0x68 notes, 0x6E text    0x69, 0x6F
//   0x58 page focus          0x2D the slot's page
//   0x2E parameter focus     0x2F flag 0, context, module, parameter
//   0x71 load (context)      0x72 the area's figures
//   0x10 performance header  0x11
//   0x5E global knob map     0x5F
//   0x59 global page focus   0x1E
//   0x08 slot focus          0x09
//   flash commands           as CSimFlashMemory answers them
//
// It applies to its copy: parameter changes (0x40, every setting for 127),
// patch header and name dumps, page and parameter focus, the performance's
// name, header parameters, slot selection, keyboard and slot focus, the
// settings and the performance mode, a complete patch dump behind a dump
// destination (the slot's new document, name and session), a complete
// performance dump (every slot and the performance anew), flash stores,
// loads (the slot's new document and session, announced with a release) and
// deletes. Changes for a slot or the performance whose session is not the
// frame's are not applied.
//
// Scripts (ScriptNextAnswer) take the place of the next answers, one each.
// The messages it sends on its own (releases, a parameter turned on the
// instrument, blink messages) are made by the operations below and sent by
// the caller (CSimInstrument::Send).
//
// Main thread only: the host writes its frames on its main thread.
class CSimEditorProtocol
{
public:
    using TBytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kSlots = 4;
    static constexpr std::uint8_t kVoidSession = 0x40;

    // A DSP load report of one area, as 0x72 carries it.
    struct SLoad
    {
        std::uint16_t fCycles = 0;
        std::uint16_t fCycleQuarters = 0;
        std::uint8_t fZeroPage = 0;
        std::uint8_t fFurther = 0;
        std::array<std::uint16_t, 6> fMemory{}; // X, Y, P, then the second X, Y, P
        std::uint16_t fRam = 0;
        std::uint32_t fQ = 0;
        std::uint16_t fR = 0;
    };

    struct SParamFocus
    {
        std::uint8_t fContext = 1;
        std::uint8_t fModule = 0;
        std::uint8_t fParam = 0;
    };

    struct SSlot
    {
        CPatchFileCurrent fDocument;
        std::string fName;
        std::uint8_t fSession = 0;
        std::uint8_t fVoices = 1;
        std::uint8_t fPageFocus = 0;
        SParamFocus fParamFocus;
        std::array<SLoad, 2> fLoads{}; // the FX area (0), the voice area (1)
    };

    struct SPerformance
    {
        NSFile_V11::CPerformanceHeader_11 fHeader;
        NSFile_V11::CKnobMapData_11 fKnobMap{NSFile_V11::CKnobMapData_11::kGlobalKnobMap};
        std::uint8_t fPageFocus = 0;
        std::uint8_t fSession = 0;
    };

    struct SMidiLearn
    {
        std::uint8_t fSlot = 4;
        std::uint8_t fController = 120;
    };

    // What takes the place of an answer.
    struct SScript
    {
        enum class EKind
        {
            kNoAnswer,  // nothing is sent and the frame is not applied
            kException, // 0x7E and the code
            kData,      // the given data as the answer (a foreign command byte)
        };
        EKind fKind = EKind::kNoAnswer;
        TBytes fData; // the code, or the data
    };

    // A frame the instrument received, cut into its molecules.
    struct SReceived
    {
        NSSim::SHostFrame fFrame;
        std::vector<TBytes> fMolecules;
        bool fComplete = false; // every byte of the data is in a molecule

        std::uint8_t Slot() const { return fFrame.Slot(); }
        bool IsVoidSession() const { return (fFrame.fSession & kVoidSession) != 0; }
        std::uint8_t Session() const { return fFrame.fSession & 0x3F; }
        bool IsRealtime() const { return fFrame.IsRealtime(); }
        bool IsBubbleBegin() const { return (fFrame.fFlags & 0x20) != 0; }
        bool IsBubbleEnd() const { return (fFrame.fFlags & 0x08) != 0; }
        // The first byte of the data (0 for none).
        std::uint8_t Command() const { return fFrame.fData.empty() ? 0 : fFrame.fData[0]; }
    };

    // Sessions 1 to 4 for the slots, 5 for the performance; every slot an
    // empty patch (no modules; the patch settings' seven modules, ids 1 to
    // 7, with their values 0; nine variations) named "Slot A" .. "Slot D";
    // the performance "Sim" with every slot enabled.
    CSimEditorProtocol();
    CSimEditorProtocol(const CSimEditorProtocol&) = delete;
    CSimEditorProtocol& operator=(const CSimEditorProtocol&) = delete;

    // ---- Content
    std::array<SSlot, kSlots> fSlots;
    SPerformance fPerformance;
    CSynthMap fSettings;
    CSysClockInfo fClock;
    SMidiLearn fLearn;
    CSimFlashMemory fFlash;

    // A slot's document from a patch document on disk, read by the file
    // layer (and converted to the current version); its name becomes the
    // slot's, and the focus its first voice module's first parameter.
    // Raises the file layer's errors.
    void LoadSlotDocument(std::size_t slot, const NSVostrane::CFileSpec& file,
                          const std::string& name);
    // LoadSlotDocument in two steps, for a caller that fills the slots many
    // times from the same documents: the reading (the file layer's errors),
    // and the slot's document, name and focus set from a document read
    // before, exactly as LoadSlotDocument sets them.
    static CPatchFileCurrent ReadSlotDocument(const NSVostrane::CFileSpec& file);
    void SetSlotDocument(std::size_t slot, const CPatchFileCurrent& document,
                         const std::string& name);

    // ---- Answering
    // The messages to send for one frame the host wrote (every frame that
    // is not a version request), whole, in order.
    std::vector<TBytes> Frame(const NSSim::SHostFrame& frame);
    void ScriptNextAnswer(SScript script);
    std::size_t ScriptsLeft() const { return fScripts.size(); }

    // ---- What it received
    const std::vector<SReceived>& Received() const { return fReceived; }
    // The received molecules (of every frame) that start with the command
    // byte, in order.
    std::vector<TBytes> ReceivedMolecules(std::uint8_t command) const;
    void ClearReceived() { fReceived.clear(); }

    // ---- Messages it sends on its own, whole
    // The slot gets a new session number (and the document, when given):
    // a session patch release, 0x38.
    TBytes ReleaseSlot(std::size_t slot);
    TBytes ReleaseSlot(std::size_t slot, const CPatchFileCurrent& document,
                       const std::string& name);
    // The performance gets a new session number: 0x1F.
    TBytes ReleasePerformance();
    // A parameter turned on the instrument: applied to the slot's document
    // (setting 127: every setting), and its parameter change (0x40),
    // stamped with the slot's session.
    TBytes TurnParameter(std::size_t slot, std::uint8_t context, std::uint8_t module,
                         std::uint8_t param, std::uint8_t value, std::uint8_t setting);
    // A blink message of the slot: the command (0x39 dual LEDs, 0x3A
    // meters), the first LED and the packed values.
    static TBytes BlinkMessage(std::size_t slot, std::uint8_t command, std::uint8_t first,
                               std::span<const std::uint8_t> values);
    // The next session number the instrument gives (1 to 63, never 0).
    std::uint8_t NewSession();

    // ---- The data of its answers, from its records
    TBytes SettingsData() const;
    TBytes VoicesData() const;
    TBytes SessionData(std::uint8_t slot) const;
    TBytes ClockData() const;
    TBytes LearnData() const;
    TBytes HeaderData(std::size_t slot) const;
    TBytes NameData(std::size_t slot) const;
    // The chunk that answers an area request (0x4B, 0x53, 0x4C, 0x4E, 0x4F)
    // or a map request (0x61, 0x63, 0x66, 0x68, 0x6E) of the slot; empty
    // for any other byte.
    TBytes PatchChunk(std::size_t slot, std::uint8_t request, std::uint8_t context) const;
    TBytes LoadData(std::size_t slot, std::uint8_t context) const;
    TBytes PerformanceHeaderData() const;
    TBytes GlobalKnobMapData() const;

private:
    // The answer data of one molecule of an answerable frame (empty when it
    // asks for nothing), after applying it; flash notices go to `notices`.
    TBytes Molecule(const NSSim::SHostFrame& frame, std::span<const TBytes> molecules,
                    std::size_t index, bool applies, std::vector<TBytes>& notices);
    void Apply(const NSSim::SHostFrame& frame, std::span<const TBytes> molecules, std::size_t index,
               bool applies);
    void ApplyParamChange(SSlot& slot, std::span<const std::uint8_t> molecule);
    void ApplyPerformanceDump(std::span<const TBytes> molecules, std::size_t index);
    TBytes Answer(std::uint8_t slot, std::uint8_t session, std::span<const std::uint8_t> data,
                  bool response) const;
    // The session byte of an answer to the frame.
    std::uint8_t AnswerSession(const NSSim::SHostFrame& frame) const;
    // Whether changes the frame carries are for the holder's current content.
    bool Applies(const NSSim::SHostFrame& frame) const;
    void LoadFromFlash(std::uint8_t slot, const CSimFlashMemory::SContent& content,
                       std::vector<TBytes>& notices);

    std::deque<SScript> fScripts;
    std::vector<SReceived> fReceived;
    std::uint8_t fNextSession = 6;
    std::vector<TBytes>* fLoadNotices = nullptr; // while a flash command is answered
};
