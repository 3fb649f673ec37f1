/*
 * Answers host calls by name and signature in two ways. HostMethodTable wraps closures of three
 * shapes into one int-to-bool form and looks them up by the pair, while RecordingHost runs
 * nothing, notes each call and answers from preset results.
 */
#include "engine/services/host_activity.h"

#include <algorithm>

namespace engine {
namespace {

bool isKnownSignature(std::string_view signature) {
    return signature == "()V" || signature == "(I)V" || signature == "()Z";
}

}  // namespace

void HostMethodTable::addMethod(std::string name, std::function<void()> method) {
    // The signature is part of the key, so one name can hold a "()V" and an "(I)V" method side by
    // side, and adding the same pair again replaces the earlier one. An empty closure still counts
    // as a method and does nothing when invoked.
    methods_[{std::move(name), "()V"}] = [method = std::move(method)](int) {
        if (method) method();
        return false;
    };
}

void HostMethodTable::addMethod(std::string name, std::function<void(int)> method) {
    methods_[{std::move(name), "(I)V"}] = [method = std::move(method)](int argument) {
        if (method) method(argument);
        return false;
    };
}

void HostMethodTable::addBoolMethod(std::string name, std::function<bool()> method) {
    methods_[{std::move(name), "()Z"}] = [method = std::move(method)](int) {
        return method ? method() : false;
    };
}

void HostMethodTable::removeMethod(std::string_view name, std::string_view signature) {
    auto it = methods_.find(std::pair{std::string(name), std::string(signature)});
    if (it != methods_.end()) methods_.erase(it);
}

bool HostMethodTable::hasMethod(std::string_view name, std::string_view signature) const {
    return methods_.find(std::pair{std::string(name), std::string(signature)}) != methods_.end();
}

bool HostMethodTable::invoke(std::string_view name, std::string_view signature, int argument) {
    auto it = methods_.find(std::pair{std::string(name), std::string(signature)});
    if (it == methods_.end()) return false;
    // A copy, so that a method may replace itself while it runs.
    Method method = it->second;
    return method(argument);
}

int RecordingHost::callCount(std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const Call& call) { return call.name == name; }));
}

bool RecordingHost::hasMethod(std::string_view name, std::string_view signature) const {
    // Checked before the list, so a listed pair with any other signature is still refused.
    if (!isKnownSignature(signature)) return false;
    if (allowed_.empty()) return true;
    return std::any_of(allowed_.begin(), allowed_.end(), [&](const auto& method) {
        return method.first == name && method.second == signature;
    });
}

bool RecordingHost::invoke(std::string_view name, std::string_view signature, int argument) {
    // Recorded without consulting hasMethod, so a direct invoke of a method outside the list shows
    // up in calls() too.
    calls_.push_back(Call{std::string(name), std::string(signature), argument});
    if (signature != "()Z") return false;
    auto it = boolResults_.find(name);
    return it != boolResults_.end() && it->second;
}

}  // namespace engine
