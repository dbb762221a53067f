// Reads a skeleton descriptor:
//
//   { "size": [w, h],
//     "skins": { "default": "picture.png", ... },
//     "bones": [ { "name": "star_1", "x": 10, "y": 20, "image": "star.png" }, ... ],
//     "animations": { "throw": { "duration": 0.5,
//                                "tracks": { "root": { "offset": [[t, x, y], ...], "scale": [[t, sx, sy]],
//                                                      "rotation": [[t, deg]], "opacity": [[t, a]],
//                                                      "color": [[t, r, g, b]] },
//                                            "star_1": { ... } } } } }
//
// Malformed entries (a key that is not an array of numbers, a track of an unknown bone, a bone
// without a name) are skipped and reported in one warning; only text that is not a JSON object
// fails as a whole.
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {

using rapidjson::Value;

// Fills a SkeletonData, as its friend, from a parsed document. Each section is optional: a missing
// one leaves its default, and a malformed one adds a line to problems_ while reading goes on.
class SkeletonDescriptorReader {
public:
    SkeletonDescriptorReader(SkeletonData& out, float scale) : out_(out), scale_(scale) {}

    void read(const Value& root) {
        readSize(root);
        readSkins(root);
        // Must come before the animations, whose tracks find their bones through the index built
        // here.
        readBones(root);
        readAnimations(root);
    }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    // Gives null for a value that is not an object too, so callers can look inside malformed
    // entries without checking them first.
    static const Value* member(const Value& v, const char* name) {
        if (!v.IsObject()) return nullptr;
        auto it = v.FindMember(name);
        return it == v.MemberEnd() ? nullptr : &it->value;
    }
    static float number(const Value* v, float fallback) { return v && v->IsNumber() ? v->GetFloat() : fallback; }

    void problem(std::string what) { problems_.push_back(std::move(what)); }

    void readSize(const Value& root) {
        const Value* size = member(root, "size");
        if (!size) return;
        // The order matters: the elements may be indexed only once the value is known to be an
        // array of at least two.
        if (!size->IsArray() || size->Size() < 2 || !(*size)[0].IsNumber() || !(*size)[1].IsNumber()) {
            problem("\"size\" is not [w, h]");
            return;
        }
        // Negative sides become 0 before scaling: [-10, 40] at scale 2 gives 0 by 80.
        out_.size_ = {std::max(0.0f, (*size)[0].GetFloat()) * scale_, std::max(0.0f, (*size)[1].GetFloat()) * scale_};
    }

    void readSkins(const Value& root) {
        const Value* skins = member(root, "skins");
        if (!skins) return;
        if (!skins->IsObject()) return problem("\"skins\" is not an object");
        for (const auto& m : skins->GetObject()) {
            if (m.value.IsString()) out_.skins_[m.name.GetString()] = m.value.GetString();
            else problem(std::string("skin ") + m.name.GetString() + " has no picture");
        }
    }

    void readBones(const Value& root) {
        const Value* bones = member(root, "bones");
        if (!bones) return;
        if (!bones->IsArray()) return problem("\"bones\" is not an array");
        for (const Value& b : bones->GetArray()) {
            const Value* name = member(b, "name");
            if (!name || !name->IsString() || name->GetStringLength() == 0) {
                problem("a bone without a name");
                continue;
            }
            // The first bone of a name wins, which keeps the mapping from name to index unique.
            if (boneIndex_.count(std::string_view(name->GetString(), name->GetStringLength())) > 0) {
                problem(std::string("bone ") + name->GetString() + " given twice");
                continue;
            }
            BoneData bone;
            bone.name = name->GetString();
            // Taken before the push, so the size is the index this bone will get. Skipped entries
            // leave no gap: a valid bone, a nameless one and another valid one give indices 0 and
            // 1.
            boneIndex_.emplace(bone.name, static_cast<int>(out_.bones_.size()));
            // A coordinate that is missing or not a number counts as 0.
            bone.position = Vec2{number(member(b, "x"), 0), number(member(b, "y"), 0)} * scale_;
            if (const Value* image = member(b, "image"); image && image->IsString()) bone.image = image->GetString();
            out_.bones_.push_back(std::move(bone));
        }
    }

    void readAnimations(const Value& root) {
        const Value* animations = member(root, "animations");
        if (!animations) return;
        if (!animations->IsObject()) return problem("\"animations\" is not an object");
        for (const auto& m : animations->GetObject()) {
            AnimationData anim;
            anim.name = m.name.GetString();
            // Gathers the latest key time over all parts and channels of this animation, as the
            // duration to use when none is given.
            float lastKey = 0;
            if (const Value* tracks = member(m.value, "tracks"); tracks && tracks->IsObject()) {
                anim.parts.reserve(tracks->MemberCount());
                for (const auto& t : tracks->GetObject())
                    readPart(anim, {t.name.GetString(), t.name.GetStringLength()}, t.value, lastKey);
            }
            const Value* duration = member(m.value, "duration");
            // Keys ending at 0.2 and 0.8 without a duration give 0.8; a given 0.5 stands even if
            // keys lie beyond it, and a negative one becomes 0.
            anim.duration = duration && duration->IsNumber() ? std::max(0.0f, duration->GetFloat()) : lastKey;
            // std::move is only a cast, so the name is still intact when it is used as the key;
            // the assignment moves it afterwards.
            out_.animations_[anim.name] = std::move(anim);
        }
    }

    // Where a key list sits, spelled out only for a problem report.
    struct Where {
        // Holds only references and views. Each one is built in the argument list of a readKeys
        // call and is valid just for that call, so it must not be stored.
        const std::string& animation;
        std::string_view part;
        const char* channel;
        std::string text() const { return animation + "/" + std::string(part) + " " + channel; }
    };

    void readPart(AnimationData& anim, std::string_view partName, const Value& v, float& lastKey) {
        int part = AnimationData::ROOT;
        // Tested before the bone index, so this name means the skeleton's root even if a bone is
        // called the same.
        if (partName != "root") {
            auto it = boneIndex_.find(partName);
            if (it == boneIndex_.end())
                return problem("animation " + anim.name + " keys unknown bone " + std::string(partName));
            part = it->second;
        }
        PartTimeline tl;
        // Only offsets are coordinates and take the load scale: at scale 2 the key [0.1, 5, 3]
        // becomes 10, 6 at 0.1 s, while factors, degrees and colours stay as written.
        readKeys(member(v, "offset"), scale_, tl.offset, {anim.name, partName, "offset"}, lastKey);
        readKeys(member(v, "scale"), 1.0f, tl.scale, {anim.name, partName, "scale"}, lastKey);
        readKeys(member(v, "rotation"), 1.0f, tl.rotation, {anim.name, partName, "rotation"}, lastKey);
        readKeys(member(v, "opacity"), 1.0f, tl.opacity, {anim.name, partName, "opacity"}, lastKey);
        readKeys(member(v, "color"), 1.0f, tl.color, {anim.name, partName, "color"}, lastKey);
        anim.parts.emplace_back(part, std::move(tl));
    }

    // Keys are [time, v1 .. vN]; `valueScale` multiplies the values (coordinates only).
    template <size_t N>
    void readKeys(const Value* v, float valueScale, Keyframes<N>& out, const Where& where, float& lastKey) {
        // A channel that is not given stays without keys, which is no problem to report.
        if (!v) return;
        if (!v->IsArray()) return problem(where.text() + " is not a list of keys");
        size_t skipped = 0;
        out.keys.reserve(v->Size());
        for (const Value& key : v->GetArray()) {
            // The size test guards the range checked after it. With N = 2, [0.1, 5] is skipped,
            // while [0.1, 5, 3, 9] is taken and its 9 ignored.
            if (!key.IsArray() || key.Size() < N + 1 ||
                !std::all_of(key.Begin(), key.Begin() + N + 1, [](const Value& x) { return x.IsNumber(); })) {
                ++skipped;
                continue;
            }
            typename Keyframes<N>::Key k;
            k.time = std::max(0.0f, key[0].GetFloat());
            for (size_t i = 0; i < N; ++i) k.values[i] = key[static_cast<rapidjson::SizeType>(i + 1)].GetFloat() * valueScale;
            out.keys.push_back(k);
            lastKey = std::max(lastKey, k.time);
        }
        // Sampling does a binary search, so times must ascend whatever the file's order. Being
        // stable, the sort lets two keys at the same time make a jump: the first ends the ramp
        // before it, the second starts the one after.
        std::stable_sort(out.keys.begin(), out.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        if (skipped) problem(where.text() + ": " + std::to_string(skipped) + " malformed key(s)");
    }

    SkeletonData& out_;
    float scale_;
    // The transparent std::less<> lets a string_view be looked up without building a string. The
    // keys are owned copies.
    std::map<std::string, int, std::less<>> boneIndex_;  // bone names to their index
    std::vector<std::string> problems_;
};

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& json, float scale, const std::string& path,
                                                        std::string* error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        if (error) *error = doc.HasParseError() ? "not valid JSON" : "not a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->path_ = path;
    // Even an object without members counts as loaded, so setSkin still warns about a skin it
    // lacks.
    data->empty_ = false;
    data->scale_ = scale > 0 ? scale : 1.0f;
    // Gets the corrected scale, not the argument, so coordinates and pictures share one factor.
    // What it keeps is copied out of doc, which ends with this function.
    SkeletonDescriptorReader reader(*data, data->scale_);
    reader.read(doc);
    const auto& problems = reader.problems();
    // Problems do not fail the load: what could be read is returned, and the warning quotes only
    // the first.
    if (!problems.empty()) {
        ENGINE_LOG_WARN("skeleton %s: %zu problem(s) skipped, first: %s", path.c_str(), problems.size(),
                        problems.front().c_str());
    }
    return data;
}

}  // namespace engine
