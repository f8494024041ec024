#pragma once

#include "portable/File/CPatchFile.h"

#include <string>

class CPatch;

namespace NSVostrane
{
class CFileSpec;
}

// Patch documents for the simulated instrument's slots, made by the editor's
// own patch model and written by its own document writer, so that their
// modules, parameters and cables are the catalogue's. They need the module
// catalogue (CModuleFactory::gFactory) and the molecule factory.
namespace NSSimDocuments
{
// `modules` modules (at least 1), a quarter of them (at least one when
// there are two or more) in the FX area, the rest in the voice area, in
// rows of oscillators, envelopes and two-channel outputs, each envelope
// cabled to its output and each oscillator's first parameter changed; the
// FX area's oscillators cabled to its outputs; the text pad names the
// document. `seed` varies the values. The patch's dirty flags are cleared:
// the editor made its content.
void Fill(CPatch& patch, int modules, int seed);
// The same patch written into `file` as a patch document.
void WritePatchDocument(const NSVostrane::CFileSpec& file, int modules, int seed);
// The body of a document as the file layer writes it, chunk after chunk;
// and the body of the document the patch makes (CPatch::PatchToFile) with
// the variations `document` holds, to compare the two record by record.
std::string DocumentBody(const CPatchFileCurrent& document);
std::string PatchBody(const CPatch& patch, const CPatchFileCurrent& document);
} // namespace NSSimDocuments
