// The pages of the privacy screen: the main page from the texts reply, the two sub pages that
// lead to the deletion request, and the final page after it.
#include <optional>

#include "app/PlatformManager.h"
#include "consent/ConsentWidgets.h"
#include "consent/LegalScreen.h"
#include "consent/PageText.h"
#include "consent/PrivacyReplies.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/services/Device.h"

namespace {

// These three are the values of a target's "type" that onMenuClick acts on.
constexpr int kOpenUrl = 1;
constexpr int kOpenPage = 2;
constexpr int kOpenConsentWindow = 3;
constexpr float kFirstMenuRow = 0.75f;
// Rows run downwards from the first: 0.75, 0.69, 0.63 and so on, as fractions of the height.
constexpr float kMenuRowStep = 0.06f;
const engine::Color3B kWarningRed{201, 30, 31};

engine::Size visibleSize() { return engine::Director::getInstance().getVisibleSize(); }

// A missing target and a target without a type both give an empty result, so callers need a single
// test.
std::optional<int> targetType(const rapidjson::Value* target) {
    return target ? consent::intMember(*target, "type") : std::nullopt;
}

}  // namespace

// The page must be part of the texts member, because the button handlers keep pointers into it
// after this returns. Title and menus may be missing; the back button is added in any case.
void LegalScreen::createMainPage(const rapidjson::Value& page) {
    clearContainer(State::MainPage);
    const engine::Size s = screenSize();
    container->addChild(consent::makeIcon(0.1f * s.width, s));
    if (auto title = consent::stringMember(page, "title")) container->addChild(consent::makePageTitle(*title, s));

    if (const rapidjson::Value* menus = consent::arrayMember(page, "menus")) {
        int row = 0;
        for (const rapidjson::Value& entry : menus->GetArray()) {
            const auto text = consent::stringMember(entry, "text");
            const rapidjson::Value* target = consent::objectMember(entry, "target");
            // A button without a label would tell the player nothing.
            if (!text) continue;
            // An entry without a type compares unequal here and keeps its button, though tapping
            // it does nothing.
            if (targetType(target) == kOpenConsentWindow && !privacyCountry) continue;
            // The row advances only for buttons that are made, so a skipped entry leaves no gap:
            // with the second of three entries skipped, the others stand at 0.75 and 0.69.
            auto* button = consent::makeTextButton(consent::ButtonLook::Blue,
                                                   consent::truncateUtf8(*text, kMenuLabelChars), s,
                                                   kFirstMenuRow - kMenuRowStep * static_cast<float>(row++));
            // The target may be null here; onMenuClick checks for that.
            button->addClickEventListener([this, target](engine::Ref*) { onMenuClick(target); });
            container->addChild(button);
            mainMenuButtons.push_back(button);
        }
    }

    auto* back = consent::makeTextButton(consent::ButtonLook::Grey,
                                         consent::stringMember(page, "backText").value_or(kDefaultBackText), s,
                                         0.2f, 0.05f);
    back->addClickEventListener([this](engine::Ref* sender) { menuCloseCallback(sender); });
    container->addChild(back);
    // The back button is listed too, so it is disabled and dimmed with the menu while a sub page
    // is open.
    mainMenuButtons.push_back(back);
}

void LegalScreen::onMenuClick(const rapidjson::Value* target) {
    const auto type = targetType(target);
    // Past this point the target is known to be non-null, since a type was read from it. Types not
    // listed below are ignored.
    if (!type) return;
    switch (*type) {
        case kOpenUrl:
            if (auto url = consent::stringMember(*target, "url")) engine::Device::openURL(*url);
            break;
        case kOpenPage:
            if (const rapidjson::Value* page = consent::objectMember(*target, "page")) createFirstSubPage(*page);
            break;
        case kOpenConsentWindow:
            PlatformManager::openGDRP_window();
            break;
        default:
            break;
    }
}

// Shared by both sub pages and the final page. A missing title or content is left out and the
// other parts keep their places.
void LegalScreen::addPageHeader(engine::Node* layer, const rapidjson::Value& page) {
    const engine::Size v = visibleSize();
    layer->addChild(consent::makeIcon(0.1f * screenSize().width, v));
    if (auto title = consent::stringMember(page, "title")) layer->addChild(consent::makePageTitle(*title, v));
    if (auto content = consent::stringMember(page, "content")) layer->addChild(consent::makePageContent(*content, v));
}

// The button comes back without a handler and the caller must attach one: the sub pages close
// themselves with it, the final page quits.
engine::ui::Button* LegalScreen::addBackButton(engine::Node* layer, const rapidjson::Value& page, float y) {
    auto* back = consent::makeTextButton(consent::ButtonLook::Grey,
                                         consent::stringMember(page, "backText").value_or(kDefaultBackText),
                                         visibleSize(), y);
    layer->addChild(back);
    return back;
}

namespace {

// The confirm button of a sub page, when the page names one: red as a warning, else blue.
engine::ui::Button* addConfirmButton(engine::Node* layer, const rapidjson::Value& page) {
    const auto text = consent::stringMember(page, "confirmText");
    // The callers check for this null; such a page offers only its back button.
    if (!text) return nullptr;
    const auto look = consent::isTrueMember(page, "showConfirmAsWarning") ? consent::ButtonLook::Red
                                                                            : consent::ButtonLook::Blue;
    auto* confirm = consent::makeTextButton(look, *text, visibleSize(), 0.25f);
    confirm->setTitleColor(engine::Color3B::WHITE);
    layer->addChild(confirm);
    return confirm;
}

}  // namespace

// Opens over the main page and stays beneath the second page, so going back from there returns
// here.
void LegalScreen::createFirstSubPage(const rapidjson::Value& page) {
    engine::LayerColor* layer = pushSubPage(State::FirstSubPage);
    addPageHeader(layer, page);
    if (auto* confirm = addConfirmButton(layer, page)) {
        const rapidjson::Value* targetPage = consent::objectMember(page, "targetPage");
        // The next page sits two levels down, at targetPage.page. If either level is missing this
        // is null and a tap on the confirm button does nothing. The pointer stays valid after this
        // call because the page belongs to the texts member.
        const rapidjson::Value* next = targetPage ? consent::objectMember(*targetPage, "page") : nullptr;
        confirm->addClickEventListener([this, next](engine::Ref*) {
            if (next) createSecondSubPage(*next);
        });
    }
    addBackButton(layer, page, 0.2f)->addClickEventListener([this](engine::Ref*) { closeTopSubPage(); });
}

void LegalScreen::createSecondSubPage(const rapidjson::Value& page) {
    engine::LayerColor* layer = pushSubPage(State::SecondSubPage);
    addPageHeader(layer, page);
    if (auto warning = consent::stringMember(page, "bottomWarningText")) {
        const engine::Size v = visibleSize();
        // A plain label does not interpret markup, so the tags are taken out first. The line is
        // placed at 0.3 of the height, just above the confirm button at 0.25.
        auto* line = engine::Label::createWithTTF(consent::stripTags(*warning), consent::kFontBold, 0.014f * v.height,
                                                  {0.9f * v.width, 0}, engine::TextHAlignment::LEFT);
        line->setTextColor(engine::Color4B(kWarningRed, 255));
        line->setPosition({0.5f * v.width, 0.3f * v.height});
        layer->addChild(line);
    }
    // Unlike the first page's button, this one starts the deletion. The handler gets the button
    // itself so that confirmDeletion can disable it.
    if (auto* confirm = addConfirmButton(layer, page))
        confirm->addClickEventListener([this, confirm](engine::Ref*) { confirmDeletion(confirm); });
    addBackButton(layer, page, 0.2f)->addClickEventListener([this](engine::Ref*) { closeTopSubPage(); });
}

// Called once the reply has closed all other pages, so this is the only entry on the stack. The
// page given here lives in a document local to onDeletionReply, so no handler may keep a pointer
// into it.
void LegalScreen::createFinalPage(const rapidjson::Value& page) {
    engine::LayerColor* layer = pushSubPage(State::FinalPage);
    addPageHeader(layer, page);
    // Takes its label from "backText" like the other back buttons, but it leads out of the game
    // and not to an earlier page.
    engine::ui::Button* button = addBackButton(layer, page, 0.15f);
    button->addClickEventListener([this, button](engine::Ref*) { quit(button); });
}
