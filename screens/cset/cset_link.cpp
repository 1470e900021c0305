#include "screens/cset/cset_link.h"

#include "ground/errors/user_messages.h"

// The editor's datafile and buffers arrive with the construction set.
ResultCode InitConstructionSet() { return RESULT_OK; }
void ShutdownConstructionSet() {}

ResultCode RunConstructionSet()
{
    ShowMessageBox({BoxInstance::Normal, "OK", "Coming soon", kBoxCentre,
                    "The construction-set is not built into this version of Coopla yet."});
    return RESULT_NOT_PERFORMED;
}
