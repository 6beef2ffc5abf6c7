#pragma once
// The one seam between the runtime and the machine.
//
// The runtime knows no window system. A host gives it a clock, a random source, input events,
// a renderer, an audio output and a few services of the system. There are two hosts: the SDL
// one in platform/ for real play, and a headless twin with a virtual clock and a seeded random
// source for the scripted player and the tests. Both feed the same input path.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/host/MotionSensor.h"
#include "runtime/host/RatingService.h"
#include "runtime/render/DrawList.h"

namespace umbrakor::runtime {

// ---- input -------------------------------------------------------------------------------

/// One pointer: the mouse or the first finger. Further fingers are dropped by the host.
struct PointerInput {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  float x = 0;  ///< device pixels of the output
  float y = 0;
  bool touch = false;
};

enum class KeyCode { Back, Menu, Search, Escape, Space, Other };

struct KeyInput {
  KeyCode key = KeyCode::Other;
  bool down = true;
};

enum class Lifecycle { Activate, Deactivate, Suspend, Invoke, Exit };

struct LifecycleInput {
  Lifecycle what = Lifecycle::Activate;
};

/// The window was closed or the process was asked to end (SIGINT, SIGTERM).
struct QuitInput {};

/// The output changed size (device pixels).
struct ResizeInput {
  int width = 0;
  int height = 0;
};

using InputEvent = std::variant<PointerInput, KeyInput, LifecycleInput, QuitInput, ResizeInput>;

// ---- drawing -------------------------------------------------------------------------------

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Draws one frame to the output and shows it.
  virtual void present(const DrawList& list) = 0;
  /// Draws a list into a new image of the list's size without touching the output
  /// (used for snapshots and screenshots).
  virtual ImagePtr renderToImage(const DrawList& list) = 0;
  /// Size of the output in device pixels.
  [[nodiscard]] virtual int outputWidth() const = 0;
  [[nodiscard]] virtual int outputHeight() const = 0;
  /// Frees textures whose images nobody else holds.
  virtual void collect() = 0;
};

// ---- sound ---------------------------------------------------------------------------------

/// Called on the audio device's thread: fill `frames` interleaved stereo float frames.
using AudioMixCallback = std::function<void(float* out, int frames)>;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Opens the device; false when there is none (the game then plays on in silence).
  virtual bool open(int sampleRate, AudioMixCallback mix) = 0;
  virtual void close() = 0;
  [[nodiscard]] virtual bool isOpen() const = 0;
  [[nodiscard]] virtual int sampleRate() const = 0;
  /// Holds the mixing thread off while the game thread changes what it reads.
  virtual void lock() = 0;
  virtual void unlock() = 0;
};

// ---- the system ----------------------------------------------------------------------------

struct SystemInfo {
  std::string manufacturer;  ///< e.g. "Linux" or "Android"
  std::string os;            ///< e.g. "Linux 6.1"
  bool debugger = false;
  std::vector<std::string> preferredLanguages;  ///< BCP 47 tags, most preferred first
  int screenWidth = 0;
  int screenHeight = 0;
  bool touch = false;
  std::string version;  ///< the application's version number
};

class Host {
 public:
  virtual ~Host() = default;

  /// Seconds since an arbitrary start; monotonic.
  [[nodiscard]] virtual double now() const = 0;
  /// A uniformly distributed number in [0, 1).
  virtual double random() = 0;

  /// Input that arrived since the last call, in order. Never blocks.
  virtual std::vector<InputEvent> pollInput() = 0;
  /// Sleeps until input arrives or `seconds` have passed. A negative value waits for input only.
  /// The headless host advances its virtual clock instead.
  virtual void wait(double seconds) = 0;

  virtual Renderer& renderer() = 0;
  virtual AudioOutput& audio() = 0;
  [[nodiscard]] virtual SystemInfo systemInfo() const = 0;

  /// The folder that holds the game's pictures, movies, sounds and documents.
  [[nodiscard]] virtual std::filesystem::path assetsDir() const = 0;
  /// The application's private storage folder (the save lives here).
  [[nodiscard]] virtual std::filesystem::path storageDir() const = 0;

  virtual void setKeepAwake(bool on) = 0;
  virtual void setDisplayVisible(bool visible) = 0;
  /// Opens an outside link in the system's browser or store.
  virtual void openLink(const std::string& url) = 0;
  /// The system's rating prompt, or null where there is none.
  virtual RatingService* ratingService() { return nullptr; }
  /// The device's motion sensor, or null where there is none.
  virtual MotionSensor* motionSensor() { return nullptr; }
  /// Asks the host to end the main loop after this frame.
  virtual void requestQuit() = 0;
  [[nodiscard]] virtual bool quitRequested() const = 0;
};

}  // namespace umbrakor::runtime
