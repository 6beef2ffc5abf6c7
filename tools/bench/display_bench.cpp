// The cost of a frame of many animating clips: off the display, on it but hidden (the tree's
// work without pictures), and on it and shown (with the draw list built).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/display/ClassRegistry.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {

using namespace umbrakor::runtime;

// Stands in for the display at a fixed size and draws nothing, so the timings hold no drawing
// cost.
class NullRenderer : public Renderer {
 public:
  // Reading the size through DoNotOptimize keeps the compiler from treating the list as unused.
  void present(const DrawList& list) override { benchmark::DoNotOptimize(list.quads.size()); }
  ImagePtr renderToImage(const DrawList&) override { return nullptr; }
  [[nodiscard]] int outputWidth() const override { return 1366; }
  [[nodiscard]] int outputHeight() const override { return 768; }
  void collect() override {}
};

// Refuses to open and never reports itself open, so no mixing callback is ever run from here.
class NullAudio : public AudioOutput {
 public:
  bool open(int, AudioMixCallback) override { return false; }
  void close() override {}
  [[nodiscard]] bool isOpen() const override { return false; }
  [[nodiscard]] int sampleRate() const override { return 0; }
  void lock() override {}
  void unlock() override {}
};

// Makes runs repeatable: no input arrives, random is constant, and time stands still until the
// benchmark moves clock itself, since wait does nothing.
class BenchHost : public Host {
 public:
  [[nodiscard]] double now() const override { return clock; }
  double random() override { return 0.5; }
  std::vector<InputEvent> pollInput() override { return {}; }
  void wait(double) override {}
  Renderer& renderer() override { return renderer_; }
  AudioOutput& audio() override { return audio_; }
  [[nodiscard]] SystemInfo systemInfo() const override { return {}; }
  [[nodiscard]] std::filesystem::path assetsDir() const override { return {}; }
  [[nodiscard]] std::filesystem::path storageDir() const override { return {}; }
  void setKeepAwake(bool) override {}
  void setDisplayVisible(bool) override {}
  void openLink(const std::string&) override {}
  void requestQuit() override {}
  [[nodiscard]] bool quitRequested() const override { return false; }

  // Seconds, as returned by now.
  double clock = 0;
  NullRenderer renderer_;
  NullAudio audio_;
};

/// A 60-frame clip: a spinning, fading square and a second one moving across, both eased.
MovieDataPtr animatedMovie() {
  auto symbol = std::make_shared<SymbolData>();
  symbol->name = "spinner";
  symbol->frames = 60;
  for (int i = 0; i < 2; ++i) {
    PlaceData place;
    place.name = i == 0 ? "spin" : "slide";
    ShapeData shape;
    shape.path = Shape::rectPath({0, 0, 8, 8});
    place.content = shape;
    place.from = 1;
    place.to = 60;
    // The middle of the 8 by 8 square, so it spins about its own centre.
    place.originX = place.originY = 4;
    // The only key of the place, at its last frame; no key is given for the start.
    KeyData end;
    end.frame = 60;
    end.ease = Ease::SineInOut;
    if (i == 0) {
      end.rotation = 360.0F;
      end.alpha = 0.2F;
    } else {
      end.x = 40.0F;
    }
    place.keys = {end};
    symbol->places.push_back(place);
  }
  auto movie = std::make_shared<MovieData>();
  // Filed under the name that frameOfClips later asks for, "spinner".
  movie->symbols[symbol->name] = symbol;
  return movie;
}

enum class Where { Off, Hidden, Shown };

void frameOfClips(benchmark::State& state, Where where) {
  // Declared first and so destroyed last, after the host, the stage and the clips.
  RuntimeScope scope;
  BenchHost host;
  auto stage = std::make_shared<Stage>(host);
  stage->setFrameRate(30);
  const auto movie = animatedMovie();
  auto layer = std::make_shared<Sprite>();
  // When off, the layer and its clips are built just the same but never join the stage.
  if (where != Where::Off) stage->addChild(layer);
  if (where == Where::Hidden) layer->setVisible(false);
  std::vector<std::shared_ptr<MovieClip>> clips;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto clip = ClassRegistry::instantiate(movie, "spinner");
    // Rows of 100: clip 250 sits at x = 50 * 13 = 650 and y = 2 * 7 = 14. Even clip 9999, at 1287,
    // 693, starts within the 1366 by 768 output.
    clip->setX(static_cast<float>(i % 100) * 13);
    clip->setY(static_cast<float>(i / 100) * 7);
    // Spreads the clips over frames 1 to 60, clip 60 starting at 1 again, so each measured step
    // sees a mix of the animation and not one frame for all.
    clip->gotoAndPlay(1 + i % 60);
    layer->addChild(clip);
    clips.push_back(clip);
  }
  // One step outside the timed loop, so the work of the first frame is not measured.
  stage->step();
  for (auto _ : state) {
    // Matches the frame rate of 30 set above: each iteration makes one frame due.
    host.clock += 1.0 / 30;
    stage->step();
  }
  // An item is one clip in one frame, which makes the rates for 1000 and 10000 clips comparable.
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FrameOffDisplay(benchmark::State& s) { frameOfClips(s, Where::Off); }
void BM_FrameOnDisplayHidden(benchmark::State& s) { frameOfClips(s, Where::Hidden); }
void BM_FrameOnDisplayDrawn(benchmark::State& s) { frameOfClips(s, Where::Shown); }

BENCHMARK(BM_FrameOffDisplay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOnDisplayHidden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOnDisplayDrawn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
