// The in-process server (see the header).
#include "EmbeddedServer.h"

bool EmbeddedServer::Start(const std::string& dataDir, std::string* url, std::string* error) {
    GameServer::Options o;
    o.host = "127.0.0.1";
    o.port = 0;
    o.dbPath = dataDir + "/" + kDbName;
    // One player: a thread for the sockets and one database reader are plenty.
    o.threads = 1;
    o.dbThreads = 1;
    o.maxConnections = 64;
    if (!server_.Start(o, error)) return false;
    if (url) *url = "http://127.0.0.1:" + std::to_string(server_.port());
    return true;
}
