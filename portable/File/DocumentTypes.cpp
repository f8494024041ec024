#include "portable/File/DocumentTypes.h"

// Defined in this order in one file, so they are built in this order.
const NSVostrane::CFileCreator kMacCreator("ZARN");
const NSVostrane::CFileType kPatchFileTypeQ4("ZV Patch", ".zvp", "ZVPT");
const NSVostrane::CFileType kPrefFileType("Pref", ".prf", "TEXT");
const NSVostrane::CFileType kPatchListFileType("Patch List", ".vxpList", "VXPL");
const NSVostrane::CFileType kPatchFileTypeQ5("Q5 Patch", ".vxp", "VXP5");
const NSVostrane::CFileType kPerformanceFileTypeQ5("Q5 Performance", ".vxf", "VXF5");
