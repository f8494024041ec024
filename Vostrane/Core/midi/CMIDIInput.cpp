/*
 * Ties the life of an open input to two links, the global list and its parser's back pointer,
 * setting both at construction and undoing them at destruction.
 */
#include "Vostrane/Core/midi/CMIDIInput.h"

#include "Vostrane/Core/midi/CMIDIInputParser.h"

namespace NSVostrane
{

CLinkedListTemplate<CMIDIInput*> CMIDIInput::gOpenInputList;

CMIDIInput::CMIDIInput(CRegisteredMIDIInput* registered, CMIDIInputParser* parser)
    : fParser(parser), fRegistered(registered)
{
    gOpenInputList.TailInsert(this);
    if (fParser != nullptr)
        fParser->AttachMIDIInput(this);
}

CMIDIInput::~CMIDIInput()
{
    for (CLinkedListTemplate<CMIDIInput*>::Iterator it(gOpenInputList); !it.IsAtEnd();)
    {
        if (gOpenInputList.GetAt(it) == this)
            gOpenInputList.RemoveAt(it);
        else
            it.Next();
    }
    // Another input may have attached itself to this parser since; its link must survive the end
    // of this one.
    if (fParser != nullptr && fParser->GetMIDIInput() == this)
        fParser->DetachMIDIInput();
}

void CMIDIInput::DriveAllWithoutApplicationRunning()
{
    for (CLinkedListTemplate<CMIDIInput*>::Iterator it(gOpenInputList); !it.IsAtEnd(); it.Next())
        gOpenInputList.GetAt(it)->DriveWithoutApplicationRunning();
}

} // namespace NSVostrane
