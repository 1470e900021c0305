// coopla.ini through the game library's configuration reader.
#include <allegro.h>

#include "ground/settings/settings.h"
#include "ground/settings/settings_source.h"

const char* AllegroSettingsSource::Get(const char* section, const char* key)
{
    return get_config_string(section && *section ? section : nullptr, key, nullptr);
}

ResultCode LoadSettings(const std::string& directory)
{
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "coopla.ini";
    set_config_file(path.c_str());
    AllegroSettingsSource source;
    return LoadSettingsFrom(source);
}
