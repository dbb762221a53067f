#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerCustom* EventListenerCustom::create(const std::string& name, std::function<void(EventCustom*)> fn) {
    auto* l = new EventListenerCustom();
    l->name_ = name;
    l->onEvent = std::move(fn);
    l->autorelease();
    return l;
}

namespace {

// Nodes in the order they are drawn.
void drawOrder(Node* node, std::vector<Node*>& out) {
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) drawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) drawOrder(children[i], out);
}

// Keeps a list of listeners alive while a dispatch walks it.
class RetainAll {
public:
    explicit RetainAll(const std::vector<EventListener*>& list) : list_(list) {
        for (auto* l : list_)
            if (l) l->retain();
    }
    ~RetainAll() {
        for (auto* l : list_)
            if (l) l->release();
    }
    RetainAll(const RetainAll&) = delete;
    RetainAll& operator=(const RetainAll&) = delete;

private:
    const std::vector<EventListener*>& list_;
};

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                            std::function<void(EventCustom*)> fn) {
    auto* l = EventListenerCustom::create(name, std::move(fn));
    l->retain();
    l->registered_ = true;
    l->order_ = nextOrder_++;
    listeners_.push_back(l);
    return l;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (auto& l : listeners_) {
        if (l == listener) {
            l->registered_ = false;
            l->release();
            l = nullptr;
        }
    }
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (auto& l : listeners_) {
        if (l && l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
            l->release();
            l = nullptr;
        }
    }
    // A dying node's claims go too.
    for (auto& [pointer, active] : touches_) {
        auto& c = active.claimers;
        c.erase(std::remove_if(c.begin(), c.end(),
                               [&](EventListenerTouchOneByOne* l) {
                                   if (l->node_ != nullptr) return false;
                                   l->release();
                                   return true;
                               }),
                c.end());
    }
    compact();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    for (auto& l : listeners_) {
        if (l && l->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(l)->getEventName() == name) {
            l->registered_ = false;
            l->release();
            l = nullptr;
        }
    }
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [pointer, active] : touches_) {
        for (auto* l : active.claimers) l->release();
        active.touch->release();
    }
    touches_.clear();
    for (auto& l : listeners_) {
        if (!l) continue;
        l->registered_ = false;
        l->release();
        l = nullptr;
    }
    compact();
}

void EventDispatcher::compact() {
    if (dispatching_ > 0) return;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

bool EventDispatcher::listenerLive(const EventListener* l) const {
    if (!l || !l->registered_ || !l->isEnabled()) return false;
    const Node* n = l->node_;
    return n && n->isRunning() && !n->isPaused();
}

std::vector<EventListener*> EventDispatcher::byPriority(EventListener::Type type) const {
    std::vector<EventListener*> result;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene) return result;

    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    for (EventListener* l : listeners_)
        if (l && l->getType() == type && l->node_) byNode[l->node_].push_back(l);
    if (byNode.empty()) return result;

    std::vector<Node*> order;
    drawOrder(scene, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto found = byNode.find(*it);
        if (found == byNode.end()) continue;
        auto& ls = found->second;
        std::sort(ls.begin(), ls.end(), [](const EventListener* a, const EventListener* b) { return a->order_ < b->order_; });
        result.insert(result.end(), ls.begin(), ls.end());
    }
    return result;
}

int EventDispatcher::lowestFreeId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [pointer, active] : touches_)
            if (active.touch->getId() == id) used = true;
        if (!used) return id;
    }
}

void EventDispatcher::handleTouchBegan(intptr_t pointer, const Vec2& location) {
    if (touches_.count(pointer)) handleTouchCancelled(pointer, location);
    auto* touch = new Touch();
    touch->setTouchInfo(lowestFreeId(), location);
    ActiveTouch& active = touches_[pointer];
    active.touch = touch;
    if (!inputOpen()) return;

    ++dispatching_;
    Event event(Event::Type::Touch);
    const auto ordered = byPriority(EventListener::Type::TouchOneByOne);
    RetainAll keep(ordered);
    for (EventListener* base : ordered) {
        if (!listenerLive(base)) continue;
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!l->onTouchBegan) continue;
        event.setCurrentTarget(l->node_);
        auto began = l->onTouchBegan;
        const bool claimed = began(touch, &event);
        const bool swallow = l->isSwallowTouches();
        auto it = touches_.find(pointer);
        if (claimed && it != touches_.end() && l->registered_) {
            l->retain();
            it->second.claimers.push_back(l);
        }
        if (claimed && swallow && it != touches_.end()) it->second.swallowed = true;
        if ((claimed && swallow) || event.isStopped() || it == touches_.end()) break;
    }
    auto it = touches_.find(pointer);
    if (it != touches_.end() && it->second.touch == touch && !it->second.swallowed && !event.isStopped())
        dispatchToAllAtOnce(touch, Phase::Began);
    --dispatching_;
    compact();
}

void EventDispatcher::handleTouchMoved(intptr_t pointer, const Vec2& location) {
    auto it = touches_.find(pointer);
    if (it == touches_.end()) return;
    Touch* touch = it->second.touch;
    touch->setTouchInfo(touch->getId(), location);
    if (!inputOpen()) return;

    ++dispatching_;
    touch->retain();
    Event event(Event::Type::Touch);
    const auto claimers = it->second.claimers;  // a handler may end this touch
    for (auto* l : claimers) l->retain();
    for (auto* l : claimers) {
        if (!listenerLive(l) || !l->onTouchMoved) continue;
        event.setCurrentTarget(l->node_);
        auto moved = l->onTouchMoved;
        moved(touch, &event);
        if (event.isStopped()) break;
    }
    for (auto* l : claimers) l->release();
    auto after = touches_.find(pointer);
    if (after != touches_.end() && after->second.touch == touch && !after->second.swallowed)
        dispatchToAllAtOnce(touch, Phase::Moved);
    touch->release();
    --dispatching_;
    compact();
}

void EventDispatcher::handleTouchEnded(intptr_t pointer, const Vec2& location) {
    finishTouch(pointer, location, Phase::Ended);
}

void EventDispatcher::handleTouchCancelled(intptr_t pointer, const Vec2& location) {
    finishTouch(pointer, location, Phase::Cancelled);
}

void EventDispatcher::finishTouch(intptr_t pointer, const Vec2& location, Phase phase) {
    auto it = touches_.find(pointer);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);  // the id is free again from here on
    active.touch->setTouchInfo(active.touch->getId(), location);

    if (inputOpen()) {
        ++dispatching_;
        Event event(Event::Type::Touch);
        for (auto* l : active.claimers) {
            if (!listenerLive(l)) continue;
            auto fn = phase == Phase::Ended ? l->onTouchEnded : l->onTouchCancelled;
            if (!fn) continue;
            event.setCurrentTarget(l->node_);
            fn(active.touch, &event);
            if (event.isStopped()) break;
        }
        if (!active.swallowed) dispatchToAllAtOnce(active.touch, phase);
        --dispatching_;
    }
    for (auto* l : active.claimers) l->release();
    active.touch->release();
    compact();
}

void EventDispatcher::dispatchToAllAtOnce(Touch* touch, Phase phase) {
    const auto ordered = byPriority(EventListener::Type::TouchAllAtOnce);
    if (ordered.empty()) return;
    RetainAll keep(ordered);
    touch->retain();
    const std::vector<Touch*> touches{touch};
    Event event(Event::Type::Touch);
    for (EventListener* base : ordered) {
        if (!listenerLive(base)) continue;
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
        EventListenerTouchAllAtOnce::Handler fn;
        switch (phase) {
            case Phase::Began: fn = l->onTouchesBegan; break;
            case Phase::Moved: fn = l->onTouchesMoved; break;
            case Phase::Ended: fn = l->onTouchesEnded; break;
            case Phase::Cancelled: fn = l->onTouchesCancelled; break;
        }
        if (!fn) continue;
        event.setCurrentTarget(l->node_);
        fn(touches, &event);
        if (event.isStopped()) break;
    }
    touch->release();
}

void EventDispatcher::handleKey(KeyCode key, bool pressed) {
    if (!inputOpen()) return;
    ++dispatching_;
    Event event(Event::Type::Keyboard);
    const auto ordered = byPriority(EventListener::Type::Keyboard);
    RetainAll keep(ordered);
    for (EventListener* base : ordered) {
        if (!listenerLive(base)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        auto fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!fn) continue;
        event.setCurrentTarget(l->node_);
        fn(key, &event);
        if (event.isStopped()) break;
    }
    --dispatching_;
    compact();
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    ++dispatching_;
    EventCustom event(name);
    event.setUserData(userData);
    const auto snapshot = listeners_;
    RetainAll keep(snapshot);
    for (auto* l : snapshot) {
        if (!l || !l->registered_ || !l->isEnabled() || l->getType() != EventListener::Type::Custom) continue;
        auto* c = static_cast<EventListenerCustom*>(l);
        if (c->getEventName() != name || !c->onEvent) continue;
        auto fn = c->onEvent;
        fn(&event);
        if (event.isStopped()) break;
    }
    --dispatching_;
    compact();
}

}  // namespace engine
