#ifndef PLATFORM_DEBUG_OUTPUT_H
#define PLATFORM_DEBUG_OUTPUT_H

#include "win_types.h"

// There is no debugger channel here: the text goes to standard error unchanged,
// flushed at once so that it keeps its place among the program's other output.
void OutputDebugStringA(LPCSTR lpOutputString);

#endif // PLATFORM_DEBUG_OUTPUT_H
