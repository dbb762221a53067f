#pragma once
// A pickup that the scene flies from where a coin or an extra life was won to its counter on the
// heads-up display: a plain sprite, with an optional coloured trail that follows it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "gameplay/CustomMotionStreak.h"

enum FLYING_OBJECT_TYPE { FLYING_OBJECT_NONE = -1, FLYING_OBJECT_COIN = 1, FLYING_OBJECT_EXTRA_LIFE = 2 };

class FlyingObject : public engine::Sprite {
public:
    // "star_45.png" for a coin, "extra_lives.png" for an extra life; null for any other type.
    static FlyingObject* createWithType(FLYING_OBJECT_TYPE type);
    ~FlyingObject() override;
    // The sprite from the file Texture_title; false when there is none.
    bool init() override;

    // With true (the pickup must be in its parent already): a trail of the tile colour just
    // behind the pickup, in the same parent. With false nothing happens.
    void prepare(bool withTrail);
    // Keeps the trail, if any, on the pickup and 0.65 of its width wide. Call it every frame.
    void updatePosition();

    virtual FLYING_OBJECT_TYPE getObject_type() const { return Object_type; }
    virtual void setObject_type(FLYING_OBJECT_TYPE type) { Object_type = type; }
    virtual std::string getTexture_title() const { return Texture_title; }
    virtual void setTexture_title(std::string title) { Texture_title = std::move(title); }
    virtual engine::Color3B getTile_color() const { return Tile_color; }
    virtual void setTile_color(const engine::Color3B& color) { Tile_color = color; }

    // Set by the scene when the flight has arrived; the scene then removes the trail and the pickup.
    bool finished = false;
    // The trail, held while the pickup lives; the scene removes it from its parent and clears it.
    engine::RefPtr<CustomMotionStreak> trail;

protected:
    FLYING_OBJECT_TYPE Object_type = FLYING_OBJECT_NONE;
    std::string Texture_title;
    engine::Color3B Tile_color = engine::Color3B::WHITE;
};
