#include "screens/gui/gui_core.h"

#include "ground/errors/error_registry.h"

// The toolkit instances come with the toolkit; its codes are known already.
ResultCode InitGui() { return RegisterGuiErrors(); }
void ShutdownGui() {}
bool GuiIsUp() { return false; }
