// A cage tapped at any point of its runs ends in the pose of its state, and turns back from the
// height it had reached.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/interaction/InteractionFixture.h"
#include "game/view/screens/screen_03/Cage.h"
#include "runtime/loading/SymbolData.h"

namespace umbrakor::game::testing {
namespace {

constexpr int kDown = 28;
constexpr int kUp = 29;
constexpr int kLast = 56;

class CageRuns : public InteractionFixture {
 protected:
  /// A cage timeline as the hall draws it: rests at 1 and "down", back to 1 after the last.
  static std::shared_ptr<Cage> makeCage() {
    auto symbol = std::make_shared<runtime::SymbolData>();
    symbol->name = "cage";
    symbol->frames = kLast;
    symbol->labels = {{"down", kDown}, {"up", kUp}};
    using Verb = runtime::FrameAction::Verb;
    symbol->scripts[1] = {{Verb::Stop, "", "", ""}};
    symbol->scripts[kDown] = {{Verb::Stop, "", "", ""}};
    symbol->scripts[kLast] = {{Verb::GotoAndStop, "1", "", ""}};
    auto cage = std::make_shared<Cage>(runtime::ClipInit(symbol, nullptr, "cage"));
    cage->runPendingFirstScript();
    return cage;
  }

  static void step(Cage& cage) {
    if (cage.advance()) cage.runEnteredScript();
  }

  /// Runs the cage until it stops; gives its frame.
  static int settle(Cage& cage) {
    for (int i = 0; i < 4 * kLast && cage.isPlaying(); ++i) step(cage);
    EXPECT_FALSE(cage.isPlaying());
    return cage.currentFrame();
  }

  /// How far down the cage hangs at a frame: 0 up, 1 down.
  static double depth(int frame) {
    if (frame <= 1) return 0;
    if (frame < kDown) return static_cast<double>(frame - 2) / (kDown - 2);
    if (frame < kUp) return 1;
    return 1 - static_cast<double>(frame - kUp) / (kLast - kUp);
  }
};

TEST_F(CageRuns, EveryTapEndsInThePoseOfTheNewState) {
  for (int c = 1; c <= kLast; ++c) {
    auto cage = makeCage();
    // Bring the cage to frame c in the state it has there.
    const bool down = c >= 2 && c < kUp;
    if (down) cage->setCageState(Cage::STATE_DOWN, false);
    cage->gotoAndStop(c);
    const int target = down ? Cage::STATE_UP : Cage::STATE_DOWN;
    const double before = depth(c);
    cage->setCageState(target, true);
    EXPECT_EQ(cage->cageState(), target);
    // Turning back never jumps: the first frame shown is about as deep as the cage was.
    EXPECT_LE(std::abs(depth(cage->currentFrame()) - before), 0.06) << "from frame " << c;
    EXPECT_EQ(settle(*cage), target == Cage::STATE_DOWN ? kDown : 1) << "from frame " << c;
  }
}

TEST_F(CageRuns, ATapBackAndForthMidRunStillEndsInTheLastState) {
  auto cage = makeCage();
  cage->setCageState(Cage::STATE_DOWN, true);
  for (int i = 0; i < 10; ++i) step(*cage);
  cage->setCageState(Cage::STATE_UP, true);
  for (int i = 0; i < 3; ++i) step(*cage);
  cage->setCageState(Cage::STATE_DOWN, true);
  EXPECT_EQ(settle(*cage), kDown);
  cage->setCageState(Cage::STATE_UP, false);
  EXPECT_EQ(cage->currentFrame(), 1);
  EXPECT_FALSE(cage->isPlaying());
}

}  // namespace
}  // namespace umbrakor::game::testing
