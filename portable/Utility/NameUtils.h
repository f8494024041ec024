#pragma once

// The characters the instrument shows in names of patches, panels,
// parameters, morph groups, the synth and the performance. Texts are the
// editor's Mac Roman bytes.
namespace NameUtils
{

// The blank, the letters, the digits and the punctuation from '!' to '}':
// every byte from 32 to 125. The tilde, the control characters and every byte
// above 126 are missing. Zero-terminated.
extern const char kVelorixChars[];

// Whether c is one of kVelorixChars; the terminating zero is not.
bool IsVelorixChar(char c);

} // namespace NameUtils
