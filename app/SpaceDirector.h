#pragma once
// Screen metrics and the skeleton cache.
//
// The device's size class comes from the short side of the window in pixels (read once, on first
// need): up to 320 is small (1), up to 768 medium (2), above that large (3). The class picks the
// picture folder ("SD", "HD", "HDR"), the content scale, the font scale and the physics shape
// scale. The design area is the centred 9:16 box of the visible size.
//
// The cache holds the data of every skeleton preloaded at start, by skeleton name (the first one
// preloaded under a name wins), for the life of the launch; every skeleton node of the game is
// built over it. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Types.h"

class SpaceDirector {
public:
    static std::shared_ptr<SpaceDirector> getInstance();
    // Forgets the size class, the design area and the skeleton cache: the next getInstance()
    // measures the screen of its own launch.
    static void destroyInstance();

    // Fixes the design area from the director's visible size now.
    SpaceDirector();

    // ---- screen metrics ----
    int getDeviceSizeType();                         // 1 small, 2 medium, 3 large
    std::vector<std::string> getResourceSearchPaths();  // {"SD"}, {"HD"} or {"HDR"}
    float getContentScaleFactor();
    engine::Size getFHDAspectSize() const { return designSize; }
    // size × the class's font factor ÷ the director's current content scale.
    float getScaledFontSize(float size);
    float getFontScaleFactor();  // 0.565, 1.125 or 2.25
    // Pixels-per-metre factor of the physics shape file: the content scale × 4, 2 or 1.
    float getPhysicsParserPtmFactor();
    // Pixels of the class's skeleton pictures per skeleton unit: descriptors count in points of a
    // 540-point-wide design area, which the SD, HD and HDR pictures draw 480, 960 and 1920 pixels
    // wide. Handed to the skeleton node, so a skeleton has one size at every resolution.
    float getSkeletonPicturePixelsPerUnit();

    int platform() const { return 2; }
    engine::Size getDeviceSize();
    float getAspectRatio();  // short side over long side
    bool isAspectRatio4to3();
    std::string getSpineAtlasFilePath(const std::string& base);
    std::string getSpinePngFilePath(const std::string& base);
    static std::string getSpineJsonFilePath(const std::string& base);

    // ---- skeletons ----
    // Loads a skeleton's data into the cache. Skeletons here come in one descriptor format, so
    // `binary` and `hiRes` do not change what is read.
    void preload_spine_json_data(const std::string& folder, const std::string& name, bool binary, bool hiRes);
    // Files skeleton data parsed elsewhere (off the main thread) under its name, as the call above
    // would have; a null `data` changes nothing.
    void preload_spine_data(const std::string& name, std::shared_ptr<const engine::SkeletonData> data);
    // The file utilities' full path of the skeleton's descriptor; the relative path when absent.
    std::string get_full_skeleton_path(const std::string& folder, const std::string& name, bool binary);
    // folder + scale folder ("1" or "0.5" for large screens, "0.5" medium, "0.25" small) + name +
    // ".atlas", as a full path when the file exists.
    std::string get_full_atlas_path(const std::string& folder, const std::string& name, bool hiRes);
    // The cached data of a preloaded skeleton, or null.
    std::shared_ptr<const engine::SkeletonData> get_spine_data_from_cache(const std::string& name) const;
    // A new autoreleased skeleton node: over the cached data when the name was preloaded, else
    // over the folder's descriptor (not added to this cache). `scale` has no effect.
    engine::SkeletonAnimation* get_spine_skeleton_animation(const std::string& folder, const std::string& name,
                                                            bool binary, bool hiRes, float scale);

    // A short white flash over the running scene; `done` runs when it has faded out.
    void flashScreen(std::function<void()> done);

private:
    void fillDeviceSize();

    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletonCache;
    engine::Size deviceSize;
    engine::Size designSize;
};
