#pragma once
// The settings screen: a header titled "SETTINGS" with a back button, one row per switch the
// settings list names (a collection view that never scrolls), a privacy button and, along the
// bottom edge, a banner with a wobbling cross-promotion button for one of the publisher's other
// games, the studio's title and its Facebook and Instagram buttons.
//
// The screen changes no switch itself: a tapped row tells the delegate, which flips the stored
// switch, and the row then reads the new state back. The owner builds it with create(), sets the
// delegate, calls animateOnEnter(true) and wires the back and privacy buttons; it lives until the
// owner removes it. Every opening draws a new promo entry and marks both follow rewards as given,
// so following the studio's pages only opens them. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/PlatformManager.h"
#include "scene/GameLayer.h"
#include "screens/SettingsDelegate.h"
#include "widgets/ZQCollectionViewDelegate.h"

class ZQCollectionView;

class SettingsLayer : public GameLayer, public ZQCollectionViewDelegate {
public:
    // Coins, the point they fly from and the delay before they fly.
    using FollowRewardCallback = std::function<void(int amount, engine::Vec2 from, float delay)>;

    static constexpr int kPromoEntries = 5;
    static constexpr const char* kPrivacyPicture = "settings/gdpr.png";
    static constexpr const char* kSeparatorPicture = "settings/separator.png";  // the banner's top

    static SettingsLayer* create();
    // The pictures the screen shows as it opens, the largest first: the banner's strip, each promo
    // picture the banner may draw, and the rows' track and switch.
    static std::vector<std::string> pictures();
    // The banner's strip along the bottom of a screen of that size, as the banner shows it.
    static engine::Sprite* createBannerStrip(const engine::Size& layer);

    // Builds the whole screen at once, the bottom banner too when `banner` is true.
    using GameLayer::animateOnEnter;
    void animateOnEnter(bool banner);

    virtual SettingsDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(SettingsDelegate* value) { delegate = value; }

    // The list's data source: one section, one row per listed switch.
    int getNumberOfSections(ZQCollectionView* view) override;
    int getNumberOfItems(ZQCollectionView* view, int section) override;
    engine::Size getCellSize(ZQCollectionView* view) override;
    ZQCollectionViewCell* getCellItem(ZQCollectionView* view, int section, int item) override;
    // Tells the delegate, vibrates when vibration has just been switched on, clicks (heard only
    // when sound effects are on afterwards) and animates the row's switch.
    void didSelectCell(ZQCollectionView* view, ZQCollectionViewCell* cell) override;
    float getSeperatorAfter(ZQCollectionView* view, int section) override;
    float getSeperatorBefore(ZQCollectionView* view, int section) override;

    // Opens the store page of the drawn entry's game; nothing before an entry is drawn.
    void did_select_pellwick_promo();

    // The follow reward of page n (1 Facebook, 2 Instagram) as given: "stars_given_<n>".
    static void set_apples_given(int n);
    static bool get_apples_given(int n);

    // The promo entry of a draw u from 1 to 100: half the time 5, a quarter each 4 and 3.
    static int promo_entry_for_draw(int u);
    // An entry's picture and promoted game; "" and -1 outside 1 to 5.
    static std::string promo_picture(int entry);
    static promo_type promo_game(int entry);

    int getPromoEntry() const { return promoEntry; }
    ZQButton* getPrivacyButton() const { return privacyButton; }
    ZQButton* getPromoButton() const { return promoButton; }
    ZQButton* getFacebookButton() const { return facebookButton; }
    ZQButton* getInstagramButton() const { return instagramButton; }
    ZQCollectionView* getListView() const { return listView; }
    const FollowRewardCallback& getFollowRewardCallback() const { return followRewardCallback; }
    void setFollowRewardCallback(FollowRewardCallback fn) { followRewardCallback = std::move(fn); }

private:
    void buildBanner();
    void buildList();

    ZQButton* privacyButton = nullptr;
    int promoEntry = -1;
    ZQButton* promoButton = nullptr;
    SettingsDelegate* delegate = nullptr;
    ZQCollectionView* listView = nullptr;
    // Never run: both follow rewards are marked as given before the follow buttons exist.
    FollowRewardCallback followRewardCallback;
    ZQButton* facebookButton = nullptr;
    ZQButton* instagramButton = nullptr;
};
