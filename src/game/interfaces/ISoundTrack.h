#pragma once
// One playing sound slot, as handed out by the sound controller.

namespace umbrakor::game {

class ISoundTrack {
 public:
  virtual ~ISoundTrack() = default;
};

}  // namespace umbrakor::game
