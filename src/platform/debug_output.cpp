/*
 * Writes the text to standard error; a null pointer writes nothing.
 */
#include "debug_output.h"

#include <cstdio>

void OutputDebugStringA(LPCSTR lpOutputString)
{
    if (lpOutputString == nullptr)
        return;
    std::fputs(lpOutputString, stderr);
    std::fflush(stderr);
}
