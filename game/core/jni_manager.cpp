/*
 * Funnels every host operation through one path. A named operation passes its own name to one of
 * three dispatchers, the dispatcher picks the method signature, and callHost makes the bridge call
 * between two log lines. A new operation needs only a dispatcher whose shape matches the host
 * method.
 */
#include "game/core/jni_manager.h"

#include "engine/base/log.h"
#include "engine/services/host_bridge.h"

namespace {

// Logged around every host call, whether or not the host answered.
constexpr const char* kInstanceLine = "正确获取到 jobj";
constexpr const char* kFinishedLine = "jni-java函数执行完毕";

// The argument goes to the bridge for every signature; forms without a parameter pass 0 as a
// filler. The result is kept in a local so that the second line is logged after the call.
engine::HostCallResult callHost(const std::string& method, const char* signature, int argument) {
    engine::log("%s", kInstanceLine);
    const engine::HostCallResult result = engine::HostBridge::call(method, signature, argument);
    engine::log("%s", kFinishedLine);
    return result;
}

}  // namespace

void JniManager::JniCallFunc(const std::string& method) {
    callHost(method, "()V", 0);
}

void JniManager::JniCallFunc(const std::string& method, int argument) {
    callHost(method, "(I)V", argument);
}

bool JniManager::JniCallFuncReturnBool(const std::string& method) {
    const engine::HostCallResult result = callHost(method, "()Z", 0);
    // The value counts only if the call took place, so a host that answers false and a host that
    // is absent look the same to the caller.
    return result.called() && result.value;
}

void JniManager::showList() {
    JniCallFunc("showList");
}
void JniManager::showAdsInHome() {
    JniCallFunc("showAdsInHome");
}
void JniManager::showAdsInPause() {
    JniCallFunc("showAdsInPause");
}
void JniManager::showAdsInEndGame() {
    JniCallFunc("showAdsInEndGame");
}
void JniManager::showAdsBar() {
    JniCallFunc("showAdsBar");
}
void JniManager::hideAdsBar() {
    JniCallFunc("hideAdsBar");
}
void JniManager::openSelfComment() {
    JniCallFunc("openSelfComment");
}
void JniManager::moreGame() {
    JniCallFunc("moreGame");
}
void JniManager::backClick() {
    JniCallFunc("backClick");
}
void JniManager::showAchievement() {
    JniCallFunc("showAchievement");
}
void JniManager::buyDiamond(int pack) {
    JniCallFunc("buyDiamond", pack);
}
void JniManager::commitStarNum(int totalStars) {
    JniCallFunc("commitStarNum", totalStars);
}
void JniManager::showVideoAd(int kind) {
    JniCallFunc("showVideoAd", kind);
}
bool JniManager::getIsNetworking() {
    return JniCallFuncReturnBool("getIsNetworking");
}
