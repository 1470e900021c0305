// cpgame.dat is checked before anything is taken from it: the built file is
// taken, a short or wrong one is refused without reading past its end, and
// the game link fails with the refusal.

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "screens/game/game_data.h"
#include "screens/game/game_link.h"
#include "tests/support/temp_dir.h"

namespace {

// A datafile in memory: `count` objects, then the end marker.
class MemoryDatafile {
public:
    // The sizes follow the layout TakeGameData checks. Object 0 is a 640 × 64 panel, objects 1–16
    // are 20 × 24 icons, object 17 is a 112 × 35 panel picture, and the rest are 30 × 54 strips.
    explicit MemoryDatafile(int count)
    {
        for (int i = 0; i < count; ++i) {
            int w = 30, h = 54;
            if (i == 0) w = 640, h = 64;
            else if (i <= 16) w = 20, h = 24;
            else if (i == 17) w = 112, h = 35;
            BITMAP* b = create_bitmap_ex(8, w, h);
            bitmaps_.push_back(b);
            entries_.push_back({b, DAT_BITMAP, 0, nullptr});
        }
        // The array ends with a DAT_END entry, as a loaded datafile does. Checks read up to this
        // marker and no further.
        entries_.push_back({nullptr, DAT_END, 0, nullptr});
    }
    ~MemoryDatafile()
    {
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
    }
    DATAFILE* get() { return entries_.data(); }
    DATAFILE& operator[](int i) { return entries_[static_cast<std::size_t>(i)]; }

private:
    std::vector<BITMAP*> bitmaps_;
    std::vector<DATAFILE> entries_;
};

TEST(GameData, AWholeFileIsTaken)
{
    MemoryDatafile file(game_objects::kCount);
    GameData data;
    ASSERT_EQ(TakeGameData(file.get(), &data), RESULT_OK);
    EXPECT_EQ(data.panel, file[0].dat);
    EXPECT_EQ(data.icons[1], file[1].dat);
    EXPECT_EQ(data.icons[16], file[16].dat);
    EXPECT_EQ(data.panelPicture, file[17].dat);
    // The strip for kQuitControl is expected at object 26.
    EXPECT_EQ(data.strips[kQuitControl], file[26].dat);
}

TEST(GameData, AShortFileIsRefused)
{
    // Each count stops before the objects the game needs. The check must find the marker early and
    // refuse the file without reading past it.
    for (int count : {0, 1, 17, 26}) {
        MemoryDatafile file(count);
        GameData data;
        EXPECT_EQ(TakeGameData(file.get(), &data), ERR_SANITY) << count;
        EXPECT_EQ(data.panel, nullptr) << "nothing is taken from a refused file";
    }
    // A null datafile with a null result is refused too.
    EXPECT_EQ(TakeGameData(nullptr, nullptr), ERR_SANITY);
}

TEST(GameData, AnObjectOfTheWrongKindOrSizeIsRefused)
{
    {
        MemoryDatafile file(game_objects::kCount);
        // An icon slot that holds a font is refused.
        file[5].type = DAT_FONT;
        GameData data;
        EXPECT_EQ(TakeGameData(file.get(), &data), ERR_SANITY);
    }
    {
        MemoryDatafile file(game_objects::kCount);
        // A panel only 320 pixels wide is refused even though its type is right.
        BITMAP* small = create_bitmap_ex(8, 320, 64); // a panel too narrow
        BITMAP* original = static_cast<BITMAP*>(file[0].dat);
        file[0].dat = small;
        GameData data;
        EXPECT_EQ(TakeGameData(file.get(), &data), ERR_SANITY);
        // The original is put back so the destructor frees the bitmap it made, while the
        // replacement is freed here.
        file[0].dat = original;
        destroy_bitmap(small);
    }
    {
        MemoryDatafile file(game_objects::kCount);
        // A 16-bit icon is refused, since icons must be 8-bit.
        BITMAP* deep = create_bitmap_ex(16, 20, 24); // an icon not in palette colours
        BITMAP* original = static_cast<BITMAP*>(file[3].dat);
        file[3].dat = deep;
        GameData data;
        EXPECT_EQ(TakeGameData(file.get(), &data), ERR_SANITY);
        file[3].dat = original;
        destroy_bitmap(deep);
    }
}

TEST(GameData, TheBuiltFileIsTaken)
{
    // COOPLA_GAME_DIR points to the game directory where the real datafiles are.
    DATAFILE* built = load_datafile(COOPLA_GAME_DIR "/datfiles/cpgame.dat");
    ASSERT_NE(built, nullptr);
    GameData data;
    EXPECT_EQ(TakeGameData(built, &data), RESULT_OK);
    unload_datafile(built);
}

// The game link in a directory of its own, as the game runs in its data
// directory.
class GameLinkIn : public testing::Test {
protected:
    // InitGame opens datfiles/cpgame.dat relative to the working directory. The test therefore
    // moves into a temporary directory with that subdirectory made in advance.
    void SetUp() override
    {
        saved_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_.File("datfiles"));
        std::filesystem::current_path(dir_.Path());
    }
    void TearDown() override
    {
        // The game is shut down before the working directory is restored, so a partly made link
        // does not carry over into the next test.
        ShutdownGame();
        std::filesystem::current_path(saved_);
    }
    void Use(const std::string& builtName)
    {
        // Another real datafile is copied in under the name cpgame.dat.
        std::filesystem::copy_file(std::string(COOPLA_GAME_DIR) + "/datfiles/" + builtName,
                                   dir_.File("datfiles/cpgame.dat"));
    }
    TempDir dir_;
    std::filesystem::path saved_;
};

TEST_F(GameLinkIn, AnotherDatafileInItsPlaceFailsTheLink)
{
    Use("cpglobal.dat"); // five objects: a palette, fonts, the boards
    EXPECT_EQ(InitGame(), ERR_SANITY);
    // After a failed link nothing is kept: no game data and no controls.
    EXPECT_EQ(LoadedGameData(), nullptr);
    EXPECT_EQ(GameControls(), nullptr);
}

TEST_F(GameLinkIn, ADatafileOfSmallPicturesFailsTheLink)
{
    Use("cptanim.dat"); // 48 bitmaps of 32 x 32: enough objects, but no panel
    EXPECT_EQ(InitGame(), ERR_SANITY);
}

TEST_F(GameLinkIn, AMissingFileFailsTheLink)
{
    // Only a negative result is required here, not ERR_SANITY, since loading fails before any
    // check runs.
    EXPECT_LT(InitGame(), 0);
    EXPECT_EQ(LoadedGameData(), nullptr);
}

TEST_F(GameLinkIn, ATruncatedFileFailsTheLink)
{
    const std::string source = std::string(COOPLA_GAME_DIR) + "/datfiles/cpgame.dat";
    const std::uintmax_t size = std::filesystem::file_size(source);
    std::filesystem::copy_file(source, dir_.File("datfiles/cpgame.dat"));
    // Cutting the file to half its size leaves a datafile that cannot be fully loaded.
    std::filesystem::resize_file(dir_.File("datfiles/cpgame.dat"), size / 2);
    EXPECT_LT(InitGame(), 0);
    EXPECT_EQ(LoadedGameData(), nullptr);
}

} // namespace
