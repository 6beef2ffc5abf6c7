#pragma once
// A sound output that plays nothing but keeps time: the headless host asks it to mix as its
// virtual clock advances, so sounds run through the real mixer, end and report it.

#include <vector>

#include "runtime/host/Host.h"

namespace umbrakor::platform {

class HeadlessAudioOutput final : public runtime::AudioOutput {
 public:
  bool open(int sampleRate, runtime::AudioMixCallback mix) override;
  void close() override;
  [[nodiscard]] bool isOpen() const override { return static_cast<bool>(mix_); }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  void lock() override {}
  void unlock() override {}

  /// Mixes and drops the frames that `seconds` of play take.
  void advance(double seconds);
  /// Frames mixed since open().
  [[nodiscard]] long long framesMixed() const { return mixed_; }
  /// Largest absolute sample mixed since open(): shows that something was heard.
  [[nodiscard]] float peak() const { return peak_; }

 private:
  runtime::AudioMixCallback mix_;
  int rate_ = 0;
  double owed_ = 0;  // fractions of a frame carried to the next advance
  long long mixed_ = 0;
  float peak_ = 0;
  std::vector<float> scratch_;
};

}  // namespace umbrakor::platform
