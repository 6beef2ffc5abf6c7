/*
 * Gathers the achievement keys as compile-time text, so that code refers to an identifier the
 * compiler checks instead of repeating a literal. Nothing here has state, and no object of the
 * type is needed to read a key.
 */
#pragma once
// The achievement names; each constant holds its own name, which the save stores unchanged.

namespace umbrakor::game {

// Identifier and text are separate things: renaming an identifier breaks the build wherever it is
// used, while changing its text compiles silently and no longer matches the name in an existing
// save. The values are plain character pointers, so compare them by content, for instance through
// std::string; == between two pointers compares addresses.
struct AchievementMap {
  // The number is padded to two digits, so sorting the names as text also sorts them by number:
  // "ACH_02..." comes before "ACH_10...".
  static constexpr const char* ACH_01_DEADLY_TRAP = "ACH_01_DEADLY_TRAP";
  static constexpr const char* ACH_02_RODENT_SAVIOR = "ACH_02_RODENT_SAVIOR";
  static constexpr const char* ACH_03_ASSASSIN = "ACH_03_ASSASSIN";
  static constexpr const char* ACH_04_MERCY = "ACH_04_MERCY";
  static constexpr const char* ACH_05_SPIDER_FOOD = "ACH_05_SPIDER_FOOD";
  static constexpr const char* ACH_06_HELPING_HAND = "ACH_06_HELPING_HAND";
  static constexpr const char* ACH_07_JUSTICE = "ACH_07_JUSTICE";
  static constexpr const char* ACH_08_DIVERSION = "ACH_08_DIVERSION";
  static constexpr const char* ACH_09_FUGITIVE = "ACH_09_FUGITIVE";
  static constexpr const char* ACH_10_SCARECROW = "ACH_10_SCARECROW";
  static constexpr const char* ACH_11_EGG_CREATURE = "ACH_11_EGG_CREATURE";
  static constexpr const char* ACH_12_KILL_PRISONER = "ACH_12_KILL_PRISONER";
  static constexpr const char* ACH_13_SAVE_PRISONER = "ACH_13_SAVE_PRISONER";
  static constexpr const char* ACH_14_LIZARD_CROWN = "ACH_14_LIZARD_CROWN";
  static constexpr const char* ACH_15_RAT_KING = "ACH_15_RAT_KING";
  static constexpr const char* ACH_16_ONE_WAY_TICKET = "ACH_16_ONE_WAY_TICKET";
  static constexpr const char* ACH_17_SECRET = "ACH_17_SECRET";
  static constexpr const char* ACH_18_SNITCH = "ACH_18_SNITCH";
  static constexpr const char* ACH_19_CONSERVATOR = "ACH_19_CONSERVATOR";
  static constexpr const char* ACH_20_CRITIC = "ACH_20_CRITIC";
  static constexpr const char* ACH_21_CONNOISSEUR = "ACH_21_CONNOISSEUR";
  static constexpr const char* ACH_22_FORGIVENESS = "ACH_22_FORGIVENESS";
  static constexpr const char* ACH_23_REVENGE = "ACH_23_REVENGE";
  static constexpr const char* ACH_24_WINTER = "ACH_24_WINTER";
  static constexpr const char* ACH_25_DAMNATION = "ACH_25_DAMNATION";
  static constexpr const char* ACH_26_SALVATION = "ACH_26_SALVATION";
  static constexpr const char* ACH_27_BOOKWORM = "ACH_27_BOOKWORM";
  static constexpr const char* ACH_28_SCRIBE = "ACH_28_SCRIBE";
  static constexpr const char* ACH_29_TOTAL_RECALL = "ACH_29_TOTAL_RECALL";
  static constexpr const char* ACH_30_CHEF = "ACH_30_CHEF";
  static constexpr const char* ACH_31_ARCHEOLOGIST = "ACH_31_ARCHEOLOGIST";
  static constexpr const char* ACH_32_JOURNEYMAN = "ACH_32_JOURNEYMAN";
  static constexpr const char* ACH_33_WONDER_YEARS = "ACH_33_WONDER_YEARS";
  // The numbers run from 01 to 34 without a gap; a further name would continue at 35 and keep the
  // two-digit form.
  static constexpr const char* ACH_34_WALL_OF_DAMNED = "ACH_34_WALL_OF_DAMNED";
};

}  // namespace umbrakor::game
