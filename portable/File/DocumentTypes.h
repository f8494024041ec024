#pragma once

#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CFileType.h"

// The editor's creator code and document types, one definition each for the
// whole program, built before main runs in the order kMacCreator,
// kPatchFileTypeQ4, kPrefFileType, kPatchListFileType, kPatchFileTypeQ5,
// kPerformanceFileTypeQ5 (and destroyed in the reverse order).

// "ZARN": the creator of every file the editor writes.
extern const NSVostrane::CFileCreator kMacCreator;
// "ZV Patch", ".zvp", "ZVPT": documents of the older instrument generation.
extern const NSVostrane::CFileType kPatchFileTypeQ4;
// "Pref", ".prf", "TEXT": the preferences file.
extern const NSVostrane::CFileType kPrefFileType;
// "Patch List", ".vxpList", "VXPL": the list files of bank transfers.
extern const NSVostrane::CFileType kPatchListFileType;
// "Q5 Patch", ".vxp", "VXP5": patch documents.
extern const NSVostrane::CFileType kPatchFileTypeQ5;
// "Q5 Performance", ".vxf", "VXF5": performance documents.
extern const NSVostrane::CFileType kPerformanceFileTypeQ5;

// The document extensions.
inline constexpr char kPatchFileExtentionQ5[] = ".vxp";
inline constexpr char kPerformanceFileExtentionQ5[] = ".vxf";
