#pragma once
// The game's calls into the host application (advertisements, store, rating, more games,
// ranking list, achievements, back key, star reporting, network state). Each operation asks the
// host bridge for the host's instance and calls the host method of the same name; nothing
// fails towards the caller: without a host or a method the call does nothing (and the bool
// form answers false). Stateless: the operations are static, and a throwaway instance serves
// equally.

#include <string>

class JniManager {
public:
    // Purchase packs of buyDiamond (answered through buySuccess).
    static constexpr int kPackSmall = 1;  // 60 diamonds
    static constexpr int kPackLarge = 2;  // 240 diamonds
    // Video kinds of showVideoAd (answered through finishWatchAD).
    static constexpr int kVideoFreeDiamonds = 1;
    static constexpr int kVideoLuckyDial = 2;

    static void showList();
    static void showAdsInHome();
    static void showAdsInPause();
    static void showAdsInEndGame();
    static void showAdsBar();
    static void hideAdsBar();
    static void openSelfComment();
    static void moreGame();
    static void backClick();
    static void showAchievement();
    static void buyDiamond(int pack);
    static void commitStarNum(int totalStars);
    static void showVideoAd(int kind);
    static bool getIsNetworking();

    // The dispatchers, one per method shape: "()V", "(I)V" and "()Z".
    static void JniCallFunc(const std::string& method);
    static void JniCallFunc(const std::string& method, int argument);
    static bool JniCallFuncReturnBool(const std::string& method);
};
