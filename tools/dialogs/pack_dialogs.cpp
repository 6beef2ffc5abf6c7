// Packs the dialogs documents: each `<code>.xml` becomes `<code>.xlg`, its UTF-8 text
// compressed with zlib, which the game loads first. A document that does not parse fails the
// build here rather than the game at run time.
//
//   umbrakor-pack-dialogs OUTPUT_DIR INPUT.xml...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "runtime/storage/Zlib.h"

namespace {

bool pack(const std::filesystem::path& input, const std::filesystem::path& outputDir) {
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input.string() << ": cannot be read\n";
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    std::cerr << input.string() << ": offset " << parsed.offset << ": " << parsed.description()
              << "\n";
    return false;
  }
  const auto bytes = umbrakor::runtime::Zlib::compress(text, 9);
  const auto target = outputDir / input.filename().replace_extension(".xlg");
  // Written aside and renamed, so the game never reads half a file.
  auto partial = target;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),  // NOLINT: bytes as chars
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << partial.string() << ": cannot be written\n";
      return false;
    }
  }
  std::filesystem::rename(partial, target);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: umbrakor-pack-dialogs OUTPUT_DIR INPUT.xml...\n";
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = pack(argv[i], outputDir) && ok;
  return ok ? 0 : 1;
}
