#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

namespace {
unsigned g_orderOfArrival = 1;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

ActionManager& actions() { return Director::getInstance().getActionManager(); }
Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director& d = Director::getInstance();
    d.getActionManager().removeAllActionsFromTarget(this);
    d.getScheduler().unscheduleAllForTarget(this);
    d.getEventDispatcher().removeEventListenersForTarget(this);
}

// ---- hierarchy -----------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : INVALID_TAG); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->tag_ = tag;
    insertChild(child, z);
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->localZOrder_ = z;
    child->orderOfArrival_ = g_orderOfArrival++;
    children_.push_back(child);
    reorderDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // The parent's reference moves to the pool: whoever is running now may still use the child.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::setLocalZOrder(int z) {
    if (parent_) parent_->reorderChild(this, z);
    else localZOrder_ = z;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = z;
    child->orderOfArrival_ = g_orderOfArrival++;
    reorderDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

// ---- geometry ------------------------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

uint8_t Node::getDisplayedOpacity() const {
    unsigned o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

AffineTransform Node::getNodeToParentTransform(float scaleX, float scaleY) const {
    // Translate to position, rotate (clockwise), scale, then move the anchor to the origin.
    const float rad = -rotation_ * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vec2 ap = getAnchorPointInPoints();
    AffineTransform t;
    t.a = c * scaleX;
    t.b = s * scaleX;
    t.c = -s * scaleY;
    t.d = c * scaleY;
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += ap;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& p) const { return getNodeToWorldTransform().apply(p); }
Vec2 Node::convertToNodeSpace(const Vec2& p) const { return getWorldToNodeTransform().apply(p); }
Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const { return convertToWorldSpace(p + getAnchorPointInPoints()); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& p) const { return convertToNodeSpace(p) - getAnchorPointInPoints(); }

Rect Node::getBoundingBox() const {
    const Size& s = getContentSize();
    return getNodeToParentTransform().applyToRect({0, 0, s.width, s.height});
}

// ---- life cycle ----------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    if (!paused_) {
        actions().resumeTarget(this);
        scheduler().resumeTarget(this);
    }
    // A child's onEnter may change the list; walk a copy that keeps the children alive.
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
    for (Node* c : copy) c->release();
}

void Node::onExit() {
    running_ = false;
    actions().pauseTarget(this);
    scheduler().pauseTarget(this);
    std::vector<Node*> copy = children_;
    for (Node* c : copy) c->retain();
    for (Node* c : copy) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    for (Node* c : copy) c->release();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : children_) c->cleanup();
}

void Node::pause() {
    paused_ = true;
    actions().pauseTarget(this);
    scheduler().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    if (running_) {
        actions().resumeTarget(this);
        scheduler().resumeTarget(this);
    }
}

// ---- actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actions().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- scheduling ----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, [this](float dt) { update(dt); }, !running_ || paused_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, REPEAT_FOREVER, 0.0f, !running_ || paused_, key);
}

void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    scheduler().schedule(std::move(fn), this, 0.0f, 0, delay, !running_ || paused_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// ---- drawing -------------------------------------------------------------------------------

DisplayState Node::displayFor(const DisplayState& parent) const {
    DisplayState d;
    d.opacity = static_cast<uint8_t>(unsigned(opacity_) * parent.opacity / 255);
    d.color = {static_cast<uint8_t>(unsigned(color_.r) * parent.color.r / 255),
               static_cast<uint8_t>(unsigned(color_.g) * parent.color.g / 255),
               static_cast<uint8_t>(unsigned(color_.b) * parent.color.b / 255)};
    return d;
}

DisplayState Node::childDisplay(const DisplayState& mine) const {
    DisplayState d;
    if (cascadeOpacity_) d.opacity = mine.opacity;
    if (cascadeColor_) d.color = mine.color;
    return d;
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, const DisplayState& parent) {
    if (!visible_) return;
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const DisplayState mine = displayFor(parent);
    const DisplayState down = childDisplay(mine);
    sortAllChildren();
    // The last child that covers the screen hides whatever comes before it: drawing starts there.
    size_t first = children_.size();
    while (first > 0 && !(children_[first - 1]->visible_ && children_[first - 1]->coversScreen(world, down))) --first;
    const bool covered = first > 0;
    size_t i = covered ? first - 1 : 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, world, down);
    if (!covered || children_[first - 1]->localZOrder_ < 0) draw(renderer, world, mine);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, down);
}

}  // namespace engine
