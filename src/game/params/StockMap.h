/*
 * Gives inventory items compile-time integer ids, so that code passing items around and code
 * choosing a picture agree on one number. The ids run from 1 to 64 without a gap or a repeat; 0
 * belongs to no item and is not the "nothing" value either, which is -1. Since an id doubles as a
 * picture frame, renumbering an entry also changes which picture it shows.
 */
#pragma once
// The inventory items. An id is also the frame of the item's picture in the bag; many names
// are Polish (ZLOTO gold, LINA rope, KORONA crown, NOZE knives, PEDZLE brushes, ...).

namespace umbrakor::game {

// Test for "no item" by comparing with NULL_ITEM, not by truth value: -1 converts to true, and 0
// is simply unused.
struct StockMap {
  static constexpr int NULL_ITEM = -1;  ///< no item: nothing is selected
  static constexpr int MAP = 1;
  static constexpr int SKULL = 2;
  static constexpr int EYE = 3;
  static constexpr int HAND = 4;
  static constexpr int PUZZLE_PIECE_1 = 5;
  static constexpr int HEART = 6;
  static constexpr int MIRROR = 7;
  static constexpr int LEVER = 8;
  static constexpr int MONK_KEY = 9;
  static constexpr int MEDALION = 10;
  static constexpr int CLOWN_KEY = 11;
  static constexpr int BONE = 12;
  static constexpr int ODWAZNIK = 13;
  static constexpr int NASZYJNIK = 14;
  static constexpr int LOPATA = 15;
  static constexpr int ZLOTO = 16;
  static constexpr int ZAWOR = 17;
  static constexpr int CZACHA_KOZIOL = 18;
  static constexpr int ROZPALKA = 19;
  static constexpr int KLUCZ_SCREEN_18 = 20;
  static constexpr int LAMPA_NAFTOWA = 21;
  static constexpr int GUMKA = 22;
  static constexpr int TASAK = 23;
  static constexpr int ZATRUTY_KOLEC = 24;
  static constexpr int MIESO_ZDROWE = 25;
  static constexpr int MIESO_ZATRUTE = 26;
  static constexpr int RUBINOWE_OKO = 27;
  static constexpr int KLUCZ_STRAZNIKA = 28;
  static constexpr int MEDALION_KUKLA = 29;
  static constexpr int MONETA = 30;
  static constexpr int KRYSZTALOWA_LZA = 31;
  static constexpr int KLUCZ_SCREEN_14 = 32;
  static constexpr int PLACHTA = 33;
  static constexpr int KRYSZTAL = 34;
  static constexpr int KOLO_WAGONIK = 35;
  static constexpr int LALKA = 36;
  static constexpr int PRZYCISK_WINDA = 37;
  static constexpr int BATERIA = 38;
  static constexpr int SZCZYPCE = 39;
  static constexpr int LINA = 40;
  static constexpr int FIGURKA = 41;
  static constexpr int BILET = 42;
  static constexpr int KRYSZTALY_DO_LAMPY = 43;
  static constexpr int KLUCZ_DO_KAMIENIA = 44;
  static constexpr int KLUCZ_DO_JAJA = 45;
  static constexpr int JAJKO = 46;
  static constexpr int WAJCHA = 47;
  static constexpr int MEDALIK = 48;
  static constexpr int SZESCIAN = 49;
  static constexpr int CZESCI_POCIAGU = 50;
  static constexpr int KORONA = 51;
  static constexpr int OGNIWO = 52;
  // Not the neighbour of PUZZLE_PIECE_1, which is 5, so neither piece can be reached from the
  // other by adding one.
  static constexpr int PUZZLE_PIECE_2 = 53;
  static constexpr int BLASZKA = 54;
  static constexpr int KLUCZ_PRZEDPOLA = 55;
  static constexpr int KWIAT = 56;
  static constexpr int SAKIEWKA = 57;
  static constexpr int PEDZLE = 58;
  static constexpr int NOZE = 59;
  static constexpr int MEDALION_SZPIKULEC = 60;
  static constexpr int METAL = 61;
  static constexpr int MIECZ = 62;
  static constexpr int KLUCZ_PORTAL_CIEMNY = 63;
  static constexpr int KLUCZ_PORTAL_JASNY = 64;
  // Equals the highest id because numbering starts at 1. A loop over the items runs from 1 to
  // COUNT inclusive, and a table indexed directly by id needs COUNT + 1 entries, here 65. A new
  // item at the end takes 65 and raises this value with it.
  static constexpr int COUNT = 64;
};

}  // namespace umbrakor::game
