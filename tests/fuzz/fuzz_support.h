// What every fuzz target sets up once: the library without a system driver
// (packfiles and config texts work), the error texts and the built-in
// settings, so that no input depends on a file on the disk.
#pragma once

#include <allegro.h>
#include <cerrno>
#include <cstdlib>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"

inline int SetUpFuzzing()
{
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return 1;
    InitErrorRegistry();
    RegisterIoErrors();
    ResetSettingsToDefaults();
    return 0;
}
