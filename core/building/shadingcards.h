#pragma once
// The shading-scheme cards of the engine deck (data type 1): horizontal shading by eaves and
// pergolas (card 20), vertical shading by wing walls (card 21) and external screens (card 22). The
// model keeps shading per wall (a scheme, two wing walls, three screens) and per window (a scheme
// of its own); the engine wants one card per wall and per opening with the geometry taken relative
// to that opening. The writers are TElmExternalWall::WriteScratchHShading, WriteScratchVShading
// and WriteScratchScreens; the numbers they give are stored in the elements (HShSch1 ... ScSch3)
// and written on the element cards that follow in the deck.
namespace zor {

class TShading;

// The scheme of that code among the current variation's schemes; nullptr for -1, for a code that
// is not (or no longer) there and while there is no current variation.
const TShading* FindShadingScheme(int Code);

}  // namespace zor
