#pragma once
// Asks the player to rate the game in the store, through the platform's rating service: it
// configures the service, reports launches, gives its dialog the words of the current language
// and asks for the rating when the game has been finished.

#include <memory>
#include <string>

#include "game/interfaces/IRateController.h"
#include "runtime/core/Lifetime.h"
#include "runtime/host/RatingService.h"

namespace umbrakor::game {

class IDialogController;

class MobileRateController : public IRateController, public runtime::LifetimeOwner {
 public:
  /// `service` may be null: a platform without a rating prompt. `dialogs` gives the words; when
  /// null, the model's dialogs controller is asked at each use.
  explicit MobileRateController(runtime::RatingService* service,
                                IDialogController* dialogs = nullptr);
  ~MobileRateController() override;
  MobileRateController(const MobileRateController&) = delete;
  MobileRateController& operator=(const MobileRateController&) = delete;

  bool init(bool full = true, runtime::EventDispatcher* gameEventDispatcher = nullptr,
            const std::string& androidStore = "") override;
  void start() override;
  void rate() override;
  void dispose() override;
  void updateLanguage() override;

  [[nodiscard]] bool supported() const { return supported_; }
  [[nodiscard]] bool textsSet() const { return textsSet_; }

  static constexpr int LAUNCHES_UNTIL_PROMPT = 3;
  static constexpr int REMIND_AFTER = 3;

 private:
  void onServiceEvent(runtime::RatingService::Event event);
  [[nodiscard]] IDialogController* dialogs() const;

  runtime::RatingService* service_;
  IDialogController* dialogs_;
  runtime::EventDispatcher* dispatcher_ = nullptr;
  bool supported_ = false;
  bool reviewSupported_ = false;
  bool textsSet_ = false;
};

}  // namespace umbrakor::game
