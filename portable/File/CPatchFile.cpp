/*
 * Reads, writes and converts whole patch documents: a file header, a body of chunks, then a CRC
 * word. One walk over the chunks serves both directions, and the visitor passed in decides whether
 * a record is read or written. Read and Write wrap that walk in header and checksum handling,
 * while the Molecules methods run it alone. The Convert overrides hand the object to the converter
 * under its own class, and the chain ends where the current version returns null.
 */
#include "portable/File/CPatchFile.h"

#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/XFileBase.h"

namespace
{
const char kFileCorrupt[] = "File corrupt.";

// One call operator per kind of chunk: those of the lambdas given.
template <class... TLambda> struct Overloaded : TLambda...
{
    using TLambda::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisation.
template <class... TLambda> Overloaded(TLambda...) -> Overloaded<TLambda...>;
} // namespace

// Changing the order here changes the file format for reading and writing alike. TSelf is deduced
// as const when writing and non-const when reading, so one body serves both.
template <CFileData::EVersion kLayoutVersion>
template <class TSelf, class TVisitor>
void CPatchFile<kLayoutVersion>::ForEachChunk(TSelf& self, TVisitor&& visit)
{
    visit(self.fPatchHeaderData);
    for (auto& record : self.fModuleData)
    {
        visit(record);
    }
    visit(self.fCurrentVoiceData);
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
    for (std::size_t place = 0; place < kCustomDataContexts.size(); ++place)
    {
        // The second argument sets custom data apart from the other chunks: it lets the reading
        // visitor compare the context read with the one this place requires.
        visit(self.fModuleCustomData[place], kCustomDataContexts[place]);
    }
    for (auto& record : self.fModuleNameData)
    {
        visit(record);
    }
    visit(self.fTextpadData);
}

template <CFileData::EVersion kLayoutVersion>
CPatchFile<kLayoutVersion>::CPatchFile(EVersion version)
    : CFileData(version, kFileTypePatch), fFileHeader(kFileTypePatch, version)
{
}

template <CFileData::EVersion kLayoutVersion>
std::unique_ptr<CFileData>
CPatchFile<kLayoutVersion>::Convert(const CFileConverter& converter) const
{
    // The converter call is discarded at compile time for the version 11 layout, so the converter
    // needs no overload for that class.
    if constexpr (kLayoutVersion == kVersion11)
    {
        throw XFileBase(XFileBase::kUnsupportedVersion, "Unsupported file version");
    }
    else
    {
        return converter(*this);
    }
}

template <CFileData::EVersion kLayoutVersion>
void CPatchFile<kLayoutVersion>::Write(CFileByteStream& stream) const
{
    // Started before the header goes out, so that the CRC covers header and body; the CRC is
    // fetched before its own word is written.
    stream.StartChecksumCalculation();
    fFileHeader.WriteStream(stream);
    WriteMolecules(stream);
    stream.PutUWord(stream.GetCRC());
}

template <CFileData::EVersion kLayoutVersion>
void CPatchFile<kLayoutVersion>::Read(CFileByteStream& stream)
{
    stream.StartChecksumCalculation();
    fFileHeader.ReadStream(stream);
    // Checked before the body, so a document of another type is not parsed as patch chunks. A
    // throw from here on leaves the fields already read changed.
    if (fFileHeader.fFileType != kFileTypePatch)
    {
        throw XFileBase(XFileBase::kCorrupt, kFileCorrupt);
    }
    ReadMolecules(stream);
    // Taken before the stored word is read, so that word cannot influence the value it is compared
    // with.
    const std::uint16_t computed = stream.GetCRC();
    if (stream.GetUWord() != computed)
    {
        throw XFileBase(XFileBase::kChecksum, "Checksum error. Could not load file.");
    }
}

template <CFileData::EVersion kLayoutVersion>
void CPatchFile<kLayoutVersion>::WriteMolecules(CFileByteStream& stream) const
{
    // The trailing pack swallows the context passed with custom data, which writing does not need.
    ForEachChunk(*this, [&](const auto& record, auto...) { record.WriteStream(stream); });
}

template <CFileData::EVersion kLayoutVersion>
void CPatchFile<kLayoutVersion>::ReadMolecules(CFileByteStream& stream)
{
    ForEachChunk(
        *this,
        Overloaded{[&](auto& record) { record.ReadStream(stream); },
                   [&](NSFile_V11::CModuleCustomData_11& record, NSFile_V7::EContext expected)
                   {
                       record.ReadStream(stream);
                       // The context is known only after the record is read. From version 13 on, a
                       // voice area chunk in the first place is refused, since patch settings
                       // belong there; version 12 shares the version 11 layout and skips the
                       // check.
                       if (kLayoutVersion >= kVersion13 && record.GetContext() != expected)
                       {
                           throw XFileBase(XFileBase::kCorrupt, kFileCorrupt);
                       }
                   }});
}

// The member templates are defined in this file, so users elsewhere link against these two
// instantiations; version 12 builds on the first, versions 14 to 23 on the second.
template class CPatchFile<CFileData::kVersion11>;
template class CPatchFile<CFileData::kVersion13>;

// Without this override version 12 would inherit the version 11 method, which throws.
std::unique_ptr<CFileData> CPatchFile_12::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

// The bodies from here to version 23 look alike, but *this has a different static type in each,
// and that selects the converter's overload. A class lacking its own override would run the step
// of the version before it.
std::unique_ptr<CFileData> CPatchFile_14::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_15::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_16::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_17::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_18::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_19::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_20::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_21::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_22::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

std::unique_ptr<CFileData> CPatchFile_23::Convert(const CFileConverter& converter) const
{
    return converter(*this);
}

// Stops the inherited version 23 step from running again on a patch that is already current.
std::unique_ptr<CFileData> CPatchFileCurrent::Convert(const CFileConverter&) const
{
    return nullptr;
}
