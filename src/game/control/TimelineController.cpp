/*
 * Keeps one process-wide list of weak references to clips and passes stop and play on to those
 * still alive, so registering a clip does not prolong its life.
 */
#include "game/control/TimelineController.h"

namespace umbrakor::game {

std::vector<std::weak_ptr<runtime::MovieClip>>& TimelineController::clips() {
  static std::vector<std::weak_ptr<runtime::MovieClip>> list;
  return list;
}

void TimelineController::add(const std::shared_ptr<runtime::MovieClip>& clip) {
  if (!clip) return;
  clips().push_back(clip);
  if (stopAtAdd) clip->stop();
}

void TimelineController::stop() {
  playing = false;
  // Walks a copy, so a clip that registers another during the call cannot invalidate the loop.
  const auto list = clips();
  for (const auto& weak : list) {
    if (auto clip = weak.lock()) clip->stop();
  }
}

void TimelineController::play() {
  playing = true;
  const auto list = clips();
  for (const auto& weak : list) {
    if (auto clip = weak.lock()) clip->play();
  }
}

void TimelineController::clean() {
  if (playing) stop();
  clips().clear();
}

void TimelineController::resetForTests() {
  clips().clear();
  stopAtAdd = false;
  playing = false;
}

}  // namespace umbrakor::game
