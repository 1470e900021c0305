// Objects and effects drawn into the level picture: every object with its
// current frame, a doomed one as the destroyed picture, a fighting one as
// the fight cloud; incubating eggs are not drawn.
#pragma once

struct BITMAP;
struct GameObject;
struct ObjectList;
struct Rect;
struct SpriteData;
struct EffectSprite;
class GameState;

// The picture an object shows now and where its top-left corner goes, in
// level pixels; picture null when nothing is drawn.
struct ObjectPicture {
    BITMAP* picture = nullptr;
    int x = 0;
    int y = 0;
};
ObjectPicture PictureOf(const GameObject& object, const SpriteData& sprites);

// Every object of the list, in its order.
void DrawObjectList(BITMAP* target, const ObjectList& list, const SpriteData& sprites);

// The effect's current frame; the area drawn, in level pixels (empty when
// nothing was drawn).
Rect DrawEffect(BITMAP* target, const EffectSprite& effect);
