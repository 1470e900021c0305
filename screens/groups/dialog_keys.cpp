/*
 * Clears a dialog's closing key by taking two back-to-back input snapshots.
 */
#include "screens/groups/dialog_keys.h"

#include "platform/input/input_state.h"

void ForgetDialogKeys()
{
    UpdateInput();
    UpdateInput();
}
