#include "messages/CBubble.h"

CBubble::~CBubble()
{
    // First to last, as they were added.
    while (!fMolecules.empty())
    {
        fMolecules.pop_front();
    }
}

void CBubble::SetSessionNumber(unsigned char session)
{
    fSession = session;
    fSessionVoid = false;
}
