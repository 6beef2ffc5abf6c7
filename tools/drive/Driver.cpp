/*
 * Runs a script of commands against a game on a headless host and stops at the first one that does
 * not get what it wanted. Verbs and query names are looked up in maps that the constructor fills
 * and callers may extend. Input commands queue events on the host and then let stage steps and the
 * host's clock run on, so queueing comes before advancing. A missed expectation travels as a
 * Failure, which run turns into a message and a non-zero result.
 */
#include "Driver.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "runtime/display/Diagnostics.h"
#include "runtime/display/MovieClip.h"

namespace umbrakor::drive {

namespace {

// Seconds that "until" waits when the script gives no limit.
constexpr double kDefaultUntil = 60;
constexpr double kDragSeconds = 0.5;
// In the drag command this makes one move every 0.5 / 15 = 1/30 s. bringIntoView uses the same
// count but queues its moves without time between them.
constexpr int kDragSteps = 15;
// Consecutive turns with work due at once before the clock is nudged on.
constexpr int kBusyTurns = 1000;
// Sums of frame times drift by rounding; a wait ends this close to its end.
constexpr double kClockSlack = 1e-9;

// Rethrowing is the way to look inside an exception_ptr; it must not be null here.
std::string describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

double seconds(const std::string& word) {
  const auto value = parseNumber(word);
  // The sign test is false for NaN, so isfinite is what turns away NaN as well as infinity, either
  // of which would give the clock no reachable target.
  if (!value || *value < 0 || !std::isfinite(*value)) {
    throw Failure{"a number of seconds", "\"" + word + "\""};
  }
  return *value;
}

}  // namespace

Driver::Driver(platform::HeadlessHost& host, platform::RuntimeSession& session, std::ostream& out,
               std::ostream& err)
    : host_(host), session_(session), out_(out), err_(err) {
  // Errors are only noted here, inside whatever game code raised them, and thrown later by
  // checkUncaught from the driver's own code. The handler holds this, so the driver must stay
  // alive as long as it can be called.
  runtime::setUncaughtErrorHandler(
      [this](const std::exception_ptr& error) { uncaught_.push_back(describe(error)); });
  addRuntimeCommands();
  addRuntimeQueries();
}

void Driver::addCommand(const std::string& verb, CommandEntry entry) {
  // Assigning replaces an earlier entry of the same name, so a caller can override a built-in
  // verb; addQuery works the same way.
  commands_[verb] = std::move(entry);
}

void Driver::addQuery(const std::string& name, QueryFn query) { queries_[name] = std::move(query); }

// Returns 0 when the script ends or quits, and 1 at the first Failure. Other exceptions are not
// caught here and reach the caller.
int Driver::run(const std::vector<Command>& commands, const std::string& scriptName) {
  for (const auto& command : commands) {
    try {
      execute(command);
      // Checked after each command, even one that lets no time pass, so an error is reported
      // against the line that caused it.
      checkUncaught();
    } catch (const Failure& failure) {
      err_ << scriptName << ":" << command.line << ": " << command.text << "\n"
           << "  wanted: " << failure.wanted << "\n"
           << "  found: " << failure.found << "\n";
      return 1;
    }
    if (quit_) break;
  }
  return 0;
}

void Driver::checkUncaught() {
  if (uncaught_.empty()) return;
  const std::string first = uncaught_.front();
  // Only the first error is reported; the rest are dropped, so they cannot be blamed on a later
  // check.
  uncaught_.clear();
  throw Failure{"no uncaught error of the game", first};
}

void Driver::execute(const Command& command) {
  // The command must have at least one word, as front on an empty list is undefined.
  const std::string& verb = command.words.front();
  const auto found = commands_.find(verb);
  if (found == commands_.end()) {
    std::string known;
    for (const auto& [name, entry] : commands_) known += (known.empty() ? "" : ", ") + name;
    throw Failure{"a command (" + known + ")", "\"" + verb + "\""};
  }
  const std::vector<std::string> args(command.words.begin() + 1, command.words.end());
  const auto& entry = found->second;
  // The verb itself does not count: "until QUERY VALUE 5" has three arguments. Handlers rely on
  // this check and index their arguments without testing the size.
  if (args.size() < entry.minArgs || args.size() > entry.maxArgs) {
    throw Failure{entry.usage, std::to_string(args.size()) + " words after " + verb};
  }
  entry.run(args);
}

// Steps the stage until the host's clock has moved on by secondsToPass, and at least once even for
// 0. An uncaught error of the game ends it early with a Failure.
void Driver::advance(double secondsToPass) {
  const double target = host_.now() + secondsToPass;
  int busy = 0;
  host_.setDeadline(target);
  do {
    const double due = stage().step();
    checkUncaught();
    // Thirty waits of 1/30 may add up to slightly less than 1, and without the slack that
    // remainder would cost an extra turn.
    if (quit_ || host_.now() >= target - kClockSlack) break;
    // A negative due is taken as nothing scheduled, so the rest is waited out in one go. Otherwise
    // the wait is cut at the target: with 0.1 s left and work due in 0.25 s, it is 0.1 s.
    double step = due < 0 ? target - host_.now() : std::min(due, target - host_.now());
    // A step of 0 means work is due at once, so the stage runs again at the same time. After 1000
    // such turns in a row the clock is pushed on by at most a millisecond, or a stage that always
    // has work due would keep this loop from ending.
    if (step <= 0 && ++busy >= kBusyTurns) {
      step = std::min(0.001, target - host_.now());
      busy = 0;
    }
    if (step > 0) {
      // Any real wait starts the count again, so only unbroken runs of busy turns lead to a nudge.
      busy = 0;
      host_.wait(step);
    }
  } while (host_.now() < target - kClockSlack);
  host_.setDeadline(std::nullopt);
}

void Driver::oneFrame() {
  const double rate = stage().frameRate();
  // At 30 frames a second this passes 1/30 s. A rate of 0 has no frame length to divide by, so the
  // stage is stepped once with no wait, and the error check that advance would have made is done
  // here.
  if (rate > 0) {
    advance(1.0 / rate);
  } else {
    stage().step();
    checkUncaught();
  }
}

std::string Driver::query(const std::string& text) {
  // Only the first colon separates: "frame:a:b" asks "frame" about "a:b". Without a colon the
  // whole text is the name and the argument is empty.
  const auto colon = text.find(':');
  const std::string name = text.substr(0, colon);
  const std::string arg = colon == std::string::npos ? "" : text.substr(colon + 1);
  const auto found = queries_.find(name);
  if (found == queries_.end()) {
    std::string known;
    for (const auto& [query, fn] : queries_) known += (known.empty() ? "" : ", ") + query;
    throw Failure{"a query (" + known + ")", "\"" + name + "\""};
  }
  return found->second(arg);
}

// Never returns null: a missing object is a Failure. Callers look the path up again after time has
// passed, since the game may have replaced the object.
std::shared_ptr<runtime::DisplayObject> Driver::object(const std::string& path) {
  auto found = findByPath(stage(), path);
  if (!found) throw Failure{"an object named " + path + " on the display", "none"};
  return found;
}

// Shifts by the stage's origin: root 10, 20 with an origin of 5, 0 becomes 15, 20.
runtime::Point Driver::toDevice(runtime::Point root) {
  const runtime::Point origin = stage().origin();
  return {root.x + origin.x, root.y + origin.y};
}

void Driver::bringIntoView(const std::string& path) {
  // The scene is dragged as a player would, from the middle of the display towards the object,
  // until its origin lies in view or the scene stops following.
  const float w = static_cast<float>(stage().stageWidth());
  const float h = static_cast<float>(stage().stageHeight());
  // Gives up quietly after six drags, so pressTarget has to make its own checks afterwards.
  for (int attempt = 0; attempt < 6; ++attempt) {
    const auto target = object(path);
    const runtime::Point at = toDevice(target->localToGlobal({0, 0}));
    if (at.x >= 0 && at.y >= 0 && at.x < w && at.y < h) return;
    const runtime::Point from{w / 2, h / 2};
    // The drag would bring the object to the middle, but covers at most 40% of the display, which
    // keeps the pointer within it. With w = 1000 and the object at 1300, -800 is cut to -400 and
    // the pointer goes from 500 to 100.
    const float dx = std::clamp(w / 2 - at.x, -w * 0.4F, w * 0.4F);
    const float dy = std::clamp(h / 2 - at.y, -h * 0.4F, h * 0.4F);
    pointer(runtime::PointerInput::Kind::Down, from);
    for (int i = 1; i <= kDragSteps; ++i) {
      const float t = static_cast<float>(i) / kDragSteps;
      pointer(runtime::PointerInput::Kind::Move, {from.x + dx * t, from.y + dy * t});
    }
    pointer(runtime::PointerInput::Kind::Up, {from.x + dx, from.y + dy});
    // Nothing has been stepped since the press was queued; this lets the game take the whole
    // gesture and gives the scene half a second to settle.
    advance(0.5);
    const runtime::Point after = toDevice(object(path)->localToGlobal({0, 0}));
    // Less than a pixel of movement on both axes means the scene does not follow, so more drags
    // would be wasted.
    if (std::fabs(after.x - at.x) < 1 && std::fabs(after.y - at.y) < 1) return;
  }
}

// Finds the device point for a press. Given coordinates are only converted; a named object is
// brought into view first and must then be shown and have a point where a press reaches it.
runtime::Point Driver::pressTarget(const std::string& word) {
  const auto spec = parseTarget(word);
  if (!spec) throw Failure{"X,Y or an instance name", "\"" + word + "\""};
  if (spec->design) return toDevice(designToRoot(stage(), *spec->design));
  // Has to come before the press point is worked out, because the drags may move the object.
  bringIntoView(spec->path);
  const auto target = object(spec->path);
  if (!shown(*target)) throw Failure{spec->path + " shown", "hidden"};
  const auto point = pressPoint(stage(), *target);
  if (!point) {
    // Looked up for the message only, to tell the script's author what lies on top of the object's
    // origin.
    const auto hit = stage().hitTarget(target->localToGlobal({0, 0}));
    throw Failure{"a point where a press reaches " + spec->path,
                  "none; its origin reaches " +
                      (hit ? (hit->name().empty() ? std::string("an unnamed object") : hit->name())
                           : std::string("nothing"))};
  }
  return toDevice(*point);
}

// Unlike pressTarget, this neither scrolls nor asks whether the object is shown or reachable, as a
// move may end anywhere. The offset is added in root units: an origin at 100, 50 with offset 10,
// -5 gives 110, 45 before the shift to device.
runtime::Point Driver::pointTarget(const std::string& word) {
  const auto spec = parseTarget(word);
  if (!spec) throw Failure{"X,Y, NAME or NAME+DX,DY", "\"" + word + "\""};
  if (spec->design) return toDevice(designToRoot(stage(), *spec->design));
  const auto target = object(spec->path);
  const runtime::Point at = target->localToGlobal({0, 0});
  return toDevice({at.x + spec->offset.x, at.y + spec->offset.y});
}

void Driver::pointer(runtime::PointerInput::Kind kind, runtime::Point device) {
  // Kept for "release", which names no target and lifts the pointer where it last was. The event
  // is only queued; callers must advance for the game to see it.
  lastPointer_ = device;
  host_.queueInput(runtime::PointerInput{kind, device.x, device.y, true});
}

void Driver::key(const std::string& name) {
  static const std::map<std::string, runtime::KeyCode> kKeys{{"back", runtime::KeyCode::Back},
                                                             {"menu", runtime::KeyCode::Menu},
                                                             {"search", runtime::KeyCode::Search},
                                                             {"escape", runtime::KeyCode::Escape},
                                                             {"space", runtime::KeyCode::Space}};
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) throw Failure{"back, menu, search, escape or space", name};
  // Press and release are queued together, so the key is down and up again before the frame runs.
  host_.queueInput(runtime::KeyInput{found->second, true});
  host_.queueInput(runtime::KeyInput{found->second, false});
  oneFrame();
}

void Driver::waitUntil(const std::string& queryText, const std::string& value, double limit) {
  const double end = host_.now() + limit;
  // Asked before any frame passes, so a value that already holds costs no time, and a limit of 0
  // still gets one look.
  std::string now = query(queryText);
  // Compared as text, so "1" and "1.0" differ.
  while (now != value) {
    // The limit runs on the host's clock, not on real time. The value was asked for again after
    // the last frame, so a change in that frame still counts.
    if (host_.now() >= end) {
      std::string wanted = queryText;
      wanted.append(" ")
          .append(value)
          .append(" within ")
          .append(std::to_string(limit))
          .append(" s");
      throw Failure{wanted, "\"" + now + "\""};
    }
    oneFrame();
    now = query(queryText);
  }
}

// Each entry gives the handler, the fewest and most words it takes after the verb, and the usage
// text shown when the count is wrong.
void Driver::addRuntimeCommands() {
  using Kind = runtime::PointerInput::Kind;
  using Args = std::vector<std::string>;
  addCommand("wait", {[this](const Args& a) { advance(seconds(a[0])); }, 1, 1, "wait SECONDS"});
  addCommand("until", {[this](const Args& a) {
                         waitUntil(a[0], a[1], a.size() > 2 ? seconds(a[2]) : kDefaultUntil);
                       },
                       2, 3, "until QUERY VALUE [SECONDS]"});
  addCommand("expect", {[this](const Args& a) {
                          const std::string value = query(a[0]);
                          if (value != a[1]) throw Failure{"\"" + a[1] + "\"", "\"" + value + "\""};
                        },
                        2, 2, "expect QUERY VALUE"});
  addCommand("print", {[this](const Args& a) { out_ << query(a[0]) << "\n"
                                                    << std::flush; }, 1, 1,
                       "print QUERY"});
  addCommand("tap", {[this](const Args& a) {
                       // Resolved before anything is queued, since it may itself drag the scene
                       // and so use the pointer.
                       const auto at = pressTarget(a[0]);
                       pointer(Kind::Down, at);
                       pointer(Kind::Up, at);
                       oneFrame();
                     },
                     1, 1, "tap TARGET"});
  addCommand("press", {[this](const Args& a) {
                         pointer(Kind::Down, pressTarget(a[0]));
                         oneFrame();
                       },
                       1, 1, "press TARGET"});
  addCommand("move", {[this](const Args& a) {
                        pointer(Kind::Move, pointTarget(a[0]));
                        oneFrame();
                      },
                      1, 1, "move TARGET"});
  addCommand("release", {[this](const Args&) {
                           pointer(Kind::Up, lastPointer_);
                           oneFrame();
                         },
                         0, 0, "release"});
  addCommand("drag",
             {[this](const Args& a) {
                const auto from = pressTarget(a[0]);
                pointer(Kind::Down, from);
                // The press gets a frame of its own, so the game can pick the object up before the
                // first move.
                oneFrame();
                // Found only after that frame, because the press may have shifted what the end
                // point refers to.
                const auto to = pointTarget(a[1]);
                for (int i = 1; i <= kDragSteps; ++i) {
                  const float t = static_cast<float>(i) / kDragSteps;
                  // t runs from 1/15 to 1, so the last move lands exactly on the end. From x = 100
                  // to 250 the moves go to 110, 120 and so on up to 250.
                  pointer(Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                  advance(kDragSeconds / kDragSteps);
                }
                pointer(Kind::Up, to);
                oneFrame();
              },
              2, 2, "drag TARGET TARGET"});
  addCommand("key",
             {[this](const Args& a) { key(a[0]); }, 1, 1, "key back|menu|search|escape|space"});
  addCommand("deactivate",
             {[this](const Args&) {
                // Only this one event is sent; a script brings the game back with "activate".
                host_.queueInput(runtime::LifecycleInput{runtime::Lifecycle::Deactivate});
                oneFrame();
              },
              0, 0, "deactivate"});
  addCommand("activate", {[this](const Args&) {
                            host_.queueInput(runtime::LifecycleInput{runtime::Lifecycle::Activate});
                            oneFrame();
                          },
                          0, 0, "activate"});
  addCommand("quit", {[this](const Args&) {
                        host_.queueInput(runtime::QuitInput{});
                        // The game saves and asks to end; give it a few seconds to do so.
                        for (int i = 0; i < 300 && !host_.quitRequested(); ++i) oneFrame();
                        // The loop ends as soon as the host is asked to quit, so this is true only
                        // if all the frames were used up.
                        if (!host_.quitRequested()) {
                          throw Failure{"the game to end after closing its window",
                                        "still running after the frames given"};
                        }
                        // Makes run skip the commands that follow and lets advance leave its loop.
                        quit_ = true;
                      },
                      0, 0, "quit"});
  addCommand("shot", {[this](const Args& a) {
                        try {
                          // Any standard exception becomes a Failure, so run can report it with
                          // the script line instead of letting it escape.
                          host_.screenshot(a[0]);
                        } catch (const std::exception& e) {
                          throw Failure{"a PNG written to " + a[0], e.what()};
                        }
                      },
                      1, 1, "shot FILE"});
}

void Driver::addRuntimeQueries() {
  // Uses findByPath and not object, so a missing object answers "false" instead of failing. That
  // lets "until visible:NAME true" wait for something that does not exist yet.
  addQuery("visible", [this](const std::string& path) {
    const auto found = findByPath(stage(), path);
    return std::string(found && shown(*found) ? "true" : "false");
  });
  addQuery("frame", [this](const std::string& path) {
    // Here a missing object is a Failure, raised by object itself; one that exists but is no
    // MovieClip gives a null cast and its own message.
    const auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(object(path));
    if (!clip) throw Failure{path + " to be a clip with frames", "an object without a timeline"};
    return std::to_string(clip->currentFrame());
  });
}

}  // namespace umbrakor::drive
