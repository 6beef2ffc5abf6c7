/*
 * Turns symbols into clips, using factories kept by class name in the current scope. The lookup by
 * symbol name ends in the ClipInit overload, which tries the registered factory, falls back to a
 * plain MovieClip and then lets the first frame's script run.
 */
#include "runtime/display/ClassRegistry.h"

#include "runtime/display/Diagnostics.h"
#include "runtime/display/ScopeState.h"

namespace umbrakor::runtime {

void ClassRegistry::add(const std::string& className, ClipFactory factory) {
  // A second registration under the same name replaces the first; without a scope it is dropped.
  if (auto* scope = scopeState()) scope->classes[className] = std::move(factory);
}

bool ClassRegistry::has(const std::string& className) {
  auto* scope = scopeState();
  return scope != nullptr && scope->classes.contains(className);
}

std::shared_ptr<MovieClip> ClassRegistry::instantiate(const ClipInit& init) {
  std::shared_ptr<MovieClip> clip;
  auto* scope = scopeState();
  if (init.symbol && !init.symbol->className.empty() && scope != nullptr) {
    auto found = scope->classes.find(init.symbol->className);
    if (found != scope->classes.end()) {
      // Copied because the factory may itself register classes and so replace the stored function
      // while it runs.
      const ClipFactory factory = found->second;
      // A constructor that throws costs that one instance its class, not the whole timeline.
      guarded([&] { clip = factory(init); });
    }
  }
  // Also reached when the factory threw or returned null.
  if (!clip) clip = std::make_shared<MovieClip>(init);
  clip->runPendingFirstScript();
  return clip;
}

std::shared_ptr<MovieClip> ClassRegistry::instantiate(const MovieDataPtr& movie,
                                                      const std::string& symbol,
                                                      const std::string& instanceName) {
  if (!movie) return nullptr;
  auto found = movie->symbols.find(symbol);
  if (found == movie->symbols.end()) {
    reportWarning(movie->file + ": no symbol \"" + symbol + "\"");
    return nullptr;
  }
  return instantiate(ClipInit{found->second, movie, instanceName, std::nullopt});
}

}  // namespace umbrakor::runtime
