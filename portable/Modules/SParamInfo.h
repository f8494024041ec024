#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The constant description of one parameter of a module type. A byte that names
// a parameter, a companion or a text function uses 255 for none.
struct SParamInfo
{
    char name[11];                 // static name, at most 10 characters, NUL-padded
    NSVostrane::u8 maximum;        // values run from 0 to the maximum (1..127)
    NSVostrane::u8 defaultValue;   // equal to the entry of the type's default table
    NSVostrane::u8 morphable;      // 1: the parameter can carry morph amounts
    NSVostrane::u8 companion;      // parameter whose user-given name also names this one
    NSVostrane::u8 momentary;      // 1: the control springs back to 0 when released
    NSVostrane::u8 midiAssignable; // 0: no MIDI controller may be assigned
    NSVostrane::u8 textFunction;   // id of a dual or triple text function
    NSVostrane::u8 kind;           // what the parameter controls, shared by all types (0..164)
    // Dependencies of the text function: below 128 a parameter of the same
    // module, 128 + n the module's part selector n.
    NSVostrane::u8 dependency1;
    NSVostrane::u8 dependency2;
    // Parameters whose display follows this one, ended by 255; null for none.
    // Informative only: the editor does not consult it.
    NSVostrane::u8 const* affected;
};
