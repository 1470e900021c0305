// The simulation needs the library set up (memory bitmaps for the sprites),
// not a screen.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <cerrno>

#include "ground/errors/error_registry.h"

int main(int argc, char** argv)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    InitErrorRegistry();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
