/*
 * Lets a test run display code with no window, sound device or real time. The test queues pointer
 * events and sets the clock, the code under test takes them through the Host interface, and the
 * draw lists it produces stay in public fields to be checked afterwards. Fixed answers, such as
 * 0.5 for random(), keep runs repeatable.
 */
#pragma once
// A host for the display tests: a virtual clock, queued input and a renderer that keeps what it
// was given.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/Host.h"

namespace umbrakor::runtime::testing {

class FakeRenderer : public Renderer {
 public:
  void present(const DrawList& list) override {
    ++presented;
    // Keeps a copy that outlives the caller's list, but each frame replaces the one before.
    last = list;
  }
  // Nothing is drawn: the image has the list's size and all-zero pixels, so tests check its
  // dimensions and read the content from lastSnapshot.
  ImagePtr renderToImage(const DrawList& list) override {
    lastSnapshot = list;
    return std::make_shared<Image>(
        list.width, list.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(list.width * list.height * 4)));
  }
  [[nodiscard]] int outputWidth() const override { return width; }
  [[nodiscard]] int outputHeight() const override { return height; }
  void collect() override {}

  int width = 1024;
  int height = 768;
  int presented = 0;
  DrawList last;
  DrawList lastSnapshot;
};

class FakeAudio : public AudioOutput {
 public:
  // Refuses to open, so code under test has to manage without a sound device.
  bool open(int, AudioMixCallback) override { return false; }
  void close() override {}
  [[nodiscard]] bool isOpen() const override { return false; }
  [[nodiscard]] int sampleRate() const override { return 44100; }
  void lock() override {}
  void unlock() override {}
};

class FakeHost : public Host {
 public:
  [[nodiscard]] double now() const override { return clock; }
  double random() override { return 0.5; }
  // Hands over all queued events in the order they were added and empties the queue, so each is
  // delivered once.
  std::vector<InputEvent> pollInput() override {
    std::vector<InputEvent> out(input.begin(), input.end());
    input.clear();
    return out;
  }
  // Returns at once and moves the clock instead of sleeping. Zero or negative waits are recorded
  // too but never turn time back.
  void wait(double seconds) override {
    waits.push_back(seconds);
    if (seconds > 0) clock += seconds;
  }
  Renderer& renderer() override { return renderer_; }
  AudioOutput& audio() override { return audio_; }
  [[nodiscard]] SystemInfo systemInfo() const override { return {}; }
  [[nodiscard]] std::filesystem::path assetsDir() const override { return {}; }
  [[nodiscard]] std::filesystem::path storageDir() const override { return {}; }
  void setKeepAwake(bool) override {}
  void setDisplayVisible(bool) override {}
  void openLink(const std::string&) override {}
  void requestQuit() override { quit = true; }
  [[nodiscard]] bool quitRequested() const override { return quit; }

  // These only queue an event; nothing sees it until the next pollInput().
  void press(float x, float y) { input.emplace_back(PointerInput{PointerInput::Kind::Down, x, y}); }
  void move(float x, float y) { input.emplace_back(PointerInput{PointerInput::Kind::Move, x, y}); }
  void release(float x, float y) { input.emplace_back(PointerInput{PointerInput::Kind::Up, x, y}); }

  double clock = 0;
  bool quit = false;
  std::deque<InputEvent> input;
  std::vector<double> waits;
  FakeRenderer renderer_;
  FakeAudio audio_;
};

}  // namespace umbrakor::runtime::testing
