// Keeping an object in the object lists of the squares its picture covers:
// the list of its own square and layer, and up to three neighbours' lists in
// the layer whose pipe the picture lies in, so that each square draws its
// part of the object between the right tile layers.
#pragma once

class GameState;
struct GameObject;

void registerInSquares(GameState& game, GameObject& object);
// Takes the object out of every list, marking those squares for redraw.
void unregisterFromSquares(GameObject& object);
