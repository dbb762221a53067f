/*
 * Keeps one element per target, holding that target's actions in the order they were added, and
 * steps the unpaused ones on update. elements_ owns the elements, while byTarget_ only points at
 * them for lookup. Removing an action nulls its slot and leaves the vector's size alone, so a
 * running update can keep its indices; compact sweeps the gaps afterwards. A stored action holds
 * one reference from addAction, given back by detach or clear.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"

namespace engine {

ActionManager::~ActionManager() { clear(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        // Elements are allocated one by one, so an Element pointer held by a running update stays
        // valid when this vector grows.
        elements_.push_back(std::make_unique<Element>());
        e = elements_.back().get();
        e->target = target;
        // The paused argument counts only for a new element; a target that already has one keeps
        // its current state.
        e->paused = paused;
        byTarget_[target] = e;
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Element* e, size_t index) {
    Action* a = e->actions[index];
    if (!a) return;
    // The slot is emptied before the release, because the release may destroy the action and run
    // code that looks at this list again.
    e->actions[index] = nullptr;
    a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The lookup uses the original target because stop() clears the current one.
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] == action) {
            detach(e, i);
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            detach(e, i);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) detach(e, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) detach(e, i);
    // The target may be dying: forget it now; the empty element goes at the next compaction.
    byTarget_.erase(target);
    e->target = nullptr;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    // Both counts are taken before their loops, so actions and elements added by a step wait for
    // the next update.
    const size_t elementCount = elements_.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* e = elements_[i].get();
        if (e->paused) continue;
        const size_t actionCount = e->actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            Action* a = e->actions[j];
            if (!a) continue;
            a->retain();  // the step may remove it
            a->step(dt);
            // The slot is compared again because the step may have removed this action; then the
            // reference is already given back and must not be released twice.
            if (e->actions[j] == a && a->isDone()) {
                a->stop();
                detach(e, j);
            }
            a->release();
            if (e->paused) break;  // the step paused its own target
        }
    }
    compact();
}

void ActionManager::compact() {
    for (auto& e : elements_)
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    auto empty = [this](const std::unique_ptr<Element>& e) {
        if (!e->actions.empty()) return false;
        auto it = byTarget_.find(e->target);
        // A target that got new actions after removeAllActionsFromTarget has a newer element, and
        // its map entry must survive the removal of the old one.
        if (it != byTarget_.end() && it->second == e.get()) byTarget_.erase(it);
        return true;
    };
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(), empty), elements_.end());
}

void ActionManager::clear() {
    for (auto& e : elements_)
        for (Action* a : e->actions)
            if (a) a->release();
    elements_.clear();
    byTarget_.clear();
}

}  // namespace engine
