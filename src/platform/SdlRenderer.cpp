/*
 * Creates an SDL renderer for a window or a memory surface and draws lists of textured quads with
 * it. Each frame clears the target, works out which quads can be seen, then draws those in list
 * order, so later quads land on top. Textures are made the first time an image is drawn and cached
 * by image id until collect() finds the image gone. The software_ flag, fixed at construction,
 * decides the pixel format of the textures, the blend modes and the way opacity is applied; these
 * three must agree or colours come out wrong.
 */
#include "platform/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/QuadGeometry.h"
#include "platform/TexturePixels.h"

namespace umbrakor::platform {

namespace {

// Later opaque pictures remembered for skipping what lies fully under them.
constexpr std::size_t kOccluders = 8;

// Clamps before scaling, so 1.3 gives 255 instead of wrapping round; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

// A quad that only touches an edge counts as outside: with right at 0 or left at the output width
// it covers no pixel.
bool outOfView(const Bounds& b, int width, int height) {
  return b.right <= 0 || b.bottom <= 0 || b.left >= static_cast<float>(width) ||
         b.top >= static_cast<float>(height);
}

// Answers true only if nothing beneath the quad can show through. An additive blend, a transparent
// picture or an alpha of 0.99 would let the background contribute, and a quad that does not fill
// its bounds would leave corners open.
bool isOpaqueCover(const runtime::DrawQuad& q) {
  return q.image && q.image->opaque() && q.blend == runtime::Blend::Normal && q.alpha >= 1.0F &&
         q.srcX >= 0 && q.srcY >= 0 && coversBoundsExactly(q);
}

// Marks the quads hidden under a later opaque rectangle or lying outside the output.
std::vector<bool> visibleQuads(const runtime::DrawList& list) {
  std::vector<bool> visible(list.quads.size(), true);
  std::vector<Bounds> covers;
  // Runs from the topmost quad down, so covers holds only quads drawn later than the current one.
  // The decrement inside the test lets the unsigned index stop after 0 without wrapping.
  for (std::size_t k = list.quads.size(); k-- > 0;) {
    const auto& q = list.quads[k];
    const Bounds b = quadBounds(q);
    const bool hidden =
        !q.image || q.alpha <= 0 || outOfView(b, list.width, list.height) ||
        std::any_of(covers.begin(), covers.end(), [&](const Bounds& c) { return c.contains(b); });
    visible[k] = !hidden;
    // A hidden quad is not worth remembering as a cover: it is either not drawn at all or already
    // lies inside a larger cover.
    if (!hidden && isOpaqueCover(q)) {
      covers.push_back(b);
      std::sort(covers.begin(), covers.end(),
                [](const Bounds& a, const Bounds& c) { return a.area() > c.area(); });
      // Largest first means the smallest cover is dropped when a ninth arrives. Forgetting one
      // costs only some needless drawing, never a wrong picture.
      if (covers.size() > kOccluders) covers.pop_back();
    }
  }
  return visible;
}

// The name of the OpenGL implementation behind the current context, or empty.
std::string glRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  void* address = SDL_GL_GetProcAddress("glGetString");
  // The function may be called only with a context current. Without one the empty name matches no
  // software rasteriser, so a renderer that does not use OpenGL is kept.
  if (address == nullptr || SDL_GL_GetCurrentContext() == nullptr) return "";
  const auto getString = reinterpret_cast<GetString>(address);  // NOLINT: SDL's loader
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";  // NOLINT: GL's text
}

// OpenGL rasterised on the processor is slower than SDL's own software renderer (measured:
// 16.7 against 7.4 ms for four layers of 1360 x 768), so only real GPUs count as one.
bool rasterisesOnProcessor(const std::string& glName) {
  return glName.find("llvmpipe") != std::string::npos ||
         glName.find("softpipe") != std::string::npos ||
         glName.find("Software Rasterizer") != std::string::npos;
}

// Tries OpenGL, then a second accelerated attempt, then the software renderer, and throws only
// when all of them fail. The driver hint is global to SDL, so it is set again before each kind of
// attempt and once more before leaving, ahead of the throw.
RendererPtr createWindowRenderer(SDL_Window* window, bool vsync) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  RendererPtr renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)};
  if (!renderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync));
  }
  const char* forced = SDL_GetHint("UMBRAKOR_RENDERER");
  const bool keepGl = forced != nullptr && std::string(forced) == "gpu";
  // The rejected renderer has to be destroyed before the next one is created, since SDL allows one
  // renderer per window.
  if (renderer && !keepGl && rasterisesOnProcessor(glRendererName())) renderer.reset();
  if (!renderer) {
    // The hint outranks the flags, so it must name the software renderer too.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  if (!renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  return renderer;
}

}  // namespace

// The empty surface marks the output as a window; present() and resizeSurface() test for it.
std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(createWindowRenderer(window, vsync), SurfacePtr{}));
}

// Sizes below 1 are raised to 1, so a zero-sized request still yields a surface that can be drawn
// on. The surface is handed over with the renderer because the renderer draws straight into its
// memory.
std::unique_ptr<SdlRenderer> SdlRenderer::forSurface(int width, int height) {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32)};
  if (!surface) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  if (!renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(renderer), std::move(surface)));
}

SdlRenderer::SdlRenderer(RendererPtr renderer, SurfacePtr surface)
    : surface_(std::move(surface)), renderer_(std::move(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string(info.name) == "software";
  if (!software_) {
    // Source colour already contains its alpha, so it is added as it is: result = source +
    // destination * (1 - source alpha). Half-opaque red (0.5, 0, 0, 0.5) over white gives (1, 0.5,
    // 0.5). Alpha follows the same formula.
    premultipliedBlend_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Adds the colours but leaves the destination's alpha alone, so a glow does not make a
    // transparent target more opaque.
    premultipliedAdd_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                   SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  }
}

SdlRenderer::~SdlRenderer() {
  textures_.clear();  // textures go before their renderer
  renderer_.reset();
}

std::string SdlRenderer::name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.name != nullptr ? info.name : "";
}

int SdlRenderer::outputWidth() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return w;
}

int SdlRenderer::outputHeight() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return h;
}

// Does nothing for a window or an unchanged size. Otherwise a complete new pair is built first, so
// a failure throws with the old output intact. The textures belong to the old renderer and go
// before it, and the renderer goes before the surface it draws on. Images are uploaded again when
// next drawn.
void SdlRenderer::resizeSurface(int width, int height) {
  if (!surface_ || (surface_->w == width && surface_->h == height)) return;
  auto fresh = forSurface(width, height);
  textures_.clear();
  renderer_ = std::move(fresh->renderer_);
  surface_ = std::move(fresh->surface_);
}

void SdlRenderer::present(const runtime::DrawList& list) {
  draw(list, outputWidth(), outputHeight());
  if (!surface_) SDL_RenderPresent(renderer_.get());
}

// Draws into a texture of the list's own size rather than the output's. The pixels must be read
// while that texture is still the target, and the target is set back before the texture is
// destroyed on return.
runtime::ImagePtr SdlRenderer::renderToImage(const runtime::DrawList& list) {
  const int width = std::max(list.width, 1);
  const int height = std::max(list.height, 1);
  TexturePtr target{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_TARGET, width, height)};
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) {
    throw std::runtime_error(std::string("cannot draw into a picture: ") + SDL_GetError());
  }
  draw(list, width, height);
  auto image = readPixels(width, height);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return image;
}

runtime::ImagePtr SdlRenderer::readOutput() { return readPixels(outputWidth(), outputHeight()); }

// Reads whatever target is current, so it serves both the output and renderToImage(). Rows are
// packed without padding, hence a pitch of width * 4.
runtime::ImagePtr SdlRenderer::readPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                           width * 4) != 0) {
    throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
  }
  return std::make_shared<const runtime::Image>(width, height, std::move(pixels));
}

// Textures hold only a weak reference to their image, so they never keep it alive; those of dead
// images stay in memory until this runs.
void SdlRenderer::collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    it = it->second.image.expired() ? textures_.erase(it) : std::next(it);
  }
}

// Works on a copy of the list whose size is that of the real target, so that culling is done
// against what is actually drawn on. A clear colour of red 1 at alpha 0.5 is stored as (128, 0, 0,
// 128).
void SdlRenderer::draw(const runtime::DrawList& list, int width, int height) {
  runtime::DrawList clipped = list;
  clipped.width = width;
  clipped.height = height;
  const std::vector<bool> visible = visibleQuads(clipped);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  // Targets hold premultiplied colour on both kinds of renderer.
  const float a = list.clearAlpha;
  SDL_SetRenderDrawColor(renderer_.get(), toByte(list.clearRed * a), toByte(list.clearGreen * a),
                         toByte(list.clearBlue * a), toByte(a));
  SDL_RenderClear(renderer_.get());
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    if (visible[i]) drawQuad(list.quads[i]);
  }
}

// Add is tested first, since an opaque picture with that blend must still be added and not simply
// copied. On the software renderer the two members keep SDL's standard modes, which expect
// straight alpha.
SDL_BlendMode SdlRenderer::blendFor(const runtime::DrawQuad& quad) const {
  if (quad.blend == runtime::Blend::Add) return premultipliedAdd_;
  if (quad.image->opaque() && quad.alpha >= 1.0F) return SDL_BLENDMODE_NONE;
  return premultipliedBlend_;
}

void SdlRenderer::drawQuad(const runtime::DrawQuad& quad) {
  SDL_Texture* texture = textureFor(quad.image);
  if (texture == nullptr) return;
  // Premultiplied textures take the opacity into their colour; straight ones take it as alpha.
  const float colourScale = software_ ? 1.0F : quad.alpha;
  // White at opacity 0.5 becomes (128, 128, 128, 128) on a GPU but (255, 255, 255, 128) in
  // software, where blending itself multiplies by alpha.
  const SDL_Color colour{toByte(quad.red * colourScale), toByte(quad.green * colourScale),
                         toByte(quad.blue * colourScale), toByte(quad.alpha)};
  SDL_SetTextureBlendMode(texture, blendFor(quad));

  const auto rect = uprightRect(quad);
  // The copy call takes its source rectangle in whole pixels. A fractional source would be cut off
  // by the casts below, so such a quad goes through the geometry path instead.
  const bool wholeSource = quad.srcX == std::floor(quad.srcX) &&
                           quad.srcY == std::floor(quad.srcY) &&
                           quad.srcW == std::floor(quad.srcW) && quad.srcH == std::floor(quad.srcH);
  if (rect && wholeSource) {
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    const SDL_Rect src{static_cast<int>(quad.srcX), static_cast<int>(quad.srcY),
                       static_cast<int>(quad.srcW), static_cast<int>(quad.srcH)};
    // Turns the centre into the top left corner: centre 100 and width 40 start at 80. The null
    // pivot in the call below makes SDL rotate about the middle of this rectangle.
    const SDL_FRect dst{rect->centreX - rect->width / 2, rect->centreY - rect->height / 2,
                        rect->width, rect->height};
    SDL_RenderCopyExF(renderer_.get(), texture, &src, &dst, rect->angleDegrees, nullptr,
                      rect->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  // Here the tint travels in the vertices, so the modulation that an earlier upright quad may have
  // left on the shared texture is set back to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const float iw = static_cast<float>(quad.image->width());
  const float ih = static_cast<float>(quad.image->height());
  // Texture coordinates run from 0 to 1: a source x of 64 in a picture 256 wide is 0.25.
  const float u0 = std::clamp(quad.srcX / iw, 0.0F, 1.0F);
  const float v0 = std::clamp(quad.srcY / ih, 0.0F, 1.0F);
  const float u1 = std::clamp((quad.srcX + quad.srcW) / iw, 0.0F, 1.0F);
  const float v1 = std::clamp((quad.srcY + quad.srcH) / ih, 0.0F, 1.0F);
  const std::array<SDL_FPoint, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < 4; ++i) {
    vertices[i] = SDL_Vertex{{quad.corners[i].x, quad.corners[i].y}, colour, uv[i]};
  }
  // Two triangles share the diagonal from corner 0 to corner 2. This relies on the corners going
  // round the quad in the same order as uv: top left, top right, bottom right, bottom left of the
  // source.
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), 4, kIndices.data(), 6);
}

SDL_Texture* SdlRenderer::textureFor(const runtime::ImagePtr& image) {
  auto found = textures_.find(image->id());
  if (found != textures_.end()) return found->second.texture.get();

  TexturePtr texture{SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STATIC, image->width(), image->height())};
  if (!texture) {
    // Reported once per renderer, or a picture that fails would fill the log on every frame. The
    // failure is not cached, so the next draw tries again.
    if (!reportedTextureFailure_) {
      std::fprintf(stderr, "renderer: a %dx%d picture cannot be drawn: %s\n", image->width(),
                   image->height(), SDL_GetError());
      reportedTextureFailure_ = true;
    }
    return nullptr;
  }
  if (software_) {
    const auto straight = straightAlphaPixels(*image);
    SDL_UpdateTexture(texture.get(), nullptr, straight.data(), image->width() * 4);
  } else {
    SDL_UpdateTexture(texture.get(), nullptr, image->pixels().data(), image->width() * 4);
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Taken before the move into the cache. The pointer is borrowed: it is good until the entry is
  // erased by collect(), resizeSurface() or the destructor.
  SDL_Texture* raw = texture.get();
  textures_.emplace(image->id(), CachedTexture{image, std::move(texture)});
  return raw;
}

}  // namespace umbrakor::platform
