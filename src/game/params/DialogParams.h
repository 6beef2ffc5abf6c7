/*
 * Fixed colours, written as 0xRRGGBB, and text keys for looking up comments; the keys have to
 * match the documents letter for letter.
 */
#pragma once
// Names of the global comments of the dialogs documents, and the comment bar's colours.

#include <cstdint>

namespace umbrakor::game {

struct DialogParams {
  static constexpr std::uint32_t NOTE_COLOR_REGULAR = 0xF8F8F8;
  static constexpr std::uint32_t NOTE_COLOR_ERROR = 0xFFFF66;
  static constexpr std::uint32_t NOTE_COLOR_HAND = 0xC3E0FA;
  static constexpr std::uint32_t NOTE_COLOR_DOOR = 0xFFFF66;
  static constexpr const char* NOTE_ZROBIONE = "zrobione";
  static constexpr const char* NOTE_NIE_ZROBIONE = "nieZrobione";
  static constexpr const char* NOTE_NIE_PASUJE = "niePasuje";
  static constexpr const char* NOTE_BRAKUJE = "brakuje";
  static constexpr const char* NOTE_NIE_MA = "nieMa";
  // Same text as NOTE_NIE_PASUJE, so both names lead to one comment.
  static constexpr const char* NOTE_UZYC_COS_INNEGO = "niePasuje";
  static constexpr const char* NOTE_NOTKA_ZAPISANA = "notkaZapisana";
  static constexpr const char* NOTE_ZAKONCZONE = "zakonczone";
  // The text differs from the identifier here, so the key cannot be derived from the name.
  static constexpr const char* NOTE_PRZEJSCIE_ZABLOKOWANE = "przejsciaNieMa";
};

}  // namespace umbrakor::game
