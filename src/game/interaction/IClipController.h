/*
 * Lets callers register clips, find them by name, test conditions and pass on the screen's started
 * and ready moments without depending on the class that does it.
 */
#pragma once
// The registry of the current screen's clips.

#include <memory>
#include <string>

#include "game/interaction/IClip.h"
#include "game/interaction/IClipBox.h"
#include "game/interfaces/IDisposable.h"

namespace umbrakor::game {

class IClipController : public IDisposable {
 public:
  // With needsFullConfig false, ClipsController skips the entry and just gives the clip its model,
  // its language and a place in the registry.
  virtual void setConfigForClip(const std::shared_ptr<IClipBox>& box,
                                bool needsFullConfig = true) = 0;
  virtual void addToClipsVector(const std::shared_ptr<IClip>& box) = 0;
  virtual void removeFromClipsVector(const std::shared_ptr<IClip>& box) = 0;
  virtual std::shared_ptr<IClipBox> getClipBox(const std::string& name) = 0;
  virtual std::shared_ptr<IClip> getClip(const std::string& name) = 0;
  /// Evaluates a condition text for a clip.
  virtual bool testString(const std::string& str, IClipBox* targetClip) = 0;
  virtual void updateOnScreenStarted() = 0;
  virtual void updateOnScreenReady() = 0;
};

}  // namespace umbrakor::game
