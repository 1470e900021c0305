// coopla.ini through the game library's configuration reader. The file is
// read here, checked, and only then handed to the library as data, so the
// library never sees bytes it cannot take.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "ground/settings/settings_source.h"
#include "ground/settings/settings_text.h"
#include "ground/text_format.h"

const char* AllegroSettingsSource::Get(const char* section, const char* key)
{
    return get_config_string(section && *section ? section : nullptr, key, nullptr);
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, up to one byte more than a settings file may hold. An empty
// problem with no text means there is no file, which is not worth a word.
std::string ReadSettingsFile(const std::string& path, std::string* problem)
{
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (errno != ENOENT) *problem = std::strerror(errno);
        return {};
    }
    std::string text;
    char buffer[16384];
    while (text.size() <= kMaxSettingsFileSize) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
        if (read == 0) break;
        text.append(buffer, read);
    }
    // A directory opens but cannot be read.
    if (std::ferror(file.get())) *problem = std::strerror(errno ? errno : EIO);
    return text;
}

void UseBuiltInSettings(const std::string& fileName, const std::string& problem)
{
    PrintToStdout(FormatText("Coopla: Warning: the settings file \"%s\" cannot be used (%s); the built-in settings "
                             "are used instead.\n",
                             fileName.c_str(), problem.c_str()));
    set_config_data("", 0);
    ResetSettingsToDefaults();
}

} // namespace

ResultCode LoadSettingsText(const std::string& text, const std::string& fileName)
{
    const std::string problem = SettingsTextProblem(text);
    if (!problem.empty()) {
        UseBuiltInSettings(fileName, problem);
        return RESULT_NOT_PERFORMED;
    }
    set_config_data(text.data(), static_cast<int>(text.size()));
    AllegroSettingsSource source;
    return LoadSettingsFrom(source);
}

ResultCode LoadSettings(const std::string& directory)
{
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "coopla.ini";
    std::string problem;
    const std::string text = ReadSettingsFile(path, &problem);
    if (!problem.empty()) {
        UseBuiltInSettings(path, problem);
        return RESULT_NOT_PERFORMED;
    }
    return LoadSettingsText(text, path);
}
