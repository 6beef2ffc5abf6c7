/*
 * Picks the caption's frame from the demo parameters when the button is made, and hooks its tap
 * handler to open the store address, with built-in values when there are no parameters.
 */
#include "game/view/buttons/DemoShopBTN.h"

#include "game/params/ExternalLinks.h"
#include "game/params/GameParams.h"
#include "game/utils/Logger.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game {

DemoShopBTN::DemoShopBTN() { construct(); }

DemoShopBTN::DemoShopBTN(const runtime::ClipInit& init) : CoreTapButton(init) { construct(); }

void DemoShopBTN::construct() {
  const int shop = GameParams::demoParams ? GameParams::demoParams->shopID : 3;
  auto caption = target().childAs<runtime::MovieClip>("continue_text");
  auto label = caption ? caption->childAs<runtime::MovieClip>("shop") : nullptr;
  // Frames count from 1, so with four frames the numbers 0 and 5 are refused: the problem is
  // logged and the caption stays on its frame.
  if (label && shop >= 1 && shop <= label->totalFrames()) {
    label->gotoAndStop(shop);
  } else {
    Logger::log("Przycisk sklepu nie ma etykiety " + std::to_string(shop), Logger::ERROR);
  }
  // Captures nothing and works on the button it is handed, so the stored handler holds no pointer
  // to its owner.
  onTapFunction = [](CoreTapButton& button) {
    if (auto* shopButton = dynamic_cast<DemoShopBTN*>(&button)) shopButton->redirectToShop(button);
  };
}

void DemoShopBTN::redirectToShop(CoreTapButton& /*button*/) {
  const std::string url =
      GameParams::demoParams ? GameParams::demoParams->shopURL : ExternalLinks::STEAM_URL;
  // The link is opened by the stage's host; without a current stage the tap is logged and has no
  // other effect.
  auto* stage = runtime::Stage::current();
  if (stage == nullptr) {
    Logger::log("Brak hosta dla odnośnika sklepu", Logger::ERROR);
    return;
  }
  stage->host().openLink(url);
}

}  // namespace umbrakor::game
