#pragma once
// Names of notes of the full game's later screens.

namespace umbrakor::game {

struct NotesMap {
  static constexpr const char* S09_RZEZBY = "s09_kartka";
  static constexpr const char* S17_TLOKI = "s17_kartka";
  static constexpr const char* S25_ZEGAR = "s25_kartka";
  static constexpr const char* S47_LUNETA = "s47_kartka";
  static constexpr const char* MIECZ = "s65_katedra_miecz";
};

}  // namespace umbrakor::game
