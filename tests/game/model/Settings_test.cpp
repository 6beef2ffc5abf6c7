/*
 * Checks the settings that the game keeps in static or singleton state, such as language, fonts,
 * screen geometry, game state and pointer event names, along with several small value records. The
 * settings cases change process-wide data, so they share a fixture that resets it after each test.
 * The clip record case writes a state to XML and reads it back, including elements that lack
 * attributes.
 */
#include <gtest/gtest.h>

#include "game/interaction/ClipStateVO.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/params/GameStates.h"
#include "game/params/InteractiveParams.h"
#include "game/params/ScreenSize.h"
#include "game/utils/SingletonError.h"
#include "game/vobjects/DemoParamsVO.h"
#include "game/vobjects/MobileDeviceParams.h"
#include "game/vobjects/StockElementVO.h"

namespace umbrakor::game {
namespace {

class Settings : public ::testing::Test {
 protected:
  // These values outlive a single test, so without the resets a result would depend on which test
  // ran before.
  void TearDown() override {
    LanguageModel::destroyForTests();
    GameParams::resetForTests();
    GameStates::resetForTests();
    ScreenSize::resetForTests();
    InteractiveParams::setTouchEnabled(false);
  }
};

TEST_F(Settings, LanguagesAreTwelveAndUnknownCodesReadAsEnglish) {
  auto& languages = LanguageModel::getInstance();
  EXPECT_EQ(languages.locale(), "en");
  EXPECT_EQ(&languages.language(), LanguageModel::LANGUAGE_EN);
  EXPECT_EQ(languages.languages()[0]->nameSpace.uri, "");
  EXPECT_EQ(languages.languages()[10]->locale, "cs");
  EXPECT_EQ(languages.languages()[8]->nameSpace.uri,
            std::string(LanguageModel::NAMESPACE_BASE) + "/locale/br");
  EXPECT_EQ(LanguageModel::getLocaleFor("br"), "br");
  // Codes are matched whole and with case: "pt-BR" is not taken for "br", and "DE" reads as
  // English.
  for (const char* code : {"pt-BR", "xx", "DE", "", "../en"}) {
    EXPECT_EQ(LanguageModel::getLocaleFor(code), "en") << code;
  }
  languages.setLocale("ru");
  EXPECT_EQ(languages.language().id, 6);
  languages.setLanguage(*LanguageModel::LANGUAGE_BR);
  EXPECT_EQ(languages.locale(), "br");
  // An unlisted code is stored as the locale text, but the language object stays at the last
  // listed one. The two can therefore disagree, here "xx" beside Brazilian.
  languages.setLocale("xx");
  EXPECT_EQ(languages.locale(), "xx");
  EXPECT_EQ(&languages.language(), LanguageModel::LANGUAGE_BR) << "the language stays a listed one";
  EXPECT_THROW(LanguageModel(), SingletonError);
}

TEST_F(Settings, FontsAreLookedUpByTypeAndLocaleInRegistrationOrder) {
  EXPECT_FALSE(GameParams::getFontName(0, "pl"));
  // This font leaves out "ru", so the Russian comment font registered next is the one found for
  // that locale.
  GameParams::addFont("Comment", GameParams::FONT_TYPE_COMMENT,
                      {"pl", "en", "fr", "it", "es", "de", "tr", "br", "pt", "cs", "hu"});
  GameParams::addFont("CommentRU", GameParams::FONT_TYPE_COMMENT, {"ru"});
  GameParams::addFont("Book", GameParams::FONT_TYPE_BOOK,
                      {"pl", "en", "fr", "it", "es", "de", "ru", "tr", "br", "pt", "cs", "hu"});
  // "Late" also covers "pl" for comments but comes after "Comment", and the first matching
  // registration wins.
  GameParams::addFont("Late", GameParams::FONT_TYPE_COMMENT, {"pl"});
  EXPECT_EQ(GameParams::getFontName(0, "ru"), "CommentRU");
  EXPECT_EQ(GameParams::getFontName(1, "ru"), "Book");
  EXPECT_EQ(GameParams::getFontName(0, "pl"), "Comment");
  // No font was added for type 2, so the lookup is empty and does not fall back to another type.
  EXPECT_FALSE(GameParams::getFontName(2, "pl"));
  // The main and book font names follow the current locale without being set again.
  LanguageModel::getInstance().setLocale("ru");
  EXPECT_EQ(GameParams::mainFontName(), "CommentRU");
  EXPECT_EQ(GameParams::bookFontName(), "Book");
  EXPECT_EQ(GameParams::mouseReference(), nullptr);
}

TEST_F(Settings, ScreenGeometryKeepsWhatTheShellSet) {
  EXPECT_EQ(ScreenSize::center(), (Point{512, 384}));
  EXPECT_EQ(ScreenSize::visibleScreenSize, (Rect{0, 0, 1024, 768}));
  ScreenSize::visibleScreenSize = Rect{-171, 0, 1366, 768};
  ScreenSize::width = 1440;
  ScreenSize::update();
  // The offset equals half the extra width: (1440 - 1024) / 2 = 208.
  EXPECT_EQ(ScreenSize::position()->x, 208);
  EXPECT_EQ(ScreenSize::marginX, 144);
  EXPECT_TRUE(ScreenSize::isWideScreen);
  // Returning to 1024 does not undo the wide layout: the margin stays 144 and the flag stays true
  // after update. Code that needs a fresh layout cannot rely on update alone.
  ScreenSize::width = 1024;
  ScreenSize::update();
  EXPECT_EQ(ScreenSize::marginX, 144);
  EXPECT_TRUE(ScreenSize::isWideScreen);
  EXPECT_EQ(ScreenSize::visibleScreenSize, (Rect{-171, 0, 1366, 768}));
}

TEST_F(Settings, StateAndPointerNames) {
  EXPECT_EQ(GameStates::prev(), -1);
  GameStates::setState(GameStates::PREINIT);
  EXPECT_EQ(GameStates::prev(), 0);
  GameStates::setState(GameStates::MENU);
  // Setting the same state again still moves the current one into prev, so prev may equal the
  // state just set.
  GameStates::setState(GameStates::MENU);
  EXPECT_EQ(GameStates::prev(), GameStates::MENU);
  // The event names are static values that this switch rewrites, so the same constant reads
  // "touchTap" or "click" depending on the last call.
  InteractiveParams::setTouchEnabled(true);
  EXPECT_EQ(InteractiveParams::TAP, "touchTap");
  InteractiveParams::setTouchEnabled(false);
  EXPECT_EQ(InteractiveParams::TAP, "click");
  EXPECT_EQ(InteractiveParams::DOWN, "mouseDown");
  EXPECT_EQ(InteractiveParams::MOVE, "mouseMove");
  EXPECT_FALSE(InteractiveParams::touchEnabled());
}

TEST_F(Settings, StoreParametersAlwaysLinkTheFullGame) {
  std::vector<std::string> opened;
  // The opener is passed in, so the redirect lands in a list and no browser is started.
  MobileDeviceParams demo(false, "android", [&](const std::string& url) { opened.push_back(url); });
  const MobileDeviceParams full(true, "android");
  // Demo and full builds for one platform share the shop link but differ in app id, so the demo
  // leads to the full game.
  EXPECT_EQ(demo.shopURL(), full.shopURL());
  EXPECT_NE(demo.appID(), full.appID());
  EXPECT_NE(MobileDeviceParams(false, "amazon").shopURL(), demo.shopURL());
  EXPECT_FALSE(MobileDeviceParams(false, "web").hasStore());
  demo.redirectToShop();
  EXPECT_EQ(opened, std::vector<std::string>{demo.shopURL()});
  const DemoParamsVO plain;
  EXPECT_EQ(plain.shopURL, "");
  EXPECT_EQ(plain.shopID, 0);
}

TEST(Records, ClipStateRoundTripsThroughItsElement) {
  pugi::xml_document doc;
  auto parent = doc.append_child("screen");
  ClipStateVO fresh("lever");
  const auto xml = fresh.toXML(parent);
  std::string order;
  // Attributes are visited in document order, so the comparison fixes their order as well as their
  // values.
  for (const auto a : xml.attributes()) order += std::string(a.name()) + "=" + a.value() + " ";
  EXPECT_EQ(order, "name=lever visible=true disposed=false used=false frame=1 enabled=true ");
  EXPECT_FALSE(xml.child("state"));
  ClipStateVO back;
  back.fromXML(xml);
  // The frame comes back as text because XML holds only text; frameNumber turns it into the number
  // 1.
  EXPECT_EQ(back.frame, Value(std::string("1")));
  EXPECT_EQ(back.frameNumber(), 1);
  EXPECT_TRUE(back.visible);
  EXPECT_TRUE(back.enabled);

  ClipStateVO unnamed;
  // A value alone is not written out, so a state needs a name to survive a save.
  unnamed.stateValue = 3.0;
  EXPECT_FALSE(unnamed.toXML(parent).child("state")) << "no state child without a state name";
  auto bare = parent.append_child("clip");
  bare.append_attribute("name") = "x";
  auto s1 = bare.append_child("state");
  s1.append_attribute("name") = "first";
  s1.append_attribute("value") = "1";
  bare.append_child("state").append_attribute("name") = "second";
  ClipStateVO read;
  read.fromXML(bare);
  // A missing attribute reads as false, even though a fresh record starts visible and enabled. An
  // element with only a name therefore yields a hidden, disabled clip.
  EXPECT_FALSE(read.visible);
  EXPECT_FALSE(read.enabled);
  // With several state children the first one counts.
  EXPECT_EQ(read.state, "first");
  // Reading from an empty node leaves the record as it was, so the name "x" remains.
  read.fromXML(pugi::xml_node());
  EXPECT_EQ(read.name, "x");
  EXPECT_EQ(fresh.toString(),
            "[ ClipStateVO ] name: lever, disposed: false, visible: true,frame: 1, enabled: true, "
            "used: false");
  EXPECT_EQ(StockElementVO(3, 2, "ab").toString(),
            "[ StockElementVO ] type: 3, state: 2, order: ab");
}

}  // namespace
}  // namespace umbrakor::game
