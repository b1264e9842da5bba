// The request routine: the callback with the body or the error text and the caller's value,
// a null callback, and no callback once the component that ran it is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Common/ToolsManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Http.h"
#include "platform/services/HttpTestServer.h"

using platform::Engine;

namespace {

// Runs real requests against a local test server and records what the callback receives. The
// coroutine belongs to a component on an engine object, so the engine has to be ticked for a
// request to finish, and destroying the object ends the coroutine. The fixture resets the engine
// around each test, which keeps objects of one test out of the next.
class RequestHost : public platform::Component {
    VG_COMPONENT(RequestHost)
};

// The start values differ from what a call would leave: count tells no call from one call and from
// a repeated one.
struct Call {
    int count = 0;
    bool ok = false;
    std::string text;
    int value = 0;
};

// Captures the record by reference, so the Call must outlive the request.
CallbackFun Record(Call& c) {
    return [&c](bool ok, const std::string& text, int value) {
        ++c.count;
        c.ok = ok;
        c.text = text;
        c.value = value;
    };
}

using testing_http::TickUntil;

class GetRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        host = Engine::Get().CreateObject("Host")->AddComponent<RequestHost>();
    }
    void TearDown() override { Engine::Get().Reset(); }
    testing_http::TestServer server;
    // Plain pointer to a component the engine owns; not to be used after Destroy or Reset.
    RequestHost* host = nullptr;
};

TEST_F(GetRequestTest, CallbackGetsBodyOrErrorAndTheValue) {
    Call good, bad;
    host->StartCoroutine(ToolsManager::GetRequest(server.Url("/ok?q=x"), Record(good), 7));
    host->StartCoroutine(ToolsManager::GetRequest(server.Url("/fail"), Record(bad), -3));
    host->StartCoroutine(ToolsManager::GetRequest(server.Url("/ok"), nullptr, 0));  // skipped quietly
    // The request with a null callback leaves no record, so the wait also asks for zero requests
    // in flight.
    ASSERT_TRUE(TickUntil([&] { return good.count && bad.count && platform::Http::InFlight() == 0; }));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.text, "hello x");
    EXPECT_EQ(good.value, 7);
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.text.find("500"), std::string::npos);
    EXPECT_EQ(bad.value, -3);
    // Both counts are nonzero after the wait, so a sum of 2 means one call each.
    EXPECT_EQ(good.count + bad.count, 2);
}

TEST_F(GetRequestTest, NoCallbackAfterTheComponentIsDestroyed) {
    Call c;
    host->StartCoroutine(ToolsManager::GetRequest(server.Url("/ok"), Record(c), 1));
    // Destroyed before the first tick, while the request is still pending.
    platform::Destroy(host->gameObject());
    ASSERT_TRUE(TickUntil([] { return platform::Http::InFlight() == 0; }));
    // A few more frames give a late callback the chance to show itself.
    for (int i = 0; i < 3; ++i) Engine::Get().Tick(1.0f / 45.0f);
    EXPECT_EQ(c.count, 0);
}

}  // namespace
