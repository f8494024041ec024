#include "tests/portable/Port/support/CSimWiredSynth.h"

#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthPortUSB.h"
#include "portable/Port/TInputMessageHeader.h"
#include "portable/Utility/NamedRanges.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>

CSimWiredSynth::CWire::CWire(CSimWiredSynth& owner)
    : CSynthPort(TPortNumber(1), Port::kUSB), fOwner(owner)
{
}

NSVostrane::s32 CSimWiredSynth::CWire::SendData(const COutputMessage& message)
{
    if (fOwner.fFailAt > 0 && --fOwner.fFailAt == 0)
        fOwner.fFail();
    std::vector<unsigned char> frame(CSynthPortUSB::kSendBufferSize);
    const long length = CSynthPortUSB::BuildOutputMessage(message, frame);
    fOwner.fFrames.push_back(
        NSSim::DecodeHostFrame(std::span<const unsigned char>(frame.data(), std::size_t(length))));
    return 0;
}

void CSimWiredSynth::CWire::AnswerTaken()
{
    // The port's receive path clears its waiting flag before it hands an
    // answer on, and reaches only a synth of its own. The one way a port
    // class has to clear it is ending its use with the status it has: it
    // owns no synth, so nothing else of it changes but its wish for a new
    // version record, which only its own clean-up would act on.
    MajorError(GetStatus());
}

CSimWiredSynth::CSimWiredSynth()
    : fPort(*this), fSynth(CSynth::CreateForModel(fPort, CSynthPort::ESynthModel::kVelorixQ5))
{
}

CSimWiredSynth::~CSimWiredSynth()
{
    fSynth.reset();
}

// ---- Answering

bool CSimWiredSynth::AnswerNext()
{
    if (fAnswered == fFrames.size())
        return false;
    // A copy: delivering the answers lets the next frames go.
    const NSSim::SHostFrame frame = fFrames[fAnswered++];
    for (const TBytes& message : fProtocol.Frame(frame))
        Deliver(message);
    return true;
}

std::size_t CSimWiredSynth::AnswerAll()
{
    std::size_t answered = 0;
    while (AnswerNext())
        ++answered;
    return answered;
}

int CSimWiredSynth::RunToEnd(const std::function<bool()>& step, int maxSteps)
{
    int steps = 0;
    while (step())
    {
        AnswerAll();
        if (++steps >= maxSteps)
        {
            ADD_FAILURE() << "the transfer did not end after " << maxSteps << " steps";
            break;
        }
    }
    return steps;
}

// ---- Messages

void CSimWiredSynth::Deliver(const TBytes& message)
{
    TInputMessageHeader header;
    std::vector<unsigned char> data(message.size());
    CSynthPortUSB::BuildHeaderAndData(message, header, data);
    const CInputMessage input(header, data.data());
    // As the port hands a message on: blink messages are not the synth's.
    if (input.IsResponse())
    {
        fPort.AnswerTaken();
        fSynth->HandleRequestedData(input);
    }
    else if (!input.IsBlink())
        fSynth->HandleSynthInitiatedData(input);
}

void CSimWiredSynth::Send(const TBytes& data)
{
    constexpr std::uint8_t kMessageType = 0x01;
    constexpr std::uint8_t kNoSlot = 4;
    Deliver(NSSim::MakeMessage(kMessageType, kNoSlot, CSimEditorProtocol::kVoidSession, data));
}

void CSimWiredSynth::SendUsage(std::uint16_t usage)
{
    Send(CSimFlashMemory::UsageMessage(usage));
}

// ---- Failures

void CSimWiredSynth::FailSend(std::size_t number, std::function<void()> fail)
{
    fFailAt = number;
    fFail = std::move(fail);
}

bool CSimWiredSynth::EndsThePort()
{
    fPort.Idle();
    return fPort.GetStatus() == CSynthPort::EStatus::kFatal;
}
