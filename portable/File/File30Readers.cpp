/*
 * Reads the sections of the 3.0 text format into version-7 records. Each reader seeks its marker,
 * checks the area flag where the section has one, and loops over entries until InSection reports
 * the end. Numbers are either clamped into range or refused by an XFileBase exception, depending
 * on the field. Entries go into the caller's record as they are read, so a refusal halfway leaves
 * the earlier ones there and the caller must not go on using that record as complete.
 */
#include "portable/File/File30Readers.h"

#include "portable/File/CFileManager2.h"
#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V1/CNotePadData.h"
#include "portable/File/NSFile_V7/CCableData_7.h"
#include "portable/File/NSFile_V7/CCtrlMapData_7.h"
#include "portable/File/NSFile_V7/CKnobMapData_7.h"
#include "portable/File/NSFile_V7/CModuleCustomData_7.h"
#include "portable/File/NSFile_V7/CModuleData_7.h"
#include "portable/File/NSFile_V7/CModuleNameData_7.h"
#include "portable/File/NSFile_V7/CModuleParamData_7.h"
#include "portable/File/XFileBase.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
constexpr unsigned char kMaxContext = NSFile_V7::kPatchSettings;
constexpr unsigned char kMaxAssignable = 119;
constexpr unsigned char kMaxValue = 127;
constexpr std::int32_t kMaxCableColor = NSFile_V7::kCableColor6;
// The largest module id and type the version-7 records hold (7 bits).
constexpr std::int32_t kMaxModuleNumber = 127;

bool InSection(CFileManager2& text, const char* name)
{
    return !text.IsEndMarker(name) && !text.IsEOF();
}

// Seeks the area section and checks its context flag.
bool FindAreaSection(CFileManager2& text, const char* name, NSFile_V7::EContext context)
{
    if (!text.FindMarker(name))
    {
        return false;
    }
    // The flag is true for the voice area. A section of the other area is refused rather than
    // skipped, so the caller has to ask for the areas in the order the file holds them.
    if (text.GetBool() != (context == NSFile_V7::kVoiceArea))
    {
        ThrowFile30Corrupt();
    }
    return true;
}

NSFile_V7::CConnector ReadConnector(CFileManager2& text)
{
    // Read into locals one by one, because the order in which constructor arguments are evaluated
    // is not fixed and the text must be consumed as module, connector, flag.
    const unsigned char module = ReadModuleId30(text);
    const unsigned char connector = text.GetNumAsUByte();
    const bool isOutput = text.GetBool();
    return NSFile_V7::CConnector(module, connector, isOutput);
}

// Context, module and parameter of a knob or controller assignment.
NSFile_V7::CParamSpec ReadParamSpec(CFileManager2& text)
{
    // Clamped first, so that the cast to EContext below gets a value no larger than
    // kPatchSettings.
    const unsigned char context = CLimit::Clamp(text.GetNumAsUByte(), kMaxContext);
    const unsigned char module = ReadModuleId30(text);
    const unsigned char param = text.GetNumAsUByte();
    return NSFile_V7::CParamSpec(static_cast<NSFile_V7::EContext>(context), module, param);
}

// A knob or controller number, refused above 119.
unsigned char ReadAssignable(CFileManager2& text)
{
    const unsigned char number = text.GetNumAsUByte();
    if (number > kMaxAssignable)
    {
        ThrowFile30Corrupt();
    }
    return number;
}

// A count of values that follow: refused when the text fails before as many
// values have been read.
void VerifyRead(const CFileManager2& text)
{
    if (text.IsFailed())
    {
        ThrowFile30Corrupt();
    }
}
} // namespace

void ThrowFile30Corrupt()
{
    throw XFileBase(XFileBase::kCorrupt, "File Corrupt");
}

unsigned char ReadModuleId30(CFileManager2& text)
{
    // Taken at full width so that the range test sees the number as written; 130 is refused here,
    // where a cut to 7 bits would have made it module 2.
    const std::int32_t id = text.GetLong();
    if (id < 0 || id > kMaxModuleNumber)
    {
        throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
    }
    return static_cast<unsigned char>(id);
}

void ReadModuleDump30(CFileManager2& text, NSFile_V7::CModuleData_7& data,
                      NSFile_V7::EContext context)
{
    if (!FindAreaSection(text, File30::kModuleDump, context))
    {
        return;
    }
    while (InSection(text, File30::kModuleDump))
    {
        NSFile_V7::CModuleData_7::CModuleDataItem item;
        item.fModuleId = ReadModuleId30(text);
        item.fType = ReadModuleId30(text);
        item.fColumn = text.GetNumAsUByte();
        item.fRow = text.GetNumAsUByte();
        data.PushBack(item);
    }
}

void ReadCableDump30(CFileManager2& text, NSFile_V7::CCableData_7& data,
                     NSFile_V7::EContext context)
{
    if (!FindAreaSection(text, File30::kCableDump, context))
    {
        return;
    }
    while (InSection(text, File30::kCableDump))
    {
        const std::int32_t color = text.GetLong();
        // A colour of 9 becomes 6 and one of -1 becomes 0; either adds one to the limit count.
        const std::int32_t clamped = std::clamp(color, std::int32_t{0}, kMaxCableColor);
        if (clamped != color)
        {
            ++CLimit::gLimitCnt;
        }
        // Two statements keep the ends in file order; as arguments of one call they could be read
        // in either order.
        const NSFile_V7::CConnector first = ReadConnector(text);
        const NSFile_V7::CConnector second = ReadConnector(text);
        data.PushBack(NSFile_V7::CCableSegmentSpec(first, second,
                                                   static_cast<NSFile_V7::ECableColor>(clamped)));
    }
}

void ReadParameterDump30(CFileManager2& text, NSFile_V7::CModuleParamData_7& data,
                         NSFile_V7::EContext context)
{
    if (!FindAreaSection(text, File30::kParameterDump, context))
    {
        return;
    }
    while (InSection(text, File30::kParameterDump))
    {
        const unsigned char moduleId = ReadModuleId30(text);
        const unsigned char type = ReadModuleId30(text);
        // Tested before the count and values are read, so nothing of a refused module reaches the
        // record.
        if (!NSFile_V7::CModuleParamData_7::CanHoldType(type))
        {
            throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
        }
        const std::int32_t count = text.GetLong();
        NSFile_V7::CModuleParamData_7::TValues values;
        // A negative count skips the loop, and the module is added with an empty value list.
        for (std::int32_t i = 0; i < count; ++i)
        {
            values.push_back(CLimit::Clamp(text.GetNumAsUByte(), kMaxValue));
            // Checked after each value, so a huge count stops at the first failed read instead of
            // filling the list with values the text does not have. The partial list is dropped
            // with the exception.
            VerifyRead(text);
        }
        data.AddParam(moduleId, type, values);
    }
}

void ReadKnobDump30(CFileManager2& text, NSFile_V7::CKnobMapData_7& data)
{
    if (!text.FindMarker(File30::kKnobMapDump))
    {
        return;
    }
    while (InSection(text, File30::kKnobMapDump))
    {
        // The assignment's target comes before its knob number in the text, so it is read in a
        // statement of its own.
        const NSFile_V7::CParamSpec spec = ReadParamSpec(text);
        data.AddKnob(spec, ReadAssignable(text));
    }
}

void ReadCtrlDump30(CFileManager2& text, NSFile_V7::CCtrlMapData_7& data)
{
    if (!text.FindMarker(File30::kCtrlMapDump))
    {
        return;
    }
    while (InSection(text, File30::kCtrlMapDump))
    {
        const NSFile_V7::CParamSpec spec = ReadParamSpec(text);
        data.AddCtrl(spec, ReadAssignable(text));
    }
}

// Takes up to two sections and lets each one's context flag choose the record it fills. Unlike the
// other readers, it treats a missing section as corrupt.
void ReadCustomDataMapDumps30(CFileManager2& text, NSFile_V7::CModuleCustomData_7& voice,
                              NSFile_V7::CModuleCustomData_7& fx)
{
    bool voiceRead = false;
    bool fxRead = false;
    for (int pass = 0; pass < 2; ++pass)
    {
        if (!text.FindMarker(File30::kCustomDump))
        {
            // Not refused here: the area's flag stays false and the test after the loop throws.
            continue;
        }
        // Refers to the flag of the area this section names; its address also selects the record
        // to fill below.
        bool& read = text.GetBool() ? voiceRead : fxRead;
        // A second section for the same area is refused before any of its entries are added to
        // those of the first.
        if (read)
        {
            ThrowFile30Corrupt();
        }
        ReadSingleDataMapDump30(text, &read == &voiceRead ? voice : fx);
        read = true;
    }
    if (!voiceRead || !fxRead)
    {
        ThrowFile30Corrupt();
    }
}

void ReadSingleDataMapDump30(CFileManager2& text, NSFile_V7::CModuleCustomData_7& data)
{
    while (InSection(text, File30::kCustomDump))
    {
        const unsigned char moduleId = ReadModuleId30(text);
        const std::int32_t count = text.GetLong();
        // Refused here because the loop below would take a negative count for an empty block.
        if (count < 0)
        {
            ThrowFile30Corrupt();
        }
        auto custom = std::make_unique<NSFile_V7::CCustomData>();
        custom->ResetRWOperation();
        for (std::int32_t i = 0; i < count; ++i)
        {
            custom->WriteCustomUBYTE(text.GetUByte());
            // As with parameter values, a count beyond the end of the text fails at the first
            // missing byte.
            VerifyRead(text);
        }
        // Ownership of the block passes to the record once all its bytes have been read, so a
        // truncated block is not added.
        data.AddCustomData(moduleId, std::move(custom));
    }
}

void ReadNameDump30(CFileManager2& text, NSFile_V7::CModuleNameData_7& data,
                    NSFile_V7::EContext context)
{
    if (!FindAreaSection(text, File31::kNameDump, context))
    {
        return;
    }
    while (InSection(text, File31::kNameDump))
    {
        const unsigned char moduleId = text.GetNumAsUByte();
        std::string name;
        if (text.GetLine(name))
        {
            // Without a zero byte find gives npos and substr keeps the whole line; "Osc", a zero
            // byte and "x" give "Osc".
            data.AddName(moduleId, name.substr(0, name.find('\0')));
        }
    }
}

void ReadNotes30(CFileManager2& text, NSFile_V1::CNotePadData& notes)
{
    if (!text.FindMarker(File30::kNotes))
    {
        return;
    }
    // Cleared after the marker is found, so a text without a notes section leaves the pad as it
    // was.
    notes.Clear();
    while (InSection(text, File30::kNotes))
    {
        std::string line;
        // A line GetLine does not deliver is passed over and the loop goes on to the next.
        if (text.GetLine(line))
        {
            notes.AddLine(line);
        }
    }
}
