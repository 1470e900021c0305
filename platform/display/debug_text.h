// Lines of debug text drawn one below the other into DrawTarget.
#pragma once

// The format is a literal of the program. Returns the characters drawn.
int DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugNewLine();
void SetDebugX(int x);
void SetDebugY(int y);
int DebugX();
int DebugY();
