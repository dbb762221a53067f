#pragma once
// The coin that floats above a basket (coins are drawn as stars): a static sensor circle that the
// ball picks up. While the coin multiplier runs, a coin is "multiplied": a coloured star with two
// pulsing rings behind it, worth its multiplier.
#include <box2d/box2d.h>

#include "gameplay/physics/ZQPhysicsSprite.h"

class Star : public ZQPhysicsSprite {
public:
    // A coin for the world's body; it gets its picture and body in prepare().
    static Star* create(b2World* world);
    ~Star() override;
    bool init() override;

    // Picture "star_45.png" and a static sensor circle of 0.7 × the picture's unscaled width at
    // the coin's position (place the coin first). The body follows the sprite.
    void prepare();
    // The look and value of a coin worth n: green (n = 2 and anything unlisted), purple (3) or red
    // (4) star, with rings of the multiplier colour of max(n − 2, 0).
    void set_is_multiplied(int n);
    void collect_star() {}

    virtual b2World* getWorld() const { return World; }
    virtual void setWorld(b2World* world) { World = world; }
    virtual bool getIs_multiplied() const { return Is_multiplied; }
    virtual void setIs_multiplied(bool v) { Is_multiplied = v; }

    int multiplier = 1;

protected:
    b2World* World = nullptr;  // not owned
    bool Is_multiplied = false;

private:
    void addRing(int index, const engine::Color3B& color);
};
