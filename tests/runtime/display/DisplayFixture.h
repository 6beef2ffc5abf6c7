#pragma once
// A scope, a fake host and a stage for each test, with helpers to build symbols by hand and to
// collect what went wrong.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/ClassRegistry.h"
#include "runtime/display/Diagnostics.h"
#include "runtime/display/FakeHost.h"
#include "runtime/display/RuntimeScope.h"
#include "runtime/display/Stage.h"

namespace umbrakor::runtime::testing {

class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() {
    setUncaughtErrorHandler([this](std::exception_ptr e) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        errors.emplace_back(ex.what());
      } catch (...) {
        errors.emplace_back("?");
      }
    });
    setWarningHandler([this](const std::string& w) { warnings.push_back(w); });
    stage = std::make_shared<Stage>(host);
    stage->setFrameRate(10);
  }

  /// One frame: moves the clock one frame period on and steps.
  void frame() {
    host.clock += 0.1;
    stage->step();
  }

  static std::shared_ptr<SymbolData> symbol(const std::string& name, int frames) {
    auto s = std::make_shared<SymbolData>();
    s->name = name;
    s->frames = frames;
    return s;
  }
  static PlaceData box(const std::string& name, int from, int to, float size = 10) {
    PlaceData p;
    p.name = name;
    ShapeData shape;
    shape.path = {
        {'M', {0, 0}}, {'L', {size, 0}}, {'L', {size, size}}, {'L', {0, size}}, {'Z', {}}};
    p.content = shape;
    p.from = from;
    p.to = to;
    return p;
  }
  static PlaceData nested(const std::string& name, const std::string& symbolName, int from,
                          int to) {
    PlaceData p;
    p.name = name;
    p.content = SymbolRef{symbolName};
    p.from = from;
    p.to = to;
    return p;
  }
  static FrameAction action(FrameAction::Verb verb, std::string target = {}, std::string arg = {}) {
    FrameAction a;
    a.verb = verb;
    a.target = std::move(target);
    a.arg = std::move(arg);
    return a;
  }
  static MovieDataPtr movie(std::vector<std::shared_ptr<SymbolData>> symbols) {
    auto m = std::make_shared<MovieData>();
    m->file = "test.movie";
    for (auto& s : symbols) m->symbols[s->name] = s;
    return m;
  }

  // Declared first so that they outlive everything that may report into them.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  RuntimeScope scope;
  FakeHost host;
  std::shared_ptr<Stage> stage;
};

}  // namespace umbrakor::runtime::testing
