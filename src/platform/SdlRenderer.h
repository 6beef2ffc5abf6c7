#pragma once
// Draws the runtime's draw lists through SDL_Renderer, on a window or on a surface in memory.
//
// On a GPU renderer textures keep their premultiplied pixels and blend with custom blend modes.
// SDL's software renderer has none, so there textures hold straight alpha (edges bled, see
// TexturePixels.h) and use SDL's own blend and add modes, which give the same picture. Opaque
// pictures are drawn unblended, quads out of view or under a later opaque picture are skipped,
// and upright quads go through SDL_RenderCopyEx: the software renderer's geometry path reads
// past the texture on large quads.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/SdlHandles.h"
#include "runtime/host/Host.h"

namespace umbrakor::platform {

class SdlRenderer final : public runtime::Renderer {
 public:
  /// A GPU (OpenGL) renderer for `window`, or the software one when no GPU renderer starts or
  /// OpenGL itself runs on the processor (UMBRAKOR_RENDERER=gpu keeps OpenGL all the same).
  /// Throws std::runtime_error when neither starts.
  [[nodiscard]] static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync);
  /// The software renderer on a surface of its own: no window, no video driver.
  [[nodiscard]] static std::unique_ptr<SdlRenderer> forSurface(int width, int height);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  SdlRenderer(SdlRenderer&&) = delete;
  SdlRenderer& operator=(SdlRenderer&&) = delete;

  void present(const runtime::DrawList& list) override;
  runtime::ImagePtr renderToImage(const runtime::DrawList& list) override;
  [[nodiscard]] int outputWidth() const override;
  [[nodiscard]] int outputHeight() const override;
  void collect() override;

  /// True when drawing goes through SDL's software renderer.
  [[nodiscard]] bool software() const { return software_; }
  /// SDL's name of the renderer in use ("opengl", "software", ...).
  [[nodiscard]] std::string name() const;
  /// Textures held now, one per live image drawn.
  [[nodiscard]] std::size_t textureCount() const { return textures_.size(); }
  /// What the output holds now, as premultiplied RGBA (the last frame drawn on a surface).
  [[nodiscard]] runtime::ImagePtr readOutput();
  /// Gives a surface output a new size (the headless display); a window follows its window.
  void resizeSurface(int width, int height);

 private:
  struct CachedTexture {
    std::weak_ptr<const runtime::Image> image;
    TexturePtr texture;
  };

  SdlRenderer(RendererPtr renderer, SurfacePtr surface);
  void draw(const runtime::DrawList& list, int width, int height);
  void drawQuad(const runtime::DrawQuad& quad);
  SDL_Texture* textureFor(const runtime::ImagePtr& image);
  SDL_BlendMode blendFor(const runtime::DrawQuad& quad) const;
  runtime::ImagePtr readPixels(int width, int height);

  SurfacePtr surface_;  // the output when there is no window; outlives the renderer
  RendererPtr renderer_;
  bool software_ = false;
  SDL_BlendMode premultipliedBlend_ = SDL_BLENDMODE_BLEND;
  SDL_BlendMode premultipliedAdd_ = SDL_BLENDMODE_ADD;
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  bool reportedTextureFailure_ = false;
};

}  // namespace umbrakor::platform
