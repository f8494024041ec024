/*
 * Plays the instrument's side of the editor protocol on patches and a performance held in memory.
 * Frame splits a host frame into molecules; Molecule answers each request from the held state,
 * passes flash commands to fFlash and leaves the rest to Apply, which changes that state. The
 * answers are joined into one response message. Each slot and the performance have a session
 * number: changes guarded by Applies are dropped when the frame names an outdated one, and
 * released or dumped documents get a new one. Flash memory reads and replaces the same state
 * through two callbacks set in the constructor.
 */
#include "tests/sim/CSimEditorProtocol.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPerformanceFile.h"
#include "tests/sim/SimMolecules.h"

#include <algorithm>
#include <stdexcept>

namespace
{
using TBytes = CSimEditorProtocol::TBytes;

constexpr std::uint8_t kMessageType = 0x01;
// The bit just above the three that hold the slot, so Answer can combine both in one flags byte.
constexpr std::uint8_t kResponseFlag = 0x08;
constexpr std::uint8_t kAck = 0x7F;
constexpr std::uint8_t kException = 0x7E;
// In place of a variation number, this makes ApplyParamChange write the value into every
// variation.
constexpr std::uint8_t kEverySetting = 127;

// The parameter values of a context: patch settings, voice area, FX area.
NSFile_V11::CModuleParamData_11& ParamsOf(CPatchFileCurrent& document, std::uint8_t context)
{
    // The order is the one ContextIndex uses, settings 0, voice 1, FX 2; the two must agree, or
    // changes would land in another record than the one PatchChunk sends. A context that is
    // neither area means the patch settings.
    switch (context)
    {
    case NSFile_V7::kFXArea:
        return document.fModuleParamData[2];
    case NSFile_V7::kVoiceArea:
        return document.fModuleParamData[1];
    default:
        return document.fModuleParamData[0];
    }
}

// The index of an area's record among the voice and FX records.
std::size_t AreaIndex(std::uint8_t context)
{
    // Any context other than the FX area counts as voice. Records that also exist for the patch
    // settings need ContextIndex instead.
    return context == NSFile_V7::kFXArea ? 1 : 0;
}

// The index of a context's record among the patch settings, voice and FX
// records.
std::size_t ContextIndex(std::uint8_t context)
{
    switch (context)
    {
    case NSFile_V7::kFXArea:
        return 2;
    case NSFile_V7::kVoiceArea:
        return 1;
    default:
        return 0;
    }
}

// The requests that name one of the slots A to D (the frame's slot).
bool IsSlotRequest(std::uint8_t command)
{
    // Every request Molecule answers from fSlots[slot] must be listed here, because this list is
    // what keeps a frame for slot 4 from indexing past the four slots.
    switch (command)
    {
    case 0x3C:
    case 0x20:
    case 0x28:
    case 0x4B:
    case 0x53:
    case 0x4C:
    case 0x4E:
    case 0x4F:
    case 0x61:
    case 0x63:
    case 0x66:
    case 0x68:
    case 0x6E:
    case 0x58:
    case 0x2E:
    case 0x71:
        return true;
    default:
        return false;
    }
}

// The bytes a change the instrument applies reads of its molecule, the
// command byte included (names and chunks read only what is there).
std::size_t AppliedLength(std::uint8_t command)
{
    // Each length is the highest index Apply reads plus one: 0x40 reads up to molecule[5], so it
    // needs 6. A case added to Apply that reads fixed bytes needs its length here too.
    switch (command)
    {
    case 0x40:
        return 6;
    case 0x2F:
        return 5;
    case 0x2D:
    case 0x1E:
    case 0x07:
    case 0x0F:
    case 0x09:
    case 0x3E:
        return 2;
    default:
        return 1;
    }
}

// Stops at a zero byte, at 16 characters or at the end of the bytes, whichever comes first. A full
// 16-character name therefore needs no closing zero, and a start past the end gives an empty name.
std::string ReadName(std::span<const std::uint8_t> bytes, std::size_t at)
{
    std::string name;
    for (std::size_t i = at; i < bytes.size() && name.size() < 16 && bytes[i] != 0; ++i)
        name.push_back(static_cast<char>(bytes[i]));
    return name;
}

// The focus a document starts with: the first parameter of its first voice
// module (module 0, none, for an empty voice area).
CSimEditorProtocol::SParamFocus FirstFocus(const CPatchFileCurrent& document)
{
    NSFile_V11::CModuleData_11::CConstIterator first(document.fModuleData[0]);
    return {NSFile_V7::kVoiceArea, first.IsAtEnd() ? std::uint8_t{0} : (*first).fId, 0};
}

// The patch settings every patch has: seven modules, ids 1 to 7, of 16, 2,
// 2, 2, 3, 4 and 2 parameters (morphs, toolbar, glide, bend, vibrato,
// arpeggiator, miscellaneous).
constexpr std::uint8_t kSettingsParamCounts[] = {16, 2, 2, 2, 3, 4, 2};
// The variations a document holds.
constexpr std::uint8_t kVariations = 9;

// An empty patch as the instrument holds one: no module in either area, the
// patch settings' modules with every value 0, nine variations.
CPatchFileCurrent EmptyDocument()
{
    CPatchFileCurrent document;
    for (NSFile_V11::CModuleParamData_11& params : document.fModuleParamData)
        for (std::uint8_t setting = 0; setting < kVariations; ++setting)
            params.AddParamSetting(setting);
    std::uint8_t id = 1;
    for (const std::uint8_t count : kSettingsParamCounts)
        document.fModuleParamData[0].AddModule(id++, count);
    return document;
}

// The head is taken by value and returned grown, so neither of the caller's vectors changes unless
// the head is moved in.
TBytes Cat(TBytes head, const TBytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
} // namespace

// Starts with four empty, enabled patches, "Slot A" to "Slot D", with sessions 1 to 4, and the
// performance with session 5, so that no two begin with the same number.
CSimEditorProtocol::CSimEditorProtocol()
{
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        fSlots[slot].fDocument = EmptyDocument();
        fSlots[slot].fName = std::string("Slot ") + static_cast<char>('A' + slot);
        fSlots[slot].fSession = static_cast<std::uint8_t>(slot + 1);
        fPerformance.fHeader.fSlots[slot].fEnabled = true;
        // A patch name is held twice, in the slot for name requests and in the performance header
        // for header requests. Code that changes one must change the other, or the two answers
        // disagree.
        fPerformance.fHeader.fSlots[slot].fPatchName = fSlots[slot].fName;
    }
    fPerformance.fHeader.fName = "Sim";
    fPerformance.fSession = 5;
    fSettings.SetName("Sim");
    fSettings.SetPerfMode(true);
    // Both callbacks capture this object's address, so they are good only as long as the object
    // stays in place. This one gives flash memory what is to be stored: a slot number below 4
    // yields that patch, any other the whole performance.
    fFlash.fStoreContent = [this](unsigned char slot)
    {
        if (slot < kSlots)
            return CSimFlashMemory::SContent{fSlots[slot].fName, NSFile_V11::kNoCategory,
                                             CFileData::kVersionCurrent,
                                             NSSim::DocumentBytes(fSlots[slot].fDocument)};
        // The patches are taken from the slots, which hold the edits made so far; fPerformance
        // itself supplies just the header and the global knobs.
        CPerformanceFileCurrent performance;
        performance.fPerformanceHeader = fPerformance.fHeader;
        for (std::size_t i = 0; i < kSlots; ++i)
            performance.fPatch[i] = fSlots[i].fDocument;
        performance.fGlobalKnobMapData = fPerformance.fKnobMap;
        return CSimFlashMemory::SContent{fPerformance.fHeader.fName, NSFile_V11::kNoCategory,
                                         CFileData::kVersionCurrent,
                                         NSSim::DocumentBytes(performance)};
    };
    // A load takes effect only while Molecule is running a flash command, the one time
    // fLoadNotices is set. Otherwise there would be no list to put the release message in.
    fFlash.fLoaded = [this](unsigned char slot, const CSimFlashMemory::SContent& content)
    {
        if (fLoadNotices != nullptr)
            LoadFromFlash(slot, content, *fLoadNotices);
    };
}

void CSimEditorProtocol::LoadSlotDocument(std::size_t slot, const NSVostrane::CFileSpec& file,
                                          const std::string& name)
{
    SetSlotDocument(slot, ReadSlotDocument(file), name);
}

CPatchFileCurrent CSimEditorProtocol::ReadSlotDocument(const NSVostrane::CFileSpec& file)
{
    const std::unique_ptr<CFileData> data = CPatchFilePort().Load(file, nullptr);
    return CPatchFileCurrent(*data);
}

// Gives the slot new content under its present session, so a host holding that session gets no
// sign of the change. ReleaseSlot with a document is the way to replace it with a new session and
// a message. The at() call throws for a bad slot before anything is changed.
void CSimEditorProtocol::SetSlotDocument(std::size_t slot, const CPatchFileCurrent& document,
                                         const std::string& name)
{
    fSlots.at(slot).fDocument = document;
    fSlots[slot].fParamFocus = FirstFocus(fSlots[slot].fDocument);
    fSlots[slot].fName = name;
    fPerformance.fHeader.fSlots[slot].fPatchName = name;
}

// Hands out the pending number and steps to the next one within 1 to 63: after 62 comes 63, and
// after 63 comes 63 % 63 + 1 = 1. That keeps the numbers in the six bits Applies compares and
// skips 0.
std::uint8_t CSimEditorProtocol::NewSession()
{
    const std::uint8_t session = fNextSession;
    fNextSession = static_cast<std::uint8_t>(fNextSession % 63 + 1);
    return session;
}

// Scripts are used in the order given, one for each frame that is not realtime. The frame that
// uses one is recorded, but its molecules are neither answered nor applied.
void CSimEditorProtocol::ScriptNextAnswer(SScript script)
{
    fScripts.push_back(std::move(script));
}

// Searches everything received, in order of arrival, including realtime frames and frames a script
// answered, so finding a change here does not show that it was applied.
std::vector<CSimEditorProtocol::TBytes>
CSimEditorProtocol::ReceivedMolecules(std::uint8_t command) const
{
    std::vector<TBytes> found;
    for (const SReceived& received : fReceived)
        for (const TBytes& molecule : received.fMolecules)
            if (!molecule.empty() && molecule[0] == command)
                found.push_back(molecule);
    return found;
}

// ---- Answering

std::vector<CSimEditorProtocol::TBytes> CSimEditorProtocol::Frame(const NSSim::SHostFrame& frame)
{
    SReceived received;
    received.fFrame = frame;
    received.fMolecules = NSSim::SplitMolecules(frame.fData, &received.fComplete);
    // Recorded before anything is handled, so a test sees even the frames that get no answer. The
    // reference below points into this record, which has to stay in place until Frame returns.
    fReceived.push_back(received);
    const std::vector<TBytes>& molecules = fReceived.back().fMolecules;

    std::vector<TBytes> out;
    // Decided once for the whole frame. A patch dump gives its slot a new session midway, and the
    // molecules after it must still be judged by the session the frame came with.
    const bool applies = Applies(frame);
    // Realtime frames get no answer and go straight to Apply, so a request inside one has no
    // effect. They also leave the scripts waiting for the next ordinary frame.
    if (frame.IsRealtime())
    {
        for (std::size_t i = 0; i < molecules.size(); ++i)
            Apply(frame, molecules, i, applies);
        return out;
    }
    if (!fScripts.empty())
    {
        const SScript script = fScripts.front();
        fScripts.pop_front();
        switch (script.fKind)
        {
        case SScript::EKind::kNoAnswer:
            return out;
        case SScript::EKind::kException:
            out.push_back(
                Answer(frame.Slot(), AnswerSession(frame), Cat({kException}, script.fData), true));
            return out;
        case SScript::EKind::kData:
            out.push_back(Answer(frame.Slot(), AnswerSession(frame), script.fData, true));
            return out;
        }
    }
    // Notices go into out while the molecules are handled, so they precede the answer. The answers
    // themselves are gathered in data, in molecule order, and form a single message.
    TBytes data;
    for (std::size_t i = 0; i < molecules.size(); ++i)
    {
        const TBytes answer = Molecule(frame, molecules, i, applies, out);
        data.insert(data.end(), answer.begin(), answer.end());
    }
    // A flash command without an answer of its own (a scripted silence)
    // leaves the frame unanswered.
    const bool silentFlash =
        data.empty() && !molecules.empty() && CSimFlashMemory::IsFlashCommand(molecules.front()[0]);
    if (silentFlash)
        return out;
    // A frame that only changes things, or holds nothing known, is acknowledged with one byte
    // however many molecules it had.
    if (data.empty())
        data.push_back(kAck);
    // The session is looked up only now, so the answer to a patch dump already carries the slot's
    // new session.
    out.push_back(Answer(frame.Slot(), AnswerSession(frame), data, true));
    return out;
}

// A frame under the void session is answered under it too. Otherwise the answer carries the slot's
// current session, not the frame's, or the performance's when the frame names no slot.
std::uint8_t CSimEditorProtocol::AnswerSession(const NSSim::SHostFrame& frame) const
{
    if ((frame.fSession & kVoidSession) != 0)
        return kVoidSession;
    const std::uint8_t slot = frame.Slot();
    return slot < kSlots ? fSlots[slot].fSession : fPerformance.fSession;
}

// Void session frames apply whatever is loaded. For others the low six bits must match the current
// session, so a change meant for a document since replaced does not reach the new one.
bool CSimEditorProtocol::Applies(const NSSim::SHostFrame& frame) const
{
    if ((frame.fSession & kVoidSession) != 0)
        return true;
    return (frame.fSession & 0x3F) == AnswerSession(frame);
}

CSimEditorProtocol::TBytes CSimEditorProtocol::Answer(std::uint8_t slot, std::uint8_t session,
                                                      std::span<const std::uint8_t> data,
                                                      bool response) const
{
    // A response for slot 2 has flags 0x0A, the slot plus 0x08; a message the instrument sends
    // unasked for slot 4 has just 0x04.
    const auto flags = static_cast<std::uint8_t>((slot & 0x07) | (response ? kResponseFlag : 0));
    return NSSim::MakeMessage(kMessageType, flags, session, data);
}

// Returns only the data for the joint answer; separate messages go to notices. An empty result
// means there was nothing to say, which Frame turns into an acknowledgement, except for flash
// commands. The molecule must hold at least its command byte.
CSimEditorProtocol::TBytes CSimEditorProtocol::Molecule(const NSSim::SHostFrame& frame,
                                                        std::span<const TBytes> molecules,
                                                        std::size_t index, bool applies,
                                                        std::vector<TBytes>& notices)
{
    const TBytes& molecule = molecules[index];
    const std::uint8_t command = molecule[0];
    const std::size_t slot = frame.Slot();
    // A request without its argument byte is treated as one with argument 0.
    const std::uint8_t arg = molecule.size() > 1 ? molecule[1] : 0;
    // A slot's request in a frame for no slot (4: the synth or the
    // performance) asks for nothing the instrument holds: acknowledged only.
    if (slot >= kSlots && IsSlotRequest(command))
        return {};

    if (CSimFlashMemory::IsFlashCommand(command))
    {
        // The list belongs to the current call to Frame, so the pointer must be cleared on both
        // ways out, or a later load would write into a vector that is gone.
        fLoadNotices = &notices;
        std::vector<CSimFlashMemory::SMessage> messages;
        try
        {
            messages = fFlash.Answer(molecule);
        }
        catch (...)
        {
            fLoadNotices = nullptr;
            throw;
        }
        fLoadNotices = nullptr;
        TBytes answer;
        // One flash command can give both kinds of message: answers join this frame's response,
        // the others become notices of their own for slot 4 under the void session.
        for (const CSimFlashMemory::SMessage& message : messages)
        {
            if (message.fAnswer)
                answer.insert(answer.end(), message.fBytes.begin(), message.fBytes.end());
            else
                notices.push_back(Answer(4, kVoidSession, message.fBytes, false));
        }
        return answer;
    }

    switch (command)
    {
    case 0x02:
        return SettingsData();
    case 0x04:
        return VoicesData();
    case 0x35:
        return SessionData(arg);
    case 0x3B:
        return ClockData();
    case 0x81:
        return LearnData();
    case 0x3C:
        return Cat(HeaderData(slot), NameData(slot));
    case 0x20:
        return HeaderData(slot);
    case 0x28:
        return NameData(slot);
    case 0x4B:
    case 0x53:
    case 0x4C:
    case 0x4E:
    case 0x4F:
    case 0x61:
    case 0x63:
    case 0x66:
    case 0x68:
    case 0x6E:
        return PatchChunk(slot, command, arg);
    // The answer has the form of the change that sets the same value: 0x2D here, and likewise
    // 0x2F, 0x1E and 0x09 below. Apply accepts those codes with the same byte positions.
    case 0x58:
        return {0x2D, fSlots[slot].fPageFocus};
    case 0x2E:
    {
        const SParamFocus& focus = fSlots[slot].fParamFocus;
        return {0x2F, 0, focus.fContext, focus.fModule, focus.fParam};
    }
    case 0x71:
        // A nonzero argument asks for the voice area, 0 for the FX area.
        return LoadData(slot, arg != 0 ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea);
    case 0x10:
        return PerformanceHeaderData();
    case 0x5E:
        return GlobalKnobMapData();
    case 0x59:
        return {0x1E, fPerformance.fPageFocus};
    case 0x08:
    {
        const std::uint8_t focused = fPerformance.fHeader.fFocusedSlot.fValue;
        return {0x09, focused};
    }
    // Whatever is not a request is tried as a change; a command Apply does not know either passes
    // without effect.
    default:
        Apply(frame, molecules, index, applies);
        return {};
    }
}

// Makes the change one molecule asks for, with access to its neighbours because a dump's content
// lies in the molecules after it. A slot change needs both a real slot and a matching session. The
// two dumps and the two settings commands, 0x03 and 0x3E, take effect without a matching session.
void CSimEditorProtocol::Apply(const NSSim::SHostFrame& frame, std::span<const TBytes> molecules,
                               std::size_t index, bool applies)
{
    const TBytes& molecule = molecules[index];
    const std::uint8_t frameSlot = frame.Slot();
    // Guards every use of fSlots[frameSlot] below, since a frame can name slot 4, past the last
    // element.
    const bool forSlot = frameSlot < kSlots;
    // A molecule shorter than what its change reads changes nothing.
    if (molecule.size() < AppliedLength(molecule[0]))
        return;
    switch (molecule[0])
    {
    case 0x40:
        if (forSlot && applies)
            ApplyParamChange(fSlots[frameSlot], molecule);
        break;
    case 0x21:
        if (forSlot && applies)
            NSSim::ReadChunk(molecule, fSlots[frameSlot].fDocument.fPatchHeaderData);
        break;
    case 0x27:
        if (forSlot && applies)
        {
            fSlots[frameSlot].fName = ReadName(molecule, 1);
            fPerformance.fHeader.fSlots[frameSlot].fPatchName = fSlots[frameSlot].fName;
        }
        break;
    case 0x2D:
        if (forSlot && applies)
            fSlots[frameSlot].fPageFocus = molecule[1];
        break;
    case 0x2F:
        if (forSlot && applies)
            fSlots[frameSlot].fParamFocus = {molecule[2], molecule[3], molecule[4]};
        break;
    case 0x37:
    {
        // A complete patch dump: the chunks behind the destination are the
        // slot's new document.
        if (!forSlot)
            break;
        // All molecules up to the end of the frame are joined again, as ReadPatchBody reads one
        // run of chunks.
        TBytes chunks;
        for (std::size_t i = index + 1; i < molecules.size(); ++i)
            chunks.insert(chunks.end(), molecules[i].begin(), molecules[i].end());
        SSlot& slot = fSlots[frameSlot];
        slot.fDocument = NSSim::ReadPatchBody(chunks);
        // The old focus may name a module the new document does not have.
        slot.fParamFocus = FirstFocus(slot.fDocument);
        slot.fName = ReadName(molecule, 4);
        fPerformance.fHeader.fSlots[frameSlot].fPatchName = slot.fName;
        // Later changes that carry the old session are refused from here on.
        slot.fSession = NewSession();
        break;
    }
    case 0x1A:
        ApplyPerformanceDump(molecules, index);
        break;
    case 0x29:
        // Inside a complete performance dump the name is that dump's.
        if (applies && (index == 0 || molecules[index - 1][0] != 0x1A))
            fPerformance.fHeader.fName = ReadName(molecule, 1);
        break;
    case 0x3F:
        // Byte 2 selects what byte 3 sets: 0 the clock's running state, 1 its rate, anything else
        // the global pages. Any other length is ignored.
        if (applies && molecule.size() == 4)
        {
            switch (molecule[2])
            {
            case 0:
                fPerformance.fHeader.fMasterClockState = molecule[3] != 0
                                                             ? NSFile_V11::kMIDIClockRunning
                                                             : NSFile_V11::kMIDIClockStopped;
                break;
            case 1:
                fPerformance.fHeader.fMasterClockRate = molecule[3];
                break;
            default:
                fPerformance.fHeader.fGlobalPages = molecule[3] != 0;
                break;
            }
        }
        break;
    case 0x1E:
        if (applies)
            fPerformance.fPageFocus = molecule[1];
        break;
    case 0x07:
    case 0x0F:
        if (applies)
            for (std::size_t slot = 0; slot < kSlots; ++slot)
            {
                // Slot A is the highest of the four bits: 0x09, binary 1001, turns A and D on and
                // B and C off. All four slots are set each time, so a bit left clear switches its
                // slot off.
                const bool on = (molecule[1] >> (3 - slot) & 1) != 0;
                if (molecule[0] == 0x07)
                    fPerformance.fHeader.fSlots[slot].fEnabled = on;
                else
                    fPerformance.fHeader.fSlots[slot].fKeyboard = on;
            }
        break;
    case 0x09:
        // Values with bit 2 set, such as 4, name no slot and leave the focus alone; 2 moves it to
        // slot C.
        if (applies && (molecule[1] & 0x04) == 0)
            fPerformance.fHeader.fFocusedSlot =
                NSFile_V11::CPerformanceHeader_11::TSlot(molecule[1] & 0x03);
        break;
    case 0x03:
        NSSim::ReadChunk(molecule, fSettings);
        break;
    case 0x3E:
        fSettings.SetPerfMode(molecule[1] != 0);
        break;
    default:
        break;
    }
}

// Shared by the host's 0x40 and TurnParameter, so both follow the same rules. The molecule must
// have six bytes; Apply has checked that, and TurnParameter builds it so.
void CSimEditorProtocol::ApplyParamChange(SSlot& slot, std::span<const std::uint8_t> molecule)
{
    const std::uint8_t context = molecule[1];
    const std::uint8_t module = molecule[2];
    const std::uint8_t param = molecule[3];
    const std::uint8_t value = molecule[4];
    const std::uint8_t setting = molecule[5];
    NSFile_V11::CModuleParamData_11& params = ParamsOf(slot.fDocument, context);
    // The module is checked first, so that parameters are counted only for one that exists. An
    // unknown module or parameter leaves the patch as it was.
    if (!params.DoesModuleExist(module) || param >= params.GetNumberOfParameters(module))
        return;
    // Walking the variations the record holds also covers a wrong number: it matches none and
    // nothing is written. Setting 2 writes one variation, 127 all of them.
    for (NSFile_V11::CModuleParamData_11::CParamSettingIdIterator it(params); !it.IsAtEnd(); ++it)
        if (setting == kEverySetting || *it == setting)
            params.SetParamValue(module, *it, param, value);
}

// Replaces the performance and all four patches at once. Without the name molecule directly behind
// 0x1A the whole dump is ignored.
void CSimEditorProtocol::ApplyPerformanceDump(std::span<const TBytes> molecules, std::size_t index)
{
    // 0x1A, the performance's name, then the performance body's chunks.
    if (index + 1 >= molecules.size() || molecules[index + 1][0] != 0x29)
        return;
    TBytes chunks;
    for (std::size_t i = index + 2; i < molecules.size(); ++i)
        chunks.insert(chunks.end(), molecules[i].begin(), molecules[i].end());
    const CPerformanceFileCurrent performance = NSSim::ReadPerformanceBody(chunks);
    fPerformance.fHeader = performance.fPerformanceHeader;
    // Has to follow the header's assignment, which would otherwise overwrite the name.
    fPerformance.fHeader.fName = ReadName(molecules[index + 1], 1);
    fPerformance.fKnobMap = performance.fGlobalKnobMapData;
    // Every document gets its own new session, the performance first: if the next number is 10,
    // the performance takes 10 and slots A to D take 11 to 14.
    fPerformance.fSession = NewSession();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        fSlots[slot].fDocument = CPatchFileCurrent(performance.fPatch[slot]);
        fSlots[slot].fName = fPerformance.fHeader.fSlots[slot].fPatchName;
        fSlots[slot].fSession = NewSession();
    }
}

// A slot number of 4 or more loads a performance into everything; a lower one loads a patch into
// that slot alone. Either way a single release message is added to the notices.
void CSimEditorProtocol::LoadFromFlash(std::uint8_t slot, const CSimFlashMemory::SContent& content,
                                       std::vector<TBytes>& notices)
{
    if (slot >= kSlots)
    {
        const CPerformanceFileCurrent performance = [&]
        {
            CPerformanceFileCurrent read;
            TBytes bytes(content.fData);
            auto stream = std::make_unique<CFileByteStream>();
            stream->ReadFromBytes(bytes);
            read.Read(*stream);
            return read;
        }();
        fPerformance.fHeader = performance.fPerformanceHeader;
        fPerformance.fKnobMap = performance.fGlobalKnobMapData;
        // The slots' sessions are renewed before ReleasePerformance takes the next number for the
        // performance, the reverse of the order in a dump. The message names only the
        // performance's session; 0x35 asks for the slots'.
        for (std::size_t i = 0; i < kSlots; ++i)
        {
            fSlots[i].fDocument = CPatchFileCurrent(performance.fPatch[i]);
            fSlots[i].fName = fPerformance.fHeader.fSlots[i].fPatchName;
            fSlots[i].fSession = NewSession();
        }
        notices.push_back(ReleasePerformance());
        return;
    }
    notices.push_back(ReleaseSlot(slot, NSSim::ReadPatchDocument(content.fData), content.fName));
}

// ---- Messages it sends on its own

CSimEditorProtocol::TBytes CSimEditorProtocol::ReleaseSlot(std::size_t slot)
{
    // Renews the session and leaves the document alone. The message goes out under the void
    // session and brings the new number in its data. A bad slot throws before a session number is
    // used up.
    SSlot& held = fSlots.at(slot);
    held.fSession = NewSession();
    const TBytes data = {0x38, static_cast<std::uint8_t>(slot), held.fSession};
    return Answer(static_cast<std::uint8_t>(slot), kVoidSession, data, false);
}

// The content is replaced before the session is renewed and the message built, so whoever reads
// the slot under the announced session finds the new document.
CSimEditorProtocol::TBytes CSimEditorProtocol::ReleaseSlot(std::size_t slot,
                                                           const CPatchFileCurrent& document,
                                                           const std::string& name)
{
    fSlots.at(slot).fDocument = document;
    fSlots[slot].fParamFocus = FirstFocus(document);
    fSlots[slot].fName = name;
    fPerformance.fHeader.fSlots[slot].fPatchName = name;
    return ReleaseSlot(slot);
}

CSimEditorProtocol::TBytes CSimEditorProtocol::ReleasePerformance()
{
    fPerformance.fSession = NewSession();
    const TBytes data = {0x1F, fPerformance.fSession};
    // 4 is the slot number that stands for the performance in the flags.
    return Answer(4, kVoidSession, data, false);
}

// Changes a parameter as if on the instrument itself and returns the message that reports it,
// under the slot's current session, which stays valid. The message is built even when
// ApplyParamChange finds no such module or parameter.
CSimEditorProtocol::TBytes CSimEditorProtocol::TurnParameter(std::size_t slot, std::uint8_t context,
                                                             std::uint8_t module,
                                                             std::uint8_t param, std::uint8_t value,
                                                             std::uint8_t setting)
{
    const TBytes data = {0x40, context, module, param, value, setting};
    ApplyParamChange(fSlots.at(slot), data);
    return Answer(static_cast<std::uint8_t>(slot), fSlots[slot].fSession, data, false);
}

// Only builds a message from what it is given; no held state is read or changed. The slot is cut
// to three bits, not checked.
CSimEditorProtocol::TBytes CSimEditorProtocol::BlinkMessage(std::size_t slot, std::uint8_t command,
                                                            std::uint8_t first,
                                                            std::span<const std::uint8_t> values)
{
    TBytes data = {command, first};
    data.insert(data.end(), values.begin(), values.end());
    const auto flags = static_cast<std::uint8_t>(slot & 0x07);
    return NSSim::MakeMessage(kMessageType, flags, kVoidSession, data);
}

// ---- Answer data

CSimEditorProtocol::TBytes CSimEditorProtocol::SettingsData() const
{
    return NSSim::WriteChunk(fSettings);
}

CSimEditorProtocol::TBytes CSimEditorProtocol::VoicesData() const
{
    TBytes data = {0x05};
    for (const SSlot& slot : fSlots)
        data.push_back(slot.fVoices);
    return data;
}

CSimEditorProtocol::TBytes CSimEditorProtocol::SessionData(std::uint8_t slot) const
{
    // Every number from 4 up stands for the performance: a request for 9 is answered with 4 and
    // the performance's session.
    const std::uint8_t named = std::min<std::uint8_t>(slot, 4);
    const std::uint8_t session = named < kSlots ? fSlots[named].fSession : fPerformance.fSession;
    return {0x36, named, session};
}

CSimEditorProtocol::TBytes CSimEditorProtocol::ClockData() const
{
    TBytes data = {0x5D, static_cast<std::uint8_t>(fClock.fInternalClock != 0 ? 1 : 0)};
    NSSim::Put16(data, fClock.fRate);
    return data;
}

CSimEditorProtocol::TBytes CSimEditorProtocol::LearnData() const
{
    return {0x80, fLearn.fSlot, fLearn.fController};
}

CSimEditorProtocol::TBytes CSimEditorProtocol::HeaderData(std::size_t slot) const
{
    return NSSim::WriteChunk(fSlots.at(slot).fDocument.fPatchHeaderData);
}

CSimEditorProtocol::TBytes CSimEditorProtocol::NameData(std::size_t slot) const
{
    TBytes data = {0x27};
    NSSim::PutName(data, fSlots.at(slot).fName);
    return data;
}

// The context counts only for 0x4B, 0x53, 0x4C, 0x4E and 0x4F; the other records exist once per
// patch. Parameters and custom data are also kept for the patch settings, so 0x4C and 0x4F choose
// among three records, the other three between two. Molecule passes just the codes listed here, so
// the empty default is not reached from there.
CSimEditorProtocol::TBytes CSimEditorProtocol::PatchChunk(std::size_t slot, std::uint8_t request,
                                                          std::uint8_t context) const
{
    const CPatchFileCurrent& document = fSlots.at(slot).fDocument;
    switch (request)
    {
    case 0x4B:
        return NSSim::WriteChunk(document.fModuleData[AreaIndex(context)]);
    case 0x53:
        return NSSim::WriteChunk(document.fCableData[AreaIndex(context)]);
    case 0x4C:
        return NSSim::WriteChunk(document.fModuleParamData[ContextIndex(context)]);
    case 0x4E:
        return NSSim::WriteChunk(document.fModuleNameData[AreaIndex(context)]);
    case 0x4F:
        return NSSim::WriteChunk(document.fModuleCustomData[ContextIndex(context)]);
    case 0x61:
        return NSSim::WriteChunk(document.fCtrlMapData);
    case 0x63:
        return NSSim::WriteChunk(document.fKnobMapData);
    case 0x66:
        return NSSim::WriteChunk(document.fMorphMapData);
    case 0x68:
        return NSSim::WriteChunk(document.fCurrentVoiceData);
    case 0x6E:
        return NSSim::WriteChunk(document.fTextpadData);
    default:
        return {};
    }
}

CSimEditorProtocol::TBytes CSimEditorProtocol::LoadData(std::size_t slot,
                                                        std::uint8_t context) const
{
    // The loads are ordered FX 0, voice 1, the opposite of AreaIndex, and the answer's second byte
    // uses the same numbers. AreaIndex here would swap the two areas.
    const SLoad& load = fSlots.at(slot).fLoads[context == NSFile_V7::kVoiceArea ? 1 : 0];
    TBytes data = {0x72, static_cast<std::uint8_t>(context == NSFile_V7::kVoiceArea ? 1 : 0)};
    NSSim::Put14(data, load.fCycles);
    NSSim::Put14(data, load.fCycleQuarters);
    data.push_back(load.fZeroPage);
    NSSim::Put14(data, load.fFurther);
    for (const std::uint16_t memory : load.fMemory)
        NSSim::Put14(data, memory);
    NSSim::Put14(data, load.fRam);
    // Sent as two halves, the high one first: 0x00012345 goes out as 0x0001 and 0x2345.
    NSSim::Put16(data, static_cast<std::uint16_t>(load.fQ >> 16));
    NSSim::Put16(data, static_cast<std::uint16_t>(load.fQ));
    NSSim::Put14(data, load.fR);
    return data;
}

CSimEditorProtocol::TBytes CSimEditorProtocol::PerformanceHeaderData() const
{
    return NSSim::WriteChunk(fPerformance.fHeader);
}

CSimEditorProtocol::TBytes CSimEditorProtocol::GlobalKnobMapData() const
{
    return NSSim::WriteChunk(fPerformance.fKnobMap);
}
