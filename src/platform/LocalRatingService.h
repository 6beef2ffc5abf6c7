#pragma once
// The rating prompt of this platform, kept by the game itself: it counts launches in a small
// file of the storage folder and asks through a dialog that the host supplies (a message box on
// a desktop, a recorder in the headless host).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "runtime/host/RatingService.h"

namespace umbrakor::platform {

class LocalRatingService final : public runtime::RatingService {
 public:
  enum class Choice { Rate, Later, Decline };
  /// Shows the dialog; nothing when the player closed it without choosing.
  using Ask = std::function<std::optional<Choice>(const Texts&)>;
  using OpenLink = std::function<void(const std::string&)>;

  LocalRatingService(std::filesystem::path stateFile, Ask ask, OpenLink openLink);

  [[nodiscard]] bool reviewSupported() const override { return false; }
  void requestReview() override {}
  void configure(const Settings& settings) override { settings_ = settings; }
  void setTexts(const Texts& texts) override { texts_ = texts; }
  void countLaunch() override;
  [[nodiscard]] std::string state() const override { return state_; }
  void showDialog() override;
  void setListener(std::function<void(Event)> listener) override {
    listener_ = std::move(listener);
  }

  [[nodiscard]] int launches() const { return launches_; }
  [[nodiscard]] const Texts& texts() const { return texts_; }

 private:
  void load();
  void save() const;
  void notify(Event event) const;

  std::filesystem::path file_;
  Ask ask_;
  OpenLink openLink_;
  Settings settings_;
  Texts texts_;
  std::function<void(Event)> listener_;
  std::string state_ = "monitoring";
  int launches_ = 0;
  bool remind_ = false;  // "later" was chosen: the reminder count applies
};

}  // namespace umbrakor::platform
