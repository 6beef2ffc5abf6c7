// The text renderer and the two text panels made from the interface library, drawn on the
// headless display at the fonts' real sizes.

#include <gtest/gtest.h>

#include "game/control/DialogController.h"
#include "game/model/Containers.h"
#include "game/model/LanguageModel.h"
#include "game/params/GameParams.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/GameText.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/TextClip.h"
#include "game/view/vorgath/UiFixture.h"
#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Stage.h"

namespace umbrakor::game::testing {
namespace {

// Short enough to stay on a single line in the comment bar, which the bar test asserts before it
// measures anything.
constexpr const char* kOneLine = "A crow. It watches my hands rather than my face.";
constexpr const char* kFourLines =
    "The hermit said the castle takes in travellers and does not give them back, that the lord "
    "of it keeps a collection, and that the collection keeps its guests. I went anyway: "
    "curiosity has always been the cheaper of my two vices, and the wind was pulling us straight "
    "towards the towers, which stood against the moon like broken teeth.";
// The same passage cut so that it wraps to exactly four lines in the dialog panel. The line count
// is asserted, so a change to the wording, the font or the width of the box can break the test.
constexpr const char* kDialogFourLines =
    "The hermit said the castle takes in travellers and does not give them back, that the lord "
    "of it keeps a collection, and that the collection keeps its guests. I went anyway: "
    "curiosity has always been the cheaper of my two vices, and the wind was pulling us.";
// Cut shorter again, because the comment bar reaches four lines with less text than the dialog
// panel does.
constexpr const char* kBarFourLines =
    "The hermit said the castle takes in travellers and does not give them back, that the lord "
    "of it keeps a collection, and that the collection keeps its guests. I went anyway: "
    "curiosity has always been the cheaper of my two vices.";

// Both helpers hang their panel in the model's dialogs container, which the fixture has already
// put on the stage, so the tweens advance as the tests let time run. They check with EXPECT_TRUE
// because gtest's ASSERT macros cannot be used in a function that returns a value.
class TextPanelsTest : public UiFixture {
 protected:
  std::shared_ptr<CommentPanel> bar() {
    auto panel = InterfaceLibrary::make<CommentPanel>(CommentPanel::SYMBOL);
    EXPECT_TRUE(panel);
    model->containers()->dialogs->addChild(panel);
    return panel;
  }
  std::shared_ptr<DialogPanel> dialog() {
    auto panel = InterfaceLibrary::make<DialogPanel>(DialogPanel::SYMBOL);
    EXPECT_TRUE(panel);
    // The panel's origin goes to the bottom edge of the 768-high stage and its content reaches
    // upwards: a text at y -150 inside the panel lies at 768 - 150 = 618 in the container.
    panel->setY(768);
    model->containers()->dialogs->addChild(panel);
    return panel;
  }
};

TEST_F(TextPanelsTest, TheCommentBarGrowsWithItsTextAndCrossFadesALaterOne) {
  const auto panel = bar();
  panel->setText(kOneLine);
  const auto renderer = panel->textClip();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->field()->text(), kOneLine) << "the first text shows at once";
  EXPECT_EQ(renderer->field()->numLines(), 1);
  const double margin = 19;  // the sample field's y in the drawn bar
  const double oneLine = renderer->size().y;
  // The band is the text plus one margin above and one below, so a text 30 high would need a band
  // of 2 * 19 + 30 = 68.
  EXPECT_NEAR(panel->background()->height(), 2 * margin + oneLine, 0.5);
  EXPECT_NEAR(renderer->x(), (1024 - 712) / 2.0, 0.01) << "the text box is centred";
  shot("comment_bar_one_line");

  panel->setText(kBarFourLines);
  EXPECT_EQ(panel->text(), kBarFourLines) << "the getter has the new text at once";
  EXPECT_TRUE(panel->isTweening());
  // The checks sample one cross-fade at 0.2, 0.3 and 0.55 s. The old text must still be there at
  // the first, the new one in place at the second, and both the fade and the band finished at the
  // third.
  run(0.2);
  EXPECT_EQ(renderer->field()->text(), kOneLine) << "still fading the old text out";
  EXPECT_LT(renderer->alpha(), 0.5);
  run(0.1);
  EXPECT_EQ(renderer->field()->text(), kBarFourLines);
  EXPECT_EQ(renderer->field()->numLines(), 4);
  // Taken only after the swap: until then the renderer still measures the old sentence, and the
  // target height would be that of one line.
  const double wanted = 2 * margin + renderer->size().y;
  EXPECT_LT(panel->background()->height(), wanted) << "the band tweens to its new height";
  run(0.25);
  EXPECT_NEAR(panel->background()->height(), wanted, 0.5);
  EXPECT_FLOAT_EQ(renderer->alpha(), 1);
  shot("comment_bar_four_lines");
}

TEST_F(TextPanelsTest, TheDialogPanelCentresASentenceOnItsBoardButNeverAboveTheBox) {
  const auto panel = dialog();
  panel->setCharacterName("rycerz");
  panel->setText(kOneLine);
  const auto renderer = panel->textClip();
  ASSERT_TRUE(renderer);
  // The board is measured in the panel's own coordinates, the ones the renderer's y is compared
  // in. Its position on the stage would be off by the panel's y of 768.
  const auto board = panel->child("bg")->getBounds(panel.get());
  // Half of the spare height goes above the text: on a board 200 high, a text 40 high starts (200
  // - 40) / 2 = 80 below the board's top.
  EXPECT_NEAR(renderer->y(), board.y + (board.height - renderer->size().y) / 2, 0.5);
  EXPECT_GT(renderer->y(), -150);
  shot("dialog_panel_one_line");

  // The passage is doubled to outgrow the board. Plain centring would then give a negative offset
  // and push the first lines above the box, so the panel has to stop at -150.
  panel->setText(std::string(kFourLines) + " " + kFourLines);
  EXPECT_TRUE(panel->isTweening());
  run(0.3);
  EXPECT_TRUE(panel->isTweening()) << "a sentence change takes 0.5 s";
  run(0.25);
  EXPECT_FALSE(panel->isTweening());
  EXPECT_GT(renderer->size().y, board.height) << "taller than the board";
  EXPECT_FLOAT_EQ(renderer->y(), -150) << "starts at the top of the text box";
  panel->setText(kDialogFourLines);
  // Waits past the 0.5 s change, as the field holds the earlier sentence until the old text has
  // faded out.
  run(0.6);
  EXPECT_EQ(renderer->field()->numLines(), 4);
  EXPECT_EQ(renderer->field()->format().color, 0x2B1A10U) << "the panel's own ink";
  shot("dialog_panel_four_lines");
}

TEST_F(TextPanelsTest, AnUnknownCharacterIsLoggedAndAHolderTakesTheScreensPicture) {
  const auto panel = dialog();
  panel->setCharacterName("pustelnik");
  // A known name goes first so that there is a frame to compare with: an unknown name must log a
  // line and leave this picture showing.
  const int hermit = panel->character()->currentFrame();
  panel->setCharacterName("nobody");
  EXPECT_EQ(panel->character()->currentFrame(), hermit);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("postać o nazwie: nobody nie jest dodana"), std::string::npos);

  auto picture = std::make_shared<runtime::Sprite>();
  // The stub screen controller answers getExternalContent from this map, so the entry plays the
  // part of a picture loaded with the screen. The map and the test keep their own references,
  // which is why the picture outlives the panel's disposal and its parent can still be checked.
  screens->external["sedzia"] = picture;
  panel->setCharacterName("sedzia");
  ASSERT_NE(picture->parent(), nullptr);
  EXPECT_EQ(picture->parent()->name(), "holder");
  panel->dispose();
  EXPECT_EQ(picture->parent(), nullptr) << "disposal takes the picture out of its holder";
}

TEST_F(TextPanelsTest, ClearingFadesTheTextAndCallsBackOnce) {
  const auto panel = dialog();
  panel->setText(kOneLine);
  int cleared = 0;
  panel->clearOutComplete = [&] { ++cleared; };
  panel->clear();
  // The fade-out ends between 0.2 and 0.3 s, and the callback has to wait for that end instead of
  // firing when clear is called.
  run(0.2);
  EXPECT_EQ(cleared, 0);
  run(0.1);
  EXPECT_EQ(cleared, 1);
  EXPECT_FLOAT_EQ(panel->textClip()->alpha(), 0);
  panel->clear(false);  // the callback is spent
  EXPECT_EQ(cleared, 1);
}

TEST_F(TextPanelsTest, TheRendererKeepsTheSampleFormatAndCentresVertically) {
  auto text = GameText::make();
  ASSERT_TRUE(text);
  const auto field = text->field();
  EXPECT_EQ(field->parent(), nullptr) << "the sample is off the display until a text is set";
  // The empty alignment and the omitted font arguments leave the sample's left alignment, font and
  // size as they were. The field still has no parent after this call; the next one attaches it.
  text->setText(kOneLine, {300, 40}, "", true, false);
  EXPECT_EQ(field->parent(), nullptr);
  EXPECT_EQ(field->format().align, runtime::TextAlign::Left);
  EXPECT_EQ(field->format().font, "CommentFont");
  EXPECT_FLOAT_EQ(field->format().fontSize, 24) << "the sample's size is kept";
  // At this size the passage is far taller than the 40-high box, and the renderer centres it
  // without a limit: a text 120 high would start at (40 - 120) / 2 = -40. The stop at the top of
  // the box is the dialog panel's own rule.
  text->setText(kFourLines, {300, 40}, "right", true, true, "BookFont", 0x112233, 18, true, 4,
                true);
  EXPECT_EQ(field->parent(), text.get());
  EXPECT_EQ(field->format().color, 0x112233U);
  EXPECT_TRUE(field->format().italic);
  EXPECT_FLOAT_EQ(field->format().leading, 4);
  EXPECT_LT(field->y(), 0) << "a text taller than its box starts above it";
  EXPECT_NEAR(text->size().y, field->textHeight(), 0.01);
  text->dispose();
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextPanelsTest, RussianTextsUseTheRussianCommentFont) {
  // Set before the panel gets its text, because the font follows the locale: the fixture registers
  // CommentFontRU for "ru" alone.
  LanguageModel::getInstance().setLocale("ru");
  const auto panel = bar();
  panel->setText("Ворона смотрит на мои руки.");
  EXPECT_EQ(panel->textClip()->field()->format().font, "CommentFontRU");
  EXPECT_GT(panel->textClip()->field()->textWidth(), 100) << "drawn in a face that has the letters";
}

TEST_F(TextPanelsTest, ATextClipShowsItsCommentOnceInTheBookFontAndATapShowsAnother) {
  auto dialogs = std::make_shared<DialogController>(model->containers()->dialogs, model);
  model->setDialogController(dialogs);
  // The count has to come before the index, since an index is not accepted while the count is
  // still 0.
  model->config()->screenCount = 5;
  model->config()->setScreenIndex(1);
  dialogs->loadDialogsXML("en");
  run(0.05);
  // The invisible text_area marks where the text goes inside the plaque. Once a text is set the
  // clip takes the marker off the display, as checked below.
  const auto movie = session->movies().parse(R"(<movie>
    <symbol name="Plaque" class="TextClip">
      <place name="board" shape="box" size="320 160" fill="#c8b48c"/>
      <place name="text_area" shape="box" x="20" y="20" size="280 120" visible="false"/>
    </symbol>
  </movie>)",
                                             "plaque.movie");
  const auto make = [&] {
    auto clip =
        std::dynamic_pointer_cast<TextClip>(runtime::ClassRegistry::instantiate(movie, "Plaque"));
    EXPECT_TRUE(clip);
    // The model comes before any setText, which is given a comment's key and not its words; the
    // clip finds the words through the model's dialog controller.
    clip->setModel(model);
    clip->setX(300);
    clip->setY(300);
    model->containers()->screen->addChild(clip);
    return clip;
  };
  auto plain = make();
  plain->setText("okno");
  // The call is ignored as a whole, its tap comment included, so the clip also stays disabled.
  plain->setText("lozko", std::string("kruk"));  // a second call changes nothing
  ASSERT_TRUE(plain->textField());
  const auto field = plain->textField()->field();
  EXPECT_EQ(field->text(), dialogs->getComment("okno"));
  EXPECT_FALSE(field->text().empty());
  EXPECT_EQ(field->format().font, "BookFont");
  EXPECT_TRUE(field->format().italic);
  EXPECT_FLOAT_EQ(field->format().fontSize, 21);
  EXPECT_FLOAT_EQ(field->format().leading, -30);
  EXPECT_EQ(field->format().color, 0x2B1105U);
  EXPECT_EQ(plain->child("text_area")->parent(), nullptr);
  EXPECT_FALSE(plain->enabled()) << "no tap comment: disabled";

  auto tappable = make();
  tappable->setY(100);
  tappable->setText("lozko", std::string("kruk"));
  EXPECT_TRUE(tappable->enabled());
  // The middle of the second plaque: its 320 x 160 board at (300, 100) spans 300 to 620 and 100 to
  // 260. The first plaque starts at y 300 and is not under the finger.
  tap({460, 180});
  ASSERT_TRUE(dialogs->commentPanel());
  EXPECT_EQ(dialogs->commentPanel()->text(), dialogs->getComment("kruk"));
  LanguageModel::getInstance().setLocale("ru");
  EXPECT_EQ(GameParams::bookFontName(), "BookFont") << "the book font serves every language";
}

}  // namespace
}  // namespace umbrakor::game::testing
