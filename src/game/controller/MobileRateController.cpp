/*
 * Asks the player for a rating, through the platform's review request where there is one and
 * otherwise through the service's own dialog. init connects the service and decides which calls
 * have any effect; start then counts a launch, and rate chooses the way to ask. Events from the
 * service come back through onServiceEvent, where a Rate event leads into rate again. Without a
 * service, or after dispose, the public calls do nothing.
 */
#include "game/controller/MobileRateController.h"

#include <optional>

#include "game/interfaces/IDialogController.h"
#include "game/interfaces/IModel.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "game/utils/StringUtils.h"

namespace umbrakor::game {

namespace {

const char* eventName(runtime::RatingService::Event event) {
  using E = runtime::RatingService::Event;
  switch (event) {
    case E::Displayed:
      return "displayed";
    case E::Cancelled:
      return "cancelled";
    case E::Rate:
      return "rate";
    case E::Later:
      return "later";
    case E::Decline:
      return "decline";
  }
  // Reached only by a value outside the enumeration; with no default case, compilers can warn
  // about a new event left out above.
  return "unknown";
}

/// The entry of the list with that name, cleaned; three blanks when it is missing.
std::string entry(const XmlList& list, const std::string& name) {
  for (const auto& node : list) {
    if (name == node.attribute("name").value()) {
      return StringUtils::correctString(std::string(node.text().get()));
    }
  }
  return StringUtils::correctString(std::nullopt);
}

}  // namespace

MobileRateController::MobileRateController(runtime::RatingService* service,
                                           IDialogController* dialogs)
    : service_(service), dialogs_(dialogs) {}

// The service may be gone before us (the host ends first), so it is not touched here; its
// listener lapses with this controller's token.
MobileRateController::~MobileRateController() = default;

bool MobileRateController::init(bool /*full*/, runtime::EventDispatcher* gameEventDispatcher,
                                const std::string& androidStore) {
  dispatcher_ = gameEventDispatcher;
  supported_ = service_ != nullptr;
  // Can be true only with a service, so rate may use the pointer after testing this flag alone.
  reviewSupported_ = service_ && service_->reviewSupported();
  if (!supported_) return false;
  auto token = lifeToken();
  // The token is tested before the controller is touched, because the service can outlive it and
  // still hold this listener.
  service_->setListener([this, token](runtime::RatingService::Event event) {
    if (!token.expired()) onServiceEvent(event);
  });
  runtime::RatingService::Settings settings;
  settings.daysUntilPrompt = -1;
  settings.launchesUntilPrompt = LAUNCHES_UNTIL_PROMPT;
  settings.remindAfterLaunches = REMIND_AFTER;
  settings.autoPrompt = false;
  settings.appId = GameParams::deviceParams ? GameParams::deviceParams->appID() : "";
  settings.storeLink = androidStore;
  service_->configure(settings);
  return true;
}

void MobileRateController::start() {
  if (supported_) service_->countLaunch();
}

void MobileRateController::rate() {
  // The review request comes first and needs neither the texts nor the service's state.
  if (reviewSupported_) {
    service_->requestReview();
    return;
  }
  if (!supported_) return;
  // Texts are fetched on first need; a later change of language needs another updateLanguage call.
  if (!textsSet_) updateLanguage();
  const std::string state = service_->state();
  Logger::log("APP RATER STATE: " + state);
  if (state == "monitoring") service_->showDialog();
}

void MobileRateController::dispose() {
  // Touches the service, unlike the destructor, so dispose must run while the service still
  // exists.
  if (service_ && supported_) service_->setListener(nullptr);
  supported_ = false;
  reviewSupported_ = false;
  dispatcher_ = nullptr;
}

void MobileRateController::updateLanguage() {
  // Returns before textsSet_ is set, so a call that comes too early does not stop rate from
  // fetching the texts later.
  if (!supported_) return;
  textsSet_ = true;
  XmlList list;
  // Without a dialog controller the list stays empty and the entries become blanks.
  if (auto* d = dialogs()) list = d->getExtraTextsXMLList("rate");
  runtime::RatingService::Texts texts;
  texts.title = "";
  texts.message = entry(list, "title");
  texts.rate = entry(list, "now");
  texts.decline = entry(list, "no");
  texts.later = entry(list, "later");
  service_->setTexts(texts);
}

void MobileRateController::onServiceEvent(runtime::RatingService::Event event) {
  Logger::log(std::string("RATER EVENT: ") + eventName(event));
  if (event == runtime::RatingService::Event::Rate) rate();
}

IDialogController* MobileRateController::dialogs() const {
  // The controller given at construction wins. The model's is looked up at each call, so a model
  // set later is found.
  if (dialogs_) return dialogs_;
  return GameParams::model ? GameParams::model->dialogController() : nullptr;
}

}  // namespace umbrakor::game
