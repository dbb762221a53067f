#pragma once
// A strip of equal tabs side by side, supplied by a delegate, which hears which tab was tapped.
// The bar itself is invisible; only its tabs show, and highlighting a tab is the delegate's job.
//
//     ZQTabBar* bar = ZQTabBar::createWithSize({600, 80});
//     bar->setTabBarDelegate(this);
//     bar->configure();
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ZQTabBar;

// One tab: a plain sprite that knows its place in its bar. Whoever supplies it gives it its look.
class ZQTabBarItem : public engine::Sprite {
public:
    virtual int getIndex() const { return index; }
    virtual void setIndex(int value) { index = value; }

private:
    int index = 0;
};

class ZQTabBarDelegate {
public:
    virtual ~ZQTabBarDelegate() = default;
    virtual int getNumberOfTabItems(ZQTabBar* bar) = 0;
    // Never null.
    virtual ZQTabBarItem* getTabItem(ZQTabBar* bar, int index) = 0;
    // A tab was tapped or selected by index; null when no tab has the index asked for.
    virtual void didSelectTabItem(ZQTabBar* bar, ZQTabBarItem* item) = 0;
    // A tab was changed by index; null when no tab has the index asked for.
    virtual void didChangeTabItem(ZQTabBar* bar, ZQTabBarItem* item) = 0;
};

class ZQTabBar : public engine::Sprite {
public:
    static ZQTabBar* createWithSize(const engine::Size& size);
    ~ZQTabBar() override;
    bool init() override;

    // Builds the tabs from the delegate; call it once after setTabBarDelegate.
    virtual void configure();

    // A touch that starts on a tab of a shown bar is claimed and swallowed, the delegate told; others pass on.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}

    virtual ZQTabBarDelegate* getTabBarDelegate() const { return tabBarDelegate; }
    // Not owned.
    virtual void setTabBarDelegate(ZQTabBarDelegate* value) { tabBarDelegate = value; }
    virtual std::vector<ZQTabBarItem*> getAllItems() const;
    // Replaces the list; the tabs stay children of the bar as they are.
    virtual void setAllItems(std::vector<ZQTabBarItem*> items);

    // The first tab with that index, or null.
    ZQTabBarItem* getItemByIndex(int index) const;
    void selectItemByIndex(int index);
    void changeItemByIndex(int index);

private:
    // The tab's drawn box in world space holds the point.
    static bool hits(const ZQTabBarItem* item, const engine::Vec2& worldPoint);
    bool shown() const;

    ZQTabBarDelegate* tabBarDelegate = nullptr;
    std::vector<engine::RefPtr<ZQTabBarItem>> allItems;  // in index order; also the bar's children
};
