#include "game/board/monster_actions.h"
engine::Action* makeNeutralIdleAction() {
    return nullptr;
}
engine::Action* makeSelectPopAction(std::function<void()>) {
    return nullptr;
}
engine::Action* makeSquashAction() {
    return nullptr;
}
engine::Action* makeTipPulseAction() {
    return nullptr;
}
engine::Action* makeMarkerSpinAction() {
    return nullptr;
}
engine::Action* makeEffectTurnAction(float, float) {
    return nullptr;
}
engine::Action* makeCrossGlowAction() {
    return nullptr;
}
engine::Action* makeFadeOutAndRemoveAction(float) {
    return nullptr;
}
