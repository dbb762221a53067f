/*
 * Builds the wheel from the rewards manager's items and chooses on every visit between drawing the
 * disc and segments piece by piece and drawing one turned picture of them. Once that picture is
 * finished, letPicturesGo() drops the textures it was made from; takePicturesBack() loads them
 * again before the pieces are needed. picturesLetGo keeps the two in step, so repeated calls do no
 * extra work.
 */
#include "rewards/Wheel.h"

#include <algorithm>

#include "engine/render/Create.h"
#include "engine/render/TextureCache.h"
#include "rewards/FortuneWheelManager.h"
#include "rewards/WheelPart.h"

namespace {
const engine::Color3B kWheelTint{93, 175, 243};
}  // namespace

Wheel* Wheel::create() {
    return engine::createOrNull<Wheel>([](Wheel& w) { return w.init(); });
}

bool Wheel::init() {
    if (!Sprite::init()) return false;
    setTexture(kDisc);
    setColor(kWheelTint);
    picture.setBeforeMaking([this] { takePicturesBack(); });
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
        // Counts down as the item index counts up: with 8 items, item 0 gets position 7 and is
        // turned by 7 * 45 = 315 degrees, item 7 gets position 0 and is not turned.
        part->setPositionIndex(n - 1 - i);
        part->setSlotIndex(items[i].slot_index);
        part->setPosition(own.width / 2, own.height / 2);
        if (const float w = part->getContentSize().width; w > 0) part->setScale(kSegmentWidth * own.width / w);
        addChild(part, 10 + i);
        part->prepare(items[i]);
        part->update_positions(n, false);
        segments.push_back(part);
    }
    // A segment's bisector lies half a segment past its start; turning the wheel back by that
    // half, 22.5 degrees for eight, puts position 0's bisector straight up.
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

void Wheel::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                  const engine::DisplayState& parent) {
    // Its first frame is the screen's opening one, which has enough to draw: the wheel, off the
    // screen as it comes in, begins its picture on the next.
    if (!visited) {
        visited = true;
        if (!picture.has()) return;
    }
    if (segmentsChanging()) takePicturesBack();
    // Both cases need the pieces themselves: an older picture would still show a refilling
    // segment's former look.
    if (picture.isMaking() || segmentsChanging()) {
        if (!picture.isMaking()) picture.forget();  // pictured anew once the segments are done
        Sprite::visit(renderer, parentTransform, parent);
        return;
    }
    if (!picture.draw(*this, renderer, parentTransform, parent)) {
        Sprite::visit(renderer, parentTransform, parent);
        return;
    }
    // Waits until no work on the picture is left, since that work may still need the textures. The
    // last test keeps the call-back from being heard on every frame.
    if (picture.has() && !picture.isUnderWay() && !picturesLetGo) letPicturesGo();
}

void Wheel::letPicturesGo() {
    setTexture(static_cast<engine::Texture2D*>(nullptr));
    for (WheelPart* part : segments) part->letCircleGo();
    picturesLetGo = true;
    if (onPicturesLetGo) onPicturesLetGo();
}

void Wheel::takePicturesBack() {
    if (!picturesLetGo) return;
    picturesLetGo = false;
    // Lives to the end of the function, so the disc and all segment pictures are requested within
    // one batch.
    engine::TextureCache::DecodeBatch pictures;
    setTexture(engine::TextureCache::getInstance().addImage(kDisc));
    for (WheelPart* part : segments) part->takeCircleBack();
}
