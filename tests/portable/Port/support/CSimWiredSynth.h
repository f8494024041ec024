#pragma once

#include "portable/Port/CSynthPort.h"
#include "tests/sim/CSimEditorProtocol.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CSynth;

// The simulated instrument's editor side (CSimEditorProtocol, its flash
// memories and their records included) at the far end of a synth port of its
// own, on which it makes the real synth object of a four-slot model with 32
// patch banks and 8 performance banks. Every frame the synth's bubble port
// writes is kept as the instrument reads it off the wire; answering a frame
// hands the instrument's messages to the synth as its port hands them on (an
// answer to HandleRequestedData, any other to HandleSynthInitiatedData).
// There is no transport, no thread and no port manager: a test decides when
// each frame is answered, so that it can look between a request and its
// answer. Nothing else drives the synth: its own clean-up runs only when a
// test calls it.
//
// The synth binds a new performance as it is made: the application's patch
// manager, the molecule factory, the CRC table and the module catalogue must
// exist while the instrument lives. Main thread only.
class CSimWiredSynth
{
public:
    using TBytes = std::vector<std::uint8_t>;

    CSimWiredSynth();
    // The synth goes, then its port.
    ~CSimWiredSynth();
    CSimWiredSynth(const CSimWiredSynth&) = delete;
    CSimWiredSynth& operator=(const CSimWiredSynth&) = delete;

    CSynth& Synth() const { return *fSynth; }
    CSimEditorProtocol& Protocol() { return fProtocol; }
    CSimFlashMemory& Flash() { return fProtocol.fFlash; }

    // ---- Answering
    // Answers the frames written since the last answer, in order, including
    // those the answers themselves let go; the number of frames answered.
    // The synth's failures while it takes an answer pass on.
    std::size_t AnswerAll();
    // Answers the oldest unanswered frame only; false when there is none.
    bool AnswerNext();
    // Calls `step` (a CleanDirtyData) and answers, until `step` answers
    // false; the number of steps that sent something. Stops after
    // `maxSteps` (a test's safety net; the test fails on it).
    int RunToEnd(const std::function<bool()>& step, int maxSteps = 100000);

    // ---- Messages the instrument sends on its own
    // One message (its data, for the instrument as a whole, of void
    // session), handed to the synth as its port hands it on.
    void Send(const TBytes& data);
    void SendUsage(std::uint16_t usage);

    // ---- What the synth wrote
    // Every frame, in order, as the instrument reads it.
    const std::vector<NSSim::SHostFrame>& Frames() const { return fFrames; }
    // The frame with that number (1 the next one written) fails with what
    // `fail` throws, in the port's SendData: it never reaches the
    // instrument. Replaces the failure set before.
    void FailSend(std::size_t number, std::function<void()> fail);
    // The port's next idle ends it (the synth reported a failure that
    // leaves it out of step with its instrument). Ends the port when so.
    bool EndsThePort();

private:
    // The port on the test's wire.
    class CWire final : public CSynthPort
    {
    public:
        explicit CWire(CSimWiredSynth& owner);
        NSVostrane::s32 SendData(const COutputMessage& message) override;
        // The port awaits no answer any more, as when its receive path takes
        // one.
        void AnswerTaken();

    private:
        CSimWiredSynth& fOwner;
    };

    void Deliver(const TBytes& message);

    CSimEditorProtocol fProtocol;
    CWire fPort;
    std::unique_ptr<CSynth> fSynth;
    std::vector<NSSim::SHostFrame> fFrames;
    std::size_t fAnswered = 0;
    std::size_t fFailAt = 0; // 0: none; counts down with each frame
    std::function<void()> fFail;
};
