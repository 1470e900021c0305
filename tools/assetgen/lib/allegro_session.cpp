#include "tools/assetgen/lib/allegro_session.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace assetgen {

AllegroSession::AllegroSession()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) throw std::runtime_error("cannot install Allegro");
    // Datafile bitmaps must keep their palette indices.
    set_color_conversion(COLORCONV_NONE);
    set_color_depth(8);
}

AllegroSession::~AllegroSession()
{
    allegro_exit();
}

}  // namespace assetgen
