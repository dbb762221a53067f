#pragma once
// The backdrop that scrolls with the play: a repeating wall picked by the selected theme and night
// mode, an optional second texture (clouds) that lags behind the camera, and for two themes snow
// flakes (7001) or sakura petals (7009) that keep falling from above the ball. The textures grow
// upward ahead of the ball. The owner (the gameplay world, the free-gift scene) sets the ball's
// position every frame; the layer never takes a touch. The game scene gives its world
// `WeatherLayer::create` as the backdrop maker.
#include "gameplay/WorldBackdrop.h"
#include "scene/GameLayer.h"

namespace engine {
class Sprite;
}

class WeatherLayer : public GameLayer, public WorldBackdrop {
public:
    static WeatherLayer* create();
    bool init() override;

    engine::Node* backdropNode() override { return this; }
    virtual engine::Vec2 getBallPosition() const { return ballPosition; }
    void setBallPosition(const engine::Vec2& p) override { ballPosition = p; }

    // Applies the selected theme and night mode to the wall and the clouds.
    void refresh_ui() override;
    void update(float dt) override;

    // Launch `count` flakes or petals above `origin` (x: the span's right end, y: the height).
    void animate_snow_flakes(int count, const engine::Vec2& origin);
    void animate_sakuras(int count, const engine::Vec2& origin);

    engine::Sprite* getWall() const { return wall; }
    engine::Sprite* getClouds() const { return clouds; }

private:
    struct Fall {
        const char* picture;
        float minSize, maxSize;  // of 1 % of the container's width
        bool randomOpacity;
    };
    void launch(const Fall& fall, int count, const engine::Vec2& origin);
    engine::Sprite* makeWallSprite(const engine::Size& tile, float widthFactor, int z);

    engine::Vec2 ballPosition;
    engine::Sprite* wall = nullptr;
    engine::Sprite* clouds = nullptr;
    float spawnCountdown = 0;
};
