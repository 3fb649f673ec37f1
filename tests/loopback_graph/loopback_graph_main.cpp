// Serves the loopback Graph server with two friends who have published scores, prints the
// address and the token to point the game at, and runs until interrupted (Ctrl-C) or
// terminated.
//
//     loopback_graph [--port N]

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/testing/graph/loopback_graph_server.h"
#include "game/social/facebook_manager.h"

int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N]\n", argv[0]);
            return 2;
        }
    }
    // Block the stopping signals before any server thread exists, so that only sigwait below
    // receives them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    engine::LoopbackGraphServer graph(engine::LoopbackGraphServer::kToken,
                                      FacebookManager::kScoreAction);
    graph.setFriends({{"7", "Ann"}, {"8", "Bob"}});
    graph.publishScores("7", "1500,900,2400");
    graph.publishScores("8", "800,3100");
    std::string base = graph.start(port);
    if (base.empty()) {
        std::fprintf(stderr, "loopback_graph: port %d is not free\n", port);
        return 1;
    }
    std::printf("GAME_GRAPH_API_BASE=%s\nGAME_SOCIAL_ACCESS_TOKEN=%s\n", base.c_str(),
                graph.token().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopping, &received);
    std::printf("loopback_graph: %zu requests served\n", graph.requests().size());
    return 0;
}
