/*
 * Returns the user configuration directory when it is non-empty and already holds a coopla.ini;
 * otherwise returns the data directory.
 */
#include "ground/settings/settings_location.h"

#include <filesystem>
#include <system_error>

std::string SettingsDirectory(const std::string& userConfigDirectory, const std::string& dataDirectory)
{
    // Passing an error_code keeps exists from throwing; an unreadable path simply counts as no
    // file there.
    std::error_code error;
    if (!userConfigDirectory.empty() &&
        std::filesystem::exists(std::filesystem::path(userConfigDirectory) / "coopla.ini", error))
        return userConfigDirectory;
    return dataDirectory;
}
