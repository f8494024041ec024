#pragma once

// A message of the tests' own for the real synth object, on a command byte
// that no message class of the protocol uses: registered in the molecule factory
// beside the instrument's, it is taken by the synth object as its own when it
// comes with the void session. What follows its command byte is recorded in
// gReceived, then the test's action gAction runs: a handler that takes time,
// fails, or runs the program's idle. Main thread only.

#include "messages/CMolecule.h"
#include "messages/CMoleculeFactory.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/stream/CMIDIInStream.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class CProbeMolecule final : public CMolecule
{
public:
    static constexpr unsigned char kCommand = 0x7B;
    using TBytes = std::vector<unsigned char>;
    static inline std::vector<TBytes> gReceived;
    static inline std::function<void()> gAction;

    // Registers the probe's builder in the factory, which must have none for
    // its byte; forgets what was received and the action.
    static void Register(CMoleculeFactory& factory)
    {
        if (factory.CreateMoleculeFromID(kCommand) != nullptr)
            throw std::logic_error("the probe's command byte is taken");
        factory.RegisterMoleculeBuilder(
            std::make_unique<
                TplMoleculeBuilder<CProbeMolecule, kCommand, CMoleculeBuilder::kSynth>>());
        gReceived.clear();
        gAction = nullptr;
    }

    // The data of a probe message: its command byte, then the bytes.
    static TBytes Data(TBytes bytes = {})
    {
        bytes.insert(bytes.begin(), kCommand);
        return bytes;
    }

    CProbeMolecule() : CMolecule(kDestinationSynth) {}
    using CMolecule::ReadStream;
    void ReadStream(CMIDIInStream& stream) override
    {
        stream.CheckId(kCommand);
        while (stream.GetUsedBytes() < stream.GetSize())
            fData.push_back(stream.GetUByte());
    }
    void UseOnSynth(CSynth& /*synth*/) const override
    {
        gReceived.push_back(fData);
        if (gAction)
            gAction();
    }

private:
    TBytes fData;
};
