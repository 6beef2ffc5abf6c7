#pragma once
// The lowest and highest frame rate of the configuration; -1 until it is read.

namespace umbrakor::game {

struct FPSParams {
  static inline int min = -1;
  static inline int max = -1;
};

}  // namespace umbrakor::game
