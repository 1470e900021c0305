// Allegro's own dialog routines (text entry, the file selector), run over the
// program's picture and coloured like the toolkit.
#pragma once

struct DIALOG;
struct RGB;

// Centres and runs the dialog; kGuiFirstButton when object 1 closed it, else
// kGuiLastButton.
int guiRunAllegroDialog(DIALOG* dialog, int focusObject);
// Allegro's file selector; its result.
int guiFileSelect(const char* message, char* path, const char* extensions, int size, int width, int height);
// Each object's palette indices become colours of the screen, up to the
// terminating object.
void guiColourAllegroDialog(DIALOG* dialog, const RGB* palette);

// Bytes an edit field of Allegro's dialogs needs for this many characters of
// UTF-8 input: up to four bytes each, and the terminator.
constexpr int guiEditBufferSize(int characters) { return (characters + 1) * 4; }
