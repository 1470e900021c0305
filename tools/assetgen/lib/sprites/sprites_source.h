#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// One picture drawn in text, with the key=value words of its header line.
struct TextPicture {
    IndexedImage image;
    std::map<std::string, std::string> attributes;
    int line = 0;  // where it starts in its source, for error messages
};

// Pictures drawn in text files (see assets/sprites/fowl.txt for the syntax),
// found by name.
class TextPictureSet {
public:
    void add(const std::string& name, TextPicture picture);
    const TextPicture& picture(const std::string& name) const;  // throws when missing
    const IndexedImage& image(const std::string& name) const { return picture(name).image; }
    bool has(const std::string& name) const { return pictures_.count(name) != 0; }
    const std::map<std::string, TextPicture>& all() const { return pictures_; }

private:
    std::map<std::string, TextPicture> pictures_;
};

TextPictureSet parseTextPictures(std::istream& in, const std::string& sourceName);
TextPictureSet loadTextPictures(const std::filesystem::path& path);

// Reads every *.txt file of a directory (in name order) into one set; a name
// given twice is an error.
TextPictureSet loadTextPictureDirectory(const std::filesystem::path& dir);

}  // namespace assetgen
