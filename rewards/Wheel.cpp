#include "rewards/Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Create.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SDLRenderer.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/WheelPart.h"

namespace {
constexpr float kSegmentWidth = 0.95f;  // of the wheel's width
const engine::Color3B kWheelTint{93, 175, 243};
}  // namespace

Wheel* Wheel::create() {
    return engine::createOrNull<Wheel>([](Wheel& w) { return w.init(); });
}

bool Wheel::init() {
    if (!Sprite::init()) return false;
    setTexture("fortune_wheel/circle.png");
    setColor(kWheelTint);
    return true;
}

void Wheel::prepare() {
    const std::vector<FortuneWheelManagerItem>& items = FortuneWheelManager::getInstance()->get_items();
    const int n = static_cast<int>(items.size());
    const engine::Size own = getContentSize();
    for (int i = 0; i < n; ++i) {
        WheelPart* part = WheelPart::create();
        if (!part) continue;
        part->setCircle(items[i].circle);
        part->setPositionIndex(n - 1 - i);
        part->setSlotIndex(items[i].slot_index);
        part->setPosition(own.width / 2, own.height / 2);
        if (const float w = part->getContentSize().width; w > 0) part->setScale(kSegmentWidth * own.width / w);
        addChild(part, 10 + i);
        part->prepare(items[i]);
        part->update_positions(n, false);
        segments.push_back(part);
    }
    if (n > 0) setRotation(-(360.0f / n) / 2);
}

WheelPart* Wheel::get_part_by_index(int slot) const {
    for (WheelPart* part : segments)
        if (part->getSlotIndex() == slot) return part;
    return nullptr;
}

bool Wheel::segmentsChanging() const {
    return std::any_of(segments.begin(), segments.end(), [](const WheelPart* part) { return part->isRefilling(); });
}

void Wheel::makePicture(float scale) {
    picture.reset();
    const engine::Size own = getContentSize();
    const float csf = engine::Director::getInstance().getContentScaleFactor();
    // The wheel at its size on the screen in a square of whole pixels, with a clear border of a
    // few pixels all round. A render texture is sized in points of `csf` pixels.
    const float side = std::ceil(std::max(own.width, own.height) * scale) + 4;
    const int points = static_cast<int>(std::ceil(side / csf));
    engine::RenderTexture* target = engine::RenderTexture::create(points, points);
    if (!target || target->getPixelsWide() != target->getPixelsHigh()) return;
    // Drawn as a child of nothing, the wheel has its own transform: undone, it stands upright
    // in the middle of the picture.
    const float pixels = static_cast<float>(target->getPixelsWide());
    const engine::AffineTransform toPicture{scale / csf, 0, 0, scale / csf, (pixels - own.width * scale) / 2 / csf,
                                            (pixels - own.height * scale) / 2 / csf};
    target->setWorldToTexture(toPicture * getNodeToParentTransform().inverse());
    makingPicture = true;
    target->beginWithClear(0, 0, 0, 0);
    target->render(this);
    target->end();
    makingPicture = false;
    // A render target blends onto its transparent clear, which leaves its colours multiplied by
    // their alpha: the turning picture takes them so.
    picture = std::make_unique<engine::TurningPicture>(target->getTexture());
    if (picture->side() == 0) picture.reset();
    pictureScale = scale;
}

void Wheel::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                  const engine::DisplayState& parent) {
    engine::SDLRenderer* sdl = engine::SDLRenderer::from(renderer);
    if (makingPicture || !sdl || !isVisible() || segmentsChanging()) {
        if (!makingPicture) picture.reset();  // pictured anew once the segments are done
        Sprite::visit(renderer, parentTransform, parent);
        return;
    }
    const engine::AffineTransform world = parentTransform * getNodeToParentTransform();
    const engine::Size points = sdl->getSizeInPoints();
    const float pixelsPerPoint = points.width > 0 ? sdl->getFramePixelsWide() / points.width : 1.0f;
    const float scale = std::hypot(world.a, world.b) * pixelsPerPoint;
    if (!(scale > 0)) return;
    // A picture of another size is made again once the wheel's size holds.
    const bool settled = std::fabs(scale - lastScale) <= 1e-4f * scale;
    lastScale = scale;
    if (!picture || (settled && std::fabs(scale - pictureScale) > 1e-3f * scale)) makePicture(scale);
    // World points have y up: a turn the other way round is clockwise on the screen.
    const float degrees = -std::atan2(world.b, world.a) * 180.0f / 3.14159265f;
    // Turning, a quick turn; once the angle holds, a smooth one.
    const bool holding = degrees == lastDegrees;
    lastDegrees = degrees;
    engine::Texture2D* turned = picture ? picture->turnedBy(degrees, holding) : nullptr;
    if (!turned) {
        Sprite::visit(renderer, parentTransform, parent);
        return;
    }
    // Upright and at the size it was made at: the renderer copies it as it is.
    const engine::Size own = getContentSize();
    const engine::Vec2 centre = world.apply({own.width / 2, own.height / 2});
    const float half = picture->side() / pixelsPerPoint / 2 * scale / pictureScale;
    const engine::Color4B tint{parent.color.r, parent.color.g, parent.color.b, parent.opacity};
    sdl->drawQuad(engine::AffineTransform::IDENTITY, turned, {centre.x - half, centre.y - half, 2 * half, 2 * half},
                  {0, 0, 1, 1}, tint, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}
