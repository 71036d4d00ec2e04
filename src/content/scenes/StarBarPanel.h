#pragma once
// The star bar of the lucky wheel screen: a round button "star_bar" in the top row opens a window
// of six stars over a bar of six slots; each star pressed flies into the next slot, and a star
// that travels across the window's foot ("star_path1") counts as one more when caught. The sixth
// slot fills the bar: its shimmer stops and its button greys out. The sounds "star_press" and
// "star_submit" sit on the canvas, where the stars find them by name.
namespace qv {

class GameObject;
class World;

// Returns the window's popup ("StarBar").
GameObject& addStarBarPanel(World& world, GameObject& canvas);

}  // namespace qv
