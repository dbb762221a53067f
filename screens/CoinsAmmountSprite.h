#pragma once
// The counter of the game: an icon and a number side by side (coins, tokens, extra lives, reward
// amounts). It is a button, so a screen can make it tappable. Every setCoins lays it out again and
// sizes it to its content (number + gap + icon), so callers place it by its anchor point and read
// its size back. Icon and number sit on the content sprite, so the press feedback scales both.
// A missing picture or font gives an empty icon or a default-font number, never a failure.
#include <cstdint>
#include <string>

#include "widgets/ZQButton.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CoinsAmmountSprite : public ZQButton {
public:
    static constexpr const char* kGreyStar = "star_45_blacknwhite.png";  // color_black_n_white's icon
    // A counter of that height; the gap between icon and number is a quarter of it.
    static CoinsAmmountSprite* createWithHeight(float height);

    // Takes effect at the next setCoins: false puts the number left of the icon.
    virtual bool getLabelOnRight() const { return labelOnRight; }
    virtual void setLabelOnRight(bool value) { labelOnRight = value; }

    // The icon, made on first use: "star_45.png" at 0.9 of the counter's height. Callers may change
    // its picture (tokens, extra lives).
    engine::Sprite* getCoinSprite();
    // The number, made on first use.
    engine::Label* getCoinsLabel();
    // Shows prefix + n and lays the counter out; with animate it also pops.
    void setCoins(int n, bool animate);
    float getCoinHeight() const { return height; }

    // The number's colour: white over a screen, the theme's element colour over the play field.
    void color_white();
    void color_dark();
    void refresh_ui();
    // A grey or a coloured star.
    void color_black_n_white();
    void color_colorfull();

    // After the delay, number and icon fade to full opacity (or to 0) over the duration.
    void fade_in(float duration, float delay);
    void fade_out(float duration, float delay);

    // The collect pop: from 1.2 back to 1.0 with an elastic ease.
    void animateCoinsCollect();
    void animate_on_collect();
    // A "+n" bubble that grows beside the icon after the delay and shrinks after `hold`.
    void animate_increaseBubble(int n, float delay, float hold);

    // Put in front of the number ("+" for reward amounts).
    std::string prefix;
    // Between icon and number.
    float gap = 0;

private:
    bool initWithHeight(float h);
    void pop();
    void fadeParts(uint8_t opacity, float duration, float delay);

    engine::Sprite* coinSprite = nullptr;
    engine::Label* coinsLabel = nullptr;
    engine::Sprite* bubbleSprite = nullptr;
    engine::Label* bubbleLabel = nullptr;
    engine::Sprite* bubbleHolder = nullptr;
    bool labelOnRight = false;
    float height = 0;
};
