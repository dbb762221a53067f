#pragma once
// Steps every running action once per frame. Actions run in the frame after the one in which
// they were added when added during this pass; stopping any action, at any time, is safe.
// Stopped actions are released at once; their empty slots are swept once per frame.
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void clear();

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions;  // nullptr marks a removed action until the next compaction
        bool paused = false;
    };
    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;

    Element* find(const Node* target) const;
    void detach(Element* e, size_t index);
    void compact();
};

}  // namespace engine
