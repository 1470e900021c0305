// ctrl+K: the level picture as it stands (creatures and all) saved as the
// level image.
#pragma once

struct GameScreen;

void SaveShownLevelImage(GameScreen& screen);
