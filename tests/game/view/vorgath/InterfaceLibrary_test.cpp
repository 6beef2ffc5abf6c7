// Every symbol of the interface library loads from the movie, becomes its class and has the
// children its code reaches for.

#include <gtest/gtest.h>

#include <functional>

#include "game/view/buttons/DoorSymbol.h"
#include "game/view/buttons/OverOutButton.h"
#include "game/view/vorgath/CommentPanel.h"
#include "game/view/vorgath/DialogPanel.h"
#include "game/view/vorgath/GameText.h"
#include "game/view/vorgath/InterfaceLibrary.h"
#include "game/view/vorgath/NotepadButton.h"
#include "game/view/vorgath/StockBag.h"
#include "game/view/vorgath/UiFixture.h"

namespace umbrakor::game::testing {
namespace {

using IsClass = std::function<bool(const runtime::MovieClipPtr&)>;

// Builds a check that accepts T and classes derived from it. A null clip fails the check and does
// not crash, since casting a null pointer gives null.
template <class T>
IsClass is() {
  return [](const runtime::MovieClipPtr& clip) { return dynamic_cast<T*>(clip.get()) != nullptr; };
}

class InterfaceLibraryTest : public UiFixture {};

TEST_F(InterfaceLibraryTest, EverySymbolHasItsClassAndChildren) {
  struct Case {
    const char* symbol;
    IsClass isClass;
    std::vector<const char*> children;
  };
  // The children are the instance names looked up in the clip. Character lists none because its
  // frame labels are checked further down, and Slider has no class of its own to check, so its
  // test asks only for a clip.
  const Case cases[] = {
      {"Zasobnik", is<StockBag>(), {"x_btn", "name_mc", "over", "kontener", "area"}},
      {"Elementy", is<StockElements>(), {"element", "blink", "area"}},
      {"VorgathNotepadButton", is<NotepadButton>(), {"notatnik", "area"}},
      {"NotatnikStrzalkaLewo", is<OverOutButton>(), {"area"}},
      {"NotatnikStrzalkaPrawo", is<OverOutButton>(), {"area"}},
      {"VorgathDoorSymbol", is<DoorSymbol>(), {"icon", "blink"}},
      {"Character", is<CoreTapButton>(), {}},
      {"TopCommentPanel", is<CommentPanel>(), {"bg", "txt"}},
      {"NPCDialogPanel", is<DialogPanel>(), {"bg", "txt", "character"}},
      {"GameTextClip", is<GameText>(), {"sample_txt"}},
      {"Slider", [](const runtime::MovieClipPtr& clip) { return clip != nullptr; }, {"slider"}},
  };
  for (const auto& c : cases) {
    // Adds the symbol's name to failures inside this round, as the loop shares its lines among all
    // symbols.
    SCOPED_TRACE(c.symbol);
    const auto clip = InterfaceLibrary::make(c.symbol);
    // A missing clip ends the test here, because the child lookups below dereference it.
    ASSERT_TRUE(clip);
    EXPECT_TRUE(c.isClass(clip));
    for (const char* name : c.children) EXPECT_TRUE(clip->child(name)) << name;
  }
  const auto character = InterfaceLibrary::make("Character");
  for (const char* frame : {"left", "up", "right", "down", "door"}) {
    // The character is turned by label, so the four directions and the door must all be found in
    // its timeline.
    EXPECT_TRUE(character->frameOfLabel(frame)) << frame;
  }
  const auto bag = InterfaceLibrary::make("Zasobnik");
  for (const char* label : {"found", "remove"}) EXPECT_TRUE(bag->frameOfLabel(label)) << label;
  // An unknown name gives a null clip and no exception.
  EXPECT_FALSE(InterfaceLibrary::make("NoSuchSymbol"));
}

}  // namespace
}  // namespace umbrakor::game::testing
