#pragma once

namespace assetgen {

// Installs Allegro without any drivers for the lifetime of the object: enough
// for packfiles, datafiles, memory bitmaps and fonts.
class AllegroSession {
public:
    AllegroSession();
    ~AllegroSession();
    AllegroSession(const AllegroSession&) = delete;
    AllegroSession& operator=(const AllegroSession&) = delete;
};

}  // namespace assetgen
