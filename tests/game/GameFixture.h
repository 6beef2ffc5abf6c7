#pragma once
// A clean start of the game model for each test: a runtime scope, a fresh storage folder, the
// packaged documents (or a test's own), and every singleton dropped again afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/model/GameModel.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/storage/FileOps.h"

namespace umbrakor::game::testing {

/// The repository's root, where the packaged documents lie.
std::filesystem::path sourceDir();

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Makes and initialises the model on the packaged documents (or `configFolder`).
  GameModel& startModel(const std::filesystem::path& configFolder = {},
                        runtime::FileOps* ops = nullptr);
  /// Writes a configuration folder holding the packaged configuration and `screensXml`.
  std::filesystem::path configWithScreens(const std::string& screensXml);
  [[nodiscard]] std::filesystem::path savePath() const { return storage / "dat.xlg"; }
  [[nodiscard]] std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) const;
  void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) const;
  /// The save file inflated to its text.
  [[nodiscard]] std::string saveText() const;

  std::filesystem::path root;
  std::filesystem::path storage;
  std::unique_ptr<runtime::RuntimeScope> scope;
};

}  // namespace umbrakor::game::testing
