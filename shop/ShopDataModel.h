#pragma once
// The shop file: which items the player owns and which were already seen, as an enciphered JSON
// object in the writable folder:
//   {"puritems":[owned, in order of owning], "purisnotnew":[seen, in order of marking],
//    "itemskills":[], "itemmodes":[{"mode_id":n,"locks":n,"seenunlock":n}, ...]}
// Each number appears at most once in a list. Only integer elements that fit an int count; any
// other element is skipped. The document in memory is the truth; every change is handed whole to
// the writer thread at once, or once at the end of a SaveBatch that holds several changes in a
// row (flush() waits until it is on disk). A new file is written once, already holding the four
// lists. A file whose root is not an object, or one of whose members is not an array, is kept
// aside as "<name>.bad" and the model starts empty. Main thread only.
#include <string>
#include <vector>

#include "shop/ShopItem.h"
#include "zq/ZQFileModel.h"

class ShopDataModel : public ZQFileModel {
public:
    static constexpr const char* kFileName = "kavopin0";

    // Holds the writes of the changes made while it lives: the file is written once when the
    // outermost batch ends, and only when something changed. A null model holds nothing.
    class SaveBatch {
    public:
        explicit SaveBatch(ShopDataModel* model);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        ShopDataModel* model_;
    };

    // Loads the file (creating it when missing) before returning.
    explicit ShopDataModel(const std::string& name = kFileName);

    // Loads the file, then adds each missing member as an empty array, saving once if any was.
    void preload() override;

    void purchase(SHOP_ITEM item);
    bool isPurchased(SHOP_ITEM item) const;
    std::vector<SHOP_ITEM> get_items() const;

    void set_as_not_new(SHOP_ITEM item);
    bool is_not_new(SHOP_ITEM item) const;

    // Per-item lock counters of "itemmodes".
    void add_mode_lock(int count, SHOP_ITEM item);
    void reset_modes_locks_seen_unlocked_count(SHOP_ITEM item);
    int get_modes_locks_seen_unlocked_count(SHOP_ITEM item) const;
    int get_modes_locks_unlocked_count(SHOP_ITEM item) const;

protected:
    bool isReadable(const rapidjson::Value& root) const override;

private:
    // The array member `name`, or null when the root has none.
    rapidjson::Value* list(const char* name);
    const rapidjson::Value* list(const char* name) const;
    bool contains(const char* name, SHOP_ITEM item) const;
    // Appends `item` to the list unless it is there already; saves when it appended.
    void appendOnce(const char* name, SHOP_ITEM item);
    // Saves now, or at the end of the open batch.
    void changed();

    int batchDepth_ = 0;
    bool unsaved_ = false;
};
