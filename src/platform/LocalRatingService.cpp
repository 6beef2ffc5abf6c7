/*
 * Decides when to ask for a rating and remembers the answer in a text file of key=value lines. The
 * constructor loads the file, countLaunch() raises and saves the count, and once enough launches
 * have passed showDialog() asks through the supplied callback. Rating or declining ends the
 * counting for good, because both methods act only in the monitoring state. Settings and texts are
 * not stored, so they have to be set before countLaunch() for them to apply to that launch.
 */
#include "platform/LocalRatingService.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace umbrakor::platform {

namespace {

std::optional<int> parseInt(const std::string& text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

LocalRatingService::LocalRatingService(std::filesystem::path stateFile, Ask ask, OpenLink openLink)
    : file_(std::move(stateFile)), ask_(std::move(ask)), openLink_(std::move(openLink)) {
  load();
}

void LocalRatingService::load() {
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    // An unknown state is ignored, which leaves the default, monitoring.
    if (key == "state" && (value == "monitoring" || value == "rated" || value == "declined")) {
      state_ = value;
    } else if (key == "launches") {
      // Text that is not a whole number, and a negative count such as -3, both become 0.
      launches_ = std::max(0, parseInt(value).value_or(0));
    } else if (key == "remind") {
      remind_ = value == "1";
    }
  }
}

void LocalRatingService::save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  std::ostringstream text;
  text << "state=" << state_ << "\nlaunches=" << std::to_string(launches_)
       << "\nremind=" << (remind_ ? "1" : "0") << "\n";
  // Written beside and renamed, so that a crash leaves the old count whole.
  const auto temp = std::filesystem::path(file_).concat(".new");
  {
    // The inner block closes the stream, and so flushes it, before the file is renamed.
    std::ofstream out(temp, std::ios::trunc);
    out << text.str();
    if (!out) return;
  }
  std::filesystem::rename(temp, file_, error);
}

void LocalRatingService::notify(Event event) const {
  if (listener_) {
    auto listener = listener_;  // the listener may replace itself
    listener(event);
  }
}

void LocalRatingService::countLaunch() {
  if (state_ != "monitoring") return;
  ++launches_;
  save();
  // After a Later answer the count restarts at 0, so the reminder threshold is measured from that
  // answer and not from the first launch.
  const int due = remind_ ? settings_.remindAfterLaunches : settings_.launchesUntilPrompt;
  if (settings_.autoPrompt && launches_ >= due) showDialog();
}

void LocalRatingService::showDialog() {
  const int due = remind_ ? settings_.remindAfterLaunches : settings_.launchesUntilPrompt;
  // The threshold is checked here too, so a direct call cannot bring the dialog up early.
  if (state_ != "monitoring" || launches_ < due || !ask_) return;
  notify(Event::Displayed);
  const auto choice = ask_(texts_);
  // Closing the dialog changes no state: the count stays at or above the threshold, and with
  // autoPrompt on the next launch asks again.
  if (!choice) {
    notify(Event::Cancelled);
    return;
  }
  switch (*choice) {
    case Choice::Rate:
      state_ = "rated";
      // The answer is saved before the link opens and the listener runs, so it does not depend on
      // how those calls end.
      save();
      if (openLink_ && !settings_.storeLink.empty()) openLink_(settings_.storeLink);
      notify(Event::Rate);
      break;
    case Choice::Later:
      launches_ = 0;
      remind_ = true;
      save();
      notify(Event::Later);
      break;
    case Choice::Decline:
      state_ = "declined";
      save();
      notify(Event::Decline);
      break;
  }
}

}  // namespace umbrakor::platform
