/*
 * Judges a single layout by the catalogue's rules in check_layout, and the whole set of layouts by
 * its totals in check_catalogue. For a single layout, Checker works inside its constructor: object
 * fields first, then baskets, then links, then the listed row and the goal; the link pass needs
 * the basket count that the basket pass stores. For the catalogue, each layout found is checked
 * that way, summed by summarize_layout and counted by count_layout, and the sums are then held
 * against kStated. Faults are gathered as lines of text instead of ending the run at the first, so
 * one mistake can yield several lines.
 */
#include "challenges/LayoutChecker.h"

#include <algorithm>
#include <string>

#include "challenges/Challenges.h"

namespace catalogue {
namespace {

// The default case is reached in practice: check_objects reports a kind outside the known range
// through fail, which asks for its name here.
const char* kind_name(int32_t kind) {
    switch (kind) {
        case CHALLENGE_OBJECT_BASKET: return "basket";
        case CHALLENGE_OBJECT_GOLD_BASKET: return "gold basket";
        case CHALLENGE_OBJECT_WALL: return "wall";
        case CHALLENGE_OBJECT_BOUNCY_CIRCLE: return "bouncy circle";
        case CHALLENGE_OBJECT_HOOP_PROTECTOR: return "hoop protector";
        case CHALLENGE_OBJECT_TOKEN: return "token";
        default: return "unknown kind";
    }
}

// Shares no kind with can_spin, so an object with both flags set always gets a fault: a wall for
// moving, a circle for spinning.
bool can_move(int32_t kind) {
    return kind == CHALLENGE_OBJECT_BASKET || kind == CHALLENGE_OBJECT_GOLD_BASKET ||
           kind == CHALLENGE_OBJECT_BOUNCY_CIRCLE || kind == CHALLENGE_OBJECT_TOKEN;
}

bool can_spin(int32_t kind) { return kind == CHALLENGE_OBJECT_WALL || kind == CHALLENGE_OBJECT_HOOP_PROTECTOR; }

// Keeps a reference to the layout's objects, so it must not outlive the layout. check_layout
// builds a temporary and takes its faults within one expression, which keeps to that.
class Checker {
public:
    // The type comes from the layout itself but the id from the caller, so a layout passed with
    // another id is judged by that other id's row, exceptions and goal.
    Checker(const ChallengeLayout& layout, int id)
        : objects_(layout.objects), type_(static_cast<CHALLENGE_TYPE>(layout.type)), id_(id) {
        const std::optional<LayoutSummary> listed = expected_layout_summary(type_, id_);
        // An empty list is right for an id without a row, and a fault for an id that has one.
        // Returning here also spares the later passes a layout without objects.
        if (objects_.empty()) {
            if (listed) fail("empty");
            return;
        }
        check_objects();
        check_baskets();
        // Must follow check_baskets, which sets ordinaryBaskets_; before it the count is still 0
        // and a link to the start basket's id could be taken for one to the next id.
        check_links();
        const LayoutSummary summary = summarize_layout(layout);
        if (layout.basket_count != summary.baskets)
            fail("basket count " + std::to_string(layout.basket_count) + " but " + std::to_string(summary.baskets) +
                 " baskets");
        // The rule passes above need no row, so a layout with an unlisted id still gets their
        // faults before this one. The comparisons below need the row, hence the return.
        if (!listed) {
            fail("no such challenge in the catalogue's tables");
            return;
        }
        if (!summary.matches(*listed)) fail("summary " + describe(summary) + ", listed " + describe(*listed));
        // Every hoop counts in a new-ball challenge; every token in a token challenge.
        const int goal = Challenges::get_challenge_requarement_by_id(id_, type_);
        // The start basket is not a hoop to score in, so it is taken off: new-ball 13 has 8
        // baskets, gold one included, and so needs a goal of 7.
        if (type_ == CHALLENGE_NEW_BALL && summary.baskets - 1 != goal)
            fail(std::to_string(summary.baskets - 1) + " hoops for a goal of " + std::to_string(goal));
        if (type_ == CHALLENGE_FORTUNE && summary.tokens != goal)
            fail(std::to_string(summary.tokens) + " tokens for a goal of " + std::to_string(goal));
    }

    std::vector<std::string> take() { return std::move(faults_); }

private:
    bool is(CHALLENGE_TYPE type, int id) const { return type_ == type && id_ == id; }
    void fail(const std::string& what) { faults_.push_back(what); }
    // The index must be valid, since the kind is read from the object. A basket at index 3 with
    // the wrong id gives "object 3 (basket): carries id 2, expected 1".
    void fail(size_t index, const std::string& what) {
        fail("object " + std::to_string(index) + " (" + kind_name(objects_[index].kind) + "): " + what);
    }

    void check_objects() {
        for (size_t i = 0; i < objects_.size(); ++i) {
            const CHALLENGE_OBJECT& o = objects_[i];
            if (o.kind < CHALLENGE_OBJECT_BASKET || o.kind > CHALLENGE_OBJECT_TOKEN) fail(i, "no such kind");
            const bool isWall = o.kind == CHALLENGE_OBJECT_WALL;
            const bool isProtector = o.kind == CHALLENGE_OBJECT_HOOP_PROTECTOR;
            // The conditional binds more loosely than ||, so a wall is held to the range 1 to 4
            // and any other kind to exactly -1. The protector test below works the same way.
            if (isWall ? o.wall_size < 1 || o.wall_size > 4 : o.wall_size != -1) fail(i, "wall size " + std::to_string(o.wall_size));
            if (isProtector ? o.protector_type < 1 || o.protector_type > 4 : o.protector_type != -1)
                fail(i, "protector kind " + std::to_string(o.protector_type));
            if (o.spinning && !can_spin(o.kind)) fail(i, "spins");
            // The moving type is judged only under this flag; an object that stands still may
            // carry any value there.
            if (o.moving) {
                if (!can_move(o.kind)) fail(i, "moves");
                if (o.moving_type < OBJECT_MOVING_HORIZONTAL || o.moving_type > OBJECT_MOVING_CIRCLE)
                    fail(i, "moving kind " + std::to_string(o.moving_type));
                if (o.moving_type == OBJECT_MOVING_ANGLED &&
                    !(o.kind == CHALLENGE_OBJECT_BOUNCY_CIRCLE && is(CHALLENGE_NEW_BALL, 17)))
                    fail(i, "moves on a slanted line");
            }
        }
    }

    // Collects the indices of the baskets in layout order. The first is taken as the start and the
    // last as the gold one, so the rules below are about order in the list, not only about height.
    void check_baskets() {
        std::vector<size_t> baskets;
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i].is_basket()) baskets.push_back(i);
        // Without a basket, front() and back() below would be undefined. ordinaryBaskets_ then
        // stays 0.
        if (baskets.empty()) {
            fail("no basket");
            return;
        }

        const size_t first = baskets.front();
        const CHALLENGE_OBJECT& start = objects_[first];
        if (start.kind != CHALLENGE_OBJECT_BASKET) fail(first, "the start basket is not an ordinary basket");
        if (start.y != 0.f) fail(first, "the start basket is not at y 0");
        if (start.moving) fail(first, "the start basket moves");
        // The two challenges named here are the listed exceptions; kStated counts the same two as
        // start_not_first.
        if (first != 0 && !is(CHALLENGE_BOUNCE, 22) && !is(CHALLENGE_NO_AIM, 20)) fail(first, "the start basket is not object 0");

        const int golds = static_cast<int>(std::count_if(baskets.begin(), baskets.end(), [&](size_t i) {
            return objects_[i].kind == CHALLENGE_OBJECT_GOLD_BASKET;
        }));
        if (golds != 1) fail(std::to_string(golds) + " gold baskets");
        const CHALLENGE_OBJECT& last = objects_[baskets.back()];
        if (last.kind != CHALLENGE_OBJECT_GOLD_BASKET) fail(baskets.back(), "the last basket is not the gold basket");
        if (last.link != -1) fail(baskets.back(), "the gold basket carries link " + std::to_string(last.link));

        int nextId = 0;
        for (size_t n = 0; n < baskets.size(); ++n) {
            const CHALLENGE_OBJECT& b = objects_[baskets[n]];
            // Both height tests are strict, so a basket level with the gold one, or with the
            // basket before it, passes.
            if (b.y > last.y) fail(baskets[n], "stands above the gold basket");
            if (n > 0 && b.y < objects_[baskets[n - 1]].y && !is(CHALLENGE_FORTUNE, 8))
                fail(baskets[n], "stands below the basket before it");
            // The increment sits behind the && and so runs for ordinary baskets alone, whether or
            // not the id fits. With ids 0, 2, 2 the second basket fails against 1, nextId becomes
            // 2 and the third passes: one wrong id gives one fault. The message subtracts 1 to
            // undo the increment.
            if (b.kind == CHALLENGE_OBJECT_BASKET && b.link != nextId++)
                fail(baskets[n], "carries id " + std::to_string(b.link) + ", expected " + std::to_string(nextId - 1));
        }
        // Ids start at 0, so the count is also the first id that no basket should have: ids 0 to 6
        // give 7.
        ordinaryBaskets_ = nextId;
    }

    // An obstacle belongs to a basket placed before it; the catalogue lists the few that do not.
    void check_links() {
        UnmatchedLinks found;
        for (size_t i = 0; i < objects_.size(); ++i) {
            const CHALLENGE_OBJECT& o = objects_[i];
            if (o.is_basket()) continue;
            if (o.kind == CHALLENGE_OBJECT_TOKEN && o.link != -1) fail(i, "a token with link " + std::to_string(o.link));
            // -1 means the object belongs to no basket. A token with any other link has been
            // reported above, but still goes through the search below.
            if (o.link == -1) continue;
            if (o.link < -1) {
                fail(i, "link " + std::to_string(o.link));
                continue;
            }
            // The gold basket never matches, so a link can be satisfied by an ordinary basket
            // alone.
            const auto names = [&](const CHALLENGE_OBJECT& b) { return b.kind == CHALLENGE_OBJECT_BASKET && b.link == o.link; };
            const auto here = objects_.begin() + static_cast<std::ptrdiff_t>(i);
            if (std::any_of(objects_.begin(), here, names)) continue;
            // Tested before the search among later baskets, so a link equal to the count is a
            // next-id link even if a basket with a wrong id happens to carry that number.
            // count_layout keeps the same order, so both sort links alike.
            if (o.link == ordinaryBaskets_)
                ++found.next_id;
            else if (std::any_of(here, objects_.end(), names))
                ++found.later;
            else
                fail(i, "link " + std::to_string(o.link) + " names no basket");
        }
        const UnmatchedLinks listed = expected_unmatched_links(type_, id_);
        // The numbers of unmatched links are compared, not the objects that carry them. Too few is
        // a fault as well as too many.
        if (found.next_id != listed.next_id)
            fail(std::to_string(found.next_id) + " links to the next basket id, listed " + std::to_string(listed.next_id));
        if (found.later != listed.later)
            fail(std::to_string(found.later) + " links to later baskets, listed " + std::to_string(listed.later));
    }

    const std::vector<CHALLENGE_OBJECT>& objects_;
    CHALLENGE_TYPE type_;
    int id_;
    int ordinaryBaskets_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace

LayoutSummary summarize_layout(const ChallengeLayout& layout) {
    LayoutSummary s;
    s.objects = static_cast<int>(layout.objects.size());
    for (const CHALLENGE_OBJECT& o : layout.objects) {
        switch (o.kind) {
            // Falls through on purpose so that the gold basket is also counted in baskets. With
            // several gold baskets the last one's height stays.
            case CHALLENGE_OBJECT_GOLD_BASKET: s.gold_y = o.y; [[fallthrough]];
            case CHALLENGE_OBJECT_BASKET: ++s.baskets; break;
            case CHALLENGE_OBJECT_WALL: ++s.walls; break;
            case CHALLENGE_OBJECT_BOUNCY_CIRCLE: ++s.bouncy_circles; break;
            case CHALLENGE_OBJECT_HOOP_PROTECTOR: ++s.hoop_protectors; break;
            case CHALLENGE_OBJECT_TOKEN: ++s.tokens; break;
        }
        if (o.moving) ++s.moving;
        // A spinning flag on a kind that cannot spin is left out of the sum; check_objects reports
        // it separately. The moving flag above is counted for every kind.
        if (o.spinning && can_spin(o.kind)) ++s.spinning;
    }
    return s;
}

std::vector<std::string> check_layout(const ChallengeLayout& layout, int id) { return Checker(layout, id).take(); }

namespace {

constexpr CHALLENGE_TYPE kTypes[] = {CHALLENGE_NEW_BALL, CHALLENGE_TIME,   CHALLENGE_SCORE,
                                     CHALLENGE_BOUNCE,   CHALLENGE_NO_AIM, CHALLENGE_FORTUNE};

// What the catalogue's text states about all 128 layouts together.
struct CatalogueTotals {
    // Used twice: kStated holds the expected figures, and check_catalogue fills a second one while
    // it walks the layouts.
    int layouts = 0;
    LayoutSummary all;  // gold y unused
    int ordinary_baskets = 0, gold_baskets = 0;
    int smallest = 0, largest = 0;       // objects in a layout
    int above_gold = 0;                  // layouts with an object higher than their gold basket
    int belonging = 0;                   // obstacles linked to a basket listed before them
    int belonging_to_start = 0;          // of these, linked to the start basket
    // Equal to belonging_to_start in kStated (7 and 7), so whatever is linked to a start basket is
    // expected to be a wall.
    int walls_belonging_to_start = 0;
    int next_id_layouts = 0, next_id_links = 0, later_links = 0;
    int start_not_first = 0;             // layouts whose object 0 is not the start basket
    int not_climbing = 0;                // layouts with a basket lower than the one before it
    int slanted = 0;                     // objects on a turned line
};

const CatalogueTotals kStated = [] {
    CatalogueTotals t;
    t.layouts = 128;
    // Filled in the order of LayoutSummary's fields. The figures must agree with each other: 1009
    // baskets, 256 walls, 589 circles, 65 protectors and 360 tokens make 2279 objects, and the
    // baskets are the 881 ordinary and 128 gold ones below.
    t.all = {2279, 1009, 256, 589, 65, 360, 325, 138};
    t.ordinary_baskets = 881;
    t.gold_baskets = 128;
    t.smallest = 3;
    t.largest = 97;
    t.above_gold = 33;
    t.belonging = 309;
    t.belonging_to_start = 7;
    t.walls_belonging_to_start = 7;
    t.next_id_layouts = 26;
    t.next_id_links = 40;
    t.later_links = 5;
    t.start_not_first = 2;
    t.not_climbing = 1;
    t.slanted = 2;
    return t;
}();

// Leaves gold_y alone, since a sum of heights means nothing; the sums are therefore matched with a
// huge tolerance.
void add(LayoutSummary& sum, const LayoutSummary& s) {
    sum.objects += s.objects;
    sum.baskets += s.baskets;
    sum.walls += s.walls;
    sum.bouncy_circles += s.bouncy_circles;
    sum.hoop_protectors += s.hoop_protectors;
    sum.tokens += s.tokens;
    sum.moving += s.moving;
    sum.spinning += s.spinning;
}

void count_layout(const std::vector<CHALLENGE_OBJECT>& objects, CatalogueTotals& t) {
    const int size = static_cast<int>(objects.size());
    // The caller must have counted this layout in t.layouts already. The first layout sets the
    // minimum outright; taking the smaller of its size and the initial 0 would leave 0 for good.
    t.smallest = t.layouts == 1 ? size : std::min(t.smallest, size);
    t.largest = std::max(t.largest, size);

    float goldY = 0, lastBasketY = 0;
    int ordinary = 0;
    bool climbs = true, seenBasket = false;
    // A pass of its own, because the gold height and the number of ordinary baskets must be known
    // before the obstacles are judged, and an obstacle may be listed before the gold basket.
    for (const CHALLENGE_OBJECT& o : objects) {
        if (!o.is_basket()) continue;
        if (o.kind == CHALLENGE_OBJECT_GOLD_BASKET) {
            goldY = o.y;
            ++t.gold_baskets;
        } else {
            ++ordinary;
            ++t.ordinary_baskets;
        }
        if (seenBasket && o.y < lastBasketY) climbs = false;
        lastBasketY = o.y;
        seenBasket = true;
    }
    // Counts the layout once, however many of its baskets step down.
    if (!climbs) ++t.not_climbing;
    if (!objects.empty() && objects.front().kind != CHALLENGE_OBJECT_BASKET) ++t.start_not_first;

    bool aboveGold = false;
    int nextIdLinks = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const CHALLENGE_OBJECT& o = objects[i];
        if (o.moving && o.moving_type == OBJECT_MOVING_ANGLED) ++t.slanted;
        if (o.is_basket()) continue;
        // Strictly higher: an obstacle level with the gold basket does not count.
        if (o.y > goldY) aboveGold = true;
        if (o.link < 0) continue;
        const auto names = [&](const CHALLENGE_OBJECT& b) { return b.kind == CHALLENGE_OBJECT_BASKET && b.link == o.link; };
        const auto here = objects.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::any_of(objects.begin(), here, names)) {
            ++t.belonging;
            // Link 0 is the start basket, as ids are given out from 0 in layout order.
            if (o.link == 0) {
                ++t.belonging_to_start;
                if (o.kind == CHALLENGE_OBJECT_WALL) ++t.walls_belonging_to_start;
            }
        } else if (o.link == ordinary) {
            ++nextIdLinks;
        } else if (std::any_of(here, objects.end(), names)) {
            ++t.later_links;
        }
    }
    if (aboveGold) ++t.above_gold;
    // One layout may hold several such links, hence two figures: 40 links spread over 26 layouts.
    if (nextIdLinks > 0) ++t.next_id_layouts;
    t.next_id_links += nextIdLinks;
}

}  // namespace

// Relies on lookup returning an empty layout for the id after a type's last one; that is what ends
// each inner loop.
std::vector<std::string> check_catalogue(const LayoutLookup& lookup) {
    std::vector<std::string> faults;
    const auto expect = [&faults](const char* what, int found, int stated) {
        if (found != stated)
            faults.push_back(std::string(what) + ": " + std::to_string(found) + ", stated " + std::to_string(stated));
    };

    CatalogueTotals found;
    for (CHALLENGE_TYPE type : kTypes) {
        LayoutSummary typeSum;
        int id = 0;
        for (;; ++id) {
            const ChallengeLayout layout = lookup(id, type);
            // The first empty layout ends the type, so ids must run without a gap. An emptied
            // layout is not seen by check_layout but shows in the count: with fortune 9 empty the
            // loop stops at 9 where 10 is stated.
            if (layout.objects.empty()) break;
            const std::string where = "type " + std::to_string(type) + " id " + std::to_string(id) + ": ";
            for (const std::string& fault : check_layout(layout, id)) faults.push_back(where + fault);
            // Comes before count_layout, which recognises the first layout by a count of 1.
            ++found.layouts;
            add(typeSum, summarize_layout(layout));
            count_layout(layout.objects, found);
        }
        // The temporary string lives until the call has ended, so the pointer from c_str() stays
        // valid while expect uses it.
        expect(("type " + std::to_string(type) + " layouts").c_str(), id, Challenges::get_challenges_count(type));
        // The tolerance of 1e9 takes the gold height out of the comparison; typeSum never receives
        // one.
        if (!typeSum.matches(expected_type_total(type), 1e9f))
            faults.push_back("type " + std::to_string(type) + " totals " + describe(typeSum) + ", stated " +
                             describe(expected_type_total(type)));
        add(found.all, typeSum);
    }

    const CatalogueTotals& stated = kStated;
    expect("layouts", found.layouts, stated.layouts);
    expect("objects", found.all.objects, stated.all.objects);
    expect("baskets", found.all.baskets, stated.all.baskets);
    expect("ordinary baskets", found.ordinary_baskets, stated.ordinary_baskets);
    expect("gold baskets", found.gold_baskets, stated.gold_baskets);
    expect("walls", found.all.walls, stated.all.walls);
    expect("bouncy circles", found.all.bouncy_circles, stated.all.bouncy_circles);
    expect("hoop protectors", found.all.hoop_protectors, stated.all.hoop_protectors);
    expect("tokens", found.all.tokens, stated.all.tokens);
    expect("moving objects", found.all.moving, stated.all.moving);
    expect("spinning objects", found.all.spinning, stated.all.spinning);
    expect("objects in the smallest layout", found.smallest, stated.smallest);
    expect("objects in the largest layout", found.largest, stated.largest);
    expect("layouts with objects above the gold basket", found.above_gold, stated.above_gold);
    expect("obstacles that belong to a basket", found.belonging, stated.belonging);
    expect("obstacles that belong to a start basket", found.belonging_to_start, stated.belonging_to_start);
    expect("walls that belong to a start basket", found.walls_belonging_to_start, stated.walls_belonging_to_start);
    expect("layouts with links to the next basket id", found.next_id_layouts, stated.next_id_layouts);
    expect("links to the next basket id", found.next_id_links, stated.next_id_links);
    expect("links to later baskets", found.later_links, stated.later_links);
    expect("layouts that do not start with their start basket", found.start_not_first, stated.start_not_first);
    expect("layouts whose baskets do not climb", found.not_climbing, stated.not_climbing);
    expect("objects on slanted lines", found.slanted, stated.slanted);
    return faults;
}

}  // namespace catalogue
