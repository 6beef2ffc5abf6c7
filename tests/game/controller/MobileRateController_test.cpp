/*
 * Checks how the rating controller turns its own calls into calls on a rating service. The fake
 * service logs each command in order, so tests can compare whole sequences, and it keeps the
 * listener so that a test can play the user's answer. The texts come from a dialogs stub backed by
 * a small XML list. Initialising configures the service and sets the listener; after that, asking
 * for a rating leads to the in-app review, to the dialog, or to no prompt at all.
 */
#include "game/controller/MobileRateController.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "game/interfaces/IDialogController.h"

namespace umbrakor::game {
namespace {

using runtime::RatingService;

class FakeService : public RatingService {
 public:
  // The flag decides the route: while it is false, rating goes through the texts and the dialog.
  [[nodiscard]] bool reviewSupported() const override { return review; }
  void requestReview() override { calls.emplace_back("review"); }
  void configure(const Settings& s) override {
    settings = s;
    calls.emplace_back("configure");
  }
  void setTexts(const Texts& t) override {
    texts = t;
    calls.emplace_back("texts");
  }
  void countLaunch() override { calls.emplace_back("launch"); }
  [[nodiscard]] std::string state() const override { return serviceState; }
  void showDialog() override { calls.emplace_back("dialog"); }
  void setListener(std::function<void(Event)> l) override { listener = std::move(l); }

  bool review = false;
  // The one state used here in which asking for a rating shows the dialog, so it is the default.
  std::string serviceState = "monitoring";
  Settings settings;
  Texts texts;
  std::function<void(Event)> listener;
  std::vector<std::string> calls;
};

/// Only the extra lists are read; the rest of the dialogs controller stays idle.
class ListDialogs : public IDialogController {
 public:
  explicit ListDialogs(const char* xml) { doc.load_string(xml); }
  XmlList getExtraTextsXMLList(const std::string& name) override {
    XmlList out;
    // Returns the same entries whatever name is asked for; the name is only recorded, so a test
    // must check it separately. The nodes are handles into doc and stay valid only as long as this
    // object.
    for (auto n : doc.child("list").children("comment")) out.push_back(n);
    asked.push_back(name);
    return out;
  }
  void showDialog(const DialogRef&, Callback, StepCallback, const std::string&, const Value&, bool,
                  bool) override {}
  void hideDialog() override {}
  [[nodiscard]] int dialogTextIndex() const override { return 0; }
  [[nodiscard]] ClipPtr dialogCharacterClip() const override { return nullptr; }
  [[nodiscard]] bool isDialogInProgress() const override { return false; }
  [[nodiscard]] bool wasDialogCompleted(const std::string&, const std::string&) const override {
    return false;
  }
  [[nodiscard]] bool wasCurrentDialogCompleted() const override { return false; }
  void removeDialog() override {}
  void resetCompletedDialogs() override {}
  void showComment(const Value&, bool, Callback, int, double, const Value&, const std::string&,
                   bool) override {}
  void setCommentsBlocked(bool) override {}
  [[nodiscard]] bool commentsBlocked() const override { return false; }
  std::string getComment(const Value&, bool, const Value&, int) override { return ""; }
  XmlList getCommentXMLList(const std::string&, const Value&) override { return {}; }
  XmlList getDialogXMLList(const std::string&, const Value&) override { return {}; }
  void stopComment() override {}
  void disposeComment() override {}
  void hideComment() override {}
  void showStockComment(int, Callback, double) override {}
  std::string getStockName(int) override { return ""; }
  void loadDialogsXML(const std::string&, Callback) override {}
  std::string getCutsceneText(const Value&, const Value&) override { return ""; }

  pugi::xml_document doc;
  std::vector<std::string> asked;
};

// The doubled backslash puts a backslash and an n into the XML, not a line break, so the
// controller has to convert them. The message also has outer blanks to trim, and there is no entry
// for declining.
constexpr const char* kTexts =
    "<list><comment name='title'>  Liked it?\\nSay so.  </comment><comment name='now'>Yes</comment>"
    "<comment name='later'>Later</comment></list>";

TEST(MobileRateController, ConfiguresTheServiceAndCountsLaunches) {
  FakeService service;
  ListDialogs dialogs(kTexts);
  MobileRateController rater(&service, &dialogs);
  ASSERT_TRUE(rater.init(true, nullptr, "store"));
  EXPECT_EQ(service.settings.daysUntilPrompt, -1);
  EXPECT_EQ(service.settings.launchesUntilPrompt, 3);
  EXPECT_EQ(service.settings.remindAfterLaunches, 3);
  // With automatic prompting off, the dialog waits for the controller to ask for it.
  EXPECT_FALSE(service.settings.autoPrompt);
  // Each start counts one launch, while the configuration is sent once, by init.
  rater.start();
  rater.start();
  EXPECT_EQ(service.calls, (std::vector<std::string>{"configure", "launch", "launch"}));
}

TEST(MobileRateController, TextsComeFromTheRateListWithAnEmptyTitle) {
  FakeService service;
  ListDialogs dialogs(kTexts);
  MobileRateController rater(&service, &dialogs);
  rater.init();
  rater.updateLanguage();
  EXPECT_EQ(dialogs.asked, std::vector<std::string>{"rate"});
  // The entry named title supplies the message, and the service's own title stays empty.
  EXPECT_EQ(service.texts.title, "");
  EXPECT_EQ(service.texts.message, "Liked it?\nSay so.");
  EXPECT_EQ(service.texts.rate, "Yes");
  EXPECT_EQ(service.texts.later, "Later");
  EXPECT_EQ(service.texts.decline, "   ") << "a missing entry gives three blanks";
}

// The texts are sent before the state is looked at, so a "rated" service still receives them and
// only the dialog is left out.
TEST(MobileRateController, RateSetsTextsFirstAndShowsOnlyWhileMonitoring) {
  struct Case {
    std::string state;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{"monitoring", {"configure", "texts", "dialog"}},
                        Case{"rated", {"configure", "texts"}}}) {
    // A new service for each case, because its call log accumulates.
    FakeService service;
    service.serviceState = c.state;
    ListDialogs dialogs(kTexts);
    MobileRateController rater(&service, &dialogs);
    rater.init();
    rater.rate();
    EXPECT_EQ(service.calls, c.calls) << c.state;
    EXPECT_TRUE(rater.textsSet());
  }
}

// When the service offers a review, the controller asks for it and goes no further: no texts are
// sent and no dialog is shown.
TEST(MobileRateController, InAppReviewTakesThePlaceOfTheDialog) {
  FakeService service;
  service.review = true;
  ListDialogs dialogs(kTexts);
  MobileRateController rater(&service, &dialogs);
  rater.init();
  rater.rate();
  EXPECT_EQ(service.calls, (std::vector<std::string>{"configure", "review"}));
  EXPECT_FALSE(rater.textsSet());
}

// A null service makes init return false, and each later call must return without touching the
// service or the dialogs, which are not given here either.
TEST(MobileRateController, WithoutAServiceNothingHappens) {
  MobileRateController rater(nullptr);
  EXPECT_FALSE(rater.init());
  rater.start();
  rater.updateLanguage();
  rater.rate();
  EXPECT_FALSE(rater.textsSet());
}

TEST(MobileRateController, ChoosingRateAsksAgainAndOthersChangeNothing) {
  FakeService service;
  ListDialogs dialogs(kTexts);
  MobileRateController rater(&service, &dialogs);
  rater.init();
  service.listener(RatingService::Event::Later);
  service.listener(RatingService::Event::Decline);
  // The one call is the configure from init, so neither answer has reached the service.
  EXPECT_EQ(service.calls.size(), 1U);
  service.listener(RatingService::Event::Rate);
  EXPECT_EQ(service.calls.back(), "dialog");
  // Disposal must clear the listener, or the service could call back into a controller that no
  // longer exists.
  rater.dispose();
  EXPECT_FALSE(service.listener) << "a disposed controller leaves the service";
}

}  // namespace
}  // namespace umbrakor::game
