#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/audio/Mixer.h"

namespace umbrakor::runtime {
namespace {

// An output with a real mixing thread, asking for small blocks as a sound card does.
class ThreadedOutput : public AudioOutput {
 public:
  ~ThreadedOutput() override { close(); }
  bool open(int sampleRate, AudioMixCallback mix) override {
    rate_ = sampleRate;
    mix_ = std::move(mix);
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
  }
  void close() override {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  [[nodiscard]] bool isOpen() const override { return running_; }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  void lock() override {}
  void unlock() override {}

  /// Non-zero left samples heard, in order (written on the mixing thread, read after close).
  std::vector<float> heard;

 private:
  void run() {
    std::vector<float> block(256UL * 2);
    heard.reserve(1 << 20);
    while (running_) {
      mix_(block.data(), 256);
      for (std::size_t i = 0; i < block.size(); i += 2) {
        if (block[i] != 0 && heard.size() < heard.capacity()) heard.push_back(block[i]);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  std::atomic<bool> running_{false};
  int rate_ = 0;
  AudioMixCallback mix_;
  std::thread thread_;
};

TEST(MixerThreads, GameAndDeviceThreadsShareNothingButTheHandOver) {
  ThreadedOutput output;
  int completions = 0;
  {
    Mixer mixer(output, [] { return 0.0; });
    mixer.setMasterVolume(1.0f / 1048576);
    // A stream of counts: every frame it makes must be heard once, in order.
    auto next = std::make_shared<int>(1);
    (void)mixer.play(GeneratedStream{[next](std::span<float> out, int frames) {
                                       for (int i = 0; i < frames; ++i) {
                                         out[static_cast<std::size_t>(i) * 2] =
                                             static_cast<float>((*next)++);
                                       }
                                       return frames;
                                     },
                                     512,
                                     {}});
    // Silent sounds come and go around it, some stopped, some played out.
    const auto silence = std::make_shared<const Sound>(std::vector<float>(2UL * 300, 0.0f));
    std::vector<SoundChannelPtr> live;
    for (int frame = 0; frame < 400; ++frame) {
      for (int k = 0; k < 3; ++k) {
        if (auto channel = mixer.play(silence, 0, 1 + k)) {
          channel->setOnComplete([&] { ++completions; });
          live.push_back(channel);
        }
      }
      if (frame % 3 == 0 && !live.empty()) {
        live.front()->setTransform({0.5f, -0.5f});
        if (live.front()->playing()) live.front()->stop();
        live.erase(live.begin());
      }
      mixer.poll();
      std::this_thread::sleep_for(std::chrono::microseconds(700));
    }
    output.close();
    mixer.poll();
  }
  ASSERT_GT(output.heard.size(), 10000U);
  for (std::size_t i = 1; i < output.heard.size(); ++i) {
    ASSERT_FLOAT_EQ(output.heard[i] * 1048576, output.heard[i - 1] * 1048576 + 1) << i;
  }
  EXPECT_GT(completions, 100);
}

}  // namespace
}  // namespace umbrakor::runtime
