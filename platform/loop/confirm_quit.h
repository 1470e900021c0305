// Asks before the program is closed or a level is quit.
#pragma once

// The dialog result: kDialogFirstButton for Yes (user_messages.h).
int ConfirmQuit();
