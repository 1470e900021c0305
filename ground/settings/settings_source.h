// Where setting texts come from: coopla.ini through the game library's
// configuration reader in the program, a table of texts in tests.
#pragma once

#include <map>
#include <string>
#include <utility>

class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    // The value text of key in section ("" is the unnamed section), or nullptr.
    virtual const char* Get(const char* section, const char* key) = 0;
};

// Nothing set: every reader falls back to its default.
class EmptySettingsSource : public SettingsSource {
public:
    const char* Get(const char*, const char*) override { return nullptr; }
};

class MapSettingsSource : public SettingsSource {
public:
    void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        values_[{section, key}] = value;
    }
    const char* Get(const char* section, const char* key) override
    {
        auto it = values_.find({section ? section : "", key});
        return it == values_.end() ? nullptr : it->second.c_str();
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The game library's configuration reader; the file must have been selected.
class AllegroSettingsSource : public SettingsSource {
public:
    const char* Get(const char* section, const char* key) override;
};
