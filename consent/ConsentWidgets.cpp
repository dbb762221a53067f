/*
 * Builds the nodes that the consent pages are put together from, scaling each to the area it is
 * given. The make functions keep no state and attach nothing: the caller adds the returned node to
 * its page. swallowTouches instead works on a node that already exists.
 */
#include "consent/ConsentWidgets.h"

#include "consent/PageText.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"

namespace consent {

engine::Sprite* makeIcon(float width, const engine::Size& area) {
    auto* icon = engine::Sprite::create(kIconImage);
    const float own = icon->getContentSize().width;
    // An image of width 0 would divide by zero, so its scale is left alone. Otherwise one factor
    // serves both axes: 200 wide shown at 100 gives 0.5, and the height follows.
    if (own > 0) icon->setScale(width / own);
    icon->setPosition({0.5f * area.width, 0.9f * area.height});
    return icon;
}

engine::Label* makePageTitle(const std::string& text, const engine::Size& area) {
    auto* title = engine::Label::createWithTTF(text, kFontExtraBold, 0.02f * area.height, {0.9f * area.width, 0},
                                               engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    title->setTextColor(engine::Color4B::BLACK);
    title->setPosition({0.5f * area.width, 0.85f * area.height});
    return title;
}

engine::RichText* makeRichText(const std::string& markup, float fontSize, float width, const engine::Vec2& top) {
    // These are the defaults for text whose markup sets nothing else. The size travels as a
    // string, so 14 becomes "14.000000".
    auto* text = engine::RichText::createWithXML(markup, {{engine::RichText::KEY_FONT_FACE, kFontRegular},
                                                          {engine::RichText::KEY_FONT_SIZE, std::to_string(fontSize)},
                                                          {engine::RichText::KEY_FONT_COLOR_STRING, "#000000"}});
    // Must be off for the fixed width below to count; the height of 0 leaves the number of lines
    // open.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({width, 0});
    // Anchoring at the top middle makes a longer text grow downwards instead of up into the title.
    text->setAnchorPoint({0.5f, 1.0f});
    text->setPosition(top);
    return text;
}

engine::RichText* makePageContent(const std::string& serverMarkup, const engine::Size& area) {
    // In a 1000 by 2000 area this gives type of 28 in a column 900 wide, hanging from (500, 1600).
    return makeRichText(serverPageMarkup(serverMarkup), 0.014f * area.height, 0.9f * area.width,
                        {0.5f * area.width, 0.8f * area.height});
}

engine::ui::Button* makeTextButton(ButtonLook look, const std::string& title, const engine::Size& area, float y,
                                   float heightFraction) {
    const char* image = look == ButtonLook::Blue ? kBlueButtonImage
                        : look == ButtonLook::Red ? kRedButtonImage
                                                  : kGreyButtonImage;
    auto* button = engine::ui::Button::create(image);
    // Has to be on for the size below to stretch the image's middle while its rounded corners keep
    // their shape.
    button->setScale9Enabled(true);
    button->setContentSize({0.8f * area.width, heightFraction * area.height});
    button->setTitleFontName(kFontExtraBold);
    button->setTitleFontSize(0.015f * area.height);
    button->setTitleText(title);
    if (look == ButtonLook::Grey) button->setTitleColor(engine::Color3B::BLACK);
    button->setPosition({0.5f * area.width, y * area.height});
    return button;
}

engine::Label* makeLoadingLabel(const engine::Size& area) {
    return makeLabel(kLoadingText, kFontExtraBold, 0.03f * area.height, engine::Color3B::BLACK,
                     {0.5f * area.width, 0.5f * area.height});
}

engine::Label* makeLabel(const std::string& text, const char* font, float size, const engine::Color3B& color,
                         const engine::Vec2& position) {
    auto* label = engine::Label::createWithTTF(text, font, size);
    label->setTextColor(engine::Color4B(color, 255));
    label->setPosition(position);
    return label;
}

void swallowTouches(engine::Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Scene graph priority follows drawing order, so buttons placed on the node still get a touch
    // before this listener claims it.
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace consent
