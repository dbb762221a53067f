#pragma once
// A sprite that shows the picture downloaded for its address (see ZQHTTPRequestHelper).
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Texture2D;
}

class ZQURLImageDelegate {
public:
    virtual void didLoadTexture(engine::Texture2D* texture) = 0;

protected:
    ~ZQURLImageDelegate() = default;
};

class ZQURLImage : public engine::Sprite {
public:
    static ZQURLImage* create();  // autoreleased; empty until a texture arrives

    virtual ZQURLImageDelegate* getDelegate() const { return Delegate; }
    virtual void setDelegate(ZQURLImageDelegate* delegate) { Delegate = delegate; }
    virtual const std::string& getUrl() const { return Url; }
    virtual void setUrl(const std::string& url) { Url = url; }

    // Shows the whole texture, tells the delegate and marks the image loaded.
    void setTextureFromUrl(engine::Texture2D* texture);
    bool isLoaded() const { return loaded_; }

protected:
    bool loaded_ = false;
    ZQURLImageDelegate* Delegate = nullptr;
    std::string Url;
};
