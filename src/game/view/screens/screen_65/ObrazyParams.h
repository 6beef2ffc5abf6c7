#pragma once
// The state of all the paintings of screens 65 to 68 ("obrazy": paintings): one digit per
// painting (0 dirty, 1 cleaned, 2 cut, 3 cleaned and cut) and one seen flag per painting, kept as
// two screen states of screen 65. Every read goes to the save store, so a reset or another run
// can never leave a stale copy behind; a stored part of the wrong length or alphabet counts as
// that screen's paintings untouched.

#include <array>
#include <string>

namespace umbrakor::game {

class ObrazyParams {
 public:
  static constexpr int IMAGES_COUNT = 53;
  static constexpr int FIRST_SCREEN = 65;
  static constexpr int SCREENS = 4;
  static constexpr std::array<std::size_t, SCREENS> COUNTS = {13, 10, 17, 13};
  static constexpr const char* STATES = "obrazy";
  static constexpr const char* SEEN = "obrazyObejrzane";

  /// What a change of a painting's digit amounts to.
  enum Result { NOTHING = 0, ALL_CLEANED = 1, FIRST_CUT = 2, THIRD_CUT = 3, FIRST_CLEANED = 4 };

  /// Reads both strings from the save store.
  static void update(bool autoSave = true);
  static void imageViewed(int screen, int image);
  [[nodiscard]] static int getObrazState(int screen, int image);
  static int setObrazState(int screen, int image, const std::string& digit);
  static void save();
  static void clear();

  [[nodiscard]] static const std::string& obrazy() { return _obrazy; }
  [[nodiscard]] static const std::string& obrazyObejrzane() { return _obrazyObejrzane; }
  /// `stored` split into its four parts, each checked against `alphabet`; a damaged part is zeros.
  [[nodiscard]] static std::array<std::string, SCREENS> parts(const std::string& stored,
                                                              const std::string& alphabet);
  [[nodiscard]] static std::string joined(const std::array<std::string, SCREENS>& parts);
  /// The result of the joined digits as they stand after a change.
  [[nodiscard]] static int resultOf(const std::string& states);

 private:
  [[nodiscard]] static bool placeOf(int screen, int image, std::size_t& part, std::size_t& at);

  static inline std::array<std::string, SCREENS> _states{};
  static inline std::array<std::string, SCREENS> _seen{};
  static inline std::string _obrazy;
  static inline std::string _obrazyObejrzane;
};

}  // namespace umbrakor::game
