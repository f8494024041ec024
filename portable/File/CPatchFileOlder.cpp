/*
 * Moves the patch bodies of data versions 1 to 7 between their members and a byte stream, record
 * after record. Versions 1 to 6 share one pair of hand-kept lists, while version 7 walks a single
 * list in both directions. Conversion is a double dispatch: the virtual Convert finds the object's
 * class, and the converter's call operator for that class does the work.
 */
#include "portable/File/CPatchFileOlder.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"

void CFile1To6Base::Read(CFileByteStream& stream)
{
    fHeader.ReadStream(stream);
    fModuleMap.ReadStream(stream);
    fMorphMap.ReadStream(stream);
    fCtrlMap.ReadStream(stream);
    fKnobMap.ReadStream(stream);
    fVoiceMap.ReadStream(stream);
    fNotePadData.ReadStream(stream);
}

// Names the records in the same order as Read. A record added to or moved in one list alone would
// shift the ones after it.
void CFile1To6Base::Write(CFileByteStream& stream) const
{
    fHeader.WriteStream(stream);
    fModuleMap.WriteStream(stream);
    fMorphMap.WriteStream(stream);
    fCtrlMap.WriteStream(stream);
    fKnobMap.WriteStream(stream);
    fVoiceMap.WriteStream(stream);
    fNotePadData.WriteStream(stream);
}

template <CFileData::EVersion kVersion>
std::unique_ptr<CFileData> CPatchFileOlder<kVersion>::Convert(const CFileConverter& converter) const
{
    // Here *this has the exact type of its version, which selects the converter's step; in the
    // shared base the six versions would look alike.
    return converter(*this);
}

template class CPatchFileOlder<CFileData::kVersion1>;
template class CPatchFileOlder<CFileData::kVersion2>;
template class CPatchFileOlder<CFileData::kVersion3>;
template class CPatchFileOlder<CFileData::kVersion4>;
template class CPatchFileOlder<CFileData::kVersion5>;
template class CPatchFileOlder<CFileData::kVersion6>;

// TSelf is deduced as const for Write and non-const for Read, so one list serves both.
template <class TSelf, class TVisitor>
void CPatchFile_7::ForEachRecord(TSelf& self, TVisitor&& visit)
{
    visit(self.fPatchHeaderData);
    for (auto& record : self.fModuleData)
    {
        visit(record);
    }
    visit(self.fCurrentNotesData);
    for (auto& record : self.fCableData)
    {
        visit(record);
    }
    for (auto& record : self.fModuleParamData)
    {
        visit(record);
    }
    visit(self.fMorphMapData);
    visit(self.fKnobMapData);
    visit(self.fCtrlMapData);
    for (auto& record : self.fModuleCustomData)
    {
        visit(record);
    }
    for (auto& record : self.fModuleNameData)
    {
        visit(record);
    }
}

std::unique_ptr<CFileData> CPatchFile_7::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

void CPatchFile_7::Read(CFileByteStream& stream)
{
    // The lambda is generic because the records have different types.
    ForEachRecord(*this, [&](auto& record) { record.ReadStream(stream); });
}

void CPatchFile_7::Write(CFileByteStream& stream) const
{
    ForEachRecord(*this, [&](const auto& record) { record.WriteStream(stream); });
}
