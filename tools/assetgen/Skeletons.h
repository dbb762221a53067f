#pragma once
// Skeleton descriptors ("<folder><name>.anim.json"): a bounding box, skins,
// bones with optional pictures and keyframed animations. Coordinates are points
// at scale 1, y up, with the root at the node's position.
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

struct Key {
    double t;
    std::vector<double> v;
};
using Channel = std::pair<std::string, std::vector<Key>>;  // "offset", "scale", "rotation", "opacity", "color"

struct Track {
    std::string target;  // "root" or a bone name
    std::vector<Channel> channels;
};

struct Animation {
    std::string name;
    double duration = 1;
    std::vector<Track> tracks;
};

struct Bone {
    std::string name;
    double x = 0, y = 0;
    std::string image;
};

struct Skeleton {
    double w = 100, h = 100;
    std::vector<std::pair<std::string, std::string>> skins;  // skin name -> picture
    std::vector<Bone> bones;
    std::vector<Animation> animations;
};

// The skeleton a descriptor path names (by its file name), or false when unknown.
bool buildSkeleton(const ManifestEntry& entry, Skeleton& out, std::string& error);
std::string toJson(const Skeleton& s);
bool renderSkeleton(const ManifestEntry& entry, const std::string& root, std::string& error);

}  // namespace assetgen
