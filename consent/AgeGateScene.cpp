/*
 * Builds the age screen and carries the chosen age from slider to game start. The constructor
 * fills the text table, then init lays out the widgets and hooks the slider and button to
 * sliderEvent and confirmButtonEvent. Each slider change turns a percent into an age, which
 * updates the readout and decides whether the button can be pressed; a confirmed press hands that
 * age on and starts the game. Both handlers use widget pointers that init sets, so init has to
 * succeed before either one runs.
 */
#include "consent/AgeGateScene.h"

#include <cmath>

#include "app/PlatformManager.h"
#include "consent/ConsentRoutes.h"
#include "consent/ConsentWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Create.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RichText.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/services/Device.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr const char* kWhitePanel = "legal_screen/white_rounded_panel.png";
constexpr const char* kGreyPanel = "legal_screen/grey_rounded_panel.png";
constexpr const char* kSliderBar = "legal_screen/grey_slider.png";
constexpr const char* kSliderProgress = "legal_screen/blue_slider.png";
constexpr const char* kSliderThumb = "legal_screen/slider_thumb.png";
// Fixed English wording that does not go through the language table, like the two bound labels
// beside the slider.
constexpr const char* kHint = "< Drag the slider to select >";
const engine::Color3B kTitleBlue{20, 110, 190};

engine::Label* addLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                        const engine::Vec2& position) {
    auto* label = consent::makeLabel(text, font, size, engine::Color3B::BLACK, position);
    parent->addChild(label);
    return label;
}

}  // namespace

// The lambda runs init after construction because a constructor has no bool result with which to
// report failure.
AgeGateScene* AgeGateScene::createScene() {
    return engine::createOrNull<AgeGateScene>([](AgeGateScene& scene) { return scene.init(); });
}

// The table has to exist before init, which looks up its texts through getTranslationString.
AgeGateScene::AgeGateScene() : texts(consent::buildAgeGateTexts()) {}

AgeGateScene::~AgeGateScene() = default;

std::string AgeGateScene::getTranslationString(const std::string& language, const std::string& key) const {
    return consent::lookUpAgeGateText(texts, language, key);
}

bool AgeGateScene::init() {
    if (!engine::Scene::init()) return false;
    const std::string lang = engine::Device::getCurrentLanguageCode();
    ENGINE_LOG_INFO("currentLang: %s ", lang.c_str());
    auto text = [&](const char* key) { return getTranslationString(lang, key); };

    auto& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();

    addChild(engine::LayerColor::create({0, 0, 0, 0}));

    auto* panel = engine::Scale9Sprite::create(kWhitePanel);
    panel->setContentSize({0.9f * visible.width, 0.5f * visible.height});
    panel->setPosition({origin.x + 0.5f * visible.width, origin.y + 0.5f * visible.height});
    addChild(panel);
    // From here on sizes and positions are fractions of the panel, so the screen origin no longer
    // enters into them.
    const engine::Size p = panel->getContentSize();

    auto* title = consent::makeLabel(text("title"), consent::kFontBold, 0.06f * p.height, kTitleBlue,
                                     {0.5f * p.width, 0.92f * p.height});
    panel->addChild(title);

    // Made directly because addLabel takes neither a text box width nor an alignment.
    auto* request = engine::Label::createWithTTF(text("slider-text"), consent::kFontRegular, 0.03f * p.height,
                                                 {0.8f * p.width, 0}, engine::TextHAlignment::LEFT,
                                                 engine::TextVAlignment::TOP);
    request->setTextColor(engine::Color4B::BLACK);
    request->setPosition({0.5f * p.width, 0.81f * p.height});
    panel->addChild(request);

    auto* readout = engine::Scale9Sprite::create(kGreyPanel);
    readout->setContentSize({0.85f * p.width, 0.175f * p.height});
    readout->setPosition({0.5f * p.width, 0.62f * p.height});
    panel->addChild(readout);
    // Starts as a dash although age is 0, so the player sees that nothing has been chosen; the
    // first percentage change replaces it with a number.
    ageLabel = addLabel(readout, "-", consent::kFontExtraBold, 0.12f * p.height,
                        {0.5f * readout->getContentSize().width, 0.5f * readout->getContentSize().height});

    slider = engine::ui::Slider::create();
    slider->loadBarTexture(kSliderBar);
    slider->loadProgressBarTexture(kSliderProgress);
    slider->loadSlidBallTextures(kSliderThumb, kSliderThumb);
    // Set before the listener is attached, so this initial value cannot reach sliderEvent while
    // confirmButton is still null.
    slider->setPercent(0);
    const engine::Size barSize = slider->getContentSize();
    // Fits the bar to 0.8 of the panel width: a 400 wide bar in a 600 wide panel gets 480 / 400 =
    // 1.2. The check avoids dividing by zero when the bar has no width.
    if (barSize.width > 0) slider->setScale(0.8f * p.width / barSize.width);
    const engine::Vec2 sliderAt{0.5f * p.width, 0.41f * p.height};
    slider->setPosition(sliderAt);
    slider->addEventListener(
        [this](engine::Ref* sender, engine::ui::Slider::EventType type) { sliderEvent(sender, type); });
    panel->addChild(slider);

    const float boundY = sliderAt.y + 0.075f * p.height;
    addLabel(panel, "0", consent::kFontRegular, 0.035f * p.height, {sliderAt.x - barSize.width / 2, boundY})
        ->setAnchorPoint({0, 0.5f});
    // The plus marks 60 as standing for everyone of that age or older. The text repeats kMaxAge by
    // hand, so the two must change together.
    addLabel(panel, "60+", consent::kFontRegular, 0.035f * p.height, {sliderAt.x + barSize.width / 2, boundY})
        ->setAnchorPoint({1, 0.5f});
    addLabel(panel, kHint, consent::kFontRegular, 0.025f * p.height, {0.5f * p.width, sliderAt.y - 0.06f * p.height});

    panel->addChild(
        consent::makeRichText(text("links-text"), 0.03f * p.height, 0.85f * p.width, {0.5f * p.width, 0.3f * p.height}));

    confirmButton = engine::ui::Button::create(consent::kBlueButtonImage, consent::kBlueButtonImage,
                                               consent::kGreyButtonImage);
    confirmButton->setScale9Enabled(true);
    confirmButton->setContentSize({0.85f * p.width, 0.12f * p.height});
    confirmButton->setPressedActionEnabled(true);
    confirmButton->setTitleText(text("confirm-button"));
    confirmButton->setTitleFontName(consent::kFontExtraBold);
    // The panel is half the visible height, so this equals 0.03 of the panel height.
    confirmButton->setTitleFontSize(0.015f * visible.height);
    confirmButton->setPosition({0.5f * p.width, 0.1f * p.height});
    // Matches the starting age of 0; sliderEvent enables the button later.
    confirmButton->setEnabled(false);
    confirmButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { confirmButtonEvent(sender, type); });
    panel->addChild(confirmButton);
    return true;
}

// Float division keeps the fraction: 25 gives 15, while 26 gives 15.6 and rounds to 16, the first
// percent that allows confirming. Neighbouring percents can share an age, as 1 and 2 both give 1.
// Nothing is clamped here.
int AgeGateScene::ageForPercent(int percent) {
    return static_cast<int>(std::lround(static_cast<float>(percent) / 100.0f * static_cast<float>(kMaxAge)));
}

void AgeGateScene::sliderEvent(engine::Ref* sender, engine::ui::Slider::EventType type) {
    if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) return;
    // The cast also yields null for a null sender, so both cases leave the age unchanged.
    auto* source = dynamic_cast<engine::ui::Slider*>(sender);
    if (!source) return;
    age = ageForPercent(source->getPercent());
    ageLabel->setString(std::to_string(age));
    // Evaluated on every change, so dragging back below 16 disables the button again.
    confirmButton->setEnabled(age >= kMinConfirmAge);
}

void AgeGateScene::confirmButtonEvent(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // Once: the scene is on its way out.
    if (confirmed || age < kMinConfirmAge) return;
    // Set before the calls below, so a further touch during the hand-over does nothing.
    confirmed = true;
    ENGINE_LOG_DEBUG("Age confirmed: %s", ageLabel->getString().c_str());  // the age is personal: debug level
    // The age is passed on and stored before startGame, so both have happened by the time the next
    // scene is requested.
    PlatformManager::setAgeGateInfo(age);
    engine::UserDefault::getInstance().setIntegerForKey(kAgeKey, age);
    consent::startGame();
}
