#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// One kind of document: a display name, its extensions (with their dots,
// separated by ';', as ".txt;.doc") and its four-character type code.
// Extensions compare without case; type codes compare exactly.
namespace NSVostrane
{

class CFileCreator;
class CFileSpec;

class CFileType
{
public:
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxExtensionListLength = 90;
    static constexpr int kMaxExtensionLength = 10;

    // Texts longer than their fields are cut.
    CFileType(const char* name, const char* extensions, const char* typeCode);
    CFileType(const CFileType& other);
    CFileType& operator=(const CFileType& other);
    ~CFileType();

    void GetName(char* out) const;
    // The extension at the index (0-based), empty past the list's end.
    void GetExtension(char* out, u16 index) const;
    u16 CountExtensions() const;
    u32 MacGetFileType() const;
    // Name, extensions and type code each equal, with case.
    bool IsEqual(const CFileType* other) const;
    // Does a file of this name and four-character type code belong to the
    // kind: by its code (exactly), or by its extension (without case)?
    bool IsEqual(const char* fileName, const char* typeCode) const;
    // The same with the file's name and type; XFileNotFound when it is missing.
    bool IsEqual(const CFileSpec* file) const;

    // Lets files of this kind report its type code and the creator: every
    // extension of the list is registered for them. Programs register their
    // own kinds at start.
    void Register(const CFileCreator& creator) const;
    // Registers the framework's own kinds below (creator code 0).
    static void RegisterFrameworkTypes();

    static const CFileType kTextFileType;
    static const CFileType kBMPFileType;
    static const CFileType kJPEGFileType;
    static const CFileType kWaveType;
    static const CFileType kAIFFType;
    static const CFileType kMIDIType;
    static const CFileType kUndefinedBinaryType;

private:
    char fName[kMaxNameLength + 1] = {};
    char fExtensionList[kMaxExtensionListLength + 1] = {};
    char fFileType[5] = {};
};

// Copies the segment with the index (0-based) of a ';'-separated list, at
// most 10 characters, into out (11 bytes); empty when the list is shorter.
void GetExtensionFromExtensionList(const char* list, char* out, u16 index);

} // namespace NSVostrane
