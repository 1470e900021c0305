// Tests run the library without a system driver: packfiles, config texts and
// memory bitmaps work, windows and timers do not.
#include <allegro.h>
#include <cerrno>
#include <gtest/gtest.h>

#include "ground/errors/error_registry.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    InitErrorRegistry();
    return RUN_ALL_TESTS();
}
