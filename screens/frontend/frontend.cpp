#include "screens/frontend/frontend.h"

// The boards, menus and screens arrive with the front end; until then the
// program leaves as soon as it has started.
ResultCode InitFrontend() { return RESULT_OK; }
void ShutdownFrontend() {}
ResultCode InitCreditsScreen() { return RESULT_OK; }
void ShutdownCreditsScreen() {}
ResultCode InitGroupFinishedScreen() { return RESULT_OK; }
void ShutdownGroupFinishedScreen() {}
ResultCode RunTitleScreen() { return RESULT_OK; }
