#pragma once
// Routes touches, keys and custom events to listeners.
//
// Touch and key listeners belong to a node and are asked in scene-graph priority: the front-most
// drawn node first, listeners of one node in registration order. A touch claimed in began gets its
// moved, ended and cancelled events at the claiming listeners only. Listeners of nodes that are not
// running or are paused are skipped; invisible nodes are still asked.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    EventListenerCustom* addCustomEventListener(const std::string& name, std::function<void(EventCustom*)> fn);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();

    // The game's switch for all touch and key input (a plain flag, not a counter).
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The director's own gate, closed while a scene transition runs.
    void setBlockedByTransition(bool blocked) { transitionBlock_ = blocked; }
    bool isBlockedByTransition() const { return transitionBlock_; }

    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    // Input from the host. `pointer` names a finger (or the mouse) on the host's side; touch ids
    // follow the phone rule: from 0, the lowest free id reused.
    void handleTouchBegan(intptr_t pointer, const Vec2& worldLocation);
    void handleTouchMoved(intptr_t pointer, const Vec2& worldLocation);
    void handleTouchEnded(intptr_t pointer, const Vec2& worldLocation);
    void handleTouchCancelled(intptr_t pointer, const Vec2& worldLocation);
    void handleKey(KeyCode key, bool pressed);
    size_t activeTouchCount() const { return touches_.size(); }

private:
    struct ActiveTouch {
        Touch* touch;
        std::vector<EventListenerTouchOneByOne*> claimers;  // retained
        bool swallowed = false;  // claimed by a swallowing listener: hidden from all-at-once ones
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    std::vector<EventListener*> listeners_;  // retained; nullptr marks a removed one
    std::map<intptr_t, ActiveTouch> touches_;
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
    bool transitionBlock_ = false;

    bool inputOpen() const { return enabled_ && !transitionBlock_; }
    bool listenerLive(const EventListener* l) const;
    std::vector<EventListener*> byPriority(EventListener::Type type) const;
    void finishTouch(intptr_t pointer, const Vec2& location, Phase phase);
    void dispatchToAllAtOnce(Touch* touch, Phase phase);
    void compact();
    int lowestFreeId() const;
};

}  // namespace engine
