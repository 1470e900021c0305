// Pictures drawn in text: the reader of assets/sprites/*.txt.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/sprites/sprites_source.h"

using namespace assetgen;

namespace {

// The source is named "test.txt", which is why the error cases look for the prefix "test.txt:"
// followed by a line number.
TextPictureSet parse(const std::string& text)
{
    std::istringstream in(text);
    return parseTextPictures(in, "test.txt");
}

// '.' becomes index 0 and each colour line maps a character to an index. For example, row "kWk" at
// column 1 gives W, which is 160. A blank line ends "dot", so "bar" starts a new picture.
// Attribute values are kept as raw text, so "3,7/6,7" is not split.
TEST(SpriteSource, ReadsPicturesWithTheirColoursAndAttributes)
{
    const TextPictureSet set = parse(
        "; a comment\n"
        "colour k 142\n"
        "colour W 160\n"
        "picture dot hips=3,7/6,7 stride=2\n"
        ".k.\n"
        "kWk\n"
        "\n"
        "picture bar\n"
        "WW\n");
    const TextPicture& dot = set.picture("dot");
    ASSERT_EQ(dot.image.width, 3);
    ASSERT_EQ(dot.image.height, 2);
    EXPECT_EQ(dot.image.at(0, 0), 0);
    EXPECT_EQ(dot.image.at(1, 0), 142);
    EXPECT_EQ(dot.image.at(1, 1), 160);
    EXPECT_EQ(dot.attributes.at("hips"), "3,7/6,7");
    EXPECT_EQ(dot.attributes.at("stride"), "2");
    EXPECT_EQ(set.image("bar").width, 2);
    EXPECT_FALSE(set.has("missing"));
    // has() answers false for an unknown name, while picture() throws.
    EXPECT_THROW(set.picture("missing"), std::runtime_error);
}

TEST(SpriteSource, RejectsBadSourcesNamingTheLine)
{
    const struct {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"ragged rows", "colour k 1\npicture a\nkk\nk\n", "test.txt:4:"},
        {"colour without a legend entry", "colour k 1\npicture a\nkx\n", "no colour for 'x'"},
        {"index 0 is only for '.'", "colour k 0\n", "test.txt:1:"},
        {"index out of range", "colour k 256\n", "test.txt:1:"},
        {"'.' redefined", "colour . 5\n", "already has a colour"},
        {"character given twice", "colour k 1\ncolour k 2\n", "already has a colour"},
        {"picture drawn twice", "colour k 1\npicture a\nk\n\npicture a\nk\n", "drawn twice"},
        {"picture without rows", "picture a\n\n", "has no rows"},
        {"attribute without a value", "colour k 1\npicture a wide\nk\n", "not key=value"},
        {"rows outside a picture", "colour k 1\nkk\n", "expected 'colour', 'picture'"},
    };
    // A case passes only if parse throws std::runtime_error with the fragment in its message. An
    // accepted text is recorded and the loop goes on. Any other exception type escapes the loop
    // and ends the test.
    for (const auto& c : cases) {
        try {
            parse(c.text);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
