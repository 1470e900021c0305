// The game library's dialogs (the password and level dialogs, the file
// selector) read the keyboard themselves.
#pragma once

// Forgets the key that closed such a dialog, so that the box or screen that
// takes the next input snapshot does not see it pressed again: Enter would
// close the next box unseen, Esc would leave the program from the title
// screen. Two snapshots make a key still held "held", no longer "pressed".
void ForgetDialogKeys();
