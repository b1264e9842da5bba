// HTTP handlers and the server's life cycle (see the header).
#include "GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "BoundedTaskQueue.h"

namespace {

constexpr size_t kMaxPayload = 64 * 1024;
constexpr time_t kIoTimeoutSeconds = 5;
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveRequests = 100;
constexpr size_t kMaxOpenIdBytes = 128;
constexpr size_t kMaxCodeBytes = 64;
constexpr size_t kMaxInfoBytes = 32;  // t and e: sent by the game, never used

// Replies that the game shows as an unknown error.
const char* const kBadRequest = "submit_check_bad_request";
const char* const kFailed = "submit_check_failed";

const char* const kJsonType = "application/json; charset=utf-8";

// The library listens with a backlog of 5, so a burst of new connections loses SYNs and the
// clients wait a second to retry. Linux lets listen() be called again to widen the backlog.
class WideBacklogServer : public httplib::Server {
public:
    bool WidenBacklog() {
        socket_t sock = svr_sock_;
        return sock != INVALID_SOCKET && ::listen(sock, SOMAXCONN) == 0;
    }
};

std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// A query parameter that is present, at most maxBytes long and plain text.
bool Param(const httplib::Request& req, const char* key, size_t maxBytes, bool required, std::string& out) {
    if (!req.has_param(key)) return !required;
    out = req.get_param_value(key);
    if (out.size() > maxBytes) return false;
    if (required && out.empty()) return false;
    return CodeStore::IsPlainText(out);
}

}  // namespace

GameServer::GameServer() = default;
GameServer::~GameServer() { Stop(); }

int64_t GameServer::Now() const {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string GameServer::CheckAntiReply(const CheckAntiSettings& s, int64_t now) {
    nlohmann::ordered_json j;
    j["FlagAndroid"] = s.FlagAndroid;
    j["VersionAndroid"] = s.VersionAndroid;
    j["VersionAntiAndroid"] = s.VersionAntiAndroid;
    j["UrlAndroid"] = s.UrlAndroid;
    j["FlagIos"] = s.FlagIos;
    j["VersionIos"] = s.VersionIos;
    j["VersionAntiIos"] = s.VersionAntiIos;
    j["UrlIos"] = s.UrlIos;
    j["SignInUrl"] = s.SignInUrl;
    j["Times"] = now;
    return Dump(j);
}

std::string GameServer::SubmitCheckReply(const std::string& ret, const GiftCode* reward) {
    nlohmann::ordered_json j;
    j["ret"] = ret;
    j["type"] = reward ? reward->type : "";
    j["id"] = reward ? std::to_string(reward->id) : "";
    j["value"] = reward ? reward->value : "";
    return Dump(j);
}

void GameServer::HandleCheckAnti(const httplib::Request&, httplib::Response& res) {
    // The version in "b" changes nothing in the answer.
    res.set_content(CheckAntiReply(options_.checkAnti, Now()), kJsonType);
}

void GameServer::HandleSubmitCheck(const httplib::Request& req, httplib::Response& res) {
    std::string op, openId, code, clock, ingots;
    // t and e come from the client and are not trusted: only their length is checked.
    bool wellFormed =
        Param(req, "o", 16, true, op) && op == "submit_check" &&
        Param(req, "id", kMaxOpenIdBytes, true, openId) && Param(req, "v", kMaxCodeBytes, true, code) &&
        Param(req, "t", kMaxInfoBytes, false, clock) && Param(req, "e", kMaxInfoBytes, false, ingots);
    if (!wellFormed) {
        res.set_content(SubmitCheckReply(kBadRequest, nullptr), kJsonType);
        return;
    }
    GiftCode reward;
    const char* ret = kFailed;
    switch (store_.Redeem(openId, code, Now(), &reward)) {
        case RedeemResult::OK:
            res.set_content(SubmitCheckReply("OK", &reward), kJsonType);
            return;
        case RedeemResult::NoSuchCode:
            ret = "submit_check_not";
            break;
        case RedeemResult::AlreadyRedeemed:
            ret = "submit_check_user_ok";
            break;
        case RedeemResult::Expired:
            ret = "submit_check_user_times";
            break;
        case RedeemResult::Failed:
            ret = kFailed;
            break;
    }
    res.set_content(SubmitCheckReply(ret, nullptr), kJsonType);
}

bool GameServer::Start(const Options& options, std::string* error) {
    Stop();
    options_ = options;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        http_.reset();
        store_.Close();
        return false;
    };
    std::string dbError;
    if (!store_.Open(options_.dbPath, &dbError)) return fail(options_.dbPath + ": " + dbError);

    http_ = std::make_unique<WideBacklogServer>();
    size_t threads = options_.threads ? options_.threads : std::max(4u, std::thread::hardware_concurrency());
    size_t capacity = options_.queueCapacity;
    http_->new_task_queue = [threads, capacity] { return new BoundedTaskQueue(threads, capacity); };
    http_->set_tcp_nodelay(true);
    // The library's default also sets SO_REUSEPORT, which would let a second server share a
    // port in use (with another database) instead of failing to start.
    http_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_->set_read_timeout(kIoTimeoutSeconds, 0);
    http_->set_write_timeout(kIoTimeoutSeconds, 0);
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_payload_max_length(kMaxPayload);
    http_->Get("/api/CheckAnti.php", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            HandleCheckAnti(req, res);
        } catch (...) {
            res.status = 500;
        }
    });
    http_->Get("/api/SubmitCheck.php", [this](const httplib::Request& req, httplib::Response& res) {
        try {
            HandleSubmitCheck(req, res);
        } catch (...) {
            res.set_content(SubmitCheckReply(kFailed, nullptr), kJsonType);
        }
    });

    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(options_.host);
        if (port_ < 0) return fail("cannot listen on " + options_.host);
    } else {
        if (!http_->bind_to_port(options_.host, options_.port))
            return fail("cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                        (options_.port < 1024
                             ? " (ports below 1024 need privileges; try --listen 127.0.0.1:8585)"
                             : ""));
        port_ = options_.port;
    }
    static_cast<WideBacklogServer*>(http_.get())->WidenBacklog();

    auto finished = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, finished] {
        http_->listen_after_bind();
        *finished = true;
    });
    // Stop() only works once the accept loop runs: wait for it.
    while (!http_->is_running() && !*finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (*finished) {
        thread_.join();
        return fail("the server stopped at once");
    }
    return true;
}

void GameServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    http_.reset();
    store_.Close();
}

bool GameServer::Running() const { return http_ && http_->is_running(); }
