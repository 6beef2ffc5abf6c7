#pragma once
// The system's rating prompt, as the game sees it: the service counts launches, and when asked
// shows its own dialog with three choices (rate now, later, decline). A platform without one
// gives no service at all (Host::ratingService() is null).

#include <functional>
#include <string>

namespace umbrakor::runtime {

class RatingService {
 public:
  enum class Event { Displayed, Cancelled, Rate, Later, Decline };

  struct Settings {
    int daysUntilPrompt = -1;     ///< days since the first launch before a prompt; -1: no such rule
    int launchesUntilPrompt = 3;  ///< launches counted before the dialog may show
    int remindAfterLaunches = 3;  ///< launches to wait again after "later"
    bool autoPrompt = false;      ///< the service shows its dialog by itself when due
    std::string appId;            ///< the application's identifier in the store
    std::string storeLink;        ///< the page the rate choice opens
  };

  /// The dialog's words. The title may be empty; the message carries the question.
  struct Texts {
    std::string title;
    std::string message;
    std::string rate;
    std::string decline;
    std::string later;
  };

  virtual ~RatingService() = default;

  /// An in-app review offered by the system itself; requestReview() does nothing without it.
  [[nodiscard]] virtual bool reviewSupported() const = 0;
  virtual void requestReview() = 0;

  virtual void configure(const Settings& settings) = 0;
  virtual void setTexts(const Texts& texts) = 0;
  /// Counts one launch of the application.
  virtual void countLaunch() = 0;
  /// "monitoring" while it may still ask, "rated" or "declined" once answered for good.
  [[nodiscard]] virtual std::string state() const = 0;
  /// Shows the rate dialog when the launches counted allow it; reports through the listener.
  virtual void showDialog() = 0;
  /// Receives the service's notifications, on the game's thread.
  virtual void setListener(std::function<void(Event)> listener) = 0;
};

}  // namespace umbrakor::runtime
