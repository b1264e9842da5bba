// The game server run inside the game when none is configured: loopback only, on a free port,
// with its database in the game's data folder; it stops with the game.
#pragma once

#include <string>

#include "GameServer.h"

class EmbeddedServer {
public:
    static constexpr const char* kDbName = "server.db";

    // On success url is "http://127.0.0.1:PORT".
    bool Start(const std::string& dataDir, std::string* url, std::string* error);
    void Stop() { server_.Stop(); }

private:
    GameServer server_;
};
