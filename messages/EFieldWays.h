#pragma once

// Which of a molecule's MIDI stream functions walk its one field list. A
// way the list does not serve stays the base class's function: a molecule
// that is only sent reads nothing, one that is only received writes nothing.
enum class EFieldWays
{
    kWriteAndRead,
    kWriteOnly,
    kReadOnly,
};
