#include "widgets/ZQTabBar.h"

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/render/Create.h"
#include "widgets/TouchListener.h"

ZQTabBar* ZQTabBar::createWithSize(const engine::Size& size) {
    return engine::createOrNull<ZQTabBar>([&](ZQTabBar& bar) {
        if (!bar.init()) return false;
        bar.setTextureRect({0, 0, size.width, size.height});
        bar.setOpacity(0);
        return true;
    });
}

ZQTabBar::~ZQTabBar() { engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this); }

bool ZQTabBar::init() {
    if (!engine::Sprite::init()) return false;
    addSwallowingTouchListener(this);
    return true;
}

void ZQTabBar::configure() {
    if (!tabBarDelegate) return;
    const engine::Size& size = getContentSize();
    const int count = tabBarDelegate->getNumberOfTabItems(this);
    for (int i = 0; i < count; ++i) {
        ZQTabBarItem* item = tabBarDelegate->getTabItem(this, i);
        if (!item) continue;  // a delegate that breaks its word gets a gap, not a crash
        // Laid out in the bar's own space, so a scaled bar scales its tabs once, with itself.
        const int now = tabBarDelegate->getNumberOfTabItems(this);
        const float tabWidth = now > 0 ? size.width / now : 0;
        const float tabHeight = size.height;
        item->setTextureRect({0, 0, tabWidth, tabHeight});
        item->setPosition(tabWidth * i + tabWidth * 0.5f, tabHeight * 0.5f);
        item->setIndex(i);
        addChild(item);
        allItems.emplace_back(item);
    }
}

std::vector<ZQTabBarItem*> ZQTabBar::getAllItems() const {
    std::vector<ZQTabBarItem*> items;
    items.reserve(allItems.size());
    for (const auto& item : allItems) items.push_back(item.get());
    return items;
}

void ZQTabBar::setAllItems(std::vector<ZQTabBarItem*> items) {
    allItems.clear();
    for (ZQTabBarItem* item : items)
        if (item) allItems.emplace_back(item);
}

ZQTabBarItem* ZQTabBar::getItemByIndex(int index) const {
    for (const auto& item : allItems)
        if (item->getIndex() == index) return item.get();
    return nullptr;
}

void ZQTabBar::selectItemByIndex(int index) {
    if (tabBarDelegate) tabBarDelegate->didSelectTabItem(this, getItemByIndex(index));
}

void ZQTabBar::changeItemByIndex(int index) {
    if (tabBarDelegate) tabBarDelegate->didChangeTabItem(this, getItemByIndex(index));
}

bool ZQTabBar::hits(const ZQTabBarItem* item, const engine::Vec2& worldPoint) {
    if (!item->getParent()) return false;
    const engine::Size& own = item->getContentSize();
    return item->getNodeToWorldTransform().applyToRect({0, 0, own.width, own.height}).containsPoint(worldPoint);
}

bool ZQTabBar::shown() const {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ZQTabBar::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!shown()) return false;
    const engine::Vec2 start = touch->getStartLocation();
    // A copy: the delegate may rebuild the tabs.
    for (ZQTabBarItem* item : getAllItems()) {
        if (!hits(item, start)) continue;
        if (tabBarDelegate) tabBarDelegate->didSelectTabItem(this, getItemByIndex(item->getIndex()));
        return true;
    }
    return false;
}
