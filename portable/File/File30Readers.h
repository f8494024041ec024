#pragma once

#include "messages/NSFile_V7/EContext.h"

class CFileManager2;

namespace NSFile_V1
{
class CNotePadData;
} // namespace NSFile_V1

namespace NSFile_V7
{
class CCtrlMapData_7;
class CKnobMapData_7;
class CModuleCustomData_7;
class CModuleData_7;
class CModuleNameData_7;
class CModuleParamData_7;
class CCableData_7;
} // namespace NSFile_V7

// The sections of the marker-section patch format 3.0: numbers separated by
// white space between a marker line "[name]" and an end marker line
// "[/name]". Each function seeks its section forward from the text's
// position and returns without change when it is absent; entries are read
// until the end marker, the end of the text or a failed read. An area
// section starts with its context flag, which must name the area being read
// (1 the voice area, 0 the FX area). Every refusal is XFileBase kind 2,
// "File Corrupt" or, for a module id or type the version-7 records cannot
// hold, "File corrupt.". Values clamped into range count on
// CLimit::gLimitCnt.

namespace File30
{
inline constexpr char kModuleDump[] = "ModuleDump";
inline constexpr char kCurrentNoteDump[] = "CurrentNoteDump";
inline constexpr char kCableDump[] = "CableDump";
inline constexpr char kParameterDump[] = "ParameterDump";
inline constexpr char kMorphMapDump[] = "MorphMapDump";
inline constexpr char kKeyboardAssignment[] = "KeyboardAssignment";
inline constexpr char kKnobMapDump[] = "KnobMapDump";
inline constexpr char kCtrlMapDump[] = "CtrlMapDump";
inline constexpr char kCustomDump[] = "CustomDump";
inline constexpr char kNotes[] = "Notes";
} // namespace File30

namespace File31
{
inline constexpr char kNameDump[] = "NameDump";
} // namespace File31

// Raises "File Corrupt".
[[noreturn]] void ThrowFile30Corrupt();
// A module id or module type: a number 0..127, the range the version-7
// records hold; any other number (a larger one would be cut to 7 bits and
// name another module or type) is refused with XFileBase kind 2
// "File corrupt.", as the binary chunk reader refuses what it cannot hold.
// Every module id and type of the sections is read through it.
unsigned char ReadModuleId30(CFileManager2& text);

// Per module: id, type, column, row.
void ReadModuleDump30(CFileManager2& text, NSFile_V7::CModuleData_7& data,
                      NSFile_V7::EContext context);
// Per cable: colour (clamped to 0..6), then each end's module, connector and
// output flag.
void ReadCableDump30(CFileManager2& text, NSFile_V7::CCableData_7& data,
                     NSFile_V7::EContext context);
// Per module: id, type, a count and that many values (each above 127 taken
// as 127). A type whose values the version-7 chunk cannot lay out (see
// CModuleParamData_7::CanHoldType) is refused with "File corrupt.", so that
// what opens can be saved. A count larger than the values that follow is
// refused; a negative count gives the module no values.
void ReadParameterDump30(CFileManager2& text, NSFile_V7::CModuleParamData_7& data,
                         NSFile_V7::EContext context);
// Per knob: context (above 2 taken as 2), module, parameter, knob (above 119
// refused).
void ReadKnobDump30(CFileManager2& text, NSFile_V7::CKnobMapData_7& data);
// Per assignment: context (above 2 taken as 2), module, parameter, MIDI
// controller (above 119 refused).
void ReadCtrlDump30(CFileManager2& text, NSFile_V7::CCtrlMapData_7& data);
// The two "CustomDump" sections, one per area by its context flag, in
// either order; both must be present.
void ReadCustomDataMapDumps30(CFileManager2& text, NSFile_V7::CModuleCustomData_7& voice,
                              NSFile_V7::CModuleCustomData_7& fx);
// The entries of one "CustomDump" section whose marker and context have
// been read. Per module: id, a count and that many data bytes; a negative
// count or one larger than the bytes that follow is refused.
void ReadSingleDataMapDump30(CFileManager2& text, NSFile_V7::CModuleCustomData_7& data);
// Per module: id, and the rest of its line (without the one blank after the
// number) up to its first zero byte as the name: the version-7 name ends at
// a zero byte, so one inside would misalign a saved document.
void ReadNameDump30(CFileManager2& text, NSFile_V7::CModuleNameData_7& data,
                    NSFile_V7::EContext context);
// The note pad is cleared, then every line is appended (up to its first
// zero byte, see CNotePadData::AddLine); blank lines, leading white space
// and lines starting with "[" are dropped.
void ReadNotes30(CFileManager2& text, NSFile_V1::CNotePadData& notes);
