// The game server over real HTTP on loopback: the start-up check reply, every redemption answer,
// bad parameters, concurrent redemptions and a database that outlives the server.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Datas/CheckAntiInfo.h"
#include "Datas/RetInfoSubmitCheck.h"
#include "GameServer.h"
#include "TestSupport.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

// Runs a GameServer inside the test process on a loopback port and talks to it through real HTTP
// requests. SetUp starts it with a fresh database and then adds four codes, some with expiry times
// placed around this fixed start time. The server asks the test's clock for the time, so a test
// moves time by storing into now_. Redeem and GetJson fetch replies, Ret checks their shape and
// reduces them to the answer, and server_.store() shows what was really recorded.
constexpr int64_t kNow = 1700000000;

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        // The kernel picks the port at each start, so clients have to ask server_.port() again
        // after a restart.
        options_.port = 0;
        options_.dbPath = (dir_ / "codes.db").string();
        options_.threads = 4;
        options_.checkAnti.SignInUrl = "https://vellumgard.example/sign-in";
        options_.checkAnti.VersionAntiAndroid = "1.0.1";
        // Read again at each call, from server threads while the test may be writing, hence the
        // atomic.
        options_.clock = [this] { return now_.load(); };
        StartServer();
        std::string err;
        // The fields are code, type, id, value and expiry; nullopt means that the code does not
        // expire.
        ASSERT_TRUE(server_.store().AddCode({"GOOD", "Ruby", 7, "5", std::nullopt}, kNow, &err)) << err;
        ASSERT_TRUE(server_.store().AddCode({"SWORD", "Item", 3, "7010041", std::nullopt}, kNow, &err))
            << err;
        // Already expired by one second when added; adding still succeeds, and only redeeming it
        // is refused.
        ASSERT_TRUE(server_.store().AddCode({"OLD", "Coin", 1, "100", kNow - 1}, kNow, &err)) << err;
        ASSERT_TRUE(server_.store().AddCode({"SOON", "GoldenIngot", 2, "2.5", kNow + 10}, kNow, &err)) << err;
    }
    // Also runs after tests that stopped the server themselves, so Stop must accept a server that
    // is not running.
    void TearDown() override { server_.Stop(); }

    void StartServer() {
        std::string err;
        ASSERT_TRUE(server_.Start(options_, &err)) << err;
    }

    // GETs path; the parsed body of a 200 reply, else a null value.
    nlohmann::json GetJson(const std::string& path) {
        httplib::Client cli("127.0.0.1", server_.port());
        auto res = cli.Get(path.c_str());
        if (!res || res->status != 200) return nullptr;
        // With exceptions turned off, a malformed body becomes a discarded value, which Ret then
        // reports as not being a reply.
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    nlohmann::json Redeem(const std::string& openId, const std::string& code) {
        // Ids and codes are percent-encoded so that quotes, spaces, semicolons and non-ASCII
        // letters reach the server unchanged and cannot split the query.
        return GetJson(
            "/api/SubmitCheck.php?o=submit_check&id=" + httplib::detail::encode_query_param(openId) +
            "&v=" + httplib::detail::encode_query_param(code) + "&t=1700000000&e=12");
    }

    // Declared first and so destroyed last, after the server that keeps its database in this
    // directory.
    ScratchDir scratch_{"vg-server"};
    fs::path dir_ = scratch_.path();
    std::atomic<int64_t> now_{kNow};
    GameServer::Options options_;
    GameServer server_;
};

// Every member of a redemption reply is a JSON string, and the game's decoder reads the same
// values; ret is the answer.
std::string Ret(const nlohmann::json& j) {
    // Failures come back as text in angle brackets, which can match no expected answer and shows
    // the reason in the test output. Asking for exactly four members also catches extra ones.
    if (!j.is_object() || j.size() != 4) return "<not a reply: " + j.dump() + ">";
    for (const char* k : {"ret", "type", "id", "value"})
        if (!j.contains(k) || !j[k].is_string()) return std::string("<member not a string: ") + k + ">";
    std::string err;
    auto rec = platform::json::FromJson<RetInfoSubmitCheck>(j.dump(), &err);
    if (!rec) return "<the game cannot decode it: " + err + ">";
    if (rec->ret != j["ret"] || rec->type != j["type"] || rec->id != j["id"] || rec->value != j["value"])
        return "<the game reads other values>";
    return j["ret"];
}

TEST_F(GameServerTest, CheckAntiReplyHasTheRecordMembersInOrder) {
    for (const char* path : {"/api/CheckAnti.php?b=1.0.0", "/api/CheckAnti.php"}) {
        // The ordered variant keeps members as they were sent; plain nlohmann::json would sort
        // them by name and hide a wrong order.
        nlohmann::ordered_json j;
        std::unique_ptr<CheckAntiInfo> rec;
        {
            httplib::Client cli("127.0.0.1", server_.port());
            auto res = cli.Get(path);
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 200);
            EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
            j = nlohmann::ordered_json::parse(res->body);
            std::string err;
            rec = platform::json::FromJson<CheckAntiInfo>(res->body, &err);
            ASSERT_TRUE(rec) << err;
        }
        EXPECT_EQ(rec->Times, kNow);
        EXPECT_EQ(rec->SignInUrl, "https://vellumgard.example/sign-in");
        EXPECT_EQ(rec->GetAntiVersion(), "1.0.1");
        // RunTimer is not among the members sent, so the decoded record must keep it at 0.
        EXPECT_EQ(rec->RunTimer, 0);
        std::vector<std::string> keys;
        for (auto& [k, v] : j.items()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"FlagAndroid", "VersionAndroid", "VersionAntiAndroid",
                                                  "UrlAndroid", "FlagIos", "VersionIos", "VersionAntiIos",
                                                  "UrlIos", "SignInUrl", "Times"}));
        EXPECT_TRUE(j["FlagAndroid"].is_number_integer());
        EXPECT_TRUE(j["FlagIos"].is_number_integer());
        EXPECT_EQ(j["Times"], kNow);
        EXPECT_EQ(j["SignInUrl"], "https://vellumgard.example/sign-in");
        // Not set in SetUp, and the same on the path without b, so the value is not an echo of the
        // request parameter.
        EXPECT_EQ(j["VersionAndroid"], "1.0.0");
        EXPECT_EQ(j["VersionAntiAndroid"], "1.0.1");
        EXPECT_EQ(j["UrlIos"], "");
    }
    now_ = kNow + 42;
    // The new time shows without a restart, so the reply is not fixed at start-up.
    EXPECT_EQ(GetJson("/api/CheckAnti.php?b=1.0.0")["Times"], kNow + 42);
}

TEST_F(GameServerTest, RedemptionAnswers) {
    struct Step {
        const char* openId;
        const char* code;
        const char* ret;
        const char* type;
        const char* id;
        const char* value;
    };
    // The steps share one database and run in order: the second is a repeat only because the first
    // stored its row.
    const Step steps[] = {
        {"Android_a", "GOOD", "OK", "Ruby", "7", "5"},
        {"Android_a", "GOOD", "submit_check_user_ok", "Ruby", "7", "5"},  // a repeat carries the row
        {"Android_b", "GOOD", "OK", "Ruby", "7", "5"},
        {"Android_a", "SWORD", "OK", "Item", "3", "7010041"},
        {"Android_a", "SOON", "OK", "GoldenIngot", "2", "2.5"},
        {"Android_a", "NOPE", "submit_check_not", "", "", ""},
        {"Android_a", "good", "submit_check_not", "", "", ""},  // codes are case-sensitive
        {"Android_a", "OLD", "submit_check_user_times", "", "", ""},
        {"Android_a", "x' OR '1'='1", "submit_check_not", "", "", ""},
        {"a'); DROP TABLE codes; --", "GOOD", "OK", "Ruby", "7", "5"},
        {"Android_c", "GOOD", "OK", "Ruby", "7", "5"},  // the tables are still there
        {"Android_中", "GOOD", "OK", "Ruby", "7", "5"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.openId) + " " + s.code);
        nlohmann::json j = Redeem(s.openId, s.code);
        // Fatal, because the lines below index into j, which is known to be an object with these
        // members only once Ret has accepted it.
        ASSERT_EQ(Ret(j), s.ret);
        EXPECT_EQ(j["type"], s.type);
        EXPECT_EQ(j["id"], s.id);
        EXPECT_EQ(j["value"], s.value);
    }
    // One row for each player with an "OK" on GOOD: Android_a, Android_b, the id with the quote,
    // Android_c and Android_中. The repeat adds none.
    EXPECT_EQ(server_.store().CountRedemptions("GOOD"), 5);
    EXPECT_EQ(server_.store().CountRedemptions("OLD"), 0);
}

TEST_F(GameServerTest, CodeExpiresAtItsExpiryTime) {
    // The last second in which SOON is valid. Its expiry is kNow + 10, and at that very second a
    // new player is already refused.
    now_ = kNow + 9;
    EXPECT_EQ(Ret(Redeem("Android_a", "SOON")), "OK");
    now_ = kNow + 10;
    EXPECT_EQ(Ret(Redeem("Android_b", "SOON")), "submit_check_user_times");
    // The player who redeemed it in time is told so, with the row, and it still counts once.
    nlohmann::json again = Redeem("Android_a", "SOON");
    // The earlier redemption outranks the expiry: at the same time Android_b hears that the code
    // is over, while Android_a hears that it was already used.
    EXPECT_EQ(Ret(again), "submit_check_user_ok");
    EXPECT_EQ(again["type"], "GoldenIngot");
    EXPECT_EQ(again["value"], "2.5");
    EXPECT_EQ(server_.store().CountRedemptions("SOON"), 1);
}

TEST_F(GameServerTest, BadParametersGetAnErrorReplyAndRedeemNothing) {
    // One character over the longest accepted values, which are 64 for the code and 128 for the
    // id, as the requests further down show.
    const std::string big(65, 'A'), longId(129, 'a');
    // Covers missing, wrong, empty and overlong parameters. The last three decode to a zero byte,
    // a line break and a byte that is not valid UTF-8.
    const std::string queries[] = {
        "",
        "id=Android_a&v=GOOD",
        "o=submit&id=Android_a&v=GOOD",
        "o=submit_check&v=GOOD",
        "o=submit_check&id=&v=GOOD",
        "o=submit_check&id=Android_a",
        "o=submit_check&id=Android_a&v=",
        "o=submit_check&id=Android_a&v=" + big,
        "o=submit_check&id=" + longId + "&v=GOOD",
        "o=submit_check&id=Android_a&v=GOOD&t=" + std::string(33, '1'),
        "o=submit_check&id=Android_a&v=GOOD&e=" + std::string(33, '9'),
        "o=submit_check&id=Android_a&v=GO%00OD",
        "o=submit_check&id=Android_a&v=GOOD%0A",
        "o=submit_check&id=Android%FF&v=GOOD",
    };
    for (const std::string& q : queries) {
        SCOPED_TRACE(q);
        // GetJson gives null for any status but 200, so the error must arrive as a normal 200
        // reply with all four string members.
        EXPECT_EQ(Ret(GetJson("/api/SubmitCheck.php?" + q)), "submit_check_bad_request");
    }
    // Most of the queries name the valid code GOOD, so a request wrongly let through could leave a
    // row here.
    EXPECT_EQ(server_.store().CountRedemptions("GOOD"), 0);
    // At the limits, and without the unused t and e, a request is read as usual.
    EXPECT_EQ(Ret(GetJson("/api/SubmitCheck.php?o=submit_check&id=" + std::string(128, 'a') +
                          "&v=" + std::string(64, 'A'))),
              "submit_check_not");
    // The text abc for t does no harm, so t need not be a number, although 33 characters of it are
    // refused above.
    EXPECT_EQ(Ret(GetJson("/api/SubmitCheck.php?o=submit_check&id=Android_a&v=GOOD&t=abc")), "OK");
}

TEST_F(GameServerTest, OversizedRequestsAreRefusedAndTheServerGoesOn) {
    httplib::Client cli("127.0.0.1", server_.port());
    auto res = cli.Get(("/api/SubmitCheck.php?o=submit_check&id=a&v=" + std::string(100000, 'A')).c_str());
    // A result must exist: the server has to answer with an error status, not just drop the
    // connection.
    ASSERT_TRUE(res);
    EXPECT_GE(res->status, 400);
    auto post = cli.Post("/api/SubmitCheck.php", std::string(200000, 'x'), "text/plain");
    ASSERT_TRUE(post);
    EXPECT_GE(post->status, 400);
    // Redeem opens a connection of its own, so this shows that the server still serves new
    // clients.
    EXPECT_EQ(Ret(Redeem("Android_a", "GOOD")), "OK");
}

TEST_F(GameServerTest, OtherPathsAndMethods) {
    httplib::Client cli("127.0.0.1", server_.port());
    auto head = cli.Head("/api/CheckAnti.php?b=1.0.0");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    // HEAD sends no body but still has to announce a length, here that of a reply with more than
    // 100 bytes.
    EXPECT_GT(std::stoi(head->get_header_value("Content-Length")), 100);
    // Covers an unknown path, a known path with something appended, and known paths with other
    // methods; a wrong method gives 404 as well, not 405.
    std::vector<httplib::Result> others;
    others.push_back(cli.Get("/api/Other.php"));
    others.push_back(cli.Get("/api/CheckAnti.php/x"));
    others.push_back(cli.Post("/api/CheckAnti.php", "", "text/plain"));
    others.push_back(cli.Delete("/api/SubmitCheck.php"));
    for (auto& res : others) {
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
    // The connection is still good after all that.
    EXPECT_EQ(cli.Get("/api/CheckAnti.php")->status, 200);
}

TEST_F(GameServerTest, ConcurrentRedemptionsByOnePlayerSucceedOnce) {
    // 12 clients send 6 requests each, 72 in all. Exactly one may hear "OK", which leaves 71
    // repeats.
    constexpr int kThreads = 12, kEach = 6;
    std::atomic<int> ok{0}, already{0}, other{0};
    // Holds the threads back until all have been created, so that their requests overlap as much
    // as possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            httplib::Client cli("127.0.0.1", server_.port());
            cli.set_keep_alive(true);
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                auto res = cli.Get("/api/SubmitCheck.php?o=submit_check&id=Android_same&v=GOOD&t=0&e=0");
                // A failed request becomes an empty answer and is counted in other, so lost
                // replies fail the test too.
                std::string ret = res ? Ret(nlohmann::json::parse(res->body, nullptr, false)) : "";
                (ret == "OK" ? ok : ret == "submit_check_user_ok" ? already : other)++;
            }
        });
    go = true;
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(already, kThreads * kEach - 1);
    EXPECT_EQ(other, 0);
    // Checks the table as well as the replies: two rows behind a single "OK" would show up here.
    EXPECT_EQ(server_.store().CountRedemptions("GOOD"), 1);
}

TEST_F(GameServerTest, RedemptionsOutliveARestart) {
    ASSERT_EQ(Ret(Redeem("Android_a", "GOOD")), "OK");
    server_.Stop();
    EXPECT_FALSE(server_.Running());
    // Uses the same options and so the same database file. No codes are added again, so the
    // answers below come from what was stored.
    StartServer();
    EXPECT_EQ(Ret(Redeem("Android_a", "GOOD")), "submit_check_user_ok");
    // A player without a row can still redeem, so the code itself survived and not only the
    // redemption.
    EXPECT_EQ(Ret(Redeem("Android_b", "GOOD")), "OK");
}

TEST_F(GameServerTest, DatabaseOfANewerSchemaIsRefused) {
    // Stopped first, so that the file is changed while the server is not using it.
    server_.Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(options_.dbPath.c_str(), &db), SQLITE_OK);
    // user_version is a number that SQLite keeps in the database file for the application; 99
    // stands for a schema later than the one the server knows.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::string err;
    EXPECT_FALSE(server_.Start(options_, &err));
    EXPECT_NE(err.find("newer"), std::string::npos) << err;
    // Opening the store directly must fail too, so the refusal does not depend on going through
    // the server's Start.
    CodeStore store;
    EXPECT_FALSE(store.Open(options_.dbPath, &err));
}

}  // namespace
