#pragma once

#include "Vostrane/Core/support/CLinkedListTemplate.h"

// An open MIDI input: it hands what it receives to its parser. Every open
// input is in gOpenInputList from construction to destruction. Main thread.
namespace NSVostrane
{

class CMIDIInputParser;
class CRegisteredMIDIInput;

class CMIDIInput
{
public:
    // Observes both; attaches itself to the parser.
    CMIDIInput(CRegisteredMIDIInput* registered, CMIDIInputParser* parser);
    virtual ~CMIDIInput();
    CMIDIInput(const CMIDIInput&) = delete;
    CMIDIInput& operator=(const CMIDIInput&) = delete;

    // Lets an input deliver while the application's loop does not run; the
    // base has nothing to deliver.
    virtual void DriveWithoutApplicationRunning() {}
    static void DriveAllWithoutApplicationRunning();

    CMIDIInputParser* GetParser() const { return fParser; }
    CRegisteredMIDIInput* GetRegistered() const { return fRegistered; }

    static CLinkedListTemplate<CMIDIInput*> gOpenInputList;

private:
    CMIDIInputParser* fParser;
    CRegisteredMIDIInput* fRegistered;
};

} // namespace NSVostrane
