// The information dialog's record: filling, the number checks with their
// messages, the password warnings and storing what was changed.
#include "screens/cset/model/level_info_edit.h"

#include "screens/cset/model/change_level.h"
#include "screens/cset/model/entry_number.h"
#include "tests/level/groups/scripted_prompts.h"
#include "tests/screens/cset/model/editor_fixture.h"

namespace {

// One field, the text typed into it, and the message expected when that text is rejected.
struct RangeRow {
    InfoNumber entry;
    const char* typed;
    const char* message; // null: accepted
};

// Each range is tried just outside and at its ends. 65537, 4294967296 and 4294967552 would fall
// inside their ranges if cut to 16 or 32 bits, so they show the whole number is checked. " +10xyz"
// is read as 10. An empty entry reads as 0, which is fine for the tune but too small for the duck
// constipation.
const RangeRow kRows[] = {
    {kChickensAtStartEntry, "0", "An invalid value has been entered for the Number of Chickens at Start. Must be a number between 1 and 1024."},
    {kChickensAtStartEntry, "1024", nullptr},
    {kChickensAtStartEntry, "65537", "An invalid value has been entered for the Number of Chickens at Start. Must be a number between 1 and 1024."},
    {kTargetChickensEntry, "2049", "An invalid value has been entered for the Target Number of Chickens. Must be a number between 1 and 2048."},
    {kTargetChickensEntry, "1", nullptr},
    {kReleaseDelayEntry, "513", "An invalid value has been entered for the Chicken Release Delay. Must be a number between 1 and 512."},
    {kDuckConstipationEntry, "", "An invalid value has been entered for the Duck constipation. Must be a number between 1 and 512."},
    {kTimeLimitEntry, "30001", "An invalid value has been entered for the Time limit. Must be a number between 1 and 30000."},
    {kTimeLimitEntry, "30000", nullptr},
    {kMaxEggsEntry, "641", "An invalid value has been entered for the Maximum eggs in the incubator. Must be a number between 1 and 640."},
    {kTimeToHatchEntry, "39", "An invalid value has been entered for the Time to hatch an egg. Must be a number between 40 and 1200."},
    {kTimeToHatchEntry, "1200", nullptr},
    {kTimeToLayEntry, "9", "An invalid value has been entered for the Time to lay an egg. Must be a number between 10 and 450."},
    {kTimeToLaySuperfowlEntry, "301", "An invalid value has been entered for the Time for a superfowl to lay an egg. Must be a number between 3 and 300."},
    {kLevelSpeedEntry, "181", "An invalid value has been entered for the Level Speed. Must be a number between 10 and 180."},
    {kLevelSpeedEntry, " +10xyz", nullptr},
    {kTuneEntry, "300", "An invalid value has been entered for the Tune Number. Must be a number between 0 and 254."},
    {kTuneEntry, "", nullptr},
    {kGreenKeysEntry, "-801", "An invalid value has been entered for the number of green keys. Must be a number between -800 and 800."},
    {kGreenKeysEntry, "-800", nullptr},
    {kRedKeysEntry, "801", "An invalid value has been entered for the number of red keys. Must be a number between -800 and 800."},
    {kBlueKeysEntry, "800", nullptr},
    {kYellowKeysEntry, "4294967296", "An invalid value has been entered for the number of yellow keys. Must be a number between -800 and 800."},
    {kSpritePoolEntry, "255", "An invalid value has been entered for the Sprite pool size. Must be a number between 256 and 20000000."},
    {kSpritePoolEntry, "-1", "An invalid value has been entered for the Sprite pool size. Must be a number between 256 and 20000000."},
    {kSpritePoolEntry, "4294967552", "An invalid value has been entered for the Sprite pool size. Must be a number between 256 and 20000000."},
    {kSpritePoolEntry, "20000000", nullptr},
};

class InfoRanges : public EditorFixture, public testing::WithParamInterface<RangeRow> {};

TEST_P(InfoRanges, EachNumberIsCheckedAsTyped)
{
    const RangeRow& row = GetParam();
    InfoFields fields = FillInfoFields(*state.group, level());
    // Only the one entry under test differs from valid defaults, so any message must come from it.
    ASSERT_FALSE(FirstInvalidNumber(fields)) << "the defaults are valid";
    fields.numbers[row.entry] = row.typed;
    const std::optional<GroupMessage> invalid = FirstInvalidNumber(fields);
    if (!row.message) {
        // The text after << is only worked out when the check fails, and then invalid holds a
        // message, so dereferencing it is sound.
        EXPECT_FALSE(invalid) << invalid->text;
        return;
    }
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->text, row.message);
    EXPECT_EQ(invalid->title, "Oh dear!");
    EXPECT_EQ(invalid->button, "Doh!");
    EXPECT_EQ(invalid->instance, BoxInstance::Error);
}

INSTANTIATE_TEST_SUITE_P(EveryField, InfoRanges, testing::ValuesIn(kRows));

TEST(EntryNumbers, ReadLikeTheDialogReadsThem)
{
    // Leading spaces are skipped, and reading stops at the first character that is not a digit.
    EXPECT_EQ(ReadEntryNumber("  42abc"), 42);
    EXPECT_EQ(ReadEntryNumber("-7"), -7);
    // A sign with no digits, like empty text, reads as 0.
    EXPECT_EQ(ReadEntryNumber("+"), 0);
    EXPECT_EQ(ReadEntryNumber(""), 0);
    // Huge inputs stay beyond plus or minus 2 to the 32 rather than wrapping back into a small
    // value.
    EXPECT_GT(ReadEntryNumber("99999999999999999999999999"), std::int64_t{1} << 32);
    EXPECT_LT(ReadEntryNumber("-99999999999999999999999999"), -(std::int64_t{1} << 32));
}

TEST(InfoTexts, AreCutByCharactersNotBytes)
{
    EXPECT_EQ(CutToCharacters("abc", 2), "ab");
    // Each two-byte sequence counts as one character, so cutting six bytes to 2 characters keeps
    // four bytes.
    EXPECT_EQ(CutToCharacters("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(CutToCharacters("ab", 78), "ab");
    EXPECT_EQ(MaxCharacters(kGroupFinishedText), 2047u);
    EXPECT_EQ(MaxCharacters(kLevelPasswordText), 38u);
    EXPECT_EQ(MaxCharacters(kSpritePoolEntry), 10u);
}

class InfoCommand : public EditorFixture {
protected:
    // Appends one normalised level with the given password; calling it again appends another.
    void AddSecondLevel(const std::string& password)
    {
        auto second = std::make_unique<Level>();
        ASSERT_EQ(NewLevel(*second), RESULT_OK);
        ASSERT_EQ(NormaliseLevel(*second), RESULT_OK);
        second->password = password;
        ASSERT_EQ(AppendLevel(*state.group, std::move(second)), RESULT_OK);
    }
    // Runs the command with dialogs that each change the entries in turn.
    ResultCode Run(std::vector<std::function<bool(InfoFields&)>> dialogs)
    {
        std::size_t run = 0;
        return InformationCommand(state, prompts, [&](InfoFields& fields) {
            shownEntries.push_back(fields);
            if (run >= dialogs.size()) return false;
            return dialogs[run++](fields);
        });
    }

    ScriptedPrompts prompts;
    std::vector<InfoFields> shownEntries;
};

TEST_F(InfoCommand, AnInvalidNumberReopensTheDialogWithWhatWasTyped)
{
    // The first OK carries the invalid "0". An error box follows, and the dialog reopens with "0"
    // still typed. The second OK stores 12.
    ASSERT_EQ(Run({[](InfoFields& f) { f.numbers[kChickensAtStartEntry] = "0"; return true; },
                   [](InfoFields& f) { f.numbers[kChickensAtStartEntry] = "12"; return true; }}),
              RESULT_OK);
    ASSERT_EQ(shownEntries.size(), 2u);
    EXPECT_EQ(shownEntries[1].numbers[kChickensAtStartEntry], "0");
    EXPECT_EQ(prompts.shown.front().title, "Oh dear!");
    EXPECT_EQ(level().parameters[ChickensAtStart], 12);
    EXPECT_EQ(state.changeLevel, kChanged);
}

TEST_F(InfoCommand, CancelChangesNothing)
{
    // Cancel drops the typed name, and the group is not marked changed.
    ASSERT_EQ(Run({[](InfoFields& f) { f.texts[kLevelNameText] = "new"; return false; }}), RESULT_OK);
    EXPECT_EQ(level().name.value_or(""), kUntitled);
    EXPECT_EQ(state.changeLevel, kUnchanged);
}

TEST_F(InfoCommand, OkWithoutChangesLeavesGroupUndoAndTitleAlone)
{
    Place(level(), 3, 3, kPipeLeftRight);
    PushUndoStep(state.undo, UndoStep{});
    // 100 characters is more than the name's limit, but an entry left unedited is kept whole.
    std::string longName(100, 'n');
    level().name = longName;
    ASSERT_EQ(Run({[](InfoFields&) { return true; }}), RESULT_OK);
    EXPECT_EQ(level().name, longName); // what was not edited is not cut
    EXPECT_EQ(state.changeLevel, kUnchanged);
    // No change was stored, so the undo step survives and the title is not redrawn.
    EXPECT_FALSE(state.undo.isEmpty);
    EXPECT_FALSE(state.refresh.title);
}

TEST_F(InfoCommand, PasswordsAreStoredInUpperCaseWithTheirWarnings)
{
    ASSERT_EQ(Run({[](InfoFields& f) {
                  f.texts[kLevelPasswordText] = "first";
                  f.texts[kGroupPasswordText] = "group";
                  return true;
              }}),
              RESULT_OK);
    // Both passwords were typed in lower case and are stored in upper case. The single warning,
    // titled "Ahem!", says there is no point in a password on this level.
    EXPECT_EQ(prompts.Titles(), std::vector<std::string>{"Ahem!"});
    EXPECT_NE(prompts.shown[0].text.find("no point"), std::string::npos);
    EXPECT_EQ(level().password, "FIRST");
    EXPECT_EQ(state.group->password, "GROUP");

    AddSecondLevel("SAME");
    AddSecondLevel("OTHER");
    state.group->current = LevelAt(*state.group, 2);
    prompts.shown.clear();
    // The third level is current, and "same" becomes "SAME", which matches the second level, so
    // the duplicate warning appears.
    ASSERT_EQ(Run({[](InfoFields& f) { f.texts[kLevelPasswordText] = "same"; return true; }}), RESULT_OK);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              "Warning: There is another level in this level-group that has the same password as this level.");
    EXPECT_EQ(state.level().password, "SAME");

    prompts.shown.clear();
    // An empty password on the third level brings the warning, since only the first level should
    // have no password.
    ASSERT_EQ(Run({[](InfoFields& f) { f.texts[kLevelPasswordText] = ""; return true; }}), RESULT_OK);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Warning: This level has no password.\nOnly the first level should have no password.");
}

TEST_F(InfoCommand, EveryValueIsStoredAndTheUndoBufferEmptied)
{
    PushUndoStep(state.undo, UndoStep{});
    ASSERT_EQ(Run({[](InfoFields& f) {
                  f.numbers[kTuneEntry] = "254";
                  f.numbers[kRedKeysEntry] = "-800";
                  f.numbers[kSpritePoolEntry] = "20000000";
                  f.numbers[kTimeToHatchEntry] = "1200";
                  f.texts[kGroupFinishedText] = "done";
                  return true;
              }}),
              RESULT_OK);
    EXPECT_EQ(level().tune, 254);
    // The red keys are held at index 1 of keys.
    EXPECT_EQ(level().keys[1], -800);
    EXPECT_EQ(level().spritePoolSize, 20000000u);
    EXPECT_EQ(level().parameters[TimeToHatchEgg], 1200);
    EXPECT_EQ(state.group->finishedMessage, "done");
    // Storing changes empties the undo buffer and marks the title for a redraw.
    EXPECT_TRUE(state.undo.isEmpty);
    EXPECT_TRUE(state.refresh.title);
}

TEST_F(InfoCommand, HeadingsNameThePlaceSizeAndCompleteness)
{
    AddSecondLevel("X");
    // The position counts from 1, and the fixture's level is 20 by 13 squares.
    EXPECT_EQ(LevelPositionText(*state.group, level()), "Level 1 of 2");
    EXPECT_EQ(LevelSizeText(level()), "X: 20, Y: 13");
    EXPECT_STREQ(CompletenessText(false), "Incomplete :-(");
}

} // namespace
