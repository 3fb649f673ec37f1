/*
 * Keeps two replaceable hooks, one turning a name into a path and one turning a name into a
 * texture, and forwards each lookup to the installed one. Setting a hook replaces the one before
 * it.
 */
#include "engine/base/path_resolver.h"

#include "engine/base/log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a hook can be set even during another file's
// static initialisation.
std::function<std::string(const std::string&)>& resolverSlot() {
    static std::function<std::string(const std::string&)> slot;
    return slot;
}

std::function<Texture*(const std::string&)>& loaderSlot() {
    static std::function<Texture*(const std::string&)> slot;
    return slot;
}

}  // namespace

void setPathResolver(std::function<std::string(const std::string& name)> resolver) {
    resolverSlot() = std::move(resolver);
}

std::string resolvePath(const std::string& name) {
    const auto& resolver = resolverSlot();
    return resolver ? resolver(name) : name;
}

void setTextureLoader(std::function<Texture*(const std::string& name)> loader) {
    loaderSlot() = std::move(loader);
}

Texture* loadTexture(const std::string& name) {
    const auto& loader = loaderSlot();
    if (!loader) {
        logMissingAsset("texture", name);
        return nullptr;
    }
    return loader(name);
}

}  // namespace engine
