/*
 * The item methods look up their array in the in-memory document through list(), and their edits
 * end in changed(), which saves at once or leaves a mark for the open SaveBatch. Owned and seen
 * items share contains() and appendOnce(); the lock counters live in objects matched by their
 * mode_id. preload() runs from the constructor and supplies the four arrays the rest relies on.
 * Should an array be absent all the same, reads give false, 0 or an empty list, and writes do
 * nothing.
 */
#include "shop/ShopDataModel.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

using rapidjson::Value;

// These names are the file's own keys: under a changed name an existing list would look missing,
// and an empty one would be added.
constexpr const char* kOwned = "puritems";
constexpr const char* kSeen = "purisnotnew";
constexpr const char* kSkills = "itemskills";
constexpr const char* kModes = "itemmodes";
// In the order a new file holds them; missing ones are appended in this order.
constexpr const char* kMembers[] = {kOwned, kSeen, kSkills, kModes};

constexpr const char* kModeId = "mode_id";
constexpr const char* kLocks = "locks";
constexpr const char* kSeenUnlock = "seenunlock";

// The type is tested first because RapidJSON's GetInt() requires a value that holds an int.
bool isItem(const Value& element, SHOP_ITEM item) { return element.IsInt() && element.GetInt() == item; }

// The integer member `name` of a mode object, or null.
Value* intMember(Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? &it->value : nullptr;
}
// Borrows the search above; the cast is harmless because the result goes out as const.
const Value* intMember(const Value& object, const char* name) { return intMember(const_cast<Value&>(object), name); }

bool isModeOf(const Value& mode, SHOP_ITEM item) {
    if (!mode.IsObject()) return false;
    const Value* id = intMember(mode, kModeId);
    return id && id->GetInt() == item;
}

// The counter of the first mode object of `item` that has it; 0 when there is none.
int firstCounter(const Value* modes, SHOP_ITEM item, const char* counter) {
    if (!modes) return 0;
    for (const Value& mode : modes->GetArray()) {
        if (!isModeOf(mode, item)) continue;
        // An object of the item without this counter does not end the search; a later one may have
        // it.
        if (const Value* value = intMember(mode, counter)) return value->GetInt();
    }
    return 0;
}

// Adds in 64 bits and stops at the int limits: INT_MAX plus 1 stays INT_MAX.
int addClamped(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// "No such file", as a read of it would find.
bool isMissing(const std::string& path) {
    struct stat st {};
    // Other errors, such as a denied permission, do not count as missing, so preload() then takes
    // the ordinary loading path instead of starting a new document.
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace

// The fields are set before preload(), which loads at once. A virtual call from a constructor runs
// this class's version, not that of a class derived from it.
ShopDataModel::ShopDataModel(const std::string& name) {
    fileName = name;
    encrypted = true;
    preload();
}

// An absent member passes, since preload() adds it; only a present one of another type fails.
bool ShopDataModel::isReadable(const Value& root) const {
    return std::all_of(std::begin(kMembers), std::end(kMembers), [&](const char* name) {
        auto it = root.FindMember(name);
        return it == root.MemberEnd() || it->value.IsArray();
    });
}

ShopDataModel::SaveBatch::SaveBatch(ShopDataModel* model) : model_(model) {
    if (model_) ++model_->batchDepth_;
}

// Nested batches count: with two open, the inner end takes the depth from 2 to 1 and returns, the
// outer takes it to 0 and saves once. The null test comes first, so the decrement is not reached
// without a model.
ShopDataModel::SaveBatch::~SaveBatch() {
    if (!model_ || --model_->batchDepth_ > 0 || !model_->unsaved_) return;
    model_->unsaved_ = false;
    model_->save();
}

void ShopDataModel::changed() {
    if (batchDepth_ > 0) {
        unsaved_ = true;
        return;
    }
    save();
}

void ShopDataModel::preload() {
    flush();  // a save still queued would decide whether the file is missing
    // A missing file is written once below, with its lists, rather than empty first.
    if (isMissing(getFilePath())) {
        document.SetObject();
    } else {
        ZQFileModel::preload();
    }
    bool added = false;
    for (const char* name : kMembers) {
        if (getRoot().HasMember(name)) continue;
        // StringRef stores only the pointer, so the name must outlive the document; the constants
        // above do.
        getRoot().AddMember(rapidjson::StringRef(name), Value(rapidjson::kArrayType), getAllocator());
        added = true;
    }
    if (added) save();
}

// The pointer leads into the document, so it must not be kept across a reload or the adding of
// root members.
Value* ShopDataModel::list(const char* name) {
    auto it = getRoot().FindMember(name);
    return it != getRoot().MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

const Value* ShopDataModel::list(const char* name) const { return const_cast<ShopDataModel*>(this)->list(name); }

bool ShopDataModel::contains(const char* name, SHOP_ITEM item) const {
    const Value* items = list(name);
    if (!items) return false;
    const auto array = items->GetArray();
    return std::any_of(array.begin(), array.end(), [&](const Value& element) { return isItem(element, item); });
}

void ShopDataModel::appendOnce(const char* name, SHOP_ITEM item) {
    if (contains(name, item)) return;
    Value* items = list(name);
    if (!items) return;
    items->PushBack(item, getAllocator());
    changed();
}

void ShopDataModel::purchase(SHOP_ITEM item) { appendOnce(kOwned, item); }

bool ShopDataModel::isPurchased(SHOP_ITEM item) const { return contains(kOwned, item); }

std::vector<SHOP_ITEM> ShopDataModel::get_items() const {
    std::vector<SHOP_ITEM> items;
    if (const Value* owned = list(kOwned)) {
        for (const Value& element : owned->GetArray()) {
            if (element.IsInt()) items.push_back(element.GetInt());
        }
    }
    return items;
}

void ShopDataModel::set_as_not_new(SHOP_ITEM item) { appendOnce(kSeen, item); }

bool ShopDataModel::is_not_new(SHOP_ITEM item) const { return contains(kSeen, item); }

// Adds to both counters of the first usable entry: locks 3 and seenunlock 1 with a count of 2
// become 5 and 3. A negative count lowers them.
void ShopDataModel::add_mode_lock(int count, SHOP_ITEM item) {
    Value* modes = list(kModes);
    if (!modes) return;
    for (Value& mode : modes->GetArray()) {
        if (!isModeOf(mode, item)) continue;
        Value* locks = intMember(mode, kLocks);
        if (!locks) continue;
        locks->SetInt(addClamped(locks->GetInt(), count));
        if (Value* seen = intMember(mode, kSeenUnlock)) seen->SetInt(addClamped(seen->GetInt(), count));
        changed();
        return;
    }
    // Also reached when the item's entries lack an integer lock counter; the new one then supplies
    // it, as firstCounter() passes over the others.
    Value mode(rapidjson::kObjectType);
    mode.AddMember(rapidjson::StringRef(kModeId), item, getAllocator());
    mode.AddMember(rapidjson::StringRef(kLocks), count, getAllocator());
    mode.AddMember(rapidjson::StringRef(kSeenUnlock), count, getAllocator());
    modes->PushBack(mode, getAllocator());
    changed();
}

// Clears every entry of the item, not just the first that the getter reads, and saves nothing when
// none has the counter.
void ShopDataModel::reset_modes_locks_seen_unlocked_count(SHOP_ITEM item) {
    Value* modes = list(kModes);
    if (!modes) return;
    bool reset = false;
    for (Value& mode : modes->GetArray()) {
        if (!isModeOf(mode, item)) continue;
        if (Value* seen = intMember(mode, kSeenUnlock)) {
            seen->SetInt(0);
            reset = true;
        }
    }
    if (reset) changed();
}

int ShopDataModel::get_modes_locks_seen_unlocked_count(SHOP_ITEM item) const {
    return firstCounter(list(kModes), item, kSeenUnlock);
}

int ShopDataModel::get_modes_locks_unlocked_count(SHOP_ITEM item) const { return firstCounter(list(kModes), item, kLocks); }
