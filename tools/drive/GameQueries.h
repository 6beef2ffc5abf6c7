#pragma once
// The game's own words for the scripted player: what screen and state it is in, whether it
// takes taps, what the popup, the comment bar and the dialog show, the inventory and the save
// store's records, the sounds playing and the last outside link; and `select ITEM`, which opens
// the bag and picks an item by pointer.

namespace umbrakor::drive {

class Driver;

/// Adds the queries and commands; call once the game's application exists.
void addGameQueries(Driver& driver);

}  // namespace umbrakor::drive
