#pragma once

#include "messages/flash/TplFlashSlotCommand.h"

// Stores a slot's patch, or the performance (slot none), into a location: 0x0B.
class CMFlashStoreCommand final : public TplFlashSlotCommand<0x0B>
{
public:
    using TplFlashSlotCommand<0x0B>::TplFlashSlotCommand;
};
