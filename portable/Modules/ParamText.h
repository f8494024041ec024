#pragma once

// Parameter value texts: every displayed parameter value is made by a text
// function of this namespace, chosen by a text id through three tables (single,
// dual and triple, by the number of values the text depends on). One id may
// name different functions in different tables.
//
// A text function turns one byte value (and one or two dependency values) into
// a NUL-terminated text of the synth's character set, written into a caller's
// buffer of at least kTextBufferSize bytes. Text functions keep no state,
// allocate nothing and report no error; a value outside a function's list gives
// the empty text unless the function says otherwise. Main thread by contract,
// though any number of calls may safely run at once.

#include "portable/Modules/ParamTextAmounts.h"
#include "portable/Modules/ParamTextEnumerated.h"
#include "portable/Modules/ParamTextFilter.h"
#include "portable/Modules/ParamTextFormat.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Modules/ParamTextNotesTempo.h"
#include "portable/Modules/ParamTextOscillator.h"
#include "portable/Modules/ParamTextTimes.h"

namespace ParamText
{
using TSingelDependencyTextFunction = void (*)(unsigned char value, char* text);
using TDualDependencyTextFunction = void (*)(unsigned char value, unsigned char dependency,
                                             char* text);
using TTripleDependencyTextFunction = void (*)(unsigned char value, unsigned char dependency1,
                                               unsigned char dependency2, char* text);

// The single text of ids 0 to 228; Default for every other id.
TSingelDependencyTextFunction GetSingelDependencyTextFunction(int id);
// The dual text of id; DualDefault for an id without one.
TDualDependencyTextFunction GetDualDependencyTextFunction(int id);
// The triple text of id; TripleDefault for an id without one.
TTripleDependencyTextFunction GetTripleDependencyTextFunction(int id);

// From0to100: 0 to 127 shown as 0 to 100.
void Default(unsigned char value, char* text);
// The value in decimal; the dependencies are ignored.
void DualDefault(unsigned char value, unsigned char dependency, char* text);
void TripleDefault(unsigned char value, unsigned char dependency1, unsigned char dependency2,
                   char* text);
} // namespace ParamText
