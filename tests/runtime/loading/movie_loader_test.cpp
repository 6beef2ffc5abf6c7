/*
 * Writes small movie XML files into temporary asset folders, loads them with MovieLoader and
 * checks either the parsed result or the error. One test compares a full symbol field by field,
 * one covers includes reached by two routes, one feeds broken movies through check, and one
 * retries after a failed load. Expected line numbers are counted in the XML text, so moving a line
 * break inside a literal changes the numbers tested. The fixture's folder and loader serve the
 * other tests, while check builds its own pair for each broken movie.
 */
#include <gtest/gtest.h>

#include <map>

#include "runtime/core/LoadError.h"
#include "runtime/loading/AssetsFixture.h"
#include "runtime/loading/MovieLoader.h"

namespace umbrakor::runtime {
namespace {

// The symbol declares four frames and its one place gives no span, so the place is expected to run
// to frame 4.
const char* const kShared = R"(<movie>
  <symbol name="spark" frames="4">
    <place images="fx/spark_%02d.webp" count="4" size="16 16" blend="add"/>
  </symbol>
</movie>
)";

const char* const kCell = R"(<movie>
  <include file="shared/fx.movie"/>
  <include file="./shared/../shared/fx.movie"/>
  <symbol name="s01z03_srobka_01" class="Screw" hit="area">
    <label name="out" frame="45"/>
    <place name="head" image="cell/screw.webp" size="48 48" origin="24 24" x="300" y="200"
           scale="0.5" scaleY="2" alpha="0.25" mouse="false">
      <key frame="90" y="620" ease="quad-in"/>
      <key frame="out" rotation="-720" ease="sine-in-out"/>
      <key frame="1"/>
    </place>
    <place name="area" shape="box" x="-32" y="-32" size="64 32" visible="false"/>
    <place symbol="spark" from="out" to="60"/>
    <place shape="path" d="M 0 0 L 10,0 20 10 Q 1 2 3 4 C 1 2 3 4 5 6 Z" fill="#ff8000"
           fillAlpha="0.5" rule="evenodd"/>
    <place text="Zażółć gęślą&#10;Съешь же" size="200 40" font="Vollkorn" fontSize="18"
           color="#102030" align="center" italic="true" wrap="false"/>
    <at frame="2" sound="01_puzzle_odkrecanie" group="sfx"/>
    <at frame="45" call="finished" arg="1"/>
    <at frame="45" goto="1"/>
    <at frame="90" stop="true"/>
  </symbol>
</movie>
)";

// The pointers own nothing: the cases pass string literals, which outlive the check. Initialisers
// are positional, so a new field order must be carried through the whole table.
struct BadMovie {
  const char* what;
  std::map<std::string, std::string> files;
  // Path handed to the loader; it differs from file when the fault lies in an included movie.
  const char* load;
  const char* file;  ///< where the error is reported
  // Counted from 1. It is 0 when the requested file itself is missing or outside the assets, as
  // there is then no text to point into.
  int line;
  const char* reason;  ///< a part of the reason
};

// GoogleTest builds a new fixture for each test, so neither files nor cached movies pass from one
// test to the next. The leading :: selects GoogleTest's namespace, because a plain testing here
// finds the project's own, which holds TempAssets.
class MovieLoaderTest : public ::testing::Test {
 protected:
  /// Loads the case's movie from a folder of its own files and checks the error.
  static void check(const BadMovie& c);

  // Must stay declared before loader: members are initialised in declaration order, and loader's
  // initialiser calls assets.root().
  testing::TempAssets assets;
  MovieLoader loader{AssetPaths(assets.root())};
};

TEST_F(MovieLoaderTest, ReadsEveryPartOfASymbol) {
  assets.write("shared/fx.movie", kShared);
  assets.write("cell/cell.movie", kCell);
  const auto movie = loader.load("cell/cell.movie");
  // The symbol defined in the file itself plus 'spark', merged in from the include.
  ASSERT_EQ(movie->symbols.size(), 2U);
  const auto& screw = *movie->symbols.at("s01z03_srobka_01");
  EXPECT_EQ(screw.className, "Screw");
  // No frames attribute is given, so the length comes from the highest frame used: 90, beyond the
  // label at 45 and the span that ends at 60.
  EXPECT_EQ(screw.frames, 90);  // the last key
  EXPECT_EQ(screw.labels.at("out"), 45);
  EXPECT_EQ(screw.hitArea, "area");
  EXPECT_EQ(screw.file, "cell/cell.movie");
  EXPECT_EQ(screw.line, 4);
  ASSERT_EQ(screw.places.size(), 5U);

  const auto& head = screw.places[0];
  EXPECT_EQ(head.name, "head");
  EXPECT_EQ(head.line, 6);
  // std::get throws if the place holds another kind of content, so this also checks that the image
  // attribute chose ImageRef.
  const auto& image = std::get<ImageRef>(head.content);
  EXPECT_EQ(image.path, "cell/screw.webp");
  EXPECT_EQ(image.width, 48);
  // Neither from nor to is written, so the span covers the whole symbol, frames 1 to 90.
  EXPECT_EQ(head.from, 1);
  EXPECT_EQ(head.to, 90);
  EXPECT_EQ(head.originX, 24);
  EXPECT_EQ(head.initial.x, 300);
  // scale sets both axes and scaleY then overrides one, so 0.5 and 2 give 0.5 across and 2 down.
  // These values are exact in binary, which is why plain equality is enough.
  EXPECT_EQ(head.initial.scaleX, 0.5F);
  EXPECT_EQ(head.initial.scaleY, 2.0F);
  EXPECT_EQ(head.initial.alpha, 0.25F);
  // Only the key at 'out' gives a rotation, and that value must not leak into the initial state.
  EXPECT_FALSE(head.initial.rotation);
  EXPECT_FALSE(head.mouseEnabled);
  ASSERT_EQ(head.keys.size(), 3U);  // sorted by frame
  // Written as 90, out, 1 and stored as 1, 45, 90, with 'out' resolved through the label.
  EXPECT_EQ(head.keys[0].frame, 1);
  EXPECT_EQ(head.keys[1].frame, 45);
  // Two full turns backwards. The angle is kept as written; reducing it modulo 360 would give 0
  // and lose the spin.
  EXPECT_EQ(head.keys[1].rotation, -720);
  EXPECT_EQ(head.keys[1].ease, Ease::SineInOut);
  EXPECT_EQ(head.keys[2].y, 620);
  // The key at 90 gives y alone, so no x may be recorded for it.
  EXPECT_FALSE(head.keys[2].x);
  EXPECT_EQ(head.keys[2].ease, Ease::QuadIn);

  const auto& box = std::get<ShapeData>(screw.places[1].content);
  // A box becomes a path of five commands. Index 2 is the corner opposite the origin and equals
  // the size, 64 32; the place's own x and y of -32 are not added to it.
  ASSERT_EQ(box.path.size(), 5U);
  EXPECT_EQ(box.path[2].args, (std::vector<float>{64, 32}));
  EXPECT_FALSE(screw.places[1].visible);

  EXPECT_EQ(std::get<SymbolRef>(screw.places[2].content).symbol, "spark");
  // from accepts a label as well as a number: 'out' is frame 45.
  EXPECT_EQ(screw.places[2].from, 45);
  EXPECT_EQ(screw.places[2].to, 60);

  // The text splits into M, L, L, Q, C and Z, with a comma accepted between numbers as well as a
  // space.
  const auto& path = std::get<ShapeData>(screw.places[3].content);
  ASSERT_EQ(path.path.size(), 6U);  // the second pair after L is a line of its own
  EXPECT_EQ(path.path[2].verb, 'L');
  EXPECT_EQ(path.path[2].args, (std::vector<float>{20, 10}));
  EXPECT_EQ(path.path[3].verb, 'Q');
  EXPECT_EQ(path.path[4].args.size(), 6U);
  EXPECT_EQ(path.path[5].verb, 'Z');
  EXPECT_EQ(path.fill, 0xff8000U);
  EXPECT_EQ(path.fillAlpha, 0.5F);
  EXPECT_EQ(path.rule, FillRule::EvenOdd);

  const auto& text = std::get<TextData>(screw.places[4].content);
  // The line break is written as a character reference in the XML, because a raw one inside an
  // attribute would be normalised to a space.
  EXPECT_EQ(text.text, "Zażółć gęślą\nСъешь же");
  EXPECT_EQ(text.color, 0x102030U);
  EXPECT_EQ(text.align, TextAlign::Center);
  EXPECT_TRUE(text.italic);
  EXPECT_FALSE(text.wrap);
  EXPECT_EQ(text.fontSize, 18);

  ASSERT_EQ(screw.scripts.at(45).size(), 2U);  // in the order of their elements
  EXPECT_EQ(screw.scripts.at(45)[0].verb, FrameAction::Verb::Call);
  EXPECT_EQ(screw.scripts.at(45)[0].arg, "1");
  // The goto attribute maps to the verb that also stops, not to one that plays on from the target.
  EXPECT_EQ(screw.scripts.at(45)[1].verb, FrameAction::Verb::GotoAndStop);
  EXPECT_EQ(screw.scripts.at(2)[0].group, "sfx");
  EXPECT_EQ(screw.scripts.at(90)[0].verb, FrameAction::Verb::Stop);

  const auto& spark = *movie->symbols.at("spark");
  EXPECT_EQ(spark.file, "shared/fx.movie");
  const auto& sequence = std::get<ImageSequenceRef>(spark.places[0].content);
  EXPECT_EQ(sequence.pattern, "fx/spark_%02d.webp");
  EXPECT_EQ(sequence.count, 4);
  EXPECT_EQ(spark.places[0].blend, BlendMode::Add);
  EXPECT_EQ(spark.places[0].to, 4);

  // A movie read once is shared, and its includes with it.
  EXPECT_EQ(loader.load("cell/./cell.movie"), movie);
  // The map holds pointers, so equality here means the very same symbol object and not merely
  // equal content.
  EXPECT_EQ(loader.load("shared/fx.movie")->symbols.at("spark"), movie->symbols.at("spark"));
}

// A diamond: a includes b and c, and both include d, while 'leaf' is placed under 'left' and twice
// under 'right'. Cycle detection must therefore look only at the chain being walked; treating
// whatever was met before as a cycle would refuse this movie.
TEST_F(MovieLoaderTest, SymbolsAndIncludesSharedByTwoBranchesAreNoCycle) {
  assets.write("a.movie", R"(<movie><include file="b.movie"/><include file="c.movie"/>
    <symbol name="top"><place symbol="left"/><place symbol="right"/></symbol></movie>)");
  assets.write("b.movie", R"(<movie><include file="d.movie"/>
    <symbol name="left"><place symbol="leaf"/></symbol></movie>)");
  assets.write("c.movie", R"(<movie><include file="d.movie"/>
    <symbol name="right"><place symbol="leaf"/><place symbol="leaf"/></symbol></movie>)");
  assets.write("d.movie", R"(<movie><symbol name="leaf" frames="3"/></movie>)");
  const auto movie = loader.load("a.movie");
  // The four are top, left, right and leaf. d.movie arrives by two routes, yet 'leaf' counts once
  // and is not reported as defined twice.
  EXPECT_EQ(movie->symbols.size(), 4U);
  EXPECT_EQ(movie->symbols.at("leaf")->frames, 3);
  // The length of a placed symbol does not stretch its holder: 'leaf' has 3 frames and 'top' keeps
  // 1.
  EXPECT_EQ(movie->symbols.at("top")->frames, 1);
}

std::string symbolWith(const std::string& body) {
  return "<movie>\n<symbol name=\"s\">\n" + body + "\n</symbol>\n</movie>\n";
}

TEST_F(MovieLoaderTest, FaultsNameFileLineAndReason) {
  const BadMovie cases[] = {
      {"missing file", {}, "none.movie", "none.movie", 0, "missing"},
      {"outside the assets", {}, "../x.movie", "../x.movie", 0, "outside"},
      {"cut short",
       {{"m.movie", "<movie>\n<symbol name=\"s\">\n<place image=\"a.webp\" si"}},
       "m.movie",
       "m.movie",
       3,
       "malformed XML"},
      {"empty file", {{"m.movie", ""}}, "m.movie", "m.movie", 1, "malformed XML"},
      {"wrong root", {{"m.movie", "<data/>"}}, "m.movie", "m.movie", 1, "root element"},
      {"unknown element",
       {{"m.movie", symbolWith("<plac image=\"a.webp\" size=\"1 1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "unknown element <plac>"},
      {"unknown attribute",
       {{"m.movie", symbolWith("<place image=\"a.webp\"\n size=\"1 1\"\n rotaton=\"5\"/>")}},
       "m.movie",
       "m.movie",
       5,
       "unknown attribute 'rotaton'"},
      {"attribute of another kind",
       {{"m.movie", symbolWith("<place image=\"a.webp\" size=\"1 1\" font=\"x\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "unknown attribute 'font'"},
      {"bad number",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" x=\"1,5\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "x=\"1,5\": expected a number"},
      {"number with junk",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\"\n\n y=\"12px\"/>")}},
       "m.movie",
       "m.movie",
       5,
       "expected a number"},
      {"not finite",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" x=\"inf\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "expected a number"},
      {"bad size",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"10\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "\"W H\""},
      {"no size",
       {{"m.movie", symbolWith("<place image=\"a\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "needs the attribute 'size'"},
      {"alpha out of range",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" alpha=\"2\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "from 0 to 1"},
      {"unknown ease",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\">\n<key frame=\"2\" "
                               "ease=\"bounce\"/></place>")}},
       "m.movie",
       "m.movie",
       4,
       "ease"},
      {"two contents",
       {{"m.movie", symbolWith("<place image=\"a\" symbol=\"s\" size=\"1 1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "exactly one"},
      {"bad colour",
       {{"m.movie", symbolWith("<place shape=\"box\" size=\"1 1\" fill=\"red\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "#rrggbb"},
      {"bad path",
       {{"m.movie", symbolWith("<place shape=\"path\" d=\"M 0 0 L 5\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "after L"},
      {"path not starting with M",
       {{"m.movie", symbolWith("<place shape=\"path\" d=\"L 1 1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "starts with M"},
      {"bad boolean",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" visible=\"no\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "true or false"},
      {"sequence without %02d",
       {{"m.movie", symbolWith("<place images=\"a_%d.webp\" count=\"2\" size=\"1 1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "%02d"},
      {"image path outside",
       {{"m.movie", symbolWith("<place image=\"../../etc/x.webp\" size=\"1 1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "outside the assets folder"},
      {"unknown label",
       {{"m.movie", symbolWith("<at frame=\"2\" goto=\"nowhere\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "label"},
      {"two verbs",
       {{"m.movie", symbolWith("<at frame=\"2\" stop=\"true\" goto=\"1\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "exactly one"},
      {"frame zero",
       {{"m.movie", symbolWith("<at frame=\"0\" stop=\"true\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "from 1"},
      {"beyond the frames",
       {{"m.movie",
         "<movie>\n<symbol name=\"s\" frames=\"10\">\n<at frame=\"11\" "
         "stop=\"true\"/></symbol></movie>"}},
       "m.movie",
       "m.movie",
       2,
       "uses frame 11"},
      {"span backwards",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" from=\"5\" to=\"3\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "before it starts"},
      {"key outside span",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\" from=\"5\">\n<key "
                               "frame=\"2\"/></place>")}},
       "m.movie",
       "m.movie",
       4,
       "within the place"},
      {"two keys on a frame",
       {{"m.movie", symbolWith("<place image=\"a\" size=\"1 1\">\n<key frame=\"2\"/><key "
                               "frame=\"2\"/></place>")}},
       "m.movie",
       "m.movie",
       3,
       "two keys"},
      {"hit area not a place",
       {{"m.movie", "<movie>\n<symbol name=\"s\"\n hit=\"zone\"/></movie>"}},
       "m.movie",
       "m.movie",
       3,
       "hit"},
      {"unknown symbol",
       {{"m.movie", symbolWith("<place symbol=\"ghost\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "unknown symbol 'ghost'"},
      {"symbol in itself",
       {{"m.movie", symbolWith("<place symbol=\"s\"/>")}},
       "m.movie",
       "m.movie",
       3,
       "contains itself: s -> s"},
      {"symbols in each other",
       {{"m.movie",
         "<movie>\n<symbol name=\"a\"><place symbol=\"b\"/></symbol>\n<symbol "
         "name=\"b\">\n<place symbol=\"c\"/></symbol>\n<symbol name=\"c\">\n<place "
         "symbol=\"a\"/></symbol></movie>"}},
       "m.movie",
       "m.movie",
       6,
       "contains itself: a -> b -> c -> a"},
      {"defined twice",
       {{"m.movie", "<movie><include file=\"n.movie\"/>\n<symbol name=\"b\"/></movie>"},
        {"n.movie", "<movie>\n\n<symbol name=\"b\"/></movie>"}},
       "m.movie",
       "m.movie",
       2,
       "defined twice (also at n.movie:3)"},
      {"missing include",
       {{"m.movie", "<movie>\n<include\n file=\"gone.movie\"/></movie>"}},
       "m.movie",
       "m.movie",
       3,
       "cannot include 'gone.movie': the file is missing"},
      {"include outside",
       {{"m.movie", "<movie>\n<include file=\"../up.movie\"/></movie>"}},
       "m.movie",
       "m.movie",
       2,
       "outside the assets folder"},
      {"include of itself",
       {{"m.movie", "<movie>\n<include file=\"./m.movie\"/></movie>"}},
       "m.movie",
       "m.movie",
       2,
       "include cycle: m.movie -> m.movie"},
      {"include cycle",
       {{"m.movie", "<movie>\n<include file=\"n.movie\"/></movie>"},
        {"n.movie", "<movie>\n\n<include file=\"o.movie\"/></movie>"},
        {"o.movie", "<movie><include file=\"m.movie\"/></movie>"}},
       "m.movie",
       "o.movie",
       1,
       "include cycle: m.movie -> n.movie -> o.movie -> m.movie"},
      {"fault inside an include",
       {{"m.movie", "<movie>\n<include file=\"n.movie\"/></movie>"},
        {"n.movie", "<movie>\n<symbol name=\"b\" frames=\"x\"/></movie>"}},
       "m.movie",
       "n.movie",
       2,
       "frames=\"x\""},
  };
  for (const auto& c : cases) {
    check(c);
  }
  // Seventy symbols each holding the next: too deep to be meant, and a risk to whatever walks it.
  std::string deep = "<movie>\n";
  for (int i = 0; i < 70; ++i) {
    deep += "<symbol name=\"s" + std::to_string(i) + "\"><place symbol=\"s" +
            std::to_string(i + 1) + "\"/></symbol>\n";
  }
  // Ends the chain with an empty symbol; without it s69 would place an unknown one and the movie
  // would hold a second fault.
  deep += "<symbol name=\"s70\"/></movie>";
  check({"nesting", {{"m.movie", deep}}, "m.movie", "m.movie", 65, "nest more than 64 deep"});
  // A small file whose clips would need tables for 25 million place-frames.
  std::string wide = "<movie>\n<symbol name=\"s\" frames=\"100000\">\n";
  for (int i = 0; i < 250; ++i) {
    wide += "<place shape=\"box\" size=\"1 1\"/>\n";
  }
  wide += "</symbol></movie>";
  check({"too large", {{"m.movie", wide}}, "m.movie", "m.movie", 23, "too large"});
}

// Builds its own folder and loader, which lets it be static and keeps the cases apart: many reuse
// the name m.movie, and a loader shares what it has already read.
void MovieLoaderTest::check(const BadMovie& c) {
  {
    testing::TempAssets folder;
    for (const auto& [name, text] : c.files) {
      folder.write(name, text);
    }
    MovieLoader fresh{AssetPaths(folder.root())};
    // Only LoadError is caught. Another exception type leaves check and ends the test at this
    // case, so it cannot pass for an ordinary load fault.
    try {
      (void)fresh.load(c.load);
      // Reached only if load returned. The failure is recorded without leaving the loop over the
      // cases, so the remaining ones still run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const LoadError& error) {
      EXPECT_EQ(error.file(), c.file) << c.what << ": " << error.what();
      EXPECT_EQ(error.line(), c.line) << c.what << ": " << error.what();
      // The reason is matched as a substring, so the wording around it may change, while file and
      // line must match exactly.
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

// Loader and path are the same both times. If the failed parse were remembered, the second load
// would not see the corrected text.
TEST_F(MovieLoaderTest, AFailedLoadIsNotCachedAndCanBeRetried) {
  assets.write("m.movie", "<movie><symbol name=\"a\" frames=\"two\"/></movie>");
  EXPECT_THROW((void)loader.load("m.movie"), LoadError);
  assets.write("m.movie", "<movie><symbol name=\"a\" frames=\"2\"/></movie>");
  EXPECT_EQ(loader.load("m.movie")->symbols.at("a")->frames, 2);
}

}  // namespace
}  // namespace umbrakor::runtime
