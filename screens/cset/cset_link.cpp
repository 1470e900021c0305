#include "screens/cset/cset_link.h"

// The editor's datafile and buffers arrive with the construction set.
ResultCode InitConstructionSet() { return RESULT_OK; }
void ShutdownConstructionSet() {}
