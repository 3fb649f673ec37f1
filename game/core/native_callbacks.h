#pragma once
// The host's answers to purchases and rewarded videos. They grant their rewards in the
// persisted state and show a toast on the running scene, so they must run on the main thread:
// registerNativeCallbacks() hands them to the host bridge, whose entry points post each report
// to the main-thread queue.

// A completed purchase: pack 1 grants 60 diamonds, pack 2 grants 240, with the purchase sound
// and the "Buy Success!" toast. Any other pack grants nothing and is only logged.
void buySuccess(int pack);
// A watched video: kind 1 grants 2 diamonds and starts the 600 s free-diamond wait; kind 2 lets
// the lucky dial spin. Any other kind does nothing.
void finishWatchAD(int kind);

// Makes buySuccess and finishWatchAD the host bridge's purchase and video handlers. Called once
// at start-up.
void registerNativeCallbacks();
