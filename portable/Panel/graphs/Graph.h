#pragma once

// The graphs' shared scratch bitmap over the program's life: the editor
// application makes it once while it starts (after the knob drawing parts'
// bitmaps) and frees it once while it is disposed; every graph draws in
// between. Main thread only.
namespace Graph
{
// Makes the scratch bitmap; on failure there is none and the exception
// passes on to the caller.
void InitBitmaps();
// Deletes the scratch bitmap; none afterwards.
void DisposeBitmaps();
} // namespace Graph
