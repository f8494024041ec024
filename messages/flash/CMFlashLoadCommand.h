#pragma once

#include "messages/flash/TplFlashSlotCommand.h"

// Loads a location into a slot (patches), or into the performance (slot none): 0x0A.
class CMFlashLoadCommand final : public TplFlashSlotCommand<0x0A>
{
public:
    using TplFlashSlotCommand<0x0A>::TplFlashSlotCommand;
};
