/*
 * Reads the JSON text of an armature file into plain data, and works out a part's pose at a given
 * time from its key frames. parseArmatureFile hands each armature to readArmature, which reads the
 * parts before the animations because tracks name their parts and are stored at the part's index.
 * One failure rejects the whole file. The rules checked on the way in, such as key frames in time
 * order and one track for each part, are what the posing and drawing code rely on.
 */
#include "engine/resources/armature_data.h"

#include <rapidjson/document.h>

#include "engine/resources/json_fields.h"

namespace engine {

const ArmatureAnimationData* ArmatureData::animationNamed(std::string_view animation) const {
    for (const auto& candidate : animations) {
        if (candidate.name == animation) return &candidate;
    }
    return nullptr;
}

namespace {

// Sets value to one field of the track at time. Key frames lacking that field are passed over, so
// each field has its own neighbours: with rotation 0 at time 0 and 90 at time 2, a key at 1 that
// holds only a position still leaves the rotation at 45 there. Without any key for the field,
// value keeps what the caller put in.
template <class T, class Get>
void interpolate(const std::vector<ArmatureKeyFrame>& track, float time, T& value, Get get) {
    const ArmatureKeyFrame* before = nullptr;
    const ArmatureKeyFrame* after = nullptr;
    for (const auto& key : track) {
        const auto& field = get(key);
        if (!field) continue;
        // A key exactly at time counts as reached, and of several at the same time the last wins,
        // so two keys sharing a time make a jump.
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (before && after) {
        float span = after->time - before->time;
        float t = span > 0 ? (time - before->time) / span : 1;
        value = *get(*before) + (*get(*after) - *get(*before)) * t;
    } else if (before) {
        value = *get(*before);
    } else if (after) {
        // Before its first key a field already has that key's value, not the part's rest value.
        value = *get(*after);
    }
}

}  // namespace

ArmaturePose poseAt(const ArmaturePart& part, const std::vector<ArmatureKeyFrame>& track,
                    float time) {
    ArmaturePose pose{part.position, part.scale, part.rotation, part.opacity, &part.picture};
    interpolate(
        track, time, pose.position,
        [](const ArmatureKeyFrame& k) -> const auto& { return k.position; });
    interpolate(
        track, time, pose.scale, [](const ArmatureKeyFrame& k) -> const auto& { return k.scale; });
    interpolate(
        track, time, pose.rotation,
        [](const ArmatureKeyFrame& k) -> const auto& { return k.rotation; });
    interpolate(
        track, time, pose.opacity,
        [](const ArmatureKeyFrame& k) -> const auto& { return k.opacity; });
    // Pictures switch rather than blend: the last one set at or before time holds, and until the
    // first such key the part's own picture shows. Stopping at the first later key relies on the
    // track being in time order. The pose points into the track, so it must not outlive the data.
    for (const auto& key : track) {
        if (key.time > time) break;
        if (key.picture) pose.picture = &*key.picture;
    }
    return pose;
}

namespace {

// Keeps the first message, so a more exact one already written is not replaced. error must not be
// null.
bool fault(std::string* error, const std::string& what) {
    if (error->empty()) *error = what;
    return false;
}

bool readKeyFrame(const rapidjson::Value& value, ArmatureKeyFrame& key, std::string* error,
                  const std::string& where) {
    if (!value.IsObject()) return fault(error, where + ": a key frame is not an object");
    json::Fields f(value, error, where);
    // Only the time is required; any other field left out stays an empty optional, which poseAt
    // skips.
    if (!f.has("time")) return fault(error, where + ": a key frame has no time");
    f.number("time", key.time);
    auto optionalVec2 = [&](const char* name, std::optional<Vec2>& out, bool scale) {
        if (!f.has(name)) return;
        Vec2 v;
        if (scale)
            f.scale(name, v);
        else
            f.vec2(name, v);
        out = v;
    };
    auto optionalNumber = [&](const char* name, std::optional<float>& out) {
        if (!f.has(name)) return;
        float v = 0;
        f.number(name, v);
        out = v;
    };
    optionalVec2("position", key.position, false);
    optionalVec2("scale", key.scale, true);
    optionalNumber("rotation", key.rotation);
    optionalNumber("opacity", key.opacity);
    if (f.has("picture")) {
        PictureRef picture;
        f.picture("picture", picture);
        key.picture = picture;
    }
    return f.ok();
}

bool readArmature(const std::string& name, const rapidjson::Value& value, ArmatureData& armature,
                  std::string* error) {
    std::string where = "armature " + name;
    if (!value.IsObject()) return fault(error, where + " is not an object");
    armature.name = name;
    json::Fields f(value, error, where);
    f.size("size", armature.size);
    if (!f.ok()) return false;

    auto parts = value.FindMember("parts");
    if (parts != value.MemberEnd()) {
        if (!parts->value.IsArray()) return fault(error, where + ": parts is not an array");
        for (const auto& partValue : parts->value.GetArray()) {
            if (!partValue.IsObject()) return fault(error, where + ": a part is not an object");
            ArmaturePart part;
            json::Fields p(partValue, error, where);
            p.string("name", part.name);
            p.picture("picture", part.picture);
            p.vec2("position", part.position);
            p.vec2("anchor", part.anchor);
            p.scale("scale", part.scale);
            p.number("rotation", part.rotation);
            p.number("opacity", part.opacity);
            p.integer("z", part.z);
            if (!p.ok()) return false;
            // Tracks find their part by name, so a name may occur only once.
            for (const auto& other : armature.parts) {
                if (other.name == part.name)
                    return fault(error, where + ": two parts named " + part.name);
            }
            armature.parts.push_back(std::move(part));
        }
    }

    auto animations = value.FindMember("animations");
    if (animations == value.MemberEnd()) return true;
    if (!animations->value.IsObject()) return fault(error, where + ": animations is not an object");
    for (const auto& entry : animations->value.GetObject()) {
        ArmatureAnimationData animation;
        animation.name = entry.name.GetString();
        std::string at = where + " animation " + animation.name;
        if (!entry.value.IsObject()) return fault(error, at + " is not an object");
        json::Fields a(entry.value, error, at);
        a.number("duration", animation.duration);
        a.boolean("loop", animation.loop);
        if (!a.ok()) return false;
        // Negating the comparison refuses NaN along with zero and negatives; a looping play takes
        // fmod by this duration.
        if (!(animation.duration > 0)) return fault(error, at + ": duration is not positive");
        // Each part gets a track, even one the file does not mention: five parts and two listed
        // tracks make five, three of them empty. draw and partPose index tracks by part without a
        // range check.
        animation.tracks.resize(armature.parts.size());
        auto tracks = entry.value.FindMember("tracks");
        if (tracks != entry.value.MemberEnd()) {
            if (!tracks->value.IsObject()) return fault(error, at + ": tracks is not an object");
            for (const auto& track : tracks->value.GetObject()) {
                std::string partName = track.name.GetString();
                std::size_t index = 0;
                while (index < armature.parts.size() && armature.parts[index].name != partName)
                    ++index;
                if (index == armature.parts.size())
                    return fault(error, at + ": no part " + partName);
                if (!track.value.IsArray())
                    return fault(error, at + ": track " + partName + " is not an array");
                // RapidJSON keeps repeated member names, so a second track for the same part adds
                // to these keys and must continue their time order.
                auto& keys = animation.tracks[index];
                for (const auto& keyValue : track.value.GetArray()) {
                    ArmatureKeyFrame key;
                    if (!readKeyFrame(keyValue, key, error, at + " track " + partName))
                        return false;
                    // Equal times are allowed, out-of-range ones are not: with a duration of 2,
                    // the times 0, 1, 1, 2 pass, while 0, 1.5, 1 or a last key at 2.5 fail.
                    if (key.time < 0 || key.time > animation.duration ||
                        (!keys.empty() && key.time < keys.back().time)) {
                        return fault(error,
                                     at + " track " + partName + ": key frames out of order");
                    }
                    keys.push_back(std::move(key));
                }
            }
        }
        // Looked up before the new animation is added, so it cannot match itself.
        if (armature.animationNamed(animation.name)) return fault(error, at + " appears twice");
        armature.animations.push_back(std::move(animation));
    }
    return true;
}

}  // namespace

std::optional<ArmatureFile> parseArmatureFile(std::string_view text, std::string* error) {
    // Messages gather in a local string, so the readers get a valid pointer even when the caller
    // passes null. The caller's error is written only on failure.
    std::string fault;
    rapidjson::Document document;
    auto fail = [&]() -> std::optional<ArmatureFile> {
        if (error) *error = fault;
        return std::nullopt;
    };
    if (!json::parseDocument(text, document, &fault)) return fail();
    if (!document.IsObject()) {
        fault = "the document is not an object";
        return fail();
    }
    ArmatureFile file;
    const rapidjson::Value& root = document;
    auto sheets = root.FindMember("sheets");
    if (sheets != root.MemberEnd()) {
        if (!sheets->value.IsArray()) {
            fault = "sheets is not an array";
            return fail();
        }
        for (const auto& sheet : sheets->value.GetArray()) {
            if (!sheet.IsString()) {
                fault = "a sheet is not a string";
                return fail();
            }
            file.sheets.emplace_back(sheet.GetString(), sheet.GetStringLength());
        }
    }
    auto armatures = root.FindMember("armatures");
    // sheets may be left out, but armatures is required; an empty object passes and gives a file
    // without armatures.
    if (armatures == root.MemberEnd() || !armatures->value.IsObject()) {
        fault = "no armatures object";
        return fail();
    }
    for (const auto& entry : armatures->value.GetObject()) {
        ArmatureData armature;
        if (!readArmature(entry.name.GetString(), entry.value, armature, &fault)) return fail();
        file.armatures.push_back(std::move(armature));
    }
    return file;
}

}  // namespace engine
